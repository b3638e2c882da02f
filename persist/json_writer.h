// Encoders for one member of a saved entity each: the key in double quotes,
// a colon, the value and a trailing comma. Every member and every entry of a
// list of references ends in a comma; the strings of a list of strings are
// only separated by commas, with none after the last.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/entity.h"

// Double quote and backslash get a backslash, bytes below 0x20 become JSON
// escapes; every other byte, 0x80 and above included, is copied as it is.
void appendEscaped(std::string& out, const std::string& text);

std::string jsonInt(const char* key, int32_t value);
std::string jsonBool(const char* key, bool value);
std::string jsonString(const char* key, const std::string& value);
// "" for a null reference: a missing member is how the format says "none".
std::string jsonLink(const char* key, const DungeonEntity* target);
std::string jsonStringList(const char* key, const std::vector<std::string>& values);
// Null entries (left by uids a file could not resolve) have no written form
// and are skipped.
template <class T>
std::string jsonLinkList(const char* key, const std::vector<T*>& targets) {
    std::string out;
    out.reserve(std::char_traits<char>::length(key) + 5 + targets.size() * 8);
    out += '"';
    out += key;
    out += "\":[";
    for (const T* target : targets) {
        if (!target) continue;
        out += std::to_string(target->uid);
        out += ',';
    }
    out += "],";
    return out;
}
