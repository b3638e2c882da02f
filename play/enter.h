// The main menu's "enter": a visit to the dungeon from its start room.
#pragma once

#include <memory>

#include "ui/screen.h"
#include "world/world.h"

// A visit from the start room by a new player; the world must have a start
// room. What the visit changed (the player who replaced the last one
// included) becomes one change of the world's history, after what the
// editors recorded; the screen then hands back the sentence that says so.
std::unique_ptr<Screen> startVisit(World& world);
