// Widths of UTF-8 texts in terminal cells, and where their characters begin
// and end, so editing never splits a character.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Where the author pressed Enter in a description. It breaks the line only as
// a character of its own: inside a UTF-8 character (the second byte of "ê" or
// "ª") it is part of that character.
constexpr int lineBreakByte = 0xAA;

// What characterCells asks the locale, for a character from DEL on.
size_t localeCharacterCells(char32_t codePoint);

// Cells one character takes, as the locale counts them: two for a wide one
// (most CJK, many emoji), none for a combining mark, and one for anything
// else, a control character or one unknown to the locale included (they are
// shown as a stand-in of one cell). The common case, below DEL, is answered
// here, without a call.
inline size_t characterCells(char32_t codePoint) { return codePoint < 0x7F ? 1 : localeCharacterCells(codePoint); }

// Cells the UTF-8 text takes: the sum of its characters' cells; a byte that
// is not part of a valid sequence counts as one cell on its own.
size_t cellWidth(const std::string& text);

// The text as the terminal can show it, one cell for every cell cellWidth
// counts: a line-break byte outside any character becomes ¬, a tab a
// space, and any other control or stray byte U+FFFD.
std::string displayText(const std::string& text);

// The functions below read any text whose bytes can be indexed as a
// string's can (size() and [] giving a char): a std::string, or the text
// editor's text with its gap.
namespace utf8 {

inline bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Bytes a sequence with this lead byte has in all, or 0 for a byte that
// cannot lead one.
inline size_t sequenceLength(char byte) {
    const auto lead = static_cast<unsigned char>(byte);
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

}  // namespace utf8

// The text as a line of plain output shows it, where a raw control
// character would reach the terminal as a command: as displayText, but
// every control character, a tab and C1 ones included, in caret notation
// (^[ for Escape, ^? for DEL, M-^[ for U+009B), so none is ever written raw.
std::string visibleText(const std::string& text);

// Appends the code point as UTF-8.
void appendCharacter(std::string& text, char32_t codePoint);

// The text cut at each line-break byte that stands as a character of its
// own, the bytes themselves left out: one piece for a text without any.
std::vector<std::string> splitAtLineBreaks(const std::string& text);

// Length of the well-formed UTF-8 character at `offset` with its code point,
// or 0 when the bytes there start none (overlong forms, surrogates and code
// points past U+10FFFF do not).
template <class Text>
size_t decodeCharacter(const Text& text, size_t i, char32_t& codePoint) {
    if (i >= text.size()) return 0;
    const size_t length = utf8::sequenceLength(text[i]);
    if (length == 0 || i + length > text.size()) return 0;
    static constexpr unsigned char leadMasks[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    codePoint = static_cast<unsigned char>(text[i]) & leadMasks[length];
    for (size_t k = 1; k < length; ++k) {
        if (!utf8::isContinuation(text[i + k])) return 0;
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < smallest[length] || codePoint > 0x10FFFF || surrogate) return 0;
    return length;
}

// Byte offset just past the character that starts at `offset` (one byte on
// for a byte that starts no valid sequence).
template <class Text>
size_t nextCharacter(const Text& text, size_t offset) {
    if (offset >= text.size()) return text.size();
    char32_t ignored = 0;
    const size_t length = decodeCharacter(text, offset, ignored);
    return offset + (length == 0 ? 1 : length);
}

// Byte offset at which the character that ends at `offset` starts.
template <class Text>
size_t previousCharacter(const Text& text, size_t offset) {
    if (offset == 0) return 0;
    for (size_t back = 2; back <= 4 && back <= offset; ++back) {
        const size_t lead = offset - back;
        if (utf8::sequenceLength(text[lead]) == back && nextCharacter(text, lead) == offset) return lead;
    }
    return offset - 1;
}

// Whether the bytes before `offset` are the unfinished start of a multi-byte
// character, which a continuation byte typed there would carry on.
template <class Text>
bool characterUnfinished(const Text& text, size_t offset) {
    for (size_t back = 1; back <= 3 && back <= offset; ++back) {
        const char byte = text[offset - back];
        if (!utf8::isContinuation(byte)) return utf8::sequenceLength(byte) > back;
    }
    return false;
}

// The text cut at spaces into rows of at most `width` cells, the rows after
// the first begun with `indent`; a word wider than a row stands on a row of
// its own. (Not `columns`: term.h makes that a macro.)
std::vector<std::string> wrapAtSpaces(const std::string& text, size_t width, const std::string& indent);
