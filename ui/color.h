// Colour pairs, made on first use and kept for the life of the process.
#pragma once

// The curses pair number for the combination. The first combination asked for
// gets 1, the next new one 2, and so on; a pair the library refuses (no colour
// support, no terminal yet) keeps its number all the same.
int colorPair(short foreground, short background);

// From here on every pair is the terminal's plain one (0): the user asked for
// no colour (NO_COLOR).
void turnColoursOff();
