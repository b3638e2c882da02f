// The text a saved entity is written as in the file.
#pragma once

#include <string>
#include <type_traits>

#include "persist/json_writer.h"
#include "world/entity.h"
#include "world/fields.h"

// Whether a field written only when used holds what a new entity starts with.
template <class F>
bool holdsFreshValue(const F& field, const typename F::Type& value) {
    if constexpr (F::type == FieldType::StringList || F::type == FieldType::LinkList) return value.empty();
    if constexpr (F::type == FieldType::Link) return value == nullptr;
    if constexpr (F::type == FieldType::Int || F::type == FieldType::Bool || F::type == FieldType::String)
        return value == field.fresh;
}

template <class F>
void writeField(JsonMembers& out, const F& field, const typename F::Type& value) {
    if (field.written == Written::Never) return;
    if (field.written == Written::WhenUsed && holdsFreshValue(field, value)) return;
    if constexpr (F::type == FieldType::Int) out.intMember(field.key, value);
    if constexpr (F::type == FieldType::Bool) out.boolMember(field.key, value);
    if constexpr (F::type == FieldType::String) out.stringMember(field.key, value);
    if constexpr (F::type == FieldType::StringList) out.stringListMember(field.key, value);
    if constexpr (F::type == FieldType::Link) out.linkMember(field.key, value);
    if constexpr (F::type == FieldType::LinkList) out.linkListMember(field.key, value);
}

// The members of the kind's table, in its order, each followed by a comma.
template <class T, class Table>
void writeFields(JsonMembers& out, const T& entity, const Table& table) {
    std::apply([&](const auto&... field) { (writeField(out, field, field.of(entity)), ...); }, table);
}
template <class T>
void writeFields(JsonMembers& out, const T& entity) {
    writeFields(out, entity, FieldsOf<T>::table);
}
