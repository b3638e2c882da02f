// The room editor's "play": a visit from the room being edited, after which
// the dungeon is exactly as it was, so the author can try things out.
#pragma once

#include <memory>

#include "ui/screen.h"
#include "world/world.h"

std::unique_ptr<Screen> trialVisitFrom(World& world, DungeonRoom& room);
