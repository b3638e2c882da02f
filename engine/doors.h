// A door and its other side open, close, lock and unlock together.
#pragma once

#include <string>

#include "world/entity.h"
#include "world/world.h"

// What a lock says when it stops the player: its own locked text, or the
// sentence for any lock.
const std::string& lockedTextOr(const std::string& own);

// `doorRoom` is the room the door leads out of. Each is a change of the
// world (world/journal.h), so that undo in play takes it back.
void setDoorOpen(World& world, DungeonExit& door, const DungeonRoom* doorRoom, bool open);
void setDoorLocked(World& world, DungeonExit& door, const DungeonRoom* doorRoom, bool locked);
