// How the text editor lays a text out: tokens of words and runs of spaces,
// and the visual lines they fill at a given width. No terminal is needed.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ui/gap_text.h"

// A word (which may end with a line break), a run of spaces, or a line break
// on its own, as byte offsets into the text.
struct TextToken {
    size_t start = 0;
    size_t length = 0;
    bool spaces = false;
};

// Cells of the character that starts at `offset`; a byte that starts none
// takes one.
size_t cellsAt(const GapText& text, size_t offset);

// The token that starts at `start`, which is before the end of the text.
TextToken tokenAt(const GapText& text, size_t start);

// One row of the laid-out text: the bytes of the text it holds, trailing
// spaces and an ending line break included.
struct VisualLine {
    size_t start = 0;
    size_t length = 0;
};

// Where the lines of a layout start, kept as the editor's text keeps its
// bytes: with a gap at the place of the last change, the starts before it
// counted from the text's start and those after it from the text's end, so
// that a change in the text's length moves every line after it without
// touching them, and a line can be put in or taken out there at no cost.
// The starts are held in pages of their own, so that no line laid out or
// put in ever makes all of them move to a larger place.
class VisualLines {
public:
    VisualLines() { reset(0); }

    size_t size() const { return slotCount_ - gapLength(); }
    size_t start(size_t k) const { return k < gapStart_ ? slot(k) : textSize_ - slot(k + gapLength()); }
    // Its length runs to the next line's start, and for the last to the end
    // of the text.
    VisualLine operator[](size_t k) const {
        const size_t from = start(k);
        return {from, (k + 1 < size() ? start(k + 1) : textSize_) - from};
    }
    // The line that holds the byte at `offset` (the last line for the end
    // of the text).
    size_t holding(size_t offset) const;

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = VisualLine;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = VisualLine;
        Iterator(const VisualLines& lines, size_t k) : lines_(&lines), k_(k) {}
        VisualLine operator*() const { return (*lines_)[k_]; }
        Iterator& operator++() {
            ++k_;
            return *this;
        }
        bool operator==(const Iterator& other) const { return k_ == other.k_; }

    private:
        const VisualLines* lines_;
        size_t k_;
    };
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size()}; }

    // One line, starting at 0, of a text of `textSize` bytes.
    void reset(size_t textSize);
    // A line that starts at `start`, after the last.
    void append(size_t start);
    // Puts the gap before line `k`; costs the lines between where it was
    // and there.
    void moveGapTo(size_t k);
    // With the gap before line `k`: the text's length changed to
    // `textSize`, by a change after the start of every line before the
    // gap and before the start of every line after it that is kept.
    void textResized(size_t textSize) { textSize_ = textSize; }
    // With the gap before line `k`: takes out the `count` lines from `k` on
    // and puts in lines that start at `starts`.
    void replaceAtGap(size_t count, const std::vector<size_t>& starts);

private:
    static constexpr size_t pageSize = 4096;

    size_t gapLength() const { return gapEnd_ - gapStart_; }
    const size_t& slot(size_t i) const { return pages_[i / pageSize][i % pageSize]; }
    size_t& slot(size_t i) { return pages_[i / pageSize][i % pageSize]; }
    void pushSlot(size_t value);
    // Makes the gap hold at least `slots` more, by whole pages put in at it.
    void widenGap(size_t slots);

    std::vector<std::unique_ptr<size_t[]>> pages_;
    size_t slotCount_ = 0;
    size_t gapStart_ = 0;
    size_t gapEnd_ = 0;
    size_t textSize_ = 0;
};

struct TextLayout {
    // Never empty: an empty text has one empty line. Together the lines hold
    // every byte of the text, in order, once the layout is complete; until
    // then they hold those before the last line's start, and the last line
    // (whose length is not yet known) starts where the laying out will go on.
    VisualLines lines;
    bool complete = true;
    // Where the character at the cursor position is shown, the column in
    // cells. After the last character of a line that fills the width the
    // column equals the width.
    size_t cursorRow = 0;
    size_t cursorColumn = 0;
};

// A layout of the text `columns` cells wide (the width is the layOut
// functions' to keep) begun, with nothing laid out yet but the first line's
// start; the layOut functions below take it further as it is needed. Words
// are never split unless one is wider than a whole line; a word that does
// not fit the rest of a line starts the next, and so does a space that would
// fall past the last column. A line break ends its line and takes one cell
// there.
TextLayout beginLayout(const GapText& text);
// Lays the text out until the layout holds at least `lines` lines whose
// length is known (or is complete).
void layOutLines(TextLayout& layout, const GapText& text, size_t columns, size_t lines);
// Lays the text out until a line is known to hold the byte at `offset`.
void layOutThrough(TextLayout& layout, const GapText& text, size_t columns, size_t offset);

// Brings a layout of the text as it was up to date after `removed` bytes at
// `start` were replaced by `inserted` bytes. Only the lines from shortly
// before the change to where the lines start where they started before are
// laid out again; the cursor is left for placeCursor. When the lines never
// come back to where they started, the layout ends a few screens after the
// change, to be taken further as it is needed.
void layOutChange(TextLayout& layout, const GapText& text, size_t start, size_t removed, size_t inserted,
                  size_t columns);

// Sets the layout's cursor to where the character at `position` is shown;
// the layout must reach it.
void placeCursor(TextLayout& layout, const GapText& text, size_t position);
