// The fixed verbs that act on objects, doors and creatures. Each takes the
// phrase left after the verb, reports through the log, and returns the turns
// it used: 1 when it changed the world, else 0. A failing verb changes nothing.
// They find things anywhere within reach (in open containers and on top of
// things), and skip a leading "a", "an", "the" or "my" when nothing at hand
// has the name as typed. In the dark only what is carried, and the exits,
// can be found; trying anything else blunders about and takes a turn.
#pragma once

#include <string>
#include <vector>

#include "engine/play_state.h"

// "take all" and "drop all" (when nothing at hand is called "all") take
// or drop each thing in one turn, each with a line of its own.
int examineThing(PlayState& state, const std::string& phrase);
int takeObject(PlayState& state, const std::string& phrase);
int dropObject(PlayState& state, const std::string& phrase);
int openThing(PlayState& state, const std::string& phrase);
int closeThing(PlayState& state, const std::string& phrase);
int putObject(PlayState& state, const std::string& phrase);
int showInventory(PlayState& state, const std::string& phrase);
// "wear X", "take off X" (and "remove X"): only what is carried directly.
int wearObject(PlayState& state, const std::string& phrase);
int takeOffObject(PlayState& state, const std::string& phrase);
// "unlock X with KEY" and "lock X with KEY", the key carried; without "with",
// the thing's own key when it is carried.
int unlockThing(PlayState& state, const std::string& phrase);
int lockThing(PlayState& state, const std::string& phrase);
// "give X to Y": the creature Y takes what the player carries.
int giveObject(PlayState& state, const std::string& phrase);
// The score counter's value, its maximum and the turns so far; no turn.
int showScore(PlayState& state, const std::string& phrase);

// The player's own verbs: they use no turn.
int showHealth(PlayState& state, const std::string& phrase);
int showHelp(PlayState& state, const std::string& phrase);
// The first names of the room's exits.
int listExits(PlayState& state, const std::string& phrase);

// Whether anything at hand (within reach in the room or carried, a creature
// or an exit of the room) has the name.
bool namedAtHand(PlayState& state, const std::string& name);
// A name that calls the thing among those at hand: the first of its names
// that nothing else at hand carries, else its first name.
std::string nameToCall(PlayState& state, const DungeonEntity& thing);

// When a name fits several things the command could mean, each of which
// has a name of its own that tells it from the others, asks which one is
// meant (state.asked) and returns true; the command then does nothing.
bool asksWhich(PlayState& state, const std::string& name, const std::vector<const DungeonEntity*>& candidates);
// The first of the thing's names that none of the others carries; "" when
// each is carried by another.
std::string distinctName(const DungeonEntity& thing, const std::vector<const DungeonEntity*>& among);

// Refusal of a take of an object that cannot be taken; nothing moves.
inline const std::string cannotTakeReply = "You can't take that.";
// Refusal of a put that would make an object hold itself.
inline const std::string putIntoItselfReply = "You can't put something inside itself.";
