#include "ui/terminal.h"

#include <curses.h>
#include <term.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "text/text_width.h"
#include "text/wording.h"
#include "ui/color.h"

namespace {

// Long enough for the escape sequences of a local terminal, short enough that
// Escape on its own feels immediate.
constexpr int escapeDelayMs = 25;

// What a signal handler needs to give the terminal back, ready beforehand:
// the modes the shell had, and the bytes that reset the attributes, show
// the cursor, end keypad mode and leave the alternate screen.
termios shellModes{};
bool haveShellModes = false;
char leavingBytes[256];
size_t leavingLength = 0;
volatile sig_atomic_t inCursesMode = 0;

// Appends a terminfo string without its padding ("$<5>"), which only the
// library's own output routine understands.
void appendCapability(const char* name) {
    const char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return;
    for (const char* c = value; *c != '\0'; ++c) {
        if (c[0] == '$' && c[1] == '<') {
            const char* end = std::strchr(c, '>');
            if (end != nullptr) {
                c = end;
                continue;
            }
        }
        if (leavingLength + 1 < sizeof leavingBytes) leavingBytes[leavingLength++] = *c;
    }
}

void prepareLeavingBytes() {
    leavingLength = 0;
    for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) appendCapability(name);
}

// Ctrl-C and Ctrl-\ would end the program and lose an unsaved world at a
// slip of the finger; "exit" and Escape are the ways out.
void ignoreSlipsOfTheFinger() {
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGQUIT, SIG_IGN);
}

}  // namespace

std::string lineModeReason() {
    const char* type = std::getenv("TERM");
    if (type == nullptr || *type == '\0') return "TERM is not set";
    int problem = 0;
    if (setupterm(type, STDOUT_FILENO, &problem) != OK) return unknownTerminalNote(visibleText(type));
    const char* cursorAddress = tigetstr("cup");
    const bool placesCursor = cursorAddress != nullptr && cursorAddress != reinterpret_cast<const char*>(-1);
    del_curterm(cur_term);
    if (!placesCursor) return "terminal type '" + visibleText(type) + "' cannot place the cursor";
    if (!isatty(STDIN_FILENO)) return "standard input is not a terminal";
    if (!isatty(STDOUT_FILENO)) return "standard output is not a terminal";
    return "";
}

bool startTerminal() {
    std::setlocale(LC_ALL, "");
    haveShellModes = tcgetattr(STDOUT_FILENO, &shellModes) == 0;
    if (newterm(nullptr, stdout, stdin) == nullptr) return false;
    cbreak();
    noecho();
    keypad(stdscr, TRUE);
    const char* noColour = std::getenv("NO_COLOR");
    if (noColour != nullptr && *noColour != '\0') {
        turnColoursOff();
    } else {
        start_color();
        use_default_colors();
    }
    if (std::getenv("ESCDELAY") == nullptr) set_escdelay(escapeDelayMs);
    prepareLeavingBytes();
    inCursesMode = 1;
    ignoreSlipsOfTheFinger();
    return true;
}

void stopTerminal() {
    if (!inCursesMode) return;
    endwin();
    inCursesMode = 0;
}

void startLines() {
    std::setlocale(LC_ALL, "");
    ignoreSlipsOfTheFinger();
    // A closed pipe fails the write instead, which ends the input.
    std::signal(SIGPIPE, SIG_IGN);
}

void giveTerminalBackFromHandler() noexcept {
    if (!inCursesMode) return;
    for (size_t done = 0; done < leavingLength;) {
        const ssize_t n = write(STDOUT_FILENO, leavingBytes + done, leavingLength - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    if (haveShellModes) tcsetattr(STDOUT_FILENO, TCSANOW, &shellModes);
    inCursesMode = 0;
}
