// Bold text and the header lines of the editor and picker screens. Widths are
// counted in character cells, and centring is on the terminal width.
#pragma once

#include <curses.h>

#include <string>

// Between the crumbs of a header, and between an exit and where it leads:
// a space, », a space.
inline constexpr const char* crumbSeparator = " \u00bb ";

// Nothing is refreshed by the two bold helpers.
void drawBold(WINDOW* window, int row, int col, const std::string& text);
// A text wider than the terminal is not drawn at all.
void drawCentredBold(WINDOW* window, int row, const std::string& text);

// A whole white-on-red header row: the title in bold at the left, the centre
// text in bold in the middle. Refreshes the window.
void drawTitleBar(WINDOW* window, const std::string& title, const std::string& centre);
// Adds a note, not bold, to a title bar drawn with that title and centre
// text: at the right, a column short of the edge, when it fits there clear of
// both; nothing otherwise. Refreshes the window.
void drawTitleBarNote(WINDOW* window, const std::string& title, const std::string& centre, const std::string& note);
// A white-on-red header row with the title at the left and the path
// crumb1 » crumb2 » crumb3 centred, the crumb numbered `selected` (1 to 3) in
// bold. Refreshes the window.
void drawBreadcrumbHeader(WINDOW* window, int selected, const std::string& title,
                          const std::string& crumb1, std::string crumb2,
                          const std::string& crumb3);

// The column at which a text of `width` cells is centred on `columns`, as an
// unsigned value: too wide a text gives a column far beyond any window.
unsigned centredColumn(unsigned columns, size_t width);
