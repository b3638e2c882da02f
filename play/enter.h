// The main menu's "enter": a visit to the dungeon from its start room.
#pragma once

#include <memory>

#include "ui/screen.h"
#include "world/world.h"

// A visit from the start room by a new player; the world must have a start
// room. Play moves things about for good, past what the editors recorded
// (and replaces the player whose hands a recorded deletion may name), so the
// world's history starts afresh when the visit begins and when it ends.
std::unique_ptr<Screen> startVisit(World& world);
