// The text a saved entity is written as in the file.
#pragma once

#include <string>

#include "persist/json_writer.h"
#include "world/entity.h"

// The entity's members in the order of the file format, each followed by a
// comma, without the surrounding braces; nothing for the player, which is
// never saved.
void writeEntityJson(JsonText& out, const DungeonEntity& entity);
std::string entityJson(const DungeonEntity& entity);
