// Loading a file into the world, the steps beneath the main menu's "load".
// A load either adds the whole file to the world or changes nothing at all.
#pragma once

#include <json.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "persist/outcome.h"
#include "world/fields.h"
#include "world/world.h"

// Loads jsonFileName(name) (persist/world_files.h) from the working directory
// into the world; the file then counts as one that holds it, and its history
// starts afresh. A saved game's member is taken in as takeInGameMember
// (persist/saved_game.h) does.
PersistOutcome loadWorld(World& world, const std::string& name);

// The entity a uid of the file being loaded stands for, in the registry;
// null for none.
using FileEntityOf = std::function<DungeonEntity*(int32_t uid, Registry where)>;
// A member at the top of the file that a caller reads beside the world: its
// value is handed over once the world holds the file's entities.
struct MemberReader {
    std::string_view key;
    std::function<void(const json_value& value, const FileEntityOf& entityOf)> read;
};
// As loadWorld, with the reader's member read by the reader instead.
PersistOutcome loadWorld(World& world, const std::string& name, const MemberReader& reader);

// Loads a document held in memory; `fileName` names it in messages.
PersistOutcome loadText(World& world, const std::string& text, const std::string& fileName);
// The same with its entities built and linked on up to `builders` threads
// (1: on the calling thread alone; 0: as many as loadThreads gives).
PersistOutcome loadText(World& world, const std::string& text, const std::string& fileName, unsigned builders);
// How many threads a load builds and links a file of `entities` entities on.
unsigned loadThreads(size_t entities);
