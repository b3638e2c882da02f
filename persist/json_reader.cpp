/*
 * Looks up one member of a parsed JSON object and turns its value into a plain C++ one. The typed
 * readers go through memberOfType, which searches with findMember and then checks the type, so a
 * missing member and a mistyped one end alike in the default. Strings are copied out, but
 * findMember and linkListArray return pointers into the parsed tree, which must outlive them.
 */
#include "persist/json_reader.h"

#include <cstring>

namespace {

const json_value* memberOfType(const json_value& object, std::string_view key, json_type type) {
    const json_value* value = findMember(object, key);
    return value && value->type == type ? value : nullptr;
}

// The search is bounded by the stored length: "ab\0cd" of length 5 gives "ab", and text without a
// NUL is copied whole.
std::string untilNul(const json_value& value) {
    const char* text = value.u.string.ptr;
    const size_t length = value.u.string.length;
    const void* nul = std::memchr(text, '\0', length);
    return std::string(text, nul ? static_cast<const char*>(nul) - text : length);
}

}  // namespace

const json_value* findMember(const json_value& object, std::string_view key) {
    // An empty key has no first letter for the loop to compare, so it finds nothing.
    if (object.type != json_object || key.empty()) return nullptr;
    for (const json_object_entry& entry : object.u.object) {
        // Most keys of an entity differ in length or in their first letter.
        if (entry.name_length == key.size() && entry.name[0] == key[0] &&
            std::memcmp(entry.name, key.data(), key.size()) == 0)
            return entry.value;
    }
    return nullptr;
}

int32_t readInt(const json_value& object, std::string_view key, int32_t fallback) {
    const json_value* value = memberOfType(object, key, json_integer);
    return value ? low32(value->u.integer) : fallback;
}

// 4294967295 also reads as -1, its low 32 bits being all set.
int32_t readLink(const json_value& object, std::string_view key) {
    const json_value* value = memberOfType(object, key, json_integer);
    return value ? low32(value->u.integer) : -1;
}

bool readBool(const json_value& object, std::string_view key, bool fallback) {
    const json_value* value = memberOfType(object, key, json_boolean);
    return value ? value->u.boolean != 0 : fallback;
}

std::string readString(const json_value& object, std::string_view key, std::string_view fallback) {
    const json_value* value = memberOfType(object, key, json_string);
    return value ? untilNul(*value) : std::string(fallback);
}

std::vector<std::string> readStringList(const json_value& object, std::string_view key) {
    std::vector<std::string> out;
    const json_value* list = memberOfType(object, key, json_array);
    if (!list) return out;
    for (const json_value* element : list->u.array) {
        // Stops instead of skipping: ["a", 1, "b"] gives just "a".
        if (element->type != json_string) break;
        out.push_back(untilNul(*element));
    }
    return out;
}

// For [5, 7, "x", 9] the count is 2 while the array returned still has 4 elements, so callers must
// stop at the count. It is 0 whenever null is returned.
const json_value* linkListArray(const json_value& object, std::string_view key, size_t& count) {
    count = 0;
    const json_value* list = memberOfType(object, key, json_array);
    if (!list) return nullptr;
    while (count < list->u.array.length && list->u.array.values[count]->type == json_integer) ++count;
    return list;
}
