// How the text editor lays a text out: tokens of words and runs of spaces,
// and the visual lines they fill at a given width. No terminal is needed.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A word (which may end with a line break), a run of spaces, or a line break
// on its own, as byte offsets into the text.
struct TextToken {
    size_t start = 0;
    size_t length = 0;
    bool spaces = false;
};

// Cells of the character that starts at `offset`; a byte that starts none
// takes one.
size_t cellsAt(const std::string& text, size_t offset);

// The token that starts at `start`, which is before the end of the text.
TextToken tokenAt(const std::string& text, size_t start);

// One row of the laid-out text: the bytes of the text it holds, trailing
// spaces and an ending line break included.
struct VisualLine {
    size_t start = 0;
    size_t length = 0;
};

struct TextLayout {
    // Never empty: an empty text has one empty line. Together the lines hold
    // every byte of the text, in order.
    std::vector<VisualLine> lines;
    // Where the character at the cursor position is shown, the column in
    // cells. After the last character of a line that fills the width the
    // column equals the width.
    size_t cursorRow = 0;
    size_t cursorColumn = 0;
};

// Lays the text out `columns` cells wide. Words are never split unless one
// is wider than a whole line; a word that does not fit the rest of a line
// starts the next, and so does a space that would fall past the last column.
// A line break ends its line and takes one cell there.
TextLayout layOutText(const std::string& text, size_t position, size_t columns);

// Brings a layout of the text as it was up to date after `removed` bytes at
// `start` were replaced by `inserted` bytes. Only the lines from shortly
// before the change to where the lines start where they started before are
// laid out again; the cursor is left for placeCursor.
void layOutChange(TextLayout& layout, const std::string& text, size_t start, size_t removed, size_t inserted,
                  size_t columns);

// Sets the layout's cursor to where the character at `position` is shown.
void placeCursor(TextLayout& layout, const std::string& text, size_t position);
