// Entities coming into a world and leaving it.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "world/entity.h"
#include "world/world.h"

// The uid that means "none" in a save file; no entity is ever given it.
constexpr int32_t noUid = -1;

// The uid after `uid`, counting on past the largest to the smallest and
// stepping over noUid.
int32_t followingUid(int32_t uid);
// The next uid from the world's counter; never noUid.
int32_t allocateUid(World& world);

// Appends the entity to the registry of its kind, then to `entities`; the
// world owns it from then on.
void registerEntity(World& world, DungeonEntity* entity);

// A new entity of the kind with its defaults and the next uid, registered in
// the world.
template <class T>
T* createEntity(World& world) {
    auto made = std::make_unique<T>();
    made->uid = allocateUid(world);
    T* entity = made.release();
    registerEntity(world, entity);
    return entity;
}

// Makes a new player the current one; the previous player is freed (nothing
// else refers to it once its visit is over).
DungeonPlayer* startNewPlayer(World& world);
// The same, recorded as steps of the change: taking it back brings back the
// previous player and the uid counter as they were.
DungeonPlayer* startNewPlayerIn(World& world, JournalChange& change);

// Takes the entity out of its registry and `entities`, out of every list of
// every entity and of the current player's inventory, clears every `parent`
// and `startRoom` that pointed at it, and frees it. What it holds goes with
// it: a room's objects, creatures and exits; an object's contents, things on
// top, actions, triggers and descriptions; a creature's objects; an action's
// or trigger's effects (only the effects: a file may link other kinds there);
// the conditions of whatever holds them. Links that only point elsewhere (an
// exit's room, an effect's transforms and target, an action's targets, a
// trigger's objects, rooms and creatures, a condition's subject and place, a
// key) are dropped without destroying their targets. Null does nothing.
void destroyEntity(World& world, DungeonEntity* entity);

// The entity and everything destroyEntity would destroy with it.
std::unordered_set<const DungeonEntity*> destroyedWith(const World& world, DungeonEntity* entity);

// True when a list of something that would outlive destroyEntity(entity) (any
// other entity's lists, or the current player's inventory) still refers to
// the entity or to anything that would be destroyed with it. Scans the whole
// world; an editor asks before destroying what may also be in use elsewhere.
bool listedOutside(const World& world, DungeonEntity* entity);
