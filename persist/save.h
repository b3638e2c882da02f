// Saving the world to a file, the steps beneath the main menu's "save".
#pragma once

#include <string>

#include "persist/outcome.h"

// The whole document for the world in the registries.
std::string saveText();

// Writes the text to a temporary file beside the target, syncs it and renames
// it over the target, so a failed write never touches the file it replaces.
// A target that is not a regular file (once links are followed) or that the
// user may not write is refused and left alone. Where the directory takes no
// temporary file but the target may be written, the target is rewritten in
// place instead. On failure the temporary file is removed and the result
// names the file and the reason.
PersistOutcome writeFileSafely(const std::string& path, const std::string& text);

// Saves the world as name + ".json".
PersistOutcome saveWorld(const std::string& name);
