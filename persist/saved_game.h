// Saved games: a file that holds the world as play has changed it, written
// as a save writes a world, led by a member "game" that holds the player,
// where the game stands, and what play alone keeps of the entities (the ages
// of objects), which no dungeon file holds.
#pragma once

#include <json.h>

#include <functional>
#include <memory>
#include <string>

#include "persist/outcome.h"
#include "world/fields.h"
#include "world/saved_game.h"
#include "world/world.h"

// Whether the file at the path begins as a saved game does.
bool holdsSavedGame(const std::string& path);

// The whole text of the saved game: the world's document with the game
// member first.
std::string savedGameText(const World& world, const DungeonPlayer& player, const GameProgress& progress);
// Writes it to the path as a save writes a world, replacing any file there;
// the files the world came from and its unsaved work are left as they are.
PersistOutcome saveGameFile(const World& world, const DungeonPlayer& player, const GameProgress& progress,
                            const std::string& path);

// Reads the saved game in the file at the path into `game`, whose world must
// be empty: the world, its current player (who played) and where the game
// stood. A file without a game member is refused, with the reason said.
PersistOutcome readSavedGame(const std::string& path, SavedGame& game);

// The entity a uid of the file being loaded stands for, in the registry.
using FileEntityOf = std::function<DungeonEntity*(int32_t uid, Registry where)>;
// What a load does with a game member: with no reader asked for, it puts
// the entities' play-only values in place and lays down where the player
// stood what they carried, so nothing of the world lies nowhere.
void takeInGameMember(const json_value& game, const FileEntityOf& entityOf, World& world);
