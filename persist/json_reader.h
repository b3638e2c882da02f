// Readers for one member of an entity's JSON object each. The first member
// with the key decides; when its value has another JSON type than expected,
// the reader's default applies and later members with the key are ignored.
#pragma once

#include <json.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The value of the first member named `key` (compared exactly), or null.
const json_value* findMember(const json_value& object, std::string_view key);

// JSON integers only, taken by their low 32 bits; `fallback` otherwise.
int32_t readInt(const json_value& object, std::string_view key, int32_t fallback = 0);
// A uid, or -1 (none) for anything but an integer.
int32_t readLink(const json_value& object, std::string_view key);
// `fallback` when the member is missing or not a bool.
bool readBool(const json_value& object, std::string_view key, bool fallback = false);
// Cut at the first NUL, as a C string would be; `fallback` when the member
// is missing or not a string.
std::string readString(const json_value& object, std::string_view key, std::string_view fallback = {});
// The leading run of elements of the right type; empty unless an array.
std::vector<std::string> readStringList(const json_value& object, std::string_view key);

// A list of uids: the member's array and how many of its elements, from the
// first, are integers (the uids taken), without building the list.
const json_value* linkListArray(const json_value& object, std::string_view key, size_t& count);
inline int32_t low32(json_int_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }
