#include "ui/text_layout.h"

#include <algorithm>
#include <iterator>

#include "text/text_width.h"

namespace {

// Called only at the start of a character, where the byte can be nothing but
// a line break of its own.
bool lineBreakAt(const std::string& text, size_t offset) {
    return static_cast<unsigned char>(text[offset]) == lineBreakByte;
}

size_t cellsBetween(const std::string& text, size_t from, size_t to) {
    size_t cells = 0;
    for (size_t i = from; i < to; i = nextCharacter(text, i)) cells += cellsAt(text, i);
    return cells;
}

// Lays the text out from `from`, which starts a line, `width` cells wide,
// calling startLine(offset) where each following line starts; stops as soon
// as startLine returns false. What follows a line start depends only on the
// text from there on: at column 0 nothing wraps.
template <class StartLine>
void layLinesFrom(const std::string& text, size_t from, size_t width, StartLine&& startLine) {
    size_t column = 0;
    const auto wrap = [&](size_t at) {
        column = 0;
        return startLine(at);
    };
    size_t i = from;
    while (i < text.size()) {
        const TextToken token = tokenAt(text, i);
        const size_t end = token.start + token.length;
        if (token.spaces) {
            for (; i < end; ++i) {
                if (column >= width && !wrap(i)) return;
                ++column;
            }
            continue;
        }
        if (column > 0 && column + cellsBetween(text, i, end) > width && !wrap(i)) return;
        while (i < end) {
            const size_t cells = cellsAt(text, i);
            // Only a word wider than a whole line is broken, at the edge.
            if (column > 0 && column + cells > width && !wrap(i)) return;
            column += cells;
            const bool lineBreak = lineBreakAt(text, i);
            i = nextCharacter(text, i);
            if (lineBreak && !wrap(i)) return;
        }
    }
}

void setLengths(std::vector<VisualLine>& lines, size_t from, size_t to, size_t textSize) {
    for (size_t k = from; k < to && k < lines.size(); ++k)
        lines[k].length = (k + 1 < lines.size() ? lines[k + 1].start : textSize) - lines[k].start;
}

// The line that holds the byte at `offset` (the last line for the end of
// the text).
size_t lineHolding(const std::vector<VisualLine>& lines, size_t offset) {
    const auto after = std::upper_bound(lines.begin(), lines.end(), offset,
                                        [](size_t at, const VisualLine& line) { return at < line.start; });
    return after == lines.begin() ? 0 : static_cast<size_t>(std::distance(lines.begin(), after)) - 1;
}

// Where laying out again may start after a change at `start`: the line
// before the one where the word at the change begins, since that word may
// now fit there or no longer fit where it stood. A word begins before its
// line only when it is wider than a line and broken at the edge; such a
// word, two lines before, stays wider than a line whatever one key does to
// it, so the search looks back no further.
size_t restartLine(const std::vector<VisualLine>& lines, const std::string& text, size_t start) {
    const size_t line = lineHolding(lines, start);
    const size_t searchedBack = line >= 2 ? lines[line - 2].start : 0;
    size_t wordStart = std::min(start, text.size());
    while (wordStart > searchedBack) {
        const size_t previous = previousCharacter(text, wordStart);
        if (text[previous] == ' ' || lineBreakAt(text, previous)) break;
        wordStart = previous;
    }
    const size_t wordLine = lineHolding(lines, wordStart);
    return wordLine > 0 ? wordLine - 1 : 0;
}

}  // namespace

size_t cellsAt(const std::string& text, size_t offset) {
    char32_t codePoint = 0;
    return decodeCharacter(text, offset, codePoint) == 0 ? 1 : characterCells(codePoint);
}

TextToken tokenAt(const std::string& text, size_t start) {
    size_t i = start;
    if (text[i] == ' ') {
        while (i < text.size() && text[i] == ' ') ++i;
        return {start, i - start, true};
    }
    while (i < text.size() && text[i] != ' ') {
        const bool lineBreak = lineBreakAt(text, i);
        i = nextCharacter(text, i);
        if (lineBreak) break;
    }
    return {start, i - start, false};
}

TextLayout layOutText(const std::string& text, size_t position, size_t columns) {
    TextLayout layout;
    layout.lines.push_back({0, 0});
    layLinesFrom(text, 0, std::max<size_t>(columns, 1), [&](size_t at) {
        layout.lines.push_back({at, 0});
        return true;
    });
    setLengths(layout.lines, 0, layout.lines.size(), text.size());
    placeCursor(layout, text, position);
    return layout;
}

void layOutChange(TextLayout& layout, const std::string& text, size_t start, size_t removed, size_t inserted,
                  size_t columns) {
    std::vector<VisualLine>& lines = layout.lines;
    if (lines.empty()) {
        layout = layOutText(text, start, columns);
        return;
    }
    const size_t first = restartLine(lines, text, start);
    const size_t changeEnd = start + inserted;
    // Past the change, a line that starts where an old one started (moved by
    // the change in length) brings back every line after it unchanged.
    std::vector<VisualLine> fresh;
    size_t resumed = lines.size();
    layLinesFrom(text, lines[first].start, std::max<size_t>(columns, 1), [&](size_t at) {
        if (at >= changeEnd) {
            const size_t old = at - inserted + removed;
            const size_t k = lineHolding(lines, old);
            if (k > first && lines[k].start == old) {
                resumed = k;
                return false;
            }
        }
        fresh.push_back({at, 0});
        return true;
    });
    const auto shifted = lines.begin() + static_cast<std::ptrdiff_t>(resumed);
    for (auto line = shifted; line != lines.end(); ++line) line->start = line->start + inserted - removed;
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(first) + 1, shifted);
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(first) + 1, fresh.begin(), fresh.end());
    setLengths(lines, first, first + fresh.size() + 1, text.size());
    setLengths(lines, lines.size() - 1, lines.size(), text.size());
}

void placeCursor(TextLayout& layout, const std::string& text, size_t position) {
    const size_t at = std::min(position, text.size());
    layout.cursorRow = lineHolding(layout.lines, at);
    layout.cursorColumn = cellsBetween(text, layout.lines[layout.cursorRow].start, at);
}
