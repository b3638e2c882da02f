/*
 * Makes and deletes the curses windows of a screen through the caller's ScreenWindows, dropping
 * the old set before storing a new one.
 */
#include "ui/screen_windows.h"

#include "ui/window.h"

void createScreenWindows(ScreenWindows& windows) {
    deleteScreenWindows(windows);
    windows.inputLine = makeWindow(1, COLS, LINES - 1, 0);
    windows.messageLine = makeWindow(1, COLS, LINES - 2, 0);
    // With LINES at 24 the body gets 21 rows, 1 to 21, just above the message line on row 22.
    windows.body = makeWindow(LINES - 3, COLS, 1, 0);
    windows.header = makeWindow(1, COLS, 0, 0);
    // stdscr spans the whole terminal, so it goes first; refreshed later, it could paint over the
    // windows.
    refreshWindow(stdscr);
    refreshWindow(windows.inputLine);
    refreshWindow(windows.messageLine);
    refreshWindow(windows.body);
    refreshWindow(windows.header);
}

void createHeaderlessWindows(ScreenWindows& windows) {
    // Also drops a header from an earlier createScreenWindows, which nothing below replaces.
    deleteScreenWindows(windows);
    windows.inputLine = makeWindow(1, COLS, LINES - 1, 0);
    windows.messageLine = makeWindow(1, COLS, LINES - 2, 0);
    windows.body = makeWindow(LINES - 2, COLS, 0, 0);
    refreshWindow(stdscr);
    refreshWindow(windows.inputLine);
    refreshWindow(windows.messageLine);
    refreshWindow(windows.body);
}

void deleteScreenWindows(ScreenWindows& windows) {
    deleteWindow(windows.inputLine);
    deleteWindow(windows.messageLine);
    deleteWindow(windows.body);
    deleteWindow(windows.header);
}
