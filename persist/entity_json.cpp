#include "persist/entity_json.h"

#include "world/fields.h"

void writeEntityJson(JsonText& out, const DungeonEntity& entity) {
    asItsKind(entity, [&](const auto& typed) { writeFields(out, typed); });
}
