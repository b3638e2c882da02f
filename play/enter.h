// The main menu's "enter": a visit to the dungeon from its start room.
#pragma once

#include <memory>

#include "ui/screen.h"

// A visit from the start room by a new player; the world must have a start
// room.
std::unique_ptr<Screen> startVisit();
