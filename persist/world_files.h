// Which files hold a world: those it was loaded from and saved to, so that a
// save over any other file can ask first.
#pragma once

#include <string>

#include "world/world.h"

// The name itself when it ends in `ending` (".json", ".txt"), else the name
// with the ending added.
std::string fileNameEndingIn(const std::string& name, const std::string& ending);

// The file a world name stands for: the name itself when it ends in ".json",
// else the name with ".json" added.
std::string jsonFileName(const std::string& name);

// The file the world was last loaded from or saved to, as it was named then;
// "" when there is none (nothing was, or the world was emptied since).
const std::string& lastWorldFile(const World& world);

// Whether the path names a regular file that can be read: one a load would
// get as far as reading.
bool isReadableFile(const std::string& path);

// Whether saving to the path would replace a regular file that this world was
// neither loaded from nor saved to.
bool replacesAnotherFile(const World& world, const std::string& path);

// The file at the path holds this world now: it was just saved or loaded.
// After a load into an empty world it is the only one.
void noteWorldFile(World& world, const std::string& path, bool onlyOne) noexcept;
