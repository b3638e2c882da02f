// Encoders for one member of a saved entity each: the key in double quotes,
// a colon, the value and a trailing comma (the file format keeps a comma after
// every member and every list entry).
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
std::string jsonLinkListOf(const char* key, const std::vector<const DungeonEntity*>& targets);

// Null entries (left by uids a file could not resolve) have no written form
// and are skipped.
template <class T>
std::string jsonLinkList(const char* key, const std::vector<T*>& targets) {
    return jsonLinkListOf(key, std::vector<const DungeonEntity*>(targets.begin(), targets.end()));
}
