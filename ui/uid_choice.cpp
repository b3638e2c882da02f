/*
 * Finds the object or room whose uid a word gives, and strips null entries from lists of them.
 */
#include "ui/uid_choice.h"

#include <algorithm>
#include <cstdint>

#include "ui/command_screen.h"
#include "world/lookup.h"

template <class T>
T* entryWithUid(const std::vector<T*>& entries, const std::string& word) {
    int32_t uid = 0;
    // A word that leadingInteger rejects gives nullptr rather than a search for uid 0.
    return leadingInteger(word, uid) ? findByUid(entries, uid) : nullptr;
}

template <class T>
std::vector<T*> withoutNulls(std::vector<T*> entries) {
    // {a, null, b} becomes {a, b}: remove keeps the order, erase cuts the leftover tail.
    entries.erase(std::remove(entries.begin(), entries.end(), nullptr), entries.end());
    return entries;
}

// The template bodies live in this file, so other files can link only to the types instantiated
// here.
template DungeonObject* entryWithUid(const std::vector<DungeonObject*>&, const std::string&);
template DungeonRoom* entryWithUid(const std::vector<DungeonRoom*>&, const std::string&);
template std::vector<DungeonObject*> withoutNulls(std::vector<DungeonObject*>);
template std::vector<DungeonRoom*> withoutNulls(std::vector<DungeonRoom*>);
