// The text a saved entity is written as in the file.
#pragma once

#include <string>

#include "world/entity.h"

// The entity's members in the order of the file format, each followed by a
// comma, without the surrounding braces; "" for the player, which is never
// saved.
std::string entityJson(const DungeonEntity& entity);
