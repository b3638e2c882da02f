// The one-line command reader of every screen: editing keys (the cursor keys
// and the shell's Ctrl-A, Ctrl-E, Ctrl-U, Ctrl-K and Ctrl-W), history, and the
// keys that end the line in place of typed text (Page Up, Page Down, a resize
// and Escape on its own). A line wider than the window scrolls sideways to
// keep the cursor in view, with a mark at each edge where text is hidden.
#pragma once

#include <curses.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "ui/input.h"

class LineReader {
public:
    // The longest line, in bytes: far beyond any sensible text, small enough
    // that every edit stays instant.
    static constexpr size_t maxLineBytes = 8192;
    // The marks drawn where the line runs on past the window's edge.
    static constexpr char hiddenLeftMark = '<';
    static constexpr char hiddenRightMark = '>';

    // A key the screen acts on itself while a line is typed (the map's
    // arrow keys): true when it took the key, which then leaves the line as
    // it stands.
    using KeyTaker = std::function<bool(int key)>;

    // Lets the user edit one line after the prompt in row 0 of the window and
    // returns it, or the key that ended it. Keys that arrive together (a
    // paste) are all taken before the line is drawn again.
    Input read(WINDOW* window, const std::string& prompt, const KeyTaker& takesKey = {});

    // The editing steps of readLine, usable without a terminal.
    // Starts a new empty line after the prompt; after a resize ended the last
    // line, that line's text and cursor come back instead.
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
    // Column of the cursor in the window, prompt and left mark included, in
    // cells: the editing keys step over whole UTF-8 characters.
    size_t cursor() const;
    // Byte offset in the buffer of the first character shown.
    size_t firstShown() const { return viewStart_; }
    const std::vector<std::string>& history() const { return history_; }

private:
    void backspace();
    void killWordBefore();
    void deleteUnderCursor();
    void recallOlder();
    void recallNewer();
    // False when the key put nothing in.
    bool insertCharacter(int key);
    void endWith(InputKind key);
    void keepCursorInView(size_t columns);
    // Cells available for text when the view starts at `start`.
    size_t textCells(size_t start, size_t columns) const;
    void drawLine();

    WINDOW* window_ = nullptr;
    std::string prompt_;
    size_t promptCells_ = 0;
    std::string buffer_;
    // Byte offset of the cursor in the buffer.
    size_t offset_ = 0;
    // Byte offset of the first character shown after the prompt.
    size_t viewStart_ = 0;
    std::vector<std::string> history_;
    size_t historyIndex_ = 0;
    bool done_ = false;
    InputKind endedBy_ = InputKind::Line;
    // The text a resize interrupted, with its cursor, for the next line.
    std::string interrupted_;
    size_t interruptedOffset_ = 0;
    bool resumeInterrupted_ = false;
    // Bytes still to come of a character refused because the line is full.
    size_t refusedBytes_ = 0;
};
