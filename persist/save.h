// Saving the world to a file, the steps beneath the main menu's "save".
#pragma once

#include <string>

#include "persist/file_write.h"
#include "persist/outcome.h"
#include "world/world.h"

// The whole document for the world.
std::string saveText(const World& world);
// The same document handed to the sink in pieces as it is made: for a large
// world, in parts made on a few threads at once, each handed on in order.
void writeSaveText(const World& world, const TextSink& sink);

// Saves the world to jsonFileName(name), replacing any file of that name;
// the file then counts as one that holds this world (persist/world_files.h).
PersistOutcome saveWorld(World& world, const std::string& name);
