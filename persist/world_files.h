// Which files hold a world: those it was loaded from and saved to, so that a
// save over any other file can ask first.
#pragma once

#include <string>

#include "world/world.h"

// Whether saving to the path would replace a regular file that this world was
// neither loaded from nor saved to.
bool replacesAnotherFile(const World& world, const std::string& path);

// The file at the path holds this world now: it was just saved or loaded.
// After a load into an empty world it is the only one.
void noteWorldFile(World& world, const std::string& path, bool onlyOne);
