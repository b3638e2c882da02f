#include "engine/markup.h"

#include <cctype>

#include "text/text_width.h"

namespace {

bool isMarker(char ch) { return ch == '`' || ch == '*' || ch == '#' || ch == '~'; }

// A character of one byte and one cell that ends no word and is no marker.
bool isPlainAscii(char ch) {
    const auto byte = static_cast<unsigned char>(ch);
    return byte > ' ' && byte < 0x80 && !isMarker(ch);
}

// -1 when the character names no colour.
short colourOfLetter(char letter) {
    switch (std::tolower(static_cast<unsigned char>(letter))) {
        case 'e': return colours::black;
        case 'b': return colours::blue;
        case 'g': return colours::green;
        case 'c': return colours::cyan;
        case 'r': return colours::red;
        case 'm': return colours::magenta;
        case 'y': return colours::yellow;
        case 'w': return colours::white;
        default: return -1;
    }
}

int byteAt(const std::string& text, size_t i) { return static_cast<unsigned char>(text[i]); }

constexpr int replacementCharacter = 0xFFFD;

// After "#" or "~" at i: a colour letter sets the colour and is skipped;
// anything else is read as the following character.
size_t colourChange(const std::string& message, size_t i, short& colour) {
    if (i + 1 >= message.size()) return i + 1;
    const short named = colourOfLetter(message[i + 1]);
    if (named < 0) return i + 1;
    colour = named;
    return i + 2;
}

StyledCell cellOf(int character, StyledCell look) {
    look.character = character;
    return look;
}

// Reads on in a word from `i` with the look in force there: markers change
// the look; true with the cell of the next character, false where the word
// ends (at a space or a line break outside any character, or the message's
// end). `i` is left after what was read.
bool readWordCell(const std::string& message, size_t& i, StyledCell& look, StyledCell& cell) {
    while (i < message.size()) {
        const char ch = message[i];
        // Most text is plain ASCII: a character of its own, no marker.
        if (isPlainAscii(ch)) {
            cell = cellOf(ch, look);
            ++i;
            return true;
        }
        const bool hasNext = i + 1 < message.size();
        size_t ordinary = i;
        if (isMarker(ch) && hasNext && message[i + 1] == ch) {
            ordinary = i + 1;
        } else if (ch == '`') {
            look.centred = !look.centred;
            ++i;
            continue;
        } else if (ch == '*') {
            look.bold = !look.bold;
            ++i;
            continue;
        } else if (ch == '#') {
            i = colourChange(message, i, look.foreground);
            continue;
        } else if (ch == '~') {
            i = colourChange(message, i, look.background);
            continue;
        }
        const int byte = byteAt(message, ordinary);
        if (byte == ' ' || byte == lineBreakByte) {
            i = ordinary;
            return false;
        }
        char32_t codePoint = 0;
        const size_t length = decodeCharacter(message, ordinary, codePoint);
        // A stray byte of no character still takes its one cell.
        cell = cellOf(length > 0 ? static_cast<int>(codePoint) : replacementCharacter, look);
        i = ordinary + (length > 0 ? length : 1);
        return true;
    }
    return false;
}

long long cellsOf(int character) {
    return static_cast<long long>(characterCells(static_cast<char32_t>(character)));
}

}  // namespace

MarkupCells::MarkupCells(const std::string& message) : MarkupCells(message, Position{}) {}

MarkupCells::Step MarkupCells::next() {
    Position& p = position_;
    for (;;) {
        switch (p.phase) {
            case Phase::WordStart: {
                // The cells the word takes, read ahead from where it starts,
                // and where it ends.
                p.phase = Phase::InWord;
                runEnd_ = p;
                runCells_ = 0;
                plainWord_ = true;
                for (StyledCell cell;;) {
                    // A stretch of plain ASCII takes a cell a byte, in the
                    // look in force.
                    const size_t from = runEnd_.at;
                    while (runEnd_.at < message_.size() && isPlainAscii(message_[runEnd_.at])) ++runEnd_.at;
                    runCells_ += static_cast<long long>(runEnd_.at - from);
                    plainWord_ = plainWord_ && (runEnd_.at == from || !runEnd_.look.centred);
                    if (!readWordCell(message_, runEnd_.at, runEnd_.look, cell)) break;
                    runCells_ += cellsOf(cell.character);
                    plainWord_ = plainWord_ && !cell.centred;
                }
                return Step::RunBegins;
            }
            case Phase::InWord:
                if (readWordCell(message_, p.at, p.look, cell_)) return Step::Cell;
                if (p.at >= message_.size()) {
                    p.phase = Phase::Done;
                } else {
                    // The spaces or line breaks that ended it come next.
                    p.separator = message_[p.at];
                    p.phase = Phase::SeparatorStart;
                }
                break;
            case Phase::SeparatorStart: {
                const bool lineBreak = byteAt(message_, p.at) == lineBreakByte;
                if (lineBreak) p.look.centred = false;
                size_t end = p.at;
                while (end < message_.size() && message_[end] == p.separator) ++end;
                runCells_ = static_cast<long long>(end - p.at) * cellsOf(lineBreak ? lineBreakCell : ' ');
                plainWord_ = false;
                p.phase = Phase::InSeparator;
                return Step::RunBegins;
            }
            case Phase::InSeparator:
                if (p.at < message_.size() && message_[p.at] == p.separator) {
                    cell_ = cellOf(static_cast<unsigned char>(p.separator) == lineBreakByte ? lineBreakCell : ' ', p.look);
                    ++p.at;
                    return Step::Cell;
                }
                p.phase = Phase::WordStart;
                break;
            case Phase::Done:
                return Step::End;
        }
    }
}

std::string literalText(const std::string& text) {
    std::string literal;
    literal.reserve(text.size());
    for (char ch : text) {
        if (isMarker(ch)) literal += ch;
        literal += ch;
    }
    return literal;
}
