// Terminal start-up, once, before anything is drawn.
#pragma once

#include <string>

// Why the full screen cannot run: TERM is unset, unknown or names a
// terminal that cannot place the cursor (dumb), or standard input or output
// is no terminal; "" when it can.
std::string lineModeReason();

// Sets the locale from the environment (so UTF-8 text such as » takes one
// cell), starts curses in cbreak/noecho mode with keypad translation and
// colours (the terminal's own for the default text and background; none at
// all when NO_COLOR is set), and makes Escape arrive at once unless ESCDELAY
// says otherwise. Ctrl-C and Ctrl-\ no longer end the program. False when
// the terminal could not be started.
bool startTerminal();
// Gives the terminal back as it was before startTerminal; nothing when it
// was not started.
void stopTerminal();
// What the line mode needs of the process instead: the locale, and neither
// Ctrl-C, Ctrl-\ nor a reader gone from a pipe ends the program.
void startLines();
// The same from a signal handler, for a program that ends at once: only
// async-signal-safe calls (the modes saved at start-up, and the bytes that
// leave curses' screen written as they are). Nothing when the terminal was
// not started or was given back already.
void giveTerminalBackFromHandler() noexcept;
