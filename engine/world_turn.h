// The turn of the world after every command that used time: objects grow
// older and their triggers fire.
#pragma once

#include "engine/play_state.h"

// Every carried object, then every object lying in a room, grows one turn
// older and has its triggers evaluated, in order: one that fires says its
// output and applies its effects; one of a type outside the table says
// "unhandled trigger type". Proximity fires while the player is near the
// object, Evil while an evil creature is near the player, Age once the object
// is older than the magnitude, Every turn on every turn; each also only while
// its conditions hold. The objects are gathered before any trigger runs. Once
// the player has fallen, or the game is won or lost, no trigger fires.
void worldTurn(PlayState& state);

// True when an evil creature is in the room or at most `depth` exits away.
// Exits that lead nowhere are skipped, a negative depth counts as 0, and each
// room is searched once, so exit cycles cannot make it run forever.
bool evilNearby(const DungeonRoom* room, int depth);
