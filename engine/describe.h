// What the player sees of a room: its description, the creatures and objects
// in it with what lies inside open containers and on top of things, and the
// state of its doors.
#pragma once

#include <string>
#include <vector>

#include "engine/play_state.h"

// "an " before a vowel (either case), "a " before anything else.
std::string withArticle(const std::string& noun);
std::string thereIsHere(const std::string& name);

// Lit by the room itself, or by a light-giving object carried or lying in the
// room (not inside containers).
bool roomIsLit(const DungeonRoom& room, const DungeonPlayer* player);

// The player's room is not lit: only what they carry can be seen or touched.
bool inDarkness(const PlayState& state);
// The answer to trying what cannot be seen in the dark; blundering about
// takes a turn, which it returns.
int blunderInTheDark(PlayState& state);

// What a room or object shows: the text of the first of its descriptions
// whose conditions hold, else its own description.
const std::string& shownDescription(PlayState& state, const std::string& own,
                                    const std::vector<DungeonDescription*>& descriptions);

// The "look" handler: never uses a turn.
int describeRoom(PlayState& state);
// The most lines one listing says. Repeated objects are listed in full, so a
// hand-written world of containers that each hold the next one twice would
// double at every level; only such a world comes near this.
constexpr size_t maxListedLines = 65536;

// One indented line per object, descending into open containers and into what
// lies on top of things, with "(worn)" after what is worn; `within` is the object whose contents these are, if
// any. An object met again below itself is not expanded again, so a
// containment loop from a hand-written file still ends.
void listObjects(PlayState& state, const std::vector<DungeonObject*>& objects, int depth,
                 const DungeonObject* within = nullptr);
