#include "play/message_log.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "ui/color.h"
#include "text/text_width.h"
#include "ui/window.h"

namespace {

bool isMarker(char ch) { return ch == '`' || ch == '*' || ch == '#' || ch == '~'; }

// -1 when the character names no colour.
short colourOfLetter(char letter) {
    switch (std::tolower(static_cast<unsigned char>(letter))) {
        case 'e': return COLOR_BLACK;
        case 'b': return COLOR_BLUE;
        case 'g': return COLOR_GREEN;
        case 'c': return COLOR_CYAN;
        case 'r': return COLOR_RED;
        case 'm': return COLOR_MAGENTA;
        case 'y': return COLOR_YELLOW;
        case 'w': return COLOR_WHITE;
        default: return -1;
    }
}

int byteAt(const std::string& text, size_t i) { return static_cast<unsigned char>(text[i]); }

constexpr int replacementCharacter = 0xFFFD;

class MarkupParser {
public:
    explicit MarkupParser(const std::string& message) : message_(message) {}

    std::vector<Run> parse() {
        size_t i = 0;
        while (i < message_.size()) i = step(i);
        closeWord();
        return std::move(runs_);
    }

private:
    // Handles the character at i and returns where to go on.
    size_t step(size_t i) {
        const char ch = message_[i];
        const bool hasNext = i + 1 < message_.size();
        const char next = hasNext ? message_[i + 1] : '\0';
        if (isMarker(ch) && hasNext && next == ch) return ordinary(i + 1);
        switch (ch) {
            case '`': look_.centred = !look_.centred; return i + 1;
            case '*': look_.bold = !look_.bold; return i + 1;
            case '#': return colourChange(i, look_.foreground);
            case '~': return colourChange(i, look_.background);
            default: return ordinary(i);
        }
    }

    size_t colourChange(size_t i, short& colour) {
        if (i + 1 >= message_.size()) return i + 1;
        const short named = colourOfLetter(message_[i + 1]);
        if (named < 0) return i + 1;
        colour = named;
        return i + 2;
    }

    size_t ordinary(size_t i) {
        const int ch = byteAt(message_, i);
        if (ch == ' ') return gather(i, ' ');
        if (ch == lineBreakByte) {
            look_.centred = false;
            return gather(i, lineBreakByte);
        }
        char32_t codePoint = 0;
        if (const size_t length = decodeCharacter(message_, i, codePoint); length > 0) {
            word_.push_back(cell(static_cast<int>(codePoint)));
            return i + length;
        }
        // A stray byte of no character still takes its one cell.
        word_.push_back(cell(replacementCharacter));
        return i + 1;
    }

    // Closes the current word and makes one run of the repeats of `ch` at i.
    size_t gather(size_t i, int ch) {
        closeWord();
        Run run;
        while (i < message_.size() && byteAt(message_, i) == ch) {
            run.push_back(cell(ch));
            ++i;
        }
        runs_.push_back(std::move(run));
        return i;
    }

    // An empty word is kept as a run too: line breaking treats it as a no-op.
    void closeWord() {
        runs_.push_back(std::move(word_));
        word_.clear();
    }

    StyledCell cell(int ch) const {
        StyledCell styled = look_;
        styled.character = ch;
        return styled;
    }

    const std::string& message_;
    StyledCell look_;
    Run word_;
    std::vector<Run> runs_;
};

// Terminal cells the character of a cell takes.
long long cellsOf(const StyledCell& styled) { return static_cast<long long>(characterCells(static_cast<char32_t>(styled.character))); }

long long cellsOf(const std::vector<StyledCell>& cells) {
    long long total = 0;
    for (const StyledCell& styled : cells) total += cellsOf(styled);
    return total;
}

class LineBreaker {
public:
    explicit LineBreaker(int columns) : columns_(columns) {}

    std::vector<LogLine> breakRuns(const std::vector<Run>& runs) {
        for (const Run& run : runs) {
            if (cellsOf(run) > static_cast<long long>(columns_) - column_) newLine();
            for (const StyledCell& styled : run) place(styled);
        }
        return std::move(lines_);
    }

private:
    void place(const StyledCell& styled) {
        const bool lineBreak = styled.character == lineBreakByte;
        if (styled.centred) {
            // Centred cells are not counted, so a centred run never wraps.
            if (column_ != 0) newLine();
            lines_.back().push_back(styled);
            inCentred_ = true;
        } else if (inCentred_) {
            newLine();
            inCentred_ = false;
            if (lineBreak) {
                newLine();
            } else {
                lines_.back().push_back(styled);
                column_ = cellsOf(styled);
            }
        } else if (lineBreak) {
            newLine();
        } else {
            // A wide character that would stick out of the line starts the
            // next one; a combining mark stays with the character before it.
            const long long cells = cellsOf(styled);
            if (column_ + cells > columns_ && column_ > 0) newLine();
            lines_.back().push_back(styled);
            column_ += cells;
        }
    }

    void newLine() {
        lines_.emplace_back();
        column_ = 0;
    }

    int columns_;
    long long column_ = 0;
    bool inCentred_ = false;
    std::vector<LogLine> lines_{1};
};

unsigned lineColumn(const LogLine& line, int columns) {
    if (line.empty() || !line.front().centred) return 0;
    const auto width = static_cast<std::uint32_t>(cellsOf(line));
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

std::vector<Run> parseMarkup(const std::string& message) { return MarkupParser(message).parse(); }

std::string literalText(const std::string& text) {
    std::string literal;
    literal.reserve(text.size());
    for (char ch : text) {
        if (isMarker(ch)) literal += ch;
        literal += ch;
    }
    return literal;
}

std::vector<LogLine> breakIntoLines(const std::vector<Run>& runs, int columns) {
    return LineBreaker(columns).breakRuns(runs);
}

std::vector<LogRow> layoutMessageLog(int rows, int columns, int scrollBack,
                                     const std::vector<std::string>& messages) {
    std::vector<LogRow> shown;
    int rowsLeft = rows;
    int remainingScroll = std::max(scrollBack, 0);
    for (auto message = messages.rbegin(); message != messages.rend() && rowsLeft > 0;
         ++message) {
        std::vector<LogLine> lines = breakIntoLines(parseMarkup(*message), columns);
        const int k = static_cast<int>(lines.size());
        // Scroll back hides the newest lines first, a message at a time.
        const int hidden = std::min(remainingScroll, k);
        remainingScroll -= hidden;
        const int drawn = k - hidden;
        const int first = std::max(drawn - rowsLeft, 0);
        const int top = rowsLeft - drawn;
        for (int i = first; i < drawn; ++i) {
            const unsigned x = lineColumn(lines[i], columns);
            shown.push_back({top + i, x, std::move(lines[i]), i == first});
        }
        rowsLeft -= drawn;
    }
    return shown;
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
