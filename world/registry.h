// The process-wide registries that hold every entity of the world.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "world/entity.h"

extern std::vector<DungeonRoom*> rooms;
extern std::vector<DungeonObject*> objects;
extern std::vector<DungeonCreature*> creatures;
extern std::vector<DungeonExit*> exits;
extern std::vector<DungeonAction*> actions;
extern std::vector<DungeonEffect*> effects;
extern std::vector<DungeonTrigger*> triggers;
extern std::vector<DungeonEntity*> entities;

extern DungeonRoom* startRoom;
extern int32_t nextUid;
extern DungeonPlayer* currentPlayer;

// The uid that means "none" in a save file; no entity is ever given it.
constexpr int32_t noUid = -1;

// The uid after `uid`, counting on past the largest to the smallest and
// stepping over noUid.
int32_t followingUid(int32_t uid);
// The next uid from the counter; never noUid.
int32_t allocateUid();

// Appends the entity to the registry of its kind, then to `entities`.
void registerEntity(DungeonEntity* entity);

// Makes a new player the current one; the previous player is freed (nothing
// else refers to it once its visit is over).
DungeonPlayer* startNewPlayer();

// Takes the entity out of its registry and `entities`, out of every list of
// every entity and of the current player's inventory, clears every `parent`
// and `startRoom` that pointed at it, and frees it. What it holds goes with
// it: a room's objects, creatures and exits; an object's contents, things on
// top, actions and triggers; a creature's objects; an action's or trigger's
// effects (only the effects: a file may link other kinds there). Links that only point elsewhere (an exit's room, an effect's
// transforms, an action's targets, a trigger's objects, rooms and creatures)
// are dropped without destroying their targets. Null does nothing.
void destroyEntity(DungeonEntity* entity);

// The entity and everything destroyEntity would destroy with it.
std::unordered_set<const DungeonEntity*> destroyedWith(DungeonEntity* entity);

// True when a list of something that would outlive destroyEntity(entity) (any
// other entity's lists, or the current player's inventory) still refers to
// the entity or to anything that would be destroyed with it. Scans the whole
// world; an editor asks before destroying what may also be in use elsewhere.
bool listedOutside(DungeonEntity* entity);

// Frees every entity and the player and resets the globals to their start-up
// values.
void clearWorld();
