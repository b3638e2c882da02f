// The dungeon check: what an author would want to fix before a player meets
// it, found across the whole world. The same list serves the editors' check
// screen and the command line's --check.
#pragma once

#include <string>
#include <vector>

#include "world/entity.h"
#include "world/world.h"

struct Finding {
    // What the finding is about.
    const DungeonEntity* entity = nullptr;
    // One line that names the entity and its uid.
    std::string text;
    // The entity lies in no room, container, surface, inventory, creature or
    // transforms list, so deleting it takes nothing from the world's places.
    bool liesNowhere = false;
    // Where a hint for the check screen's commands begins in the text
    // (npos for none).
    size_t hintAt = std::string::npos;
};

// The finding without the check screen's hint, for output off the screen.
std::string plainText(const Finding& finding);

// Every finding, grouped by what is wrong in this order: exits that lead
// nowhere, rooms no path of exits reaches from the start room, doors without
// exactly one other side, dark rooms in a world where nothing gives light,
// objects and creatures that lie nowhere, objects that lie in more than one
// place (two of a room, a container, a surface, a creature and the
// inventory, or one of them twice; an effect's transforms are no place),
// objects that lie inside themselves at any depth, objects, creatures and
// exits without a name, exits of one room that share a name, Age triggers on
// no object, Evil triggers in a world without an evil creature, actions that
// need holding on objects that cannot be taken, conditions and effects that
// name nothing, counters that no effect changes, locks the player cannot open
// (no key and no effect that unlocks it, a key that lies nowhere, one that
// lies behind that same lock, one out of reach), win effects out of reach.
// Within a group, in registry order. A dark room that an effect lights is
// meant so and not reported. The time it takes grows with the world, never
// faster.
std::vector<Finding> checkDungeon(const World& world);
