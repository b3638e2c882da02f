// The room editor's "play": a visit to a copy of the whole world from the
// room being edited, so the author can try things out and find the dungeon
// exactly as it was afterwards.
#pragma once

#include <memory>

#include "ui/screen.h"

std::unique_ptr<Screen> playTestFrom(DungeonRoom& room);
