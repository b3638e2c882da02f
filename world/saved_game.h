// A game in progress apart from a visit: where the player stands beyond what
// the world itself holds, as a saved game keeps it.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "world/entity.h"
#include "world/world.h"

// The room the player is in, the turns played, and where the player has been
// (the rooms reached and the exits taken, each with the room it was taken
// from). The player's own fields (world/fields.h) go with the world's
// current player.
struct GameProgress {
    const DungeonRoom* room = nullptr;
    int32_t turns = 0;
    std::vector<const DungeonRoom*> visited;
    std::vector<std::pair<const DungeonExit*, const DungeonRoom*>> taken;
};

// A game read from a file: the world as play had changed it, its current
// player the one who played, and where the game stood.
struct SavedGame {
    World world;
    GameProgress progress;
};
