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

// Cells one character takes, as the locale counts them: two for a wide one
// (most CJK, many emoji), none for a combining mark, and one for anything
// else, a control character or one unknown to the locale included (they are
// shown as a stand-in of one cell).
size_t characterCells(char32_t codePoint);

// Cells the UTF-8 text takes: the sum of its characters' cells; a byte that
// is not part of a valid sequence counts as one cell on its own.
size_t cellWidth(const std::string& text);

// The text as the terminal can show it, one cell for every cell cellWidth
// counts: a line-break byte outside any character becomes ¬, a tab a
// space, and any other control or stray byte U+FFFD.
std::string displayText(const std::string& text);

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
size_t decodeCharacter(const std::string& text, size_t offset, char32_t& codePoint);

// Byte offset just past the character that starts at `offset` (one byte on
// for a byte that starts no valid sequence).
size_t nextCharacter(const std::string& text, size_t offset);
// Byte offset at which the character that ends at `offset` starts.
size_t previousCharacter(const std::string& text, size_t offset);
// Whether the bytes before `offset` are the unfinished start of a multi-byte
// character, which a continuation byte typed there would carry on.
bool characterUnfinished(const std::string& text, size_t offset);

// The text cut at spaces into rows of at most `width` cells, the rows after
// the first begun with `indent`; a word wider than a row stands on a row of
// its own. (Not `columns`: term.h makes that a macro.)
std::vector<std::string> wrapAtSpaces(const std::string& text, size_t width, const std::string& indent);
