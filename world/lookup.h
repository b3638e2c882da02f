// Name lookup and list helpers. Every lookup is a whole-name match that
// ignores letter case. Walkers into containers never enter a container that
// is already being walked through, so a containment loop from a hand-written
// file cannot make them hang, and they keep their own stack, so deep nesting
// cannot overflow the call stack.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "text/words.h"
#include "world/entity.h"

template <class T>
T* findByUid(const std::vector<T*>& list, int32_t uid) {
    for (T* e : list)
        if (e && e->uid == uid) return e;
    return nullptr;
}

// Stable: entries of equal length keep their order.
void sortByLength(std::vector<std::string>& names);

template <class T>
void sortByLength(std::vector<T*>& list) {
    std::vector<std::pair<size_t, T*>> keyed;
    keyed.reserve(list.size());
    for (T* e : list) keyed.emplace_back(e ? e->getName().size() : 0, e);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].second;
}

// The entity with the longest first name among those that carry a name equal
// to the query; `outIndex` receives the position of that name in `names`.
DungeonEntity* findEntityByName(const std::string& query, const std::vector<DungeonEntity*>& list,
                                int* outIndex = nullptr);

template <class T>
T* findByName(const std::string& query, const std::vector<T*>& list, int* outIndex = nullptr) {
    std::vector<DungeonEntity*> base(list.begin(), list.end());
    return static_cast<T*>(findEntityByName(query, base, outIndex));
}

template <class T>
void removeFromList(std::vector<T*>& list, const DungeonEntity* entity) {
    auto it = std::find(list.begin(), list.end(), entity);
    if (it != list.end()) list.erase(it);
}

// Where a deep lookup found its object: the list that holds it directly.
struct ObjectPlace {
    DungeonObject* object = nullptr;
    std::vector<DungeonObject*>* list = nullptr;
};

// Searches the list, then each open container of it in list order, going
// through one container and everything open inside it before the next.
ObjectPlace locateObjectDeep(std::vector<DungeonObject*>& list, const std::string& query,
                             int* outIndex = nullptr);
DungeonObject* findObjectDeep(std::vector<DungeonObject*>& list, const std::string& query,
                              int* outIndex = nullptr);
// As findObjectDeep, and the object is removed from the list that held it.
DungeonObject* takeObjectDeep(std::vector<DungeonObject*>& list, const std::string& query);

// The most objects one gathering returns: four times as many as the world
// holds, and never fewer than 16384. Repeats are gathered in full, so a
// hand-written world of containers that each hold the next one twice would
// double at every level; only such a world comes near this.
size_t gatheringLimit();

// The list's objects in order, then for each of them the same gathering of
// its contents, open or closed. Things on top are not gathered. An object
// listed twice is gathered twice, with its contents; a container is not
// gathered into again below itself.
std::vector<DungeonObject*> gatherObjects(const std::vector<DungeonObject*>& list);

// The list, among `list` and the contents (open or closed) of everything in
// it at any depth, that holds `target` at its top level; null when none does.
std::vector<DungeonObject*>* findHoldingList(std::vector<DungeonObject*>& list,
                                             const DungeonObject* target);

// True when `inner` is `outer` or lies anywhere in its contents or on its top.
bool isWithin(const DungeonObject* inner, const DungeonObject* outer);

// Cuts the longest of the names that occurs in the phrase as whole words out
// of it and returns that name as stored; "" and the phrase unchanged if none.
std::string extractName(std::string& phrase, std::vector<std::string> names);
bool eraseName(std::vector<std::string>& names, const std::string& name);
bool removeName(DungeonEntity& entity, const std::string& phrase);
