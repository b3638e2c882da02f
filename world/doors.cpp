/*
 * Finds the doors that lead back through a given door. DoorIndex groups the doors of large rooms
 * by destination, otherSidesOf narrows such a group or a plain exit list to the real matches, and
 * otherSide passes on a single match. The index records exits as they are when it is built, so it
 * must be built again after they change.
 */
#include "world/doors.h"

namespace {

bool isOtherSide(const DungeonExit* candidate, const DungeonExit& door, const DungeonRoom* doorRoom) {
    return candidate && candidate != &door && candidate->isDoor && candidate->room == doorRoom;
}

bool leadsOnAsDoor(const DungeonExit* e) { return e && e->isDoor && e->room; }

}  // namespace

DoorIndex::DoorIndex(const std::vector<DungeonRoom*>& rooms) {
    for (const DungeonRoom* room : rooms) {
        if (!room || room->exits.size() <= searchedExits) continue;
        ManyExits& many = many_.emplace_back();
        rooms_.at(room) = static_cast<uint32_t>(many_.size());
        // Counting first lets the next pass lay each group out unbroken: doors to A, B and A count
        // 2 and 1, so A takes places 0 and 1 and B place 2.
        for (const DungeonExit* e : room->exits)
            if (leadsOnAsDoor(e)) ++many.byDestination.at(e->room).count;
        // Each destination's doors together, in the order of the list.
        for (DungeonExit* e : room->exits) {
            if (!leadsOnAsDoor(e)) continue;
            Group& group = many.byDestination.at(e->room);
            if (!group.placed) {
                group.begin = static_cast<uint32_t>(many.doors.size());
                many.doors.resize(many.doors.size() + group.count);
                group.placed = true;
            }
            many.doors[group.begin + group.filled++] = e;
        }
    }
}

std::span<DungeonExit* const> DoorIndex::candidates(const DungeonRoom& from, const DungeonRoom* to) const {
    const uint32_t* place = rooms_.find(&from);
    if (!place) return from.exits;
    const ManyExits& many = many_[*place - 1];
    const Group* group = many.byDestination.find(to);
    if (!group) return {};
    return {many.doors.data() + group->begin, group->count};
}

OtherSides otherSidesOf(const DungeonExit& door, const DungeonRoom* doorRoom, const DoorIndex* index) {
    OtherSides sides;
    if (!door.room) return sides;
    const std::span<DungeonExit* const> candidates =
        index ? index->candidates(*door.room, doorRoom) : std::span<DungeonExit* const>(door.room->exits);
    for (DungeonExit* e : candidates) {
        // Indexed candidates need this test too: a door that leads into its own room is among
        // them, and must not count as its own other side.
        if (!isOtherSide(e, door, doorRoom)) continue;
        // A second match clears the first, so two matches end as count 2 and null.
        sides.only = sides.count == 0 ? e : nullptr;
        if (++sides.count == 2) break;
    }
    return sides;
}

DungeonExit* otherSide(const DungeonExit& door, const DungeonRoom* doorRoom) {
    return otherSidesOf(door, doorRoom).only;
}
