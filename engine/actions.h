// Carrying out an object's action that a command line names.
#pragma once

#include <string>
#include <utility>

#include "engine/play_state.h"
#include "text/words.h"

// Removes every "a", "the" and "my" (any letter case); empty words stay.
WordList dropFillerWords(const WordList& words);
// (object phrase, target phrase) around the first "with", "using", "on", "at",
// "toward" or "to"; both empty when there is none.
std::pair<std::string, std::string> splitPhrase(const WordList& words);

// Performs the action named `key` with the object the phrase names, found
// anywhere within reach: with a carried object always, with one lying in the
// room only when the action does not need holding. Its attacks are aimed at
// the creature the target phrase names, and its conditions may ask what the
// target phrase names. When the conditions do not hold, the refusal is said
// and no turn passes. In the dark only what is carried can be used. Returns
// the turns used.
int runAction(PlayState& state, const std::string& key, const std::string& phrase);
