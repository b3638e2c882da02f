/*
 * Selects the entity's concrete type by kind, then writes that type's fields.
 */
#include "persist/entity_json.h"

#include "world/fields.h"

void writeEntityJson(JsonText& text, const DungeonEntity& entity) {
    JsonMembers out(text);
    asItsKind(entity, [&](const auto& typed) { writeFields(out, typed); });
}
