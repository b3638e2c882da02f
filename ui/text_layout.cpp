#include "ui/text_layout.h"

#include <algorithm>

#include "text/text_width.h"

namespace {

// Called only at the start of a character, where the byte can be nothing but
// a line break of its own.
bool lineBreakAt(const GapText& text, size_t offset) {
    return static_cast<unsigned char>(text[offset]) == lineBreakByte;
}

}  // namespace

size_t cellsAt(const GapText& text, size_t offset) {
    char32_t codePoint = 0;
    return decodeCharacter(text, offset, codePoint) == 0 ? 1 : characterCells(codePoint);
}

TextToken tokenAt(const GapText& text, size_t start) {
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

namespace {

size_t cellsBetween(const GapText& text, size_t from, size_t to) {
    size_t cells = 0;
    for (size_t i = from; i < to; i = nextCharacter(text, i)) cells += cellsAt(text, i);
    return cells;
}

// Lays the text out from `from`, which starts a line, `width` cells wide,
// calling startLine(offset) where each following line starts; stops as soon
// as startLine returns false, and says whether it did. What follows a line
// start depends only on the text from there on: at column 0 nothing wraps.
template <class StartLine>
bool layLinesFrom(const GapText& text, size_t from, size_t width, StartLine&& startLine) {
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
                if (column >= width && !wrap(i)) return true;
                ++column;
            }
            continue;
        }
        if (column > 0 && column + cellsBetween(text, i, end) > width && !wrap(i)) return true;
        while (i < end) {
            const size_t cells = cellsAt(text, i);
            // Only a word wider than a whole line is broken, at the edge.
            if (column > 0 && column + cells > width && !wrap(i)) return true;
            column += cells;
            const bool lineBreak = lineBreakAt(text, i);
            i = nextCharacter(text, i);
            if (lineBreak && !wrap(i)) return true;
        }
    }
    return false;
}

// Where laying out again may start after a change at `start`: the line
// before the one where the word at the change begins, since that word may
// now fit there or no longer fit where it stood. A word begins before its
// line only when it is wider than a line and broken at the edge; such a
// word, two lines before, stays wider than a line whatever one key does to
// it, so the search looks back no further.
size_t restartLine(const VisualLines& lines, const GapText& text, size_t start) {
    const size_t line = lines.holding(start);
    const size_t searchedBack = line >= 2 ? lines.start(line - 2) : 0;
    size_t wordStart = std::min(start, text.size());
    while (wordStart > searchedBack) {
        const size_t previous = previousCharacter(text, wordStart);
        if (text[previous] == ' ' || lineBreakAt(text, previous)) break;
        wordStart = previous;
    }
    const size_t wordLine = lines.holding(wordStart);
    return wordLine > 0 ? wordLine - 1 : 0;
}

// Past a change that never lets the lines start where they started before
// (every word moved by one place, say), the layout ends this many lines
// after it; what follows is laid out when it is needed.
constexpr size_t mostLinesRelaid = 256;

// How many bytes the change took out needs no saying: the text's length
// before and after tells it.
void changeLayout(TextLayout& layout, const GapText& text, size_t start, size_t inserted, size_t columns) {
    VisualLines& lines = layout.lines;
    const size_t first = restartLine(lines, text, start);
    const size_t changeEnd = start + inserted;
    // The lines up to `first` start before the change and stay; those after
    // it are counted from the end of the text, so those past the change
    // start where they start in the changed text.
    lines.moveGapTo(first + 1);
    lines.textResized(text.size());
    // Past the change, a line that starts where an old one started brings
    // back every line after it unchanged.
    std::vector<size_t> fresh;
    size_t old = first + 1;
    bool resumed = false;
    const bool stopped = layLinesFrom(text, lines.start(first), std::max<size_t>(columns, 1), [&](size_t at) {
        if (at >= changeEnd) {
            while (old < lines.size() && lines.start(old) < at) ++old;
            resumed = old < lines.size() && lines.start(old) == at;
            if (resumed) return false;
        }
        fresh.push_back(at);
        return fresh.size() < mostLinesRelaid;
    });
    lines.replaceAtGap((resumed ? old : lines.size()) - (first + 1), fresh);
    if (!resumed) layout.complete = !stopped;
}

void place(TextLayout& layout, const GapText& text, size_t position) {
    const size_t at = std::min(position, text.size());
    layout.cursorRow = layout.lines.holding(at);
    layout.cursorColumn = cellsBetween(text, layout.lines.start(layout.cursorRow), at);
}

