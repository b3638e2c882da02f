// The play screen's message log: the inline markup of messages, how messages
// break into screen lines, and drawing the newest lines at the bottom of the
// log window with scroll back.
#pragma once

#include <curses.h>

#include <string>
#include <vector>

#include "text/text_width.h"

struct StyledCell {
    // A character code: text is read as UTF-8, one StyledCell per character,
    // and a byte that starts no character becomes U+FFFD. Only a line-break
    // byte outside any UTF-8 sequence breaks the line. On the screen it takes
    // the terminal cells the character takes: two for a wide one, none for a
    // combining mark (drawn with the character before it).
    int character = ' ';
    short foreground = COLOR_WHITE;
    short background = COLOR_BLACK;
    bool bold = false;
    bool centred = false;
};

// A word, a run of spaces or a run of line-break bytes.
using Run = std::vector<StyledCell>;
using LogLine = std::vector<StyledCell>;

// Markup: "#" or "~" and a colour letter set the foreground or background,
// "*" toggles bold, "`" toggles centring, and a marker written twice is itself
// once. Every message starts white on black, not bold, not centred.
std::vector<Run> parseMarkup(const std::string& message);
// The text with every markup character doubled, so that a message made of it
// shows it exactly as written.
std::string literalText(const std::string& text);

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

// Draws into a window the caller has cleared and will refresh. Centring and
// line breaking use the terminal width (COLS). Nothing happens without a window.
void drawMessageLog(WINDOW* window, int scrollBack, const std::vector<std::string>& messages);
