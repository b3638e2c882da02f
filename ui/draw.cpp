/*
 * Paints one-row headers onto a curses window: a title bar, a note near its right end, or
 * breadcrumbs with the selected one in bold. Positions are counted in cells against COLS, so the
 * window is taken to span the terminal. The note goes over a bar already drawn, so drawTitleBar
 * comes first, with the same title and centre.
 */
#include "ui/draw.h"

#include <climits>
#include <cstdint>

#include "ui/color.h"
#include "text/text_width.h"
#include "ui/window.h"

namespace {

// Columns that do not fit an int cannot lie inside a window.
int asColumn(unsigned column) {
    // A start column that wrapped in centredColumn can pass INT_MAX once crumb widths are added to
    // it.
    return column > static_cast<unsigned>(INT_MAX) ? INT_MAX : static_cast<int>(column);
}

// Clears from column 0, not from wherever the last draw left the cursor, so a
// header drawn again over an old one leaves nothing of it behind.
void drawHeaderBackground(WINDOW* window) {
    setBackground(window, colorPair(COLOR_WHITE, COLOR_RED));
    moveCursor(window, 0, 0);
    clearToEol(window);
}

}  // namespace

unsigned centredColumn(unsigned columns, size_t width) {
    // 80 columns and a width of 20 give 30. A text wider than the screen wraps round: width 100
    // gives 2147483638, far outside the window.
    return static_cast<uint32_t>(columns - static_cast<uint32_t>(width)) / 2;
}

void drawBold(WINDOW* window, int row, int col, const std::string& text) {
    attributeOn(window, A_BOLD);
    writeAt(window, row, col, text);
    attributeOff(window, A_BOLD);
}

void drawCentredBold(WINDOW* window, int row, const std::string& text) {
    const unsigned column = centredColumn(static_cast<unsigned>(COLS), cellWidth(text));
    drawBold(window, row, asColumn(column), text);
}

void drawTitleBar(WINDOW* window, const std::string& title, const std::string& centre) {
    if (window == nullptr) return;
    drawHeaderBackground(window);
    drawBold(window, 0, 0, title);
    drawCentredBold(window, 0, centre);
    refreshWindow(window);
}

void drawTitleBarNote(WINDOW* window, const std::string& title, const std::string& centre, const std::string& note) {
    const size_t columns = COLS > 0 ? static_cast<size_t>(COLS) : 0;
    const size_t noteWidth = cellWidth(note);
    if (window == nullptr || columns < noteWidth + 1) return;
    // The last column stays blank: on 80 columns a note 10 wide starts at 69 and ends at 78.
    const size_t noteColumn = columns - 1 - noteWidth;
    // A blank between the note and whatever stands to its left.
    const size_t centreEnd = centredColumn(static_cast<unsigned>(COLS), cellWidth(centre)) + cellWidth(centre);
    // The note is left out rather than drawn over the title or centre. A centre wider than the
    // screen was placed outside it, so it is not weighed.
    if (noteColumn <= cellWidth(title) || (cellWidth(centre) <= columns && noteColumn <= centreEnd)) return;
    writeAt(window, 0, static_cast<int>(noteColumn), note);
    refreshWindow(window);
}

void drawBreadcrumbHeader(WINDOW* window, int selected, const std::string& title,
                          const std::string& crumb1, std::string crumb2,
                          const std::string& crumb3) {
    if (window == nullptr) return;
    drawHeaderBackground(window);
    // Joined before the widths are taken, so the separators count in the centring and turn bold
    // with the middle crumb.
    crumb2 = crumbSeparator + crumb2 + crumbSeparator;
    drawBold(window, 0, 0, title);
    const std::string* crumbs[] = {&crumb1, &crumb2, &crumb3};
    unsigned column = centredColumn(
        static_cast<unsigned>(COLS),
        cellWidth(crumb1) + cellWidth(crumb2) + cellWidth(crumb3));
    for (int number = 1; number <= 3; ++number) {
        const std::string& crumb = *crumbs[number - 1];
        setColour(window, colorPair(COLOR_WHITE, COLOR_RED));
        if (number == selected)
            drawBold(window, 0, asColumn(column), crumb);
        else
            writeAt(window, 0, asColumn(column), crumb);
        column += static_cast<unsigned>(cellWidth(crumb));
    }
    refreshWindow(window);
}
