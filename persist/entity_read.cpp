/*
 * Builds an entity of the type its kind selects and fills its plain fields from a JSON object,
 * driven by the same field tables as the writer.
 */
#include "persist/entity_read.h"

#include "persist/json_reader.h"
#include "world/fields.h"

namespace {

// Each member the file holds replaces the new entity's value; references
// wait for the whole file to be read.
template <class T>
std::unique_ptr<DungeonEntity> readFields(const json_value& object) {
    auto entity = std::make_unique<T>();
    forEachField<T>([&](const auto& field) {
        using F = std::remove_cvref_t<decltype(field)>;
        // Such a field is never saved either, so it keeps what the constructor gave it.
        if (field.written == Written::Never) return;
        auto& value = field.of(*entity);
        // The writer omits a WhenUsed field equal to field.fresh, so field.missing must agree with
        // it for that value to survive a save.
        if constexpr (F::type == FieldType::Int) value = readInt(object, field.key, field.missing);
        if constexpr (F::type == FieldType::Bool) value = readBool(object, field.key, field.missing);
        if constexpr (F::type == FieldType::String) value = readString(object, field.key, field.missing);
        if constexpr (F::type == FieldType::StringList) value = readStringList(object, field.key);
    });
    return entity;
}

}  // namespace

std::unique_ptr<DungeonEntity> readEntity(EntityKind kind, const json_value& object) {
    std::unique_ptr<DungeonEntity> entity;
    // A null result, so callers must check before using the entity.
    if (kind == KindPlayer) return entity;
    withKind(kind, [&]<class T>(std::type_identity<T>) { entity = readFields<T>(object); });
    return entity;
}
