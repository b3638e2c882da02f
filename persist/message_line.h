// Writing one reply into a menu's message line.
#pragma once

#include <curses.h>

#include <string>

// Row 0, column 0, the rest of the row cleared, then refreshed; the text is
// written literally. A null window (no terminal) is left alone.
void showOnMessageLine(WINDOW* messageLine, const std::string& text);
