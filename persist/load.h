// The main menu's "load" command and the terminal-free steps beneath it.
// A load either adds the whole file to the world or changes nothing at all.
#pragma once

#include <curses.h>

#include <string>

#include "persist/outcome.h"
#include "text/words.h"

// Loads name + ".json" from the working directory.
PersistOutcome loadWorld(const std::string& name);

// Loads a document held in memory; `fileName` names it in messages.
PersistOutcome loadText(const std::string& text, const std::string& fileName);

void loadCommand(const WordList& words, WINDOW* messageLine);
