// Object actions, the turn of the world after every command that used time,
// triggers and effects.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "play/play_state.h"
#include "text/words.h"

// Removes every "a", "the" and "my" (any letter case); empty words stay.
WordList dropFillerWords(const WordList& words);
// (object phrase, target phrase) around the first "with", "using", "on", "at"
// or "toward"; both empty when there is none.
std::pair<std::string, std::string> splitPhrase(const WordList& words);

// Performs the action named `key` with the object the phrase names: with a
// carried object always, with one lying in the room only when the action
// does not need holding. Returns the turns used.
int runAction(PlayState& state, const std::string& key, const std::string& phrase);

// Every carried object, then every object lying in a room, grows one turn
// older and has its triggers evaluated. The objects are gathered before any
// trigger runs.
void worldTurn(PlayState& state);
// `held` tells whether the object is carried; `where` is the top-level list
// it was found under (the inventory or a room's objects), or null for the
// inventory when held and the current room's objects otherwise.
void fireTriggers(PlayState& state, DungeonObject& object, bool held,
                  std::vector<DungeonObject*>* where = nullptr);
// A transform takes the effect's owner object out of the list that holds it,
// anywhere under `where` (chosen as for fireTriggers), and appends the
// transform objects to that same list. When the owner is not there, or the
// effect has no owner object at all, nothing happens.
void applyEffect(PlayState& state, const DungeonEffect& effect, bool held,
                 std::vector<DungeonObject*>* where = nullptr);

// True when an evil creature is in the room or at most `depth` exits away.
// Exits that lead nowhere are skipped, a negative depth counts as 0, and each
// room is searched once, so exit cycles cannot make it run forever.
bool evilNearby(const DungeonRoom* room, int depth);
