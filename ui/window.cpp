/*
 * Checks every call before curses sees it: those that take a position go through insideWindow, the
 * others test for a null handle. makeWindow alone measures against LINES and COLS, so these have
 * to be current when it runs. Strings pass through displayText on their way to curses, while
 * putCharacter builds its wide cell itself. Drawing only changes the window in memory;
 * refreshWindow sends it to the terminal, and showMessage calls that itself.
 */
#include "ui/window.h"

#include <cwchar>

#include "text/text_width.h"

namespace {

// The sums may equal the limits: on 24 lines, 5 rows at y 19 fit and at y 20 do not. Zero sizes
// are refused here because newwin would read them as "up to the edge".
bool fitsTerminal(int rows, int cols, int y, int x) {
    return rows > 0 && cols > 0 && y >= 0 && x >= 0 && y + rows <= LINES && x + cols <= COLS;
}

bool insideWindow(WINDOW* window, int row, int col) {
    return window != nullptr && row >= 0 && col >= 0 && row < getmaxy(window) &&
           col < getmaxx(window);
}

}  // namespace

WINDOW* makeWindow(int rows, int cols, int y, int x) {
    if (!fitsTerminal(rows, cols, y, x)) return nullptr;
    return newwin(rows, cols, y, x);
}

void deleteWindow(WINDOW*& window) {
    if (window == nullptr) return;
    delwin(window);
    window = nullptr;
}

int windowRows(WINDOW* window) { return window == nullptr ? 0 : getmaxy(window); }

int windowCols(WINDOW* window) { return window == nullptr ? 0 : getmaxx(window); }

// Only the starting cell is checked. The cursor is left behind the text, which showMessage relies
// on.
void writeAt(WINDOW* window, int row, int col, const std::string& text) {
    if (!insideWindow(window, row, col)) return;
    mvwaddstr(window, row, col, displayText(text).c_str());
}

void writeText(WINDOW* window, const std::string& text) {
    if (window == nullptr) return;
    waddstr(window, displayText(text).c_str());
}

void putCell(WINDOW* window, int row, int col, chtype cell) {
    if (!insideWindow(window, row, col)) return;
    mvwaddch(window, row, col, cell);
}

void putCharacter(WINDOW* window, int row, int col, char32_t character, attr_t attributes,
                  const std::u32string& marks) {
    // Controls are sorted out before wcwidth is asked, because it gives 0 for character 0, which
    // would then vanish like a lone combining mark instead of showing as "?".
    const bool control = character < 0x20 || (character >= 0x7F && character < 0xA0);
    const int width = control ? -1 : wcwidth(static_cast<wchar_t>(character));
    if (width < 0) {
        putCell(window, row, col, static_cast<chtype>('?') | attributes);
        return;
    }
    // A combining mark with no character before it has nothing to sit on.
    if (width == 0) return;
    // The last cell is tested too: a character of width 2 at column 79 of an 80-column window
    // would need column 80, so it is not drawn.
    if (!insideWindow(window, row, col) || !insideWindow(window, row, col + width - 1)) return;
    // setcchar reads up to a terminating zero. The array starts zero-filled and the loop stops at
    // CCHARW_MAX, so the last element stays zero and surplus marks are dropped.
    wchar_t text[CCHARW_MAX + 1] = {static_cast<wchar_t>(character)};
    size_t length = 1;
    for (char32_t mark : marks)
        if (length < CCHARW_MAX) text[length++] = static_cast<wchar_t>(mark);
    cchar_t cell;
    setcchar(&cell, text, attributes, 0, nullptr);
    mvwadd_wch(window, row, col, &cell);
}

void moveCursor(WINDOW* window, int row, int col) {
    if (!insideWindow(window, row, col)) return;
    wmove(window, row, col);
}

void clearToEol(WINDOW* window) {
    if (window == nullptr) return;
    wclrtoeol(window);
}

// wbkgd also changes the cells already in the window, not just those written later.
void setBackground(WINDOW* window, int pair) {
    if (window == nullptr) return;
    wbkgd(window, COLOR_PAIR(pair));
}

void setColour(WINDOW* window, int pair) {
    if (window == nullptr) return;
    wattron(window, COLOR_PAIR(pair));
}

void attributeOn(WINDOW* window, attr_t attributes) {
    if (window == nullptr) return;
    wattron(window, attributes);
}

void attributeOff(WINDOW* window, attr_t attributes) {
    if (window == nullptr) return;
    wattroff(window, attributes);
}

void refreshWindow(WINDOW* window) {
    if (window == nullptr) return;
    wrefresh(window);
}

void clearWindow(WINDOW* window) {
    if (window == nullptr) return;
    wclear(window);
}

void eraseWindow(WINDOW* window) {
    if (window == nullptr) return;
    werase(window);
}

void showMessage(WINDOW* window, const std::string& text) {
    // The text has to come first: clearToEol starts at the cursor, which writeAt leaves where the
    // text ends.
    writeAt(window, 0, 0, text);
    clearToEol(window);
    refreshWindow(window);
}

void adoptTerminalSize() { resize_term(0, 0); }
