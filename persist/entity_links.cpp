/*
 * Walks the field table of the entity's kind and sets its reference fields from the links, leaving
 * the other field types untouched.
 */
#include "persist/entity_links.h"

namespace {

template <class T>
void resolveFields(T& entity, const LinkSource& links) {
    forEachField<T>([&](const auto& field) {
        using F = std::remove_cvref_t<decltype(field)>;
        // The cast target comes from the field's type, so field.in must name a registry holding
        // that type.
        if constexpr (F::type == FieldType::Link)
            field.of(entity) = links.linkAs<typename FieldValue<typename F::Type>::Target>(field.key, field.in);
        if constexpr (F::type == FieldType::LinkList)
            field.of(entity) = links.linkListAs<typename FieldValue<typename F::Type>::Target>(field.key, field.in);
    });
}

}  // namespace

void resolveLinks(DungeonEntity& entity, const LinkSource& links) {
    if (entity.kind == KindPlayer) return;
    asItsKind(entity, [&](auto& typed) { resolveFields(typed, links); });
}
