// Where things lie: the place that holds an object, and the room a thing
// belongs to. An editor sets an object's parent where it puts it, but play
// moves objects without it, so a parent is trusted only while its lists
// still hold the object.
#pragma once

#include <optional>
#include <unordered_map>

#include "world/entity.h"
#include "world/world.h"

struct Placement {
    // The room, object or creature whose list holds the object, or the
    // player carrying it; null when nothing does.
    DungeonEntity* holder = nullptr;
    // Whether an object holder has it on top rather than inside.
    bool onTop = false;
};

// Finds placements for one look at the world (a page of a list, one
// command): each object is looked for in its parent first, and only when the
// parent does not hold it is every place of the world walked, once.
class PlaceFinder {
public:
    explicit PlaceFinder(const World& world) : world_(world) {}

    Placement placementOf(const DungeonObject& object);
    const World& world() const { return world_; }

private:
    void indexEveryPlace();

    const World& world_;
    std::optional<std::unordered_map<const DungeonObject*, Placement>> everyPlace_;
};

// The room whose exits hold the exit: its parent, as a rule, since a file may
// leave another; null when no room holds it.
DungeonRoom* roomHoldingExit(const World& world, const DungeonExit& exit);

// The room the entity belongs to: a room itself; the room that holds an exit
// or a creature; for an object, the room it lies in at any depth, through
// containers, surfaces and the creature holding it, and for one that lies
// nowhere (what a transform brings), that of its parent; for an action,
// trigger or effect, that of what it belongs to. Null when that leads to no
// room (the player's hands, a loop of parents from a hand-written file).
DungeonRoom* roomOf(const DungeonEntity& entity, PlaceFinder& places);
