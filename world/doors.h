// The other side of a door: the one door of its destination that leads back
// to the room the door is in, the door itself excepted. A door with no such
// door, or with more than one, has no other side: play opens and closes it
// alone, and the dungeon check says so.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "world/entity.h"
#include "world/pointer_table.h"

// The doors of the rooms with many exits, by where they lead, so that the
// other sides of every door of the world are found in one walk over it,
// however many doors lead into one room.
class DoorIndex {
public:
    explicit DoorIndex(const std::vector<DungeonRoom*>& rooms);

    // The exits of `from` among which a door leading there from `to` finds
    // its other sides: all of them when `from` has few, otherwise its doors
    // that lead to `to`, in list order.
    std::span<DungeonExit* const> candidates(const DungeonRoom& from, const DungeonRoom* to) const;

private:
    // Up to this many exits a room's exits are searched as they stand.
    static constexpr size_t searchedExits = 32;

    struct Group {
        uint32_t begin = 0;
        uint32_t count = 0;
        uint32_t filled = 0;
        bool placed = false;
    };
    struct ManyExits {
        PointerTable<Group> byDestination;
        std::vector<DungeonExit*> doors;
    };
    // One more than the place in many_ of each room with many exits.
    PointerTable<uint32_t> rooms_;
    std::vector<ManyExits> many_;
};

struct OtherSides {
    // 0, 1, or 2 for two or more.
    size_t count = 0;
    // The other side when there is exactly one.
    DungeonExit* only = nullptr;
};

// The other sides of the door listed among the exits of `doorRoom`. Without
// an index, the destination's exits are searched.
OtherSides otherSidesOf(const DungeonExit& door, const DungeonRoom* doorRoom, const DoorIndex* index = nullptr);

// The door's other side, or null when it has none.
DungeonExit* otherSide(const DungeonExit& door, const DungeonRoom* doorRoom);
