#include "play/message_log.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>

#include "ui/color.h"
#include "text/text_width.h"
#include "ui/window.h"

namespace {

// Markup's colours are drawn as they are: they must be the curses library's.
static_assert(colours::black == COLOR_BLACK && colours::red == COLOR_RED && colours::green == COLOR_GREEN &&
              colours::yellow == COLOR_YELLOW && colours::blue == COLOR_BLUE && colours::magenta == COLOR_MAGENTA &&
              colours::cyan == COLOR_CYAN && colours::white == COLOR_WHITE);

// Terminal cells the character of a cell takes.
long long cellsOf(const StyledCell& styled) {
    return static_cast<long long>(characterCells(static_cast<char32_t>(styled.character)));
}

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
    LineBreaker(int columns, Sink& sink, BreakerState from = {})
        : columns_(columns), column_(from.column), inCentred_(from.inCentred), sink_(sink) {}

    BreakerState state() const { return {column_, inCentred_}; }

    // A run just begun of `cells` cells, none centred, that no cell of would
    // start a line: it fits the rest of this one after no centred cell.
    // Placing its cells would only count them.
    bool fitsAsAWhole(long long cells) const { return !inCentred_ && column_ + cells <= columns_; }
    void placeAsAWhole(long long cells) { column_ += cells; }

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
    long long column_;
    bool inCentred_;
    Sink& sink_;
};

// Every line in full.
struct AllLines {
    std::vector<LogLine> lines{1};
    void newLine() { lines.emplace_back(); }
    void append(const StyledCell& styled) { lines.back().push_back(styled); }
    bool keepsCells() const { return true; }
};

// How many lines there are, and nothing else.
struct LineCount {
    size_t lines = 1;
    void newLine() { ++lines; }
    void append(const StyledCell&) {}
    bool keepsCells() const { return false; }
};

// One line as far as it can be seen: its cells up to the terminal width, and
// the cells it takes in all, which place a centred line.
struct SeenLine {
    LogLine cells;
    long long width = 0;
};

// The lines from `first` to before `end`, as far as each can be seen, so
// that a message of any length is laid out in the memory of what shows;
// the breaking starts on line `from`.
class ShownLines {
public:
    ShownLines(size_t first, size_t end, int columns, size_t from = 0)
        : first_(first), end_(end), columns_(columns), index_(from) {
        keep();
    }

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
    bool keepsCells() const { return index_ >= first_ && index_ < end_; }
    std::vector<SeenLine>& lines() { return lines_; }

private:
    void keep() {
        if (index_ >= first_ && index_ < end_) lines_.emplace_back();
    }

    size_t first_, end_;
    long long columns_;
    size_t index_;
    bool keptLast_ = true;
    std::vector<SeenLine> lines_;
};

