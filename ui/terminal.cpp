#include "ui/terminal.h"

#include <curses.h>

#include <clocale>
#include <csignal>
#include <cstdlib>

namespace {

// Long enough for the escape sequences of a local terminal, short enough that
// Escape on its own feels immediate.
constexpr int escapeDelayMs = 25;

}  // namespace

void startTerminal() {
    std::setlocale(LC_ALL, "");
    initscr();
    cbreak();
    noecho();
    keypad(stdscr, TRUE);
    start_color();
    if (std::getenv("ESCDELAY") == nullptr) set_escdelay(escapeDelayMs);
    // Ctrl-C and Ctrl-\ would end the program and lose an unsaved world at a
    // slip of the finger; "exit" and Escape are the ways out.
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGQUIT, SIG_IGN);
}

void stopTerminal() { endwin(); }
