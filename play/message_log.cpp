#include "play/message_log.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "ui/color.h"
#include "text/text_width.h"
#include "ui/window.h"

namespace {

// Markup's colours are drawn as they are: they must be the curses library's.
static_assert(colours::black == COLOR_BLACK && colours::red == COLOR_RED && colours::green == COLOR_GREEN &&
              colours::yellow == COLOR_YELLOW && colours::blue == COLOR_BLUE && colours::magenta == COLOR_MAGENTA &&
              colours::cyan == COLOR_CYAN && colours::white == COLOR_WHITE);

// Terminal cells the character of a cell takes.
long long cellsOf(const StyledCell& styled) { return static_cast<long long>(characterCells(static_cast<char32_t>(styled.character))); }

long long cellsOf(const std::vector<StyledCell>& cells) {
    long long total = 0;
    for (const StyledCell& styled : cells) total += cellsOf(styled);
    return total;
}

// Breaks runs into lines, cell by cell, handing each cell and each new line
// to a sink that keeps what it needs of them. The first line is begun
// before any cell.
template <class Sink>
class LineBreaker {
public:
    LineBreaker(int columns, Sink& sink) : columns_(columns), sink_(sink) {}

    // A run of `cells` terminal cells follows; it starts a new line when it
    // does not fit the rest of this one.
    void startRun(long long cells) {
        if (cells > static_cast<long long>(columns_) - column_) newLine();
    }

    void place(const StyledCell& styled) {
        const bool lineBreak = styled.character == lineBreakCell;
        if (styled.centred) {
            // Centred cells are not counted, so a centred run never wraps.
            if (column_ != 0) newLine();
            sink_.append(styled);
            inCentred_ = true;
        } else if (inCentred_) {
            newLine();
            inCentred_ = false;
            if (lineBreak) {
                newLine();
            } else {
                sink_.append(styled);
                column_ = cellsOf(styled);
            }
        } else if (lineBreak) {
            newLine();
        } else {
            // A wide character that would stick out of the line starts the
            // next one; a combining mark stays with the character before it.
            const long long cells = cellsOf(styled);
            if (column_ + cells > columns_ && column_ > 0) newLine();
            sink_.append(styled);
            column_ += cells;
        }
    }

private:
    void newLine() {
        sink_.newLine();
        column_ = 0;
    }

    int columns_;
    long long column_ = 0;
    bool inCentred_ = false;
    Sink& sink_;
};

// Every line in full.
struct AllLines {
    std::vector<LogLine> lines{1};
    void newLine() { lines.emplace_back(); }
    void append(const StyledCell& styled) { lines.back().push_back(styled); }
};

// How many lines there are, and nothing else.
struct LineCount {
    size_t lines = 1;
    void newLine() { ++lines; }
    void append(const StyledCell&) {}
};

// One line as far as it can be seen: its cells up to the terminal width, and
// the cells it takes in all, which place a centred line.
struct SeenLine {
    LogLine cells;
    long long width = 0;
};

// The lines from `first` to before `end`, as far as each can be seen, so
// that a message of any length is laid out in the memory of what shows.
class ShownLines {
public:
    ShownLines(size_t first, size_t end, int columns) : first_(first), end_(end), columns_(columns) { keep(); }

    void newLine() {
        ++index_;
        keep();
    }
    void append(const StyledCell& styled) {
        if (index_ < first_ || index_ >= end_) return;
        SeenLine& line = lines_.back();
        const long long cells = cellsOf(styled);
        // A combining mark goes with the character before it.
        if (cells > 0) keptLast_ = line.cells.empty() || line.width < columns_;
        if (keptLast_) line.cells.push_back(styled);
        line.width += cells;
    }
    bool complete() const { return index_ >= end_; }
    std::vector<SeenLine>& lines() { return lines_; }

private:
    void keep() {
        if (index_ >= first_ && index_ < end_) lines_.emplace_back();
    }

