// Terminal start-up, once, before anything is drawn.
#pragma once

// Sets the locale from the environment (so UTF-8 text such as » takes one
// cell), starts curses in cbreak/noecho mode with keypad translation and
// colours, and makes Escape arrive at once unless ESCDELAY says otherwise.
// Ctrl-C and Ctrl-\ no longer end the program.
void startTerminal();
// Gives the terminal back as it was before startTerminal.
void stopTerminal();
// The same from a signal handler, for a program that ends at once: only
// async-signal-safe calls (the modes saved at start-up, and the bytes that
// leave curses' screen written as they are). Nothing when the terminal was
// not started or was given back already.
void giveTerminalBackFromHandler() noexcept;
