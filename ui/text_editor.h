// The full-screen, word-wrapping editor for descriptions, titled "Dungeon
// Edit". It reads single keys until Escape; Enter stores the line-break byte.
#pragma once

#include <curses.h>

#include <cstddef>
#include <string>

#include "ui/gap_text.h"
#include "ui/screen.h"
#include "ui/text_layout.h"

class TextEditor : public Screen {
public:
    TextEditor(std::string heading, const std::string& text);
    ~TextEditor() override;

    // Edits the text until Escape and hands it back as the result's text.
    ScreenResult run() override;
    std::optional<ScreenResult> resultSoFar() const override { return ScreenResult{nullptr, text_.str()}; }

    // The editing steps of edit, usable without a terminal.
    // Starts on the text with the cursor before its first character.
    void begin(const std::string& text);
    // Lays the text out for an edit window of `rows` by `columns` cells, as
    // far as the cursor and the rows in view, and scrolls it so the cursor
    // shows. At the width of the last layout only the cursor is placed and
    // what comes into view laid out: every edit since has laid out what it
    // changed. So opening the editor and each key cost what the screen
    // shows, whatever the length of the text.
    void layOut(size_t columns, size_t rows);
    // Applies one key to the layout; true once Escape ended the edit.
    bool handleKey(int key);

    // A copy of the text as it stands.
    std::string text() const { return text_.str(); }
    // Byte offset of the cursor in the text; always the start of a character
    // or the end of the text.
    size_t position() const { return position_; }
    const TextLayout& layout() const { return layout_; }
    // The row of the layout shown on the edit window's first row.
    size_t firstShownRow() const { return firstShownRow_; }

private:
    void openWindows(bool refresh);
    void closeWindows();
    void draw();
    void handleKeyOrResize(int key);
    void dropFailedKey();
    // A resize reported by the library without KEY_RESIZE still redraws.
    bool sizeChanged() const;

    WINDOW* keyWindow() const;
    // Every change to the text goes through here, so the layout follows it.
    void replaceText(size_t start, size_t count, const std::string& bytes);
    void insert(const std::string& bytes);
    void insertTyped(int key);
    void backspace();
    void deleteAtCursor();
    void keepCharactersApart(size_t seam);
    void toLineStart();
    void toLineEnd();
    void toLineAbove();
    void toLineBelow();
    // Lays out on until `row` is a line whose end is known.
    void knowLine(size_t row);
    // The character of the line that covers the cell `column`, or the line's
    // last character when the line is narrower.
    size_t characterAtColumn(const VisualLine& line, size_t column) const;
    // The cell the terminal cursor stands on: after a line that fills the
    // width, the first cell of the row below.
    size_t shownCursorRow() const;
    size_t shownCursorColumn() const;

    size_t position_ = 0;
    GapText text_;
    bool done_ = false;
    WINDOW* header_ = nullptr;
    WINDOW* editWindow_ = nullptr;
    std::string heading_;
    // Kept up to date through every edit once laid out, at `columns_`; its
    // gap, as the text's, follows the cursor.
    TextLayout layout_;
    bool laidOut_ = false;
    size_t columns_ = 0;
    size_t firstShownRow_ = 0;
    // The first bytes of a UTF-8 character being typed, which arrive as keys
    // of their own; the character goes into the text once it is complete.
    std::string pending_;
    // The terminal size the windows were made for.
    int windowLines_ = 0;
    int windowCols_ = 0;
};
