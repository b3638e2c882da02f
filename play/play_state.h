// What a visit to the dungeon keeps apart from the screen's windows: the
// world visited, the log of messages and how far its view is scrolled back, where the player is, and
// how many turns have passed. Everything a command does to it needs no
// terminal.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "world/containers.h"
#include "world/entity.h"
#include "world/world.h"

struct PlayState {
    explicit PlayState(World& visited) : world(visited) {}

    // The world the visit takes place in.
    World& world;
    // Oldest first; entries are only ever appended.
    std::vector<std::string> messageLog;
    DungeonRoom* currentRoom = nullptr;
    DungeonPlayer* player = nullptr;
    int turnCount = 0;
    // Screen lines the log view is scrolled back from the newest.
    int scrollBack = 0;
    // Where the player has been in this visit and the exits taken there:
    // all that the player's map may show.
    std::unordered_set<const DungeonRoom*> visitedRooms;
    // Each exit taken, with the room it was taken from.
    std::unordered_map<const DungeonExit*, DungeonRoom*> takenExits;
    // Where the objects transforms bring lie, made when the first transform
    // of a world turn or an action needs it and dropped before the next.
    std::optional<PlaceIndex> places;

    void say(std::string message) { messageLog.push_back(std::move(message)); }
};
