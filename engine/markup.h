// The inline markup of messages: colours, bold and centring, parsed into
// runs of styled characters.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "text/text_width.h"

// The character of a cell that stands for a line break. It lies outside
// Unicode, so no character can be taken for it (a decoded "ª" is U+00AA, the
// line-break byte's value), and its low byte is the line-break byte.
inline constexpr int lineBreakCell = 0x1000000 | lineBreakByte;

// The eight colours markup names, numbered as the curses library numbers
// them (COLOR_BLACK to COLOR_WHITE), so that a screen draws them as they are
// while the engine knows no terminal.
namespace colours {
inline constexpr short black = 0;
inline constexpr short red = 1;
inline constexpr short green = 2;
inline constexpr short yellow = 3;
inline constexpr short blue = 4;
inline constexpr short magenta = 5;
inline constexpr short cyan = 6;
inline constexpr short white = 7;
}  // namespace colours

struct StyledCell {
    // A character code: text is read as UTF-8, one StyledCell per character,
    // and a byte that starts no character becomes U+FFFD. Only a line-break
    // byte outside any UTF-8 sequence breaks the line. On the screen it takes
    // the terminal cells the character takes: two for a wide one, none for a
    // combining mark (drawn with the character before it).
    int character = ' ';
    short foreground = colours::white;
    short background = colours::black;
    bool bold = false;
    bool centred = false;
};

// A word, a run of spaces or a run of line-break bytes.
using Run = std::vector<StyledCell>;

// The cells of a message one at a time, each run of it announced before its
// cells with the terminal cells it takes, so that a message of any length is
// read in the memory of one cell: a word (possibly empty) first, then by
// turns a run of spaces or line breaks and a word. A reader can be started
// afresh from where another stood (its position), so that a long message
// need not be read again from its start. Markup: "#" or "~" and a colour
// letter set the foreground or background, "*" toggles bold, "`" toggles
// centring, and a marker written twice is itself once. Every message starts
// white on black, not bold, not centred.
class MarkupCells {
public:
    enum class Phase : unsigned char { WordStart, InWord, SeparatorStart, InSeparator, Done };
    struct Position {
        // The byte where the next character or marker starts.
        size_t at = 0;
        // The look in force there.
        StyledCell look;
        Phase phase = Phase::WordStart;
        // Of a run of spaces or line breaks: its byte.
        char separator = 0;
    };
    enum class Step { RunBegins, Cell, End };

    explicit MarkupCells(const std::string& message);
    MarkupCells(const std::string& message, Position from) : message_(message), position_(from) {}

    // Moves on: a run begins (a word, possibly empty, first, then by turns a
    // run of spaces or line breaks and a word), a cell of it comes, or the
    // message has ended.
    Step next();
    // The cell of the last Cell step.
    const StyledCell& cell() const { return cell_; }
    // The terminal cells the run of the last RunBegins step takes.
    long long runCells() const { return runCells_; }
    // Whether that run is a word none of whose cells is centred; only such a
    // word may be skipped.
    bool runIsPlainWord() const { return plainWord_; }
    // Right after a plain word begins: goes on as if all its cells had come.
    void skipRun() { position_ = runEnd_; }
    const Position& position() const { return position_; }

private:
    const std::string& message_;
    Position position_;
    StyledCell cell_;
    long long runCells_ = 0;
    bool plainWord_ = false;
    Position runEnd_;
};

// The text with every markup character doubled, so that a message made of it
// shows it exactly as written.
std::string literalText(const std::string& text);
