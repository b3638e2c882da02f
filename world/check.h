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
};

// Every finding, grouped by what is wrong in this order: exits that lead
// nowhere, rooms no path of exits reaches from the start room, doors without
// exactly one other side, dark rooms in a world where nothing gives light,
// objects and creatures that lie nowhere, objects, creatures and exits
// without a name, exits of one room that share a name, Age triggers on no
// object, Evil triggers in a world without an evil creature, actions that
// need holding on objects that cannot be taken, locks the player cannot open
// (no key and no effect that unlocks it, a key that lies nowhere, one that
// lies behind that same lock, one out of reach), conditions and effects that
// name nothing, counters that nothing changes, win effects out of reach.
// Within a group, in registry order.
std::vector<Finding> checkDungeon(const World& world);
