/*
 * Turns a message into runs in one left-to-right pass. Each step reads the byte at an index, then
 * changes the look that later cells copy or appends cells, and returns the index to go on from.
 * Characters collect in a pending word, closed by spaces, by line breaks and at the end. A marker
 * inside a word does not close it.
 */
#include "play/markup.h"

#include <cctype>
#include <utility>

#include "text/text_width.h"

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
        // Doubling is tested before the single markers: "**" adds one star cell, skips both bytes
        // and leaves bold as it was, while in "***" the third star toggles bold.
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
        // With no colour named, only the marker is dropped: "#x" shows "x", and in "#*" the star
        // still toggles bold.
        if (named < 0) return i + 1;
        colour = named;
        return i + 2;
    }

    size_t ordinary(size_t i) {
        const int ch = byteAt(message_, i);
        if (ch == ' ') return gather(i, ' ', ' ');
        if (ch == lineBreakByte) {
            // Centring ends before the break cells are made, so they are not centred and the next
            // line needs its own marker.
            look_.centred = false;
            return gather(i, lineBreakByte, lineBreakCell);
        }
        char32_t codePoint = 0;
        if (const size_t length = decodeCharacter(message_, i, codePoint); length > 0) {
            word_.push_back(cell(static_cast<int>(codePoint)));
            // Stepping over the whole sequence keeps its later bytes from being read alone: C2 AA
            // is one character, not a line break.
            return i + length;
        }
        // A stray byte of no character still takes its one cell.
        word_.push_back(cell(replacementCharacter));
        return i + 1;
    }

    // Closes the current word and makes one run of cells `shown` for the
    // repeats of the byte at i.
    size_t gather(size_t i, int byte, int shown) {
        // Two spaces between "a" and "b" give three runs; a space at the start of the message
        // gives an empty word first.
        closeWord();
        Run run;
        while (i < message_.size() && byteAt(message_, i) == byte) {
            run.push_back(cell(shown));
            ++i;
        }
        runs_.push_back(std::move(run));
        return i;
    }

    // An empty word is kept as a run too: line breaking treats it as a no-op.
    void closeWord() {
        runs_.push_back(std::move(word_));
        // A moved-from vector has no promised contents, so it is cleared before the next word
        // collects in it.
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
