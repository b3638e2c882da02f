// The play screen's message log: how messages break into screen lines, and
// drawing the newest lines at the bottom of the log window with scroll back.
#pragma once

#include <curses.h>

#include <string>
#include <vector>

#include "engine/markup.h"

using LogLine = std::vector<StyledCell>;

// Breaks parsed runs into lines of at most `columns` counted terminal cells.
// Always at least one line; line-break bytes never appear in a line.
std::vector<LogLine> breakIntoLines(const std::vector<Run>& runs, int columns);

struct LogRow {
    int row = 0;
    // Column of the first cell; a centred line too wide for the terminal gets
    // a column far beyond the right edge, so nothing of it shows.
    unsigned x = 0;
    LogLine cells;
    // The first row drawn of a message, where its look starts afresh.
    bool firstOfMessage = false;
};

// The rows a window of `rows` rows shows, newest message at the bottom, with
// the last `scrollBack` screen lines hidden. Only rows inside the window are
// returned, newest first. Walks back from the newest message and stops once
// the window is full, so the cost follows what is shown and scrolled back,
// not the length of the history.
std::vector<LogRow> layoutMessageLog(int rows, int columns, int scrollBack,
                                     const std::vector<std::string>& messages);

// The message as lines of plain text, as the log breaks it but never for
// width: its markup left out, a line break or a centred run starting a new
// line, trailing blanks removed.
std::vector<std::string> plainLines(const std::string& message);

// Draws into a window the caller has cleared and will refresh. Centring and
// line breaking use the terminal width (COLS). Nothing happens without a window.
void drawMessageLog(WINDOW* window, int scrollBack, const std::vector<std::string>& messages);
