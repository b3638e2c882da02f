// What a screen reads: a line of text or one of the keys that end a line on
// their own.
#pragma once

#include <string>

enum class InputKind { Line, PageUp, PageDown, Resize, Escape };

struct Input {
    InputKind kind = InputKind::Line;
    // The typed text of a line; a key carries none.
    std::string text;
    // A key that came as its word typed alone, not pressed: a screen that
    // must tell a typed "exit" from Escape asks this.
    bool typed = false;
};

// The word that stands for a key: a line that consists of exactly that word
// acts as the key ("page_up", "page_down", "curses_resize", "exit"). Screens
// whose own commands bear these words name them through it.
const char* keyWord(InputKind key);

// The one place where typed text is told from keys: the whole line must be a
// key word, letter case included; a key word inside a longer line is text.
Input classifyLine(std::string line);
