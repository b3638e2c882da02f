// Loading a file into the world, the steps beneath the main menu's "load".
// A load either adds the whole file to the world or changes nothing at all.
#pragma once

#include <cstddef>
#include <string>

#include "persist/outcome.h"
#include "world/world.h"

// Loads jsonFileName(name) (persist/world_files.h) from the working directory
// into the world; the file then counts as one that holds it, and its history
// starts afresh.
PersistOutcome loadWorld(World& world, const std::string& name);

// Loads a document held in memory; `fileName` names it in messages.
PersistOutcome loadText(World& world, const std::string& text, const std::string& fileName);
// The same with its entities built and linked on up to `builders` threads
// (1: on the calling thread alone; 0: as many as loadThreads gives).
PersistOutcome loadText(World& world, const std::string& text, const std::string& fileName, unsigned builders);
// How many threads a load builds and links a file of `entities` entities on.
unsigned loadThreads(size_t entities);
