/*
 * Shows the player's map from the visit's state, which it reads and never changes. On the full
 * screen, run draws three windows and loops over keys, moving the focus and redrawing until some
 * other key ends it. In the line mode it prints the same kind of page once and returns.
 * VisitKnowledge answers what the map may reveal, in both cases.
 */
#include "play/visit_map_screen.h"

#include <algorithm>
#include <string>

#include "text/text_width.h"
#include "text/wording.h"
#include "ui/color.h"
#include "ui/draw.h"
#include "ui/keys.h"
#include "ui/line_mode.h"
#include "ui/map_page.h"
#include "ui/window.h"

std::vector<MapKnowledge::WayIn> VisitKnowledge::waysInto(const DungeonRoom& room) const {
    std::vector<WayIn> ways;
    // An exit is listed with the room it was taken from; one recorded without a room is left out.
    for (const auto& [exit, from] : state_.takenExits)
        if (exit->room == &room && from) ways.push_back({from, exit});
    return ways;
}

VisitMapScreen::VisitMapScreen(const PlayState& state) : state_(state), knowledge_(state) {}

VisitMapScreen::~VisitMapScreen() { deleteWindows(); }

ScreenResult VisitMapScreen::run() {
    if (LineMode* lines = lineMode()) {
        printPage(*lines);
        return {};
    }
    draw();
    // A resize is no key pressed: the map is drawn again at the new size.
    for (int key = readKey(hint_);; key = readKey(hint_)) {
        if (key == KEY_RESIZE) {
            adoptTerminalSize();
            // draw replaces hint_, and the loop reads that member afresh, so the next key comes
            // from the new window. The focus survives the resize.
            draw();
        } else if (const std::optional<GridCell> move = viewMoveFor(key, windowRows(body_))) {
            focus_.x += move->x;
            focus_.y += move->y;
            drawMap();
        } else {
            break;
        }
    }
    deleteWindows();
    clearWindow(stdscr);
    return {};
}

void VisitMapScreen::draw() {
    deleteWindows();
    header_ = makeWindow(1, COLS, 0, 0);
    // With 24 lines the header has row 0, the map the 22 rows from 1, and the hint row 23.
    body_ = makeWindow(LINES - 2, COLS, 1, 0);
    hint_ = makeWindow(1, COLS, LINES - 1, 0);
    // stdscr goes first, since refreshing it later could paint over the new windows.
    refreshWindow(stdscr);
    // The header as play draws its own, with "Map" where play names itself.
    setBackground(header_, colorPair(COLOR_BLACK, COLOR_WHITE));
    writeAt(header_, 0, 0, "Map");
    const std::string name = state_.currentRoom ? state_.currentRoom->getName() : std::string();
    const unsigned column = centredColumn(static_cast<unsigned>(COLS), cellWidth(name));
    // A column at or beyond the right edge is not written to, so the name is then left out.
    if (column < static_cast<unsigned>(COLS)) writeAt(header_, 0, static_cast<int>(column), name);
    refreshWindow(header_);
    drawMap();
    writeAt(hint_, 0, 0, mapReturnHint);
    // Set for every new window, because curses keeps this per window; without it arrow keys arrive
    // as escape sequences.
    if (hint_ != nullptr) keypad(hint_, TRUE);
    refreshWindow(hint_);
}

void VisitMapScreen::drawMap() {
    if (state_.currentRoom)
        drawMapPage(body_, composeMapPage(*state_.currentRoom, focus_, windowRows(body_), windowCols(body_), knowledge_,
                                          terminalGlyphs()));
}

// No key is awaited: the next line read goes to play again.
void VisitMapScreen::printPage(LineMode& lines) const {
    const std::string name = state_.currentRoom ? state_.currentRoom->getName() : std::string();
    lines.print(headerText({ViewHeader::Kind::TitleBar, "Map", name, {}, 0}));
    // Below, a height of 1 row asks for a map of 0 rows, not -1.
    if (!state_.currentRoom) return;
    // The rows the full screen's map has beside its header and hint.
    const MapPage page = composeMapPage(*state_.currentRoom, {}, std::max(lines.rows() - 2, 0), lines.columns(),
                                        knowledge_, terminalGlyphs());
    for (const ViewRow& row : mapRows(page))
        if (const std::string text = rowText(row); !text.empty()) lines.print(text);
}

// Runs before the first windows exist and again after run has deleted them, so it must stand both.
void VisitMapScreen::deleteWindows() {
    deleteWindow(hint_);
    deleteWindow(body_);
    deleteWindow(header_);
}
