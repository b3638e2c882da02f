// Loading a file into the world, the steps beneath the main menu's "load".
// A load either adds the whole file to the world or changes nothing at all.
#pragma once

#include <string>

#include "persist/outcome.h"
#include "world/world.h"

// Loads jsonFileName(name) (persist/world_files.h) from the working directory
// into the world; the file then counts as one that holds it, and its history
// starts afresh.
PersistOutcome loadWorld(World& world, const std::string& name);

// Loads a document held in memory; `fileName` names it in messages.
PersistOutcome loadText(World& world, const std::string& text, const std::string& fileName);
