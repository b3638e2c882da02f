// Key codes as the screens read them, and the one key read they all use.
#pragma once

#include <curses.h>

namespace keys {

constexpr int escape = 27;
constexpr int newline = 10;
constexpr int carriageReturn = 13;
constexpr int tab = 9;
// What a Tab typed into a text puts there, in the full screen and in lines.
inline constexpr const char* tabSpaces = "    ";

// The shell's editing keys: Ctrl and a letter.
constexpr int control(char letter) { return letter - 'A' + 1; }

inline bool isBackspace(int key) { return key == 8 || key == 127 || key == KEY_BACKSPACE; }

}  // namespace keys

// One key from the window (from stdscr when there is none, so a screen too
// small for its windows can still be left). An Escape that came with more
// keys (an Alt chord, or a sequence the terminal library does not know) is
// dropped with them: only Escape pressed on its own arrives. A closed or
// broken terminal makes every read fail at once; after a run of failures the
// read answers Escape, so the screens unwind instead of spinning. This is
// where the program waits, so it ends here when SIGHUP or SIGTERM asked it to
// (ui/end_signals.h).
int readKey(WINDOW* window);

// Whether reads failed that run: the terminal went away without a word, and
// no one is left to answer a question.
bool terminalLost();
// The line mode's input ended or its output failed: as far as every screen
// is concerned, the terminal went away.
void noteTerminalLost();

// As readKey, without waiting: ERR when no key has arrived yet. Keys that
// arrived together (a paste) are read one after another this way.
int readWaitingKey(WINDOW* window);
// Reads and drops every key that has arrived and not been read yet.
void dropWaitingKeys(WINDOW* window);
