#include "ui/text_layout.h"

#include <algorithm>

#include "text/text_width.h"

namespace {

// Called only at the start of a character, where the byte can be nothing but
// a line break of its own.
bool lineBreakAt(const std::string& text, size_t offset) {
    return static_cast<unsigned char>(text[offset]) == lineBreakByte;
}

size_t cellsAt(const std::string& text, size_t offset, size_t next) {
    return cellWidth(text.substr(offset, next - offset));
}

}  // namespace

std::vector<TextToken> splitTokens(const std::string& text) {
    std::vector<TextToken> tokens;
    size_t i = 0;
    while (i < text.size()) {
        const size_t start = i;
        if (text[i] == ' ') {
            while (i < text.size() && text[i] == ' ') ++i;
            tokens.push_back({start, i - start, true});
            continue;
        }
        while (i < text.size() && text[i] != ' ') {
            const bool lineBreak = lineBreakAt(text, i);
            i = nextCharacter(text, i);
            if (lineBreak) break;
        }
        tokens.push_back({start, i - start, false});
    }
    return tokens;
}

TextLayout layOutText(const std::string& text, size_t position, size_t columns) {
    const size_t width = std::max<size_t>(columns, 1);
    TextLayout layout;
    layout.lines.push_back({0, 0});
    size_t column = 0;
    const auto wrap = [&](size_t at) {
        layout.lines.push_back({at, 0});
        column = 0;
    };
    const auto place = [&](size_t at, size_t bytes, size_t cells) {
        if (at == position) {
            layout.cursorRow = layout.lines.size() - 1;
            layout.cursorColumn = column;
        }
        layout.lines.back().length += bytes;
        column += cells;
    };
    for (const TextToken& token : splitTokens(text)) {
        const size_t end = token.start + token.length;
        if (token.spaces) {
            for (size_t i = token.start; i < end; ++i) {
                if (column >= width) wrap(i);
                place(i, 1, 1);
            }
            continue;
        }
        if (column > 0 && column + cellsAt(text, token.start, end) > width) wrap(token.start);
        for (size_t i = token.start; i < end;) {
            const size_t next = nextCharacter(text, i);
            const size_t cells = cellsAt(text, i, next);
            // Only a word wider than a whole line is broken, at the edge.
            if (column > 0 && column + cells > width) wrap(i);
            place(i, next - i, cells);
            if (lineBreakAt(text, i)) wrap(next);
            i = next;
        }
    }
    if (position >= text.size()) {
        layout.cursorRow = layout.lines.size() - 1;
        layout.cursorColumn = column;
    }
    return layout;
}
