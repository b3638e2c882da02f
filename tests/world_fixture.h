// A fresh world for each test, and small builders for its entities.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "world/containers.h"
#include "world/entity.h"
#include "world/registry.h"
#include "world/world.h"

// A new entity of the world with the names.
template <class T>
T* named(World& world, std::initializer_list<const char*> names) {
    T* e = createEntity<T>(world);
    for (const char* n : names) e->addName(n);
    return e;
}

inline DungeonObject* object(World& world, const char* name) { return named<DungeonObject>(world, {name}); }

inline DungeonObject* container(World& world, const char* name, bool open) {
    DungeonObject* o = object(world, name);
    o->canOpen = true;
    o->isOpen = open;
    return o;
}

// Cleared before and after each test, so that a test may run a table of
// cases each on a world of its own by calling SetUp and TearDown itself.
// What an ObjectGatherer gathers from the list.
inline std::vector<DungeonObject*> gatherObjects(const World& world, const std::vector<DungeonObject*>& list) {
    std::vector<DungeonObject*> gathered;
    ObjectGatherer(world).gather(list, gathered);
    return gathered;
}

// The first entry that is the entity leaves the list, when it holds it.
template <class T>
void removeFromList(std::vector<T*>& list, const DungeonEntity* entity) {
    auto it = std::find(list.begin(), list.end(), entity);
    if (it != list.end()) list.erase(it);
}

// As findObjectDeep, and the object is removed from the list that held it.
inline DungeonObject* takeObjectDeep(std::vector<DungeonObject*>& list, const std::string& query) {
    ObjectPlace place = locateObjectDeep(list, query);
    if (place.object) removeFromList(*place.list, place.object);
    return place.object;
}

// Whether the target lies among what is within reach of the list.
inline bool liesWithinReach(std::vector<DungeonObject*>& list, const DungeonObject* target) {
    const std::vector<DungeonObject*> reach = gatherWithinReach(list);
    return target && std::find(reach.begin(), reach.end(), target) != reach.end();
}

class WorldTest : public ::testing::Test {
public:
    void SetUp() override { clearWorld(world); }
    void TearDown() override { clearWorld(world); }

    template <class T>
    T* named(std::initializer_list<const char*> names) {
        return ::named<T>(world, names);
    }
    DungeonObject* object(const char* name) { return ::object(world, name); }
    DungeonObject* container(const char* name, bool open) { return ::container(world, name, open); }

    World world;
};
