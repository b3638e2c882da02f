// The inline markup of messages: colours, bold and centring, parsed into
// runs of styled characters.
#pragma once

#include <curses.h>

#include <string>
#include <vector>

#include "text/text_width.h"

// The character of a cell that stands for a line break. It lies outside
// Unicode, so no character can be taken for it (a decoded "ª" is U+00AA, the
// line-break byte's value), and its low byte is the line-break byte.
inline constexpr int lineBreakCell = 0x1000000 | lineBreakByte;

struct StyledCell {
    // A character code: text is read as UTF-8, one StyledCell per character,
    // and a byte that starts no character becomes U+FFFD. Only a line-break
    // byte outside any UTF-8 sequence breaks the line. On the screen it takes
    // the terminal cells the character takes: two for a wide one, none for a
    // combining mark (drawn with the character before it).
    int character = ' ';
    short foreground = COLOR_WHITE;
    short background = COLOR_BLACK;
    bool bold = false;
    bool centred = false;
};

// A word, a run of spaces or a run of line-break bytes.
using Run = std::vector<StyledCell>;

// Markup: "#" or "~" and a colour letter set the foreground or background,
// "*" toggles bold, "`" toggles centring, and a marker written twice is itself
// once. Every message starts white on black, not bold, not centred.
std::vector<Run> parseMarkup(const std::string& message);
// The text with every markup character doubled, so that a message made of it
// shows it exactly as written.
std::string literalText(const std::string& text);
