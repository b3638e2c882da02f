// The inline markup of messages: colours, bold and centring, parsed into
// runs of styled characters.
#pragma once

#include <cstddef>
#include <functional>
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

// The runs of a message one at a time, each one's cells made only when asked
// for, so that a message of any length is read in the memory of one cell:
// a word (possibly empty) first, then by turns a run of spaces or line breaks
// and a word. Markup: "#" or "~" and a colour letter set the foreground or
// background, "*" toggles bold, "`" toggles centring, and a marker written
// twice is itself once. Every message starts white on black, not bold, not
// centred.
class MarkupRuns {
public:
    explicit MarkupRuns(const std::string& message) : message_(message) {}

    // Moves to the next run; false once there is none.
    bool next();
    // The terminal cells the current run's characters take.
    long long cells() const { return cells_; }
    // Hands each cell of the current run to `each`, in order.
    void forEachCell(const std::function<void(const StyledCell&)>& each) const;

private:
    // Reads the word from `i` with the look in force there, handing its
    // cells to `each`; returns where it ends, `look` as it stands there.
    template <class Each>
    size_t readWord(size_t i, StyledCell& look, Each&& each) const;
    static StyledCell cellOf(int character, StyledCell look) {
        look.character = character;
        return look;
    }

    const std::string& message_;
    bool started_ = false;
    // Where the next run starts, and the look there.
    size_t at_ = 0;
    StyledCell lookAt_;
    // The current run: a word from `start_` read with `look_`, or `count_`
    // repeats of the cell character `gathered_` (a space or a line break) in
    // the look `look_`.
    size_t start_ = 0;
    StyledCell look_;
    int gathered_ = 0;
    size_t count_ = 0;
    long long cells_ = 0;
};

// The text with every markup character doubled, so that a message made of it
// shows it exactly as written.
std::string literalText(const std::string& text);
