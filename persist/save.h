// Saving the world to a file, the steps beneath the main menu's "save".
#pragma once

#include <string>

#include "persist/outcome.h"
#include "persist/text_parts.h"
#include "world/world.h"

// The whole document for the world.
std::string saveText(const World& world);

// Saves the world to jsonFileName(name), replacing any file of that name;
// the file then counts as one that holds this world (persist/world_files.h).
// The text is written as it is made, a large world's in parts made on a few
// threads at once.
PersistOutcome saveWorld(World& world, const std::string& name);
// The same with the text made on up to `makers` threads (1: on the calling
// thread alone).
PersistOutcome saveWorld(World& world, const std::string& name, unsigned makers);
// How many threads saveWorld makes the world's text on.
unsigned saveThreads(const World& world);

// The world's document with one member more before its arrays, written by
// `leading`, as saveText makes it and as saveWorld writes it (replacing any
// file at the path); the file is not noted as one that holds the world.
std::string saveTextLedBy(const World& world, const TextPart& leading);
PersistOutcome saveDocumentLedBy(const World& world, const std::string& path, const TextPart& leading);
