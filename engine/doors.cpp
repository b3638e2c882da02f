#include "engine/doors.h"

#include "text/wording.h"
#include "world/doors.h"

const std::string& lockedTextOr(const std::string& own) {
    static const std::string anyLock = lockedReply;
    return own.empty() ? anyLock : own;
}

void setDoorOpen(DungeonExit& door, const DungeonRoom* doorRoom, bool open) {
    door.isOpen = open;
    if (DungeonExit* other = otherSide(door, doorRoom)) other->isOpen = open;
}

void setDoorLocked(DungeonExit& door, const DungeonRoom* doorRoom, bool locked) {
    door.isLocked = locked;
    if (DungeonExit* other = otherSide(door, doorRoom)) other->isLocked = locked;
}