// Lays out on from the last line's start until `enough` says so (asked
// after each line) or the text ends.
template <class Enough>
void layOutOn(TextLayout& layout, const GapText& text, size_t columns, Enough&& enough) {
    if (layout.complete) return;
    VisualLines& lines = layout.lines;
    const bool stopped = layLinesFrom(text, lines.start(lines.size() - 1), std::max<size_t>(columns, 1), [&](size_t at) {
        lines.append(at);
        return !enough();
    });
    layout.complete = !stopped;
}

// Lines are laid out a batch at a time, so that laying out on costs little
// more than the lines themselves.
constexpr size_t linesLaidOutTogether = 64;

}  // namespace

size_t VisualLines::holding(size_t offset) const {
    size_t low = 0;
    size_t high = size();
    // The last line that starts at or before `offset`.
    while (high - low > 1) {
        const size_t middle = low + (high - low) / 2;
        if (start(middle) <= offset)
            low = middle;
        else
            high = middle;
    }
    return low;
}

void VisualLines::pushSlot(size_t value) {
    if (slotCount_ == pages_.size() * pageSize) pages_.push_back(std::make_unique<size_t[]>(pageSize));
    slot(slotCount_++) = value;
}

void VisualLines::reset(size_t textSize) {
    pages_.clear();
    slotCount_ = 0;
    pushSlot(0);
    gapStart_ = gapEnd_ = 1;
    textSize_ = textSize;
}

void VisualLines::append(size_t start) { pushSlot(textSize_ - start); }

void VisualLines::moveGapTo(size_t k) {
    k = std::min(k, size());
    const size_t gap = gapLength();
    while (gapStart_ > k) {
        --gapStart_;
        slot(gapStart_ + gap) = textSize_ - slot(gapStart_);
    }
    while (gapStart_ < k) {
        slot(gapStart_) = textSize_ - slot(gapStart_ + gap);
        ++gapStart_;
    }
    gapEnd_ = gapStart_ + gap;
}

void VisualLines::widenGap(size_t slots) {
    const size_t added = (slots + pageSize - 1) / pageSize;
    // The page that holds the first start after the gap: fresh pages go in
    // after it, and its starts from the gap's end on move to the last of
    // them, to the same places, so that they follow the fresh ones.
    const size_t page = gapEnd_ / pageSize;
    const size_t from = gapEnd_ % pageSize;
    if (page == pages_.size()) {
        for (size_t i = 0; i < added; ++i) pages_.push_back(std::make_unique<size_t[]>(pageSize));
    } else {
        std::vector<std::unique_ptr<size_t[]>> fresh(added);
        for (auto& p : fresh) p = std::make_unique<size_t[]>(pageSize);
        std::copy(pages_[page].get() + from, pages_[page].get() + pageSize, fresh.back().get() + from);
        pages_.insert(pages_.begin() + static_cast<std::ptrdiff_t>(page) + 1, std::make_move_iterator(fresh.begin()),
                      std::make_move_iterator(fresh.end()));
    }
    gapEnd_ += added * pageSize;
    slotCount_ += added * pageSize;
}

void VisualLines::replaceAtGap(size_t count, const std::vector<size_t>& starts) {
    gapEnd_ += std::min(count, slotCount_ - gapEnd_);
    if (gapLength() < starts.size()) widenGap(starts.size() - gapLength());
    for (size_t s : starts) slot(gapStart_++) = s;
}

TextLayout beginLayout(const GapText& text) {
    TextLayout layout;
    layout.lines.reset(text.size());
    layout.complete = false;
    return layout;
}

void layOutLines(TextLayout& layout, const GapText& text, size_t columns, size_t lines) {
    const auto known = [&] { return layout.lines.size() - 1; };
    if (layout.complete || known() >= lines) return;
    const size_t wanted = std::max(lines, known() + linesLaidOutTogether);
    layOutOn(layout, text, columns, [&] { return known() >= wanted; });
}

void layOutThrough(TextLayout& layout, const GapText& text, size_t columns, size_t offset) {
    const VisualLines& lines = layout.lines;
    const auto reached = [&] { return lines.start(lines.size() - 1) > offset; };
    if (layout.complete || reached()) return;
    size_t beyond = 0;
    layOutOn(layout, text, columns, [&] { return reached() && ++beyond >= linesLaidOutTogether; });
}

void layOutChange(TextLayout& layout, const GapText& text, size_t start, size_t, size_t inserted, size_t columns) {
    changeLayout(layout, text, start, inserted, columns);
}

void placeCursor(TextLayout& layout, const GapText& text, size_t position) { place(layout, text, position); }
