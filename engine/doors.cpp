/*
 * Writes a door's flag and then the same value to its other side, when otherSide finds one, so
 * both rooms agree.
 */
#include "engine/doors.h"

#include "text/wording.h"
#include "world/doors.h"
#include "world/journal.h"

const std::string& lockedTextOr(const std::string& own) {
    // Static because a reference is returned: the shared sentence must outlive the call.
    static const std::string anyLock = lockedReply;
    return own.empty() ? anyLock : own;
}

void setDoorOpen(World& world, DungeonExit& door, const DungeonRoom* doorRoom, bool open) {
    setField(world, door.isOpen, open);
    if (DungeonExit* other = otherSide(door, doorRoom)) setField(world, other->isOpen, open);
}

void setDoorLocked(World& world, DungeonExit& door, const DungeonRoom* doorRoom, bool locked) {
    setField(world, door.isLocked, locked);
    if (DungeonExit* other = otherSide(door, doorRoom)) setField(world, other->isLocked, locked);
}
