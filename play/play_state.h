// What a visit to the dungeon keeps besides the screen: the log of messages,
// where the player is, and how many turns have passed. Everything a command
// does to it needs no terminal.
#pragma once

#include <string>
#include <vector>

#include "world/entity.h"

struct PlayState {
    // Oldest first; entries are only ever appended.
    std::vector<std::string> messageLog;
    DungeonRoom* currentRoom = nullptr;
    DungeonPlayer* player = nullptr;
    int turnCount = 0;
    // Screen lines the log view is scrolled back from the newest.
    int scrollBack = 0;

    void say(std::string message) { messageLog.push_back(std::move(message)); }
};
