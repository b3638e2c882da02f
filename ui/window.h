// Null-safe helpers around curses windows. A window that does not fit the
// terminal is never created: its handle is nullptr, and every operation here
// on a nullptr window does nothing (queries return 0).
#pragma once

#include <curses.h>

#include <string>

// nullptr when rows or cols is not positive or the window would not lie
// wholly inside the terminal.
WINDOW* makeWindow(int rows, int cols, int y, int x);
// Deletes the window and sets the handle to nullptr.
void deleteWindow(WINDOW*& window);

int windowRows(WINDOW* window);
int windowCols(WINDOW* window);

// Writes the text literally (never as a format string) at (row, col); a text
// that runs past the right edge continues on the next row. Nothing happens
// when (row, col) lies outside the window.
void writeAt(WINDOW* window, int row, int col, const std::string& text);
// Writes the text literally at the window's cursor.
void writeText(WINDOW* window, const std::string& text);
void putCell(WINDOW* window, int row, int col, chtype cell);
// Draws one character at (row, col) in the cells it takes (characterCells
// of text/text_width.h: two for a wide one), with the combining marks that
// follow it in the text and the attributes (added to the window's colour). A
// control character or one the locale does not know is drawn as "?", a
// combining mark on its own not at all. Nothing is drawn where the character
// would not lie wholly inside the window.
void putCharacter(WINDOW* window, int row, int col, char32_t character, attr_t attributes,
                  const std::u32string& marks = {});
void moveCursor(WINDOW* window, int row, int col);
void clearToEol(WINDOW* window);

void setBackground(WINDOW* window, int pair);
// Sets the window's current colour, keeping its other attributes.
void setColour(WINDOW* window, int pair);
void attributeOn(WINDOW* window, attr_t attributes);
void attributeOff(WINDOW* window, attr_t attributes);

void refreshWindow(WINDOW* window);
// wclear: the next refresh repaints the whole window.
void clearWindow(WINDOW* window);
// werase: blanks the window without forcing a full repaint.
void eraseWindow(WINDOW* window);

// The message-line convention: the text at row 0, column 0, the rest of the
// row cleared, and the window refreshed.
void showMessage(WINDOW* window, const std::string& text);

// Brings curses' idea of the terminal size (LINES, COLS) up to date.
void adoptTerminalSize();
