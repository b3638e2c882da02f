#include "ui/keys.h"

#include "ui/end_signals.h"

namespace {

constexpr int maxFailedReads = 64;

bool lost = false;

// Called when wgetch has just returned Escape. An Escape the terminal sent
// together with more keys is an Alt chord (Escape and the key) or an escape
// sequence the terminal library does not know (Escape, "[" and parameters up
// to a final byte, or "O" and one more byte): the keys that came with it are
// read and dropped, and the result is true. False when Escape was pressed on
// its own.
bool dropKeysAfterEscape(WINDOW* window) {
    wtimeout(window, 0);
    const int next = wgetch(window);
    if (next == '[') {
        int key = wgetch(window);
        while (key != ERR && !(key >= 0x40 && key <= 0x7E)) key = wgetch(window);
    } else if (next == 'O') {
        wgetch(window);
    }
    wtimeout(window, -1);
    return next != ERR;
}

}  // namespace

int readKey(WINDOW* window) {
    WINDOW* source = window != nullptr ? window : stdscr;
    for (int failures = 0; failures < maxFailedReads;) {
        // A signal that asked the program to end interrupts the read.
        endIfSignalled();
        const int key = wgetch(source);
        if (key == ERR) {
            ++failures;
            continue;
        }
        if (key == keys::escape && dropKeysAfterEscape(source)) continue;
        return key;
    }
    lost = true;
    return keys::escape;
}

bool terminalLost() { return lost; }

void noteTerminalLost() { lost = true; }

int readWaitingKey(WINDOW* window) {
    WINDOW* source = window != nullptr ? window : stdscr;
    for (;;) {
        wtimeout(source, 0);
        const int key = wgetch(source);
        wtimeout(source, -1);
        if (key == keys::escape && dropKeysAfterEscape(source)) continue;
        return key;
    }
}

void dropWaitingKeys(WINDOW* window) {
    while (readWaitingKey(window) != ERR) {
    }
}