// Breaks the message as MarkupCells reads it, from where the reader
// and the breaker stand, until the message ends or `done` says so after a
// step, handed where the reader and the breaker then stand. A word is taken
// at once where its cells would only be counted.
template <class Sink, class Done>
void breakMessage(const std::string& message, int columns, Sink& sink, MarkupCells::Position from,
                  BreakerState breakerFrom, Done&& done) {
    LineBreaker<Sink> breaker(columns, sink, breakerFrom);
    MarkupCells cells(message, from);
    for (MarkupCells::Step step; (step = cells.next()) != MarkupCells::Step::End;) {
        if (step == MarkupCells::Step::Cell) {
            breaker.place(cells.cell());
        } else {
            breaker.startRun(cells.runCells());
            if (cells.runIsPlainWord() && !sink.keepsCells() && breaker.fitsAsAWhole(cells.runCells())) {
                breaker.placeAsAWhole(cells.runCells());
                cells.skipRun();
            }
        }
        if (done(cells.position(), breaker.state())) return;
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

MessageLogLayout::Laid MessageLogLayout::layOut(const std::string& message, int columns) {
    Laid laid{1, message.size(), {Resume{}}};
    LineCount count;
    // A place to start again is kept at the first line this many lines, or
    // this many bytes, after the last one kept: drawing any line then reads
    // about that much of the message before it.
    constexpr size_t linesApart = 8;
    constexpr size_t bytesApart = 32768;
    // Once a resume is due, the place before each step is kept, and the step
    // that begins a line makes it the resume of that line.
    bool due = false;
    Resume before;
    size_t lines = 1;
    breakMessage(message, columns, count, MarkupCells::Position{}, BreakerState{},
                 [&](const MarkupCells::Position& at, BreakerState breaker) {
                     if (due && count.lines > lines) {
                         laid.resumes.push_back(before);
                         due = false;
                     }
                     lines = count.lines;
                     const Resume& last = laid.resumes.back();
                     const size_t line = count.lines - 1;
                     due = due || line >= last.line + linesApart || at.at >= last.reader.at + bytesApart;
                     if (due) before = {at, breaker, line, line + 1};
                     return false;
                 });
    laid.lines = count.lines;
    return laid;
}

const MessageLogLayout::Laid& MessageLogLayout::laidOut(const std::vector<std::string>& messages, size_t index,
                                                       int columns) {
    // Another width, or another log: nothing laid out before holds.
    if (columns != columns_ || messages.size() < laid_.size()) {
        laid_.clear();
        columns_ = columns;
    }
    if (laid_.size() < messages.size()) laid_.resize(messages.size());
    std::optional<Laid>& laid = laid_[index];
    // A log is only ever appended to; a message of another length is not
    // the one laid out.
    if (!laid || laid->bytes != messages[index].size()) laid = layOut(messages[index], columns);
    return *laid;
}

std::vector<LogRow> MessageLogLayout::rowsInView(int rows, int columns, int scrollBack,
                                                 const std::vector<std::string>& messages) {
    std::vector<LogRow> shown;
    int rowsLeft = rows;
    int remainingScroll = std::max(scrollBack, 0);
    for (size_t index = messages.size(); index > 0 && rowsLeft > 0; --index) {
        const std::string& message = messages[index - 1];
        const Laid& laid = laidOut(messages, index - 1, columns);
        const long long k = static_cast<long long>(laid.lines);
        // Scroll back hides the newest lines first, a message at a time.
        const long long hidden = std::min<long long>(remainingScroll, k);
        remainingScroll -= static_cast<int>(hidden);
        const long long drawn = k - hidden;
        const long long first = std::max<long long>(drawn - rowsLeft, 0);
        const long long top = rowsLeft - drawn;
        if (drawn > first) {
            // The last resume before the first line shown.
            const auto after = std::upper_bound(laid.resumes.begin(), laid.resumes.end(), static_cast<size_t>(first),
                                                [](size_t line, const Resume& r) { return line < r.wholeFrom; });
            const Resume& from = *std::prev(after);
            ShownLines seen(static_cast<size_t>(first), static_cast<size_t>(drawn), columns, from.line);
            breakMessage(message, columns, seen, from.reader, from.breaker,
                         [&](const MarkupCells::Position&, BreakerState) { return seen.complete(); });
            for (long long i = first; i < drawn; ++i) {
                SeenLine& line = seen.lines()[static_cast<size_t>(i - first)];
                const unsigned x = lineColumn(line, columns);
                shown.push_back({static_cast<int>(top + i), x, std::move(line.cells), i == first});
            }
        }
        rowsLeft -= static_cast<int>(drawn);
    }
    return shown;
}

std::vector<std::string> plainLines(const std::string& message) {
    AllLines all;
    breakMessage(message, INT_MAX, all, MarkupCells::Position{}, BreakerState{},
                 [](const MarkupCells::Position&, BreakerState) { return false; });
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

void MessageLogLayout::draw(WINDOW* window, int scrollBack, const std::vector<std::string>& messages) {
    if (window == nullptr) return;
    Look current;
    for (const LogRow& row : rowsInView(windowRows(window), COLS, scrollBack, messages)) {
        if (row.firstOfMessage) {
            current = Look{};
            setColour(window, colorPair(COLOR_WHITE, COLOR_BLACK));
        }
        drawRow(window, row, current);
    }
}

