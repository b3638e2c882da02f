#include "engine/markup.h"

#include <cctype>

#include "text/text_width.h"

namespace {

bool isMarker(char ch) { return ch == '`' || ch == '*' || ch == '#' || ch == '~'; }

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

}  // namespace

template <class Each>
size_t MarkupRuns::readWord(size_t i, StyledCell& look, Each&& each) const {
    while (i < message_.size()) {
        const char ch = message_[i];
        const bool hasNext = i + 1 < message_.size();
        size_t ordinary = i;
        if (isMarker(ch) && hasNext && message_[i + 1] == ch) {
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
            i = colourChange(message_, i, look.foreground);
            continue;
        } else if (ch == '~') {
            i = colourChange(message_, i, look.background);
            continue;
        }
        const int byte = byteAt(message_, ordinary);
        // A space or a line break outside any character ends the word.
        if (byte == ' ' || byte == lineBreakByte) return ordinary;
        char32_t codePoint = 0;
        const size_t length = decodeCharacter(message_, ordinary, codePoint);
        // A stray byte of no character still takes its one cell.
        each(cellOf(length > 0 ? static_cast<int>(codePoint) : replacementCharacter, look));
        i = ordinary + (length > 0 ? length : 1);
    }
    return i;
}

void MarkupRuns::forEachCell(const std::function<void(const StyledCell&)>& each) const {
    if (gathered_ != 0) {
        for (size_t n = 0; n < count_; ++n) each(cellOf(gathered_, look_));
        return;
    }
    StyledCell look = look_;
    readWord(start_, look, each);
}

bool MarkupRuns::next() {
    const bool wordDone = started_ && gathered_ == 0;
    if (!started_) {
        started_ = true;
    } else if (at_ >= message_.size() && wordDone) {
        return false;
    }
    cells_ = 0;
    if (wordDone) {
        // After a word that did not end the message: the spaces or line
        // breaks that ended it, one run of repeats of the same byte.
        const int byte = byteAt(message_, at_);
        gathered_ = byte == lineBreakByte ? lineBreakCell : ' ';
        if (byte == lineBreakByte) lookAt_.centred = false;
        look_ = lookAt_;
        count_ = 0;
        while (at_ < message_.size() && byteAt(message_, at_) == byte) {
            ++count_;
            ++at_;
        }
        cells_ = static_cast<long long>(count_ * characterCells(static_cast<char32_t>(gathered_)));
        return true;
    }
    gathered_ = 0;
    start_ = at_;
    look_ = lookAt_;
    at_ = readWord(at_, lookAt_, [&](const StyledCell& cell) {
        cells_ += static_cast<long long>(characterCells(static_cast<char32_t>(cell.character)));
    });
    return true;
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
