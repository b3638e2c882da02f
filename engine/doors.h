// A door and its other side open, close, lock and unlock together.
#pragma once

#include <string>

#include "world/entity.h"

// What a lock says when it stops the player: its own locked text, or the
// sentence for any lock.
const std::string& lockedTextOr(const std::string& own);

// `doorRoom` is the room the door leads out of.
void setDoorOpen(DungeonExit& door, const DungeonRoom* doorRoom, bool open);
void setDoorLocked(DungeonExit& door, const DungeonRoom* doorRoom, bool locked);
