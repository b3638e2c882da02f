// The four windows of an editor or picker screen, all COLS wide: header on
// row 0, body of LINES - 3 rows from row 1, message line and input line at the
// bottom. Any of them is nullptr when it does not fit the terminal.
#pragma once

#include <curses.h>

struct ScreenWindows {
    WINDOW* header = nullptr;
    WINDOW* body = nullptr;
    WINDOW* messageLine = nullptr;
    WINDOW* inputLine = nullptr;
};

// Makes a fresh set at the current terminal size (the previous set is deleted
// first, so a full redraw never leaks windows) and refreshes stdscr and the
// four windows.
void createScreenWindows(ScreenWindows& windows);
// The main menu's set: no header, a body of LINES - 2 rows from row 0.
void createHeaderlessWindows(ScreenWindows& windows);
// Deletes all four and leaves the handles nullptr.
void deleteScreenWindows(ScreenWindows& windows);
