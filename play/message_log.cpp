#include "play/message_log.h"

#include <algorithm>
#include <cstdint>

#include "ui/color.h"
#include "text/text_width.h"
#include "ui/window.h"

namespace {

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
        const bool lineBreak = styled.character == lineBreakCell;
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
