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

std::vector<TextToken> splitTokens(const std::string& text);

// One row of the laid-out text: the bytes of the text it holds, trailing
// spaces and an ending line break included.
struct VisualLine {
    size_t start = 0;
    size_t length = 0;
};

struct TextLayout {
    // Never empty: an empty text has one empty line.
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
