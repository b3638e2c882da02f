// The one-line command reader of every screen: editing keys (the cursor keys
// and the shell's Ctrl-A, Ctrl-E, Ctrl-U, Ctrl-K and Ctrl-W), history, and the
// keys that end the line in place of typed text (Page Up, Page Down, a resize
// and Escape on its own).
#pragma once

#include <curses.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/input.h"

class LineReader {
public:
    // A key the screen acts on itself while a line is typed (the map's
    // arrow keys): true when it took the key, which then leaves the line as
    // it stands.
    using KeyTaker = std::function<bool(int key)>;

    // Lets the user edit one line after the prompt in row 0 of the window and
    // returns it, or the key that ended it.
    Input read(WINDOW* window, const std::string& prompt, const KeyTaker& takesKey = {});

    // The editing steps of readLine, usable without a terminal.
    // Starts a new empty line after the prompt.
    void beginLine(const std::string& prompt);
    // Applies one key as readLine does on a terminal `columns` wide; returns
    // true once the key has ended the line.
    bool handleKey(int key, int columns);
    // Records the finished line in the history and returns it, a key as its
    // key word.
    std::string finishLine();
    // What ended the line: a key, or the typed text.
    Input finishInput();

    const std::string& buffer() const { return buffer_; }
    // Column of the cursor in the window, prompt included, in cells: the
    // editing keys step over whole UTF-8 characters.
    size_t cursor() const;
    const std::vector<std::string>& history() const { return history_; }

private:
    void backspace();
    void killWordBefore();
    void deleteUnderCursor();
    void recallOlder();
    void recallNewer();
    void insertCharacter(int key, int columns);
    void endWith(InputKind key);
    void drawLine() const;

    WINDOW* window_ = nullptr;
    std::string prompt_;
    std::string buffer_;
    // Byte offset of the cursor in the buffer.
    size_t offset_ = 0;
    std::vector<std::string> history_;
    size_t historyIndex_ = 0;
    bool done_ = false;
    InputKind endedBy_ = InputKind::Line;
};
