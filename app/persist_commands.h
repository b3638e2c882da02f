// The main menu's "save" and "load" commands: each reports in the menu's
// message line.
#pragma once

#include <curses.h>

#include "text/words.h"

void saveCommand(const WordList& words, WINDOW* messageLine);
void loadCommand(const WordList& words, WINDOW* messageLine);
