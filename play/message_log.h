// The play screen's message log: how messages break into screen lines, and
// drawing the newest lines at the bottom of the log window with scroll back.
#pragma once

#include <curses.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/markup.h"

using LogLine = std::vector<StyledCell>;

// Where breaking a message into lines stands between two cells: the cells
// counted on the line, and whether the last cell was centred.
struct BreakerState {
    long long column = 0;
    bool inCentred = false;
};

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

// A log laid out at one width, each message once, as it first comes into
// view: how many lines it takes, and where the breaking stood at the start
// of a line every so often, so that the lines that show are broken again
// from the nearest such place before them and a message of any length
// costs, once laid out, what its lines in view cost. A log is only ever
// appended to; another width lays every message out anew.
class MessageLogLayout {
public:
    // The rows a window of `rows` rows shows, newest message at the bottom,
    // with the last `scrollBack` screen lines hidden. Only rows inside the
    // window are returned, newest first. Walks back from the newest message
    // and stops once the window is full, so the cost follows what is shown
    // and scrolled back, not the length of the history.
    std::vector<LogRow> rowsInView(int rows, int columns, int scrollBack, const std::vector<std::string>& messages);

    // Draws into a window the caller has cleared and will refresh. Centring
    // and line breaking use the terminal width (COLS). Nothing happens
    // without a window.
    void draw(WINDOW* window, int scrollBack, const std::vector<std::string>& messages);

private:
    // Where breaking a message can start again: the reader and the breaker
    // as they stood before the step that began line `line + 1` (or at the
    // start of the message, for line 0); the lines from `wholeFrom` on come
    // out whole.
    struct Resume {
        MarkupCells::Position reader;
        BreakerState breaker;
        size_t line = 0;
        size_t wholeFrom = 0;
    };
    struct Laid {
        size_t lines;
        size_t bytes;
        // In the order of their lines, the start of the message first.
        std::vector<Resume> resumes;
    };

    static Laid layOut(const std::string& message, int columns);
    const Laid& laidOut(const std::vector<std::string>& messages, size_t index, int columns);

    std::vector<std::optional<Laid>> laid_;
    int columns_ = -1;
};

// The message as lines of plain text, as the log breaks it but never for
// width: its markup left out, a line break or a centred run starting a new
// line, trailing blanks removed.
std::vector<std::string> plainLines(const std::string& message);