    size_t first_, end_;
    long long columns_;
    size_t index_ = 0;
    bool keptLast_ = true;
    std::vector<SeenLine> lines_;
};

// Breaks the message as MarkupRuns reads it, without holding more of
// it than one cell at a time; stops between runs once the sink is complete.
template <class Sink>
void breakMessage(const std::string& message, int columns, Sink& sink, bool (*complete)(const Sink&)) {
    LineBreaker<Sink> breaker(columns, sink);
    MarkupRuns runs(message);
    while (!complete(sink) && runs.next()) {
        breaker.startRun(runs.cells());
        runs.forEachCell([&](const StyledCell& styled) { breaker.place(styled); });
    }
}

unsigned lineColumn(const SeenLine& line, int columns) {
    if (line.cells.empty() || !line.cells.front().centred) return 0;
    const auto width = static_cast<std::uint32_t>(line.width);
    return (static_cast<std::uint32_t>(columns) - width) / 2;
}

struct Look {
    short foreground = COLOR_WHITE;
    short background = COLOR_BLACK;
    bool bold = false;

    bool operator==(const Look&) const = default;
};

Look lookOf(const StyledCell& styled) { return {styled.foreground, styled.background, styled.bold}; }

// Draws the row's characters in the cells each takes, every combining mark
// with the character before it.
void drawRow(WINDOW* window, const LogRow& row, Look& current) {
    const long long cols = windowCols(window);
    long long x = row.x;
    const LogLine& cells = row.cells;
    for (size_t i = 0; i < cells.size();) {
        const StyledCell& styled = cells[i];
        std::u32string marks;
        size_t next = i + 1;
        if (cellsOf(styled) > 0)
            for (; next < cells.size() && cellsOf(cells[next]) == 0; ++next)
                marks.push_back(static_cast<char32_t>(cells[next].character));
        const Look look = lookOf(styled);
        if (look != current) {
            current = look;
            setColour(window, colorPair(look.foreground, look.background));
        }
        if (x < cols)
            putCharacter(window, row.row, static_cast<int>(x), static_cast<char32_t>(styled.character),
                         styled.bold ? A_BOLD : 0, marks);
        x += cellsOf(styled);
        i = next;
    }
}

}  // namespace

std::vector<LogLine> breakIntoLines(const std::vector<Run>& runs, int columns) {
    AllLines all;
    LineBreaker<AllLines> breaker(columns, all);
    for (const Run& run : runs) {
        breaker.startRun(cellsOf(run));
        for (const StyledCell& styled : run) breaker.place(styled);
    }
    return std::move(all.lines);
}

std::vector<LogRow> layoutMessageLog(int rows, int columns, int scrollBack,
                                     const std::vector<std::string>& messages) {
    std::vector<LogRow> shown;
    int rowsLeft = rows;
    int remainingScroll = std::max(scrollBack, 0);
    for (auto message = messages.rbegin(); message != messages.rend() && rowsLeft > 0;
         ++message) {
        // Once to count the lines, once more for those that show.
        LineCount count;
        breakMessage<LineCount>(*message, columns, count, [](const LineCount&) { return false; });
        const long long k = static_cast<long long>(count.lines);
        // Scroll back hides the newest lines first, a message at a time.
        const long long hidden = std::min<long long>(remainingScroll, k);
        remainingScroll -= static_cast<int>(hidden);
        const long long drawn = k - hidden;
        const long long first = std::max<long long>(drawn - rowsLeft, 0);
        const long long top = rowsLeft - drawn;
        ShownLines seen(static_cast<size_t>(first), static_cast<size_t>(drawn), columns);
        if (drawn > first) breakMessage<ShownLines>(*message, columns, seen, [](const ShownLines& s) { return s.complete(); });
        for (long long i = first; i < drawn; ++i) {
            SeenLine& line = seen.lines()[static_cast<size_t>(i - first)];
            const unsigned x = lineColumn(line, columns);
            shown.push_back({static_cast<int>(top + i), x, std::move(line.cells), i == first});
        }
        rowsLeft -= static_cast<int>(drawn);
    }
    return shown;
}

std::vector<std::string> plainLines(const std::string& message) {
    AllLines all;
    breakMessage<AllLines>(message, INT_MAX, all, [](const AllLines&) { return false; });
    std::vector<std::string> lines;
    lines.reserve(all.lines.size());
    for (const LogLine& cells : all.lines) {
        std::string line;
        for (const StyledCell& styled : cells) appendCharacter(line, static_cast<char32_t>(styled.character));
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

void drawMessageLog(WINDOW* window, int scrollBack, const std::vector<std::string>& messages) {
    if (window == nullptr) return;
    Look current;
    for (const LogRow& row : layoutMessageLog(windowRows(window), COLS, scrollBack, messages)) {
        if (row.firstOfMessage) {
            current = Look{};
            setColour(window, colorPair(COLOR_WHITE, COLOR_BLACK));
        }
        drawRow(window, row, current);
    }
}
