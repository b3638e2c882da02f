// Putting a visit where a saved game stood.
#pragma once

#include "engine/play_state.h"
#include "world/saved_game.h"

// Gives every entity of the visited world, and the player, what its
// counterpart in the saved game holds in each field play may change
// (world/fields.h; all of the player's), through the journal, and puts the
// player in the game's room with its turns and where it had been. The saved
// world must be this dungeon, the same entities of each kind told by their
// uids; when it is not, nothing changes and the result is false.
bool restoreGame(PlayState& state, const SavedGame& saved);
