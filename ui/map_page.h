// How a map looks: a box for each room with its uid, its name and marks for
// its ways up, down, in and out; lines for the passages between them, with
// arrows where there is no way back and doors open (') or closed (#); and
// the exits the drawing cannot show listed under it. A page is composed on a
// canvas of cells first, so the drawing is tested without a terminal.
#pragma once

#include <curses.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/room_map.h"
#include "ui/screen_view.h"
#include "world/entity.h"

struct MapGlyphs {
    const char* horizontal;
    const char* vertical;
    const char* topLeft;
    const char* topRight;
    const char* bottomLeft;
    const char* bottomRight;
    // The diagonals: from upper left to lower right, and from lower left to
    // upper right.
    const char* falling;
    const char* rising;
};

extern const MapGlyphs boxDrawingGlyphs;
extern const MapGlyphs asciiGlyphs;
// Box-drawing characters where the locale's character set is UTF-8, plain
// ASCII elsewhere.
const MapGlyphs& terminalGlyphs();

struct MapCell {
    // One character and the marks that combine with it; "" for the right
    // half of a wide character.
    std::string text = " ";
    // The room the map is centred on shows its name in reverse.
    bool marked = false;
};

class MapCanvas {
public:
    MapCanvas(int rows, int cols);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    const MapCell& at(int row, int col) const { return cells_[index(row, col)]; }

    // Writes the text's characters into the cells from (row, col) on; what
    // falls outside is cut off, and a wide character cut in half leaves a
    // blank.
    void write(int row, int col, const std::string& text, bool marked = false);
    // The row's text, trailing blanks removed.
    std::string rowText(int row) const;

private:
    size_t index(int row, int col) const {
        return static_cast<size_t>(row) * static_cast<size_t>(cols_) + static_cast<size_t>(col);
    }
    bool inside(int row, int col) const { return row >= 0 && col >= 0 && row < rows_ && col < cols_; }

    int rows_;
    int cols_;
    std::vector<MapCell> cells_;
};

// One view of a map, `rows` × `cols` cells, with the cell `focus` in the
// middle. The list takes at most a third of the rows; what does not fit ends
// in a line saying how many more there are. Too small a view for one box
// says so and lists the centre's exits.
struct MapPage {
    MapCanvas canvas;
    // The rooms drawn and those the list names, in reading order: where a
    // name typed on the map is looked for first.
    std::vector<DungeonRoom*> rooms;
};

MapPage composeMapPage(DungeonRoom& centre, GridCell focus, int rows, int cols,
                       const MapKnowledge& knowledge, const MapGlyphs& glyphs);

// How many cells a page key moves a view of `rows` rows: the rows of boxes
// that fit, at least one.
int pageCells(int rows);
// How far the key moves the centre of a view of `rows` rows, in cells: an
// arrow key one, a page key pageCells up or down; nothing for another key.
std::optional<GridCell> viewMoveFor(int key, int rows);

// The page's rows as a screen shows them, the marked cells in reverse.
std::vector<ViewRow> mapRows(const MapPage& page);

// Draws the page from row 0 of the window and refreshes it.
void drawMapPage(WINDOW* window, const MapPage& page);
