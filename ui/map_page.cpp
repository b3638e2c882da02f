/*
 * Composes a page of the room map as a canvas of character cells and hands it on as spans of plain
 * and marked text. composeMapPage has drawMap lay out the rooms around the focus, paint them
 * through MapPainter in whole-map coordinates and gather the exits to list below the drawing.
 * MapCanvas does the clipping, so the painter may draw past the edges freely. A page too small for
 * one box falls back to a notice and a list. mapRows and drawMapPage then turn the finished canvas
 * into output.
 */
#include "ui/map_page.h"

#include <langinfo.h>

#include <algorithm>
#include <cstring>

#include "text/text_width.h"
#include "text/wording.h"
#include "ui/full_screen.h"
#include "ui/window.h"

// Both sets are filled by position, so their order must match the fields of MapGlyphs. Each glyph
// has to be one cell wide: drawBox builds a border from innerCols of them and a passage puts one
// in each of its cells.
const MapGlyphs boxDrawingGlyphs{"\u2500", "\u2502", "\u250c", "\u2510", "\u2514", "\u2518", "\u2572", "\u2571"};
const MapGlyphs asciiGlyphs{"-", "|", "+", "+", "+", "+", "\\", "/"};

namespace {

// A box is three rows: the top border with the room's uid, the name, and
// the bottom border with its marks. Between boxes there are four columns
// for a horizontal passage and two rows for a vertical or diagonal one.
constexpr int boxCols = 14;
constexpr int boxRows = 3;
constexpr int innerCols = boxCols - 2;
// The pitch is the distance between the origins of neighbouring boxes, 18 columns and 5 rows.
// passageCells has offsets that fill exactly this gap, so a change to the gap needs a change there
// too.
constexpr int pitchCols = boxCols + 4;
constexpr int pitchRows = boxRows + 2;
// Where vertical passages meet a box.
constexpr int lineCol = 6;

// Door and arrow signs are plain ASCII and serve both glyph sets.
constexpr const char* closedDoor = "#";
constexpr const char* openDoor = "'";

// Rounds towards minus infinity, since cells left of and above the grid's origin have negative
// coordinates. Column -1 at a pitch of 18 belongs to cell -1, where plain division would give 0;
// column -18 divides evenly and stays at -1.
int floorDiv(int value, int divisor) {
    const int quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// A position on the whole map, before the view cuts it.
struct MapPoint {
    int row;
    int col;
};

// Top left corner of the cell's box on the whole map: cell x 2, y 1 starts at row 5, column 36.
// Rows grow downwards with y, and either coordinate may be negative.
MapPoint originOf(GridCell cell) { return {cell.y * pitchRows, cell.x * pitchCols}; }

// The cells a passage runs through, from its `from` end to the other.
std::vector<MapPoint> passageCells(GridCell from, Compass direction) {
    const MapPoint o = originOf(from);
    switch (direction) {
        case Compass::East:
            return {{o.row + 1, o.col + boxCols}, {o.row + 1, o.col + boxCols + 1},
                    {o.row + 1, o.col + boxCols + 2}, {o.row + 1, o.col + boxCols + 3}};
        case Compass::South:
            return {{o.row + boxRows, o.col + lineCol}, {o.row + boxRows + 1, o.col + lineCol}};
        case Compass::SouthEast:
            return {{o.row + boxRows, o.col + boxCols + 1}, {o.row + boxRows + 1, o.col + boxCols + 2}};
        // Any direction but the three above is treated as SouthWest, so a caller must first turn a
        // westward or upward direction into its opposite, as drawStub does.
        default:  // SouthWest
            return {{o.row + boxRows, o.col - 2}, {o.row + boxRows + 1, o.col - 3}};
    }
}

const char* lineGlyph(Compass direction, const MapGlyphs& glyphs) {
    switch (direction) {
        case Compass::East: return glyphs.horizontal;
        case Compass::South: return glyphs.vertical;
        case Compass::SouthEast: return glyphs.falling;
        default: return glyphs.rising;
    }
}

// Arrow heads at the end a one-way passage leads to.
const char* arrowInto(Compass direction, bool atEnd) {
    if (direction == Compass::East) return atEnd ? ">" : "<";
    // Covers the diagonals as well as South: all of them run downwards from their `from` end, so
    // the far end points down and the near end up.
    return atEnd ? "v" : "^";
}

const char* doorGlyph(bool closed) { return closed ? closedDoor : openDoor; }

// The name cut to the cells given, whole characters only.
std::string cutToCells(const std::string& text, size_t limit) {
    size_t end = 0;
    size_t cells = 0;
    while (end < text.size()) {
        const size_t next = nextCharacter(text, end);
        // Measured in cells rather than bytes, because a wide character takes two; one that would
        // straddle the limit is left out whole.
        const size_t width = cellWidth(text.substr(end, next - end));
        if (cells + width > limit) break;
        cells += width;
        end = next;
    }
    return text.substr(0, end);
}

const char* markLetter(ExitMark mark) {
    switch (mark) {
        case ExitMark::Up: return "U";
        case ExitMark::Down: return "D";
        case ExitMark::In: return "I";
        case ExitMark::Out: return "O";
    }
    return "";
}

// The marks a room's exits carry, each once, in the order up, down, in, out.
std::string marksOf(const DungeonRoom& room) {
    // Indexed by the value of ExitMark, so its four values must be 0 to 3 in the order up, down,
    // in, out.
    bool present[4] = {};
    for (const DungeonExit* exit : room.exits)
        if (exit)
            if (const std::optional<ExitMark> mark = markOf(*exit)) present[static_cast<int>(*mark)] = true;
    std::string marks;
    for (int i = 0; i < 4; ++i)
        if (present[i]) marks += markLetter(static_cast<ExitMark>(i));
    return marks;
}

// Translates whole-map positions into canvas positions by subtracting the view's origin. It keeps
// references to the canvas and the glyphs, so both must outlive it.
class MapPainter {
public:
    MapPainter(MapCanvas& canvas, const MapGlyphs& glyphs, MapPoint viewOrigin)
        : canvas_(canvas), glyphs_(glyphs), view_(viewOrigin) {}

    void put(MapPoint at, const std::string& text, bool marked = false) {
        canvas_.write(at.row - view_.row, at.col - view_.col, text, marked);
    }

    // A number cut short would name another room, so it shows whole or not
    // at all.
    void putWhole(MapPoint at, const std::string& text) {
        const int col = at.col - view_.col;
        if (col >= 0 && col + static_cast<int>(cellWidth(text)) <= canvas_.cols()) put(at, text);
    }

    void drawBox(GridCell cell, const DungeonRoom& room, bool centre) {
        const MapPoint o = originOf(cell);
        std::string border;
        for (int i = 0; i < innerCols; ++i) border += glyphs_.horizontal;
        put(o, glyphs_.topLeft + border + glyphs_.topRight);
        // Written after the border and over it, starting just right of the corner, so the order of
        // the two calls matters.
        putWhole({o.row, o.col + 1}, cutToCells(std::to_string(room.uid), innerCols));
        put({o.row + 1, o.col}, glyphs_.vertical + std::string(innerCols, ' ') + glyphs_.vertical);
        const std::string name = cutToCells(displayText(room.getName()), innerCols);
        // Marks the full inner width first, so that the highlight spans the box and not just the
        // name, which is then written over it with the same mark.
        if (centre) put({o.row + 1, o.col + 1}, std::string(innerCols, ' '), true);
        // An odd remainder goes to the right: a name of 5 cells gets (12 - 5) / 2 = 3 blanks
        // before it and 4 after.
        const int pad = (innerCols - static_cast<int>(cellWidth(name))) / 2;
        put({o.row + 1, o.col + 1 + pad}, name, centre);
        put({o.row + 2, o.col}, glyphs_.bottomLeft + border + glyphs_.bottomRight);
        put({o.row + 2, o.col + 1}, marksOf(room));
    }

    void drawPassage(const MapPassage& passage) {
        if (!passage.forward && !passage.backward) return;
        const std::vector<MapPoint> cells = passageCells(passage.from, passage.direction);
        for (const MapPoint& at : cells) put(at, lineGlyph(passage.direction, glyphs_));
        // An arrow claims that there is no way back, so it is drawn only when the other direction
        // is known to be missing. If that is merely unknown, the line stays plain.
        const bool arrowAtEnd = passage.forward && !passage.backward && !passage.backwardUnknown;
        const bool arrowAtStart = passage.backward && !passage.forward && !passage.forwardUnknown;
        if (arrowAtEnd) put(cells.back(), arrowInto(passage.direction, true));
        if (arrowAtStart) put(cells.front(), arrowInto(passage.direction, false));
        // The door keeps off the arrow: second cell across, first down.
        if (passage.door) {
            const size_t across = passage.direction == Compass::East ? 1 : 0;
            // A vertical or diagonal passage has only two cells. An arrow at the start takes cell
            // 0 and pushes the door to cell 1; an arrow at the end leaves cell 0 to the door.
            // Across, arrows use cells 0 and 3, so cell 1 is free either way.
            const size_t at = (arrowAtStart && across == 0) ? 1 : across;
            put(cells[at], doorGlyph(passage.doorClosed));
        }
    }

    // The half of the passage nearest the room, the door, if any, outermost.
    void drawStub(const MapStub& stub) {
        const bool forward = isPassageDirection(stub.direction);
        const Compass direction = forward ? stub.direction : opposite(stub.direction);
        // A westward or upward stub is taken as the passage from the neighbouring cell, then
        // reversed to start at the room. West from cell x 2 gives columns 32 to 35, reversed 35 to
        // 32, and the half kept is 35 and 34, next to the box at 36. A door lands on 34.
        std::vector<MapPoint> cells = passageCells(forward ? stub.from : step(stub.from, stub.direction), direction);
        if (!forward) std::reverse(cells.begin(), cells.end());
        cells.resize(cells.size() / 2);
        for (const MapPoint& at : cells) put(at, lineGlyph(direction, glyphs_));
        if (stub.door) put(cells.back(), doorGlyph(stub.doorClosed));
    }

private:
    MapCanvas& canvas_;
    const MapGlyphs& glyphs_;
    MapPoint view_;
};

// Which cells a view shows, and where on the whole map it begins.
struct ViewFrame {
    MapPoint origin;
    GridBox cells;

    ViewFrame(GridCell focus, int rows, int cols) {
        // Centres the view on the middle row of the focus box and on its lineCol. With 24 rows, 80
        // columns and focus 0, 0 the origin is row -11, column -34, and the cells run from -2 to 2
        // across and from -3 to 2 down.
        origin = {focus.y * pitchRows + 1 - rows / 2, focus.x * pitchCols + lineCol - cols / 2};
        cells = {floorDiv(origin.col, pitchCols), floorDiv(origin.row, pitchRows),
                 floorDiv(origin.col + cols - 1, pitchCols), floorDiv(origin.row + rows - 1, pitchRows)};
    }

    // Rooms whose box shows, at least in part.
    bool showsBox(GridCell cell, int rows, int cols) const {
        const MapPoint o = originOf(cell);
        // The frame's cells include some of which only the gap shows. With the origin at row -11,
        // cell y -3 has its box on rows -15 to -13, above the view, so its room is neither drawn
        // nor listed.
        return o.row + boxRows > origin.row && o.row < origin.row + rows && o.col + boxCols > origin.col &&
               o.col < origin.col + cols;
    }
};

// Null is ignored and a room already present is not added again, so callers need not check either;
// the order of first sight is kept.
void addRoom(std::vector<DungeonRoom*>& rooms, DungeonRoom* room) {
    if (room && std::find(rooms.begin(), rooms.end(), room) == rooms.end()) rooms.push_back(room);
}

struct DrawnMap {
    std::vector<ListedExit> listed;
    std::vector<DungeonRoom*> rooms;
};

// Draws the view into rows 0 to `rows` - 1 of the canvas.
DrawnMap drawMap(MapCanvas& canvas, DungeonRoom& centre, GridCell focus, int rows,
                 const MapKnowledge& knowledge, const MapGlyphs& glyphs) {
    const int cols = canvas.cols();
    const ViewFrame frame(focus, rows, cols);
    // One cell more on every side, for the passages that cross into the view.
    const GridBox region{frame.cells.left - 1, frame.cells.top - 1, frame.cells.right + 1, frame.cells.bottom + 1};
    const RoomMapLayout layout = layOutRooms(centre, region, knowledge);
    MapPainter painter(canvas, glyphs, frame.origin);
    for (const auto& [key, passage] : layout.passages) painter.drawPassage(passage);
    for (const MapStub& stub : layout.stubs) painter.drawStub(stub);
    DrawnMap drawn;
    // Row by row from the top left, which also sets the order of the listed exits and so which of
    // them writeList drops when space is short.
    for (int y = frame.cells.top; y <= frame.cells.bottom; ++y)
        for (int x = frame.cells.left; x <= frame.cells.right; ++x) {
            DungeonRoom* room = layout.roomIn({x, y});
            if (!room || !frame.showsBox({x, y}, rows, cols)) continue;
            painter.drawBox({x, y}, *room, room == &centre);
            addRoom(drawn.rooms, room);
            for (const ListedExit& listed : listedExits(layout, *room, knowledge)) drawn.listed.push_back(listed);
        }
    return drawn;
}

void addListed(MapPage& page, const std::vector<ListedExit>& listed) {
    // An exit that is not known adds no room to the page. Known ones count even when writeList had
    // no row to print them.
    for (const ListedExit& exit : listed)
        if (exit.known) addRoom(page.rooms, exit.exit->room);
}

// The list from `firstRow` to the end of the canvas.
void writeList(MapCanvas& canvas, int firstRow, const std::vector<ListedExit>& listed) {
    const int rows = canvas.rows() - firstRow;
    if (rows <= 0 || listed.empty()) return;
    const size_t fitting = static_cast<size_t>(rows);
    // When not all fit, the last row is given up for the count of the rest: 10 exits in 4 rows
    // print 3 and a line for the other 7. With a single row only that line appears.
    const size_t shown = listed.size() <= fitting ? listed.size() : fitting - 1;
    for (size_t i = 0; i < shown; ++i)
        canvas.write(firstRow + static_cast<int>(i), 0, displayText(listedExitLine(listed[i])));
    if (shown < listed.size()) canvas.write(canvas.rows() - 1, 0, moreListedLine(listed.size() - shown));
}

MapPage composeTooSmall(DungeonRoom& centre, int rows, int cols, const MapKnowledge& knowledge) {
    MapPage page{MapCanvas(rows, cols), {&centre}};
    if (rows == 0) return page;
    page.canvas.write(0, 0, mapTooSmallText);
    const std::vector<ListedExit> listed = allExits(centre, knowledge);
    writeList(page.canvas, 1, listed);
    addListed(page, listed);
    return page;
}

}  // namespace

// Asks the current locale, so setlocale must have run before; until then a program is in the C
// locale, which normally means the ASCII set.
const MapGlyphs& terminalGlyphs() {
    return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0 ? boxDrawingGlyphs : asciiGlyphs;
}

// Negative sizes become 0 before the conversion to size_t, which would otherwise make them huge.
// The cell count reads rows_ and cols_, so those must be declared ahead of cells_.
MapCanvas::MapCanvas(int rows, int cols)
    : rows_(std::max(rows, 0)),
      cols_(std::max(cols, 0)),
      cells_(static_cast<size_t>(rows_) * static_cast<size_t>(cols_)) {}

void MapCanvas::write(int row, int col, const std::string& text, bool marked) {
    if (row < 0 || row >= rows_) return;
    size_t i = 0;
    int c = col;
    while (i < text.size()) {
        char32_t codePoint = 0;
        // At least one byte is consumed even where nothing decodes, so the loop ends on malformed
        // text.
        const size_t length = std::max<size_t>(decodeCharacter(text, i, codePoint), 1);
        const std::string character = text.substr(i, length);
        i += length;
        const int width = static_cast<int>(characterCells(codePoint));
        if (width == 0) {
            // A character without width, such as a combining accent, joins the cell before it.
            // After a wide character that is the empty second cell, which still puts the accent
            // right behind its base when the cells are joined.
            if (inside(row, c - 1)) cells_[index(row, c - 1)].text += character;
            continue;
        }
        for (int k = 0; k < width; ++k) {
            if (!inside(row, c + k)) continue;
            const bool whole = inside(row, c) && inside(row, c + width - 1);
            MapCell& cell = cells_[index(row, c + k)];
            // The first cell holds a wide character and the second stays empty, so joined cells
            // give it once and columns still match. If an edge cuts it, the half inside becomes a
            // blank: at column 79 of 80 a two-cell character leaves one space.
            cell.text = !whole ? " " : k == 0 ? character : "";
            cell.marked = marked;
        }
        c += width;
    }
}

std::string MapCanvas::rowText(int row) const {
    std::string text;
    for (int col = 0; col < cols_; ++col) text += at(row, col).text;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

MapPage composeMapPage(DungeonRoom& centre, GridCell focus, int rows, int cols,
                       const MapKnowledge& knowledge, const MapGlyphs& glyphs) {
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    if (rows < boxRows || cols < boxCols) return composeTooSmall(centre, rows, cols, knowledge);
    // The list's length depends on what the view shows: a first look with
    // every row decides how many rows it takes from the drawing.
    MapCanvas trial(rows, cols);
    const size_t wanted = drawMap(trial, centre, focus, rows, knowledge, glyphs).listed.size();
    // The list gets at most a third of the rows but at least one, and never cuts the drawing below
    // one box. On 24 rows, 12 wanted exits get 8; on 3 rows the list gets none.
    const int listRows = std::min({static_cast<int>(wanted), std::max(rows / 3, 1), rows - boxRows});
    MapPage page{MapCanvas(rows, cols), {}};
    // Fewer rows shift the centre and can hide boxes, so the exits are gathered afresh here and
    // the trial's list is not used.
    const DrawnMap drawn = drawMap(page.canvas, centre, focus, rows - listRows, knowledge, glyphs);
    page.rooms = drawn.rooms;
    // The drawing may run past its rows; the list has them.
    const std::string blank(static_cast<size_t>(cols), ' ');
    for (int row = rows - listRows; row < rows; ++row) page.canvas.write(row, 0, blank);
    if (listRows > 0) writeList(page.canvas, rows - listRows, drawn.listed);
    addListed(page, drawn.listed);
    return page;
}

// Never 0, so a page key still moves a view shorter than one pitch: 24 rows move 4 cells, 3 rows
// move 1.
int pageCells(int rows) { return std::max(rows / pitchRows, 1); }

// The result is an offset in grid cells, not a position; any other key gives nothing.
std::optional<GridCell> viewMoveFor(int key, int rows) {
    switch (key) {
        case KEY_UP: return GridCell{0, -1};
        case KEY_DOWN: return GridCell{0, 1};
        case KEY_LEFT: return GridCell{-1, 0};
        case KEY_RIGHT: return GridCell{1, 0};
        case KEY_PPAGE: return GridCell{0, -pageCells(rows)};
        case KEY_NPAGE: return GridCell{0, pageCells(rows)};
        default: return std::nullopt;
    }
}

std::vector<ViewRow> mapRows(const MapPage& page) {
    const MapCanvas& canvas = page.canvas;
    std::vector<ViewRow> rows(static_cast<size_t>(canvas.rows()));
    for (int row = 0; row < canvas.rows(); ++row) {
        int col = 0;
        while (col < canvas.cols()) {
            // A span runs until the mark changes, and its first cell always matches, so each pass
            // advances. A centre box whose inside covers columns 35 to 46 of 80 splits its name
            // row into 0 to 34, 35 to 46 marked, and 47 to 79. Unlike rowText, trailing blanks are
            // kept.
            const bool marked = canvas.at(row, col).marked;
            const int start = col;
            std::string run;
            while (col < canvas.cols() && canvas.at(row, col).marked == marked) run += canvas.at(row, col++).text;
            rows[static_cast<size_t>(row)].spans.push_back({.text = run, .column = start, .reverse = marked});
        }
    }
    return rows;
}

void drawMapPage(WINDOW* window, const MapPage& page) {
    eraseWindow(window);
    drawViewRows(window, mapRows(page));
}
