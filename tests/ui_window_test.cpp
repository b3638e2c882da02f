/*
 * Tests the curses window helpers and the screen layout against a headless terminal. makeWindow()
 * gives null where a window does not fit, and the drawing helpers do nothing on null, so drawing
 * need not depend on the terminal's size. The layout tests build on this: a part of the screen
 * without room is simply null. Each test sets up its HeadlessTerminal before it makes windows,
 * because curses has to be running first.
 */
#include <gtest/gtest.h>

#include "rig/headless_terminal.h"
#include "ui/draw.h"
#include "ui/screen_windows.h"
#include "ui/window.h"

namespace {

using rig::HeadlessTerminal;

// Size first, then the top left corner, rows before columns as curses orders them.
struct Geometry {
    int rows, cols, y, x;
};

TEST(MakeWindow, GivesNullForWindowsThatDoNotFit) {
    HeadlessTerminal terminal(24, 80);
    // The last row and column may be used but not passed: one cell at 23,79 fits, while two
    // columns from 79 would need column 80. Zero sizes must be refused here, although newwin()
    // itself takes zero to mean "up to the edge of the screen".
    const struct {
        Geometry g;
        bool made;
    } cases[] = {
        {{24, 80, 0, 0}, true},  {{1, 80, 23, 0}, true},  {{1, 1, 23, 79}, true},
        {{0, 80, 0, 0}, false},  {{-1, 80, 0, 0}, false}, {{1, 0, 0, 0}, false},
        {{1, 80, 24, 0}, false}, {{2, 80, 23, 0}, false}, {{1, 81, 0, 0}, false},
        {{1, 80, -1, 0}, false}, {{1, 2, 0, 79}, false},
    };
    for (const auto& c : cases) {
        WINDOW* window = makeWindow(c.g.rows, c.g.cols, c.g.y, c.g.x);
        EXPECT_EQ(window != nullptr, c.made)
            << c.g.rows << "x" << c.g.cols << " at " << c.g.y << "," << c.g.x;
        // deleteWindow() accepts null too, and it sets the caller's variable to null, so later
        // calls see an absent window.
        deleteWindow(window);
        EXPECT_EQ(window, nullptr);
    }
}

TEST(AbsentWindow, EveryHelperDoesNothing) {
    HeadlessTerminal terminal(24, 80);
    WINDOW* absent = nullptr;
    writeAt(absent, 0, 0, "x");
    writeText(absent, "x");
    putCell(absent, 0, 0, 'x');
    putCharacter(absent, 0, 0, U'x', 0);
    moveCursor(absent, 0, 0);
    clearToEol(absent);
    setBackground(absent, 1);
    setColour(absent, 1);
    attributeOn(absent, A_BOLD);
    attributeOff(absent, A_BOLD);
    refreshWindow(absent);
    clearWindow(absent);
    eraseWindow(absent);
    showMessage(absent, "x");
    drawBold(absent, 0, 0, "x");
    drawCentredBold(absent, 0, "x");
    drawTitleBar(absent, "x", "y");
    drawBreadcrumbHeader(absent, 1, "x", "a", "b", "c");
    deleteWindow(absent);
    EXPECT_EQ(windowRows(absent), 0);
    EXPECT_EQ(windowCols(absent), 0);
}

TEST(AbsentWindow, WritesOutsideAWindowAreIgnored) {
    HeadlessTerminal terminal(24, 80);
    WINDOW* window = makeWindow(1, 10, 0, 0);
    // Only the position is used here; the four lie above, below, right and left of the window's
    // single row.
    for (Geometry at : {Geometry{0, 0, -1, 0}, {0, 0, 1, 0}, {0, 0, 0, 10}, {0, 0, 0, -3}}) {
        writeAt(window, at.y, at.x, "x");
        putCell(window, at.y, at.x, 'x');
    }
    EXPECT_EQ(HeadlessTerminal::rowText(window, 0), "");
    deleteWindow(window);
}

TEST(PutCharacter, DrawsWholeCharactersInTheirCellsOrAStandIn) {
    HeadlessTerminal terminal(24, 80);
    WINDOW* window = makeWindow(1, 10, 0, 0);
    // A control character shows as "?" and keeps its attribute. A wide character needs two cells:
    // at column 8 it takes the last two, while at 9 it would need column 10, so a blank is drawn.
    const struct {
        int col;
        char32_t character;
        std::u32string marks;
        const char* shown;
        bool bold;
    } cases[] = {
        {0, U'\u6f22', {}, "\u6f22", true},
        {0, U'e', U"\u0301", "e\u0301", false},
        {0, U'\t', {}, "?", true},
        {0, U'\u0085', {}, "?", false},
        {0, U'\u0301', {}, " ", false},  // a mark with nothing to sit on
        {8, U'\U0001F600', {}, "\U0001F600", false},
        {9, U'\u6f22', {}, " ", false},  // would stick out of the window
    };
    for (const auto& c : cases) {
        eraseWindow(window);
        putCharacter(window, 0, c.col, c.character, c.bold ? A_BOLD : 0, c.marks);
        const HeadlessTerminal::Cell cell = HeadlessTerminal::cellAt(window, 0, c.col);
        EXPECT_EQ(cell.text, c.shown) << c.col << " U+" << std::hex << static_cast<uint32_t>(c.character);
        EXPECT_EQ(cell.bold, c.bold) << c.col << " U+" << std::hex << static_cast<uint32_t>(c.character);
    }
    deleteWindow(window);
}

TEST(ShowMessage, ReplacesTheWholeRow) {
    HeadlessTerminal terminal(24, 80);
    WINDOW* line = makeWindow(1, 80, 22, 0);
    showMessage(line, "What are you doing, dave?");
    // The shorter message must leave nothing of the longer one behind it.
    showMessage(line, "Saved.");
    EXPECT_EQ(HeadlessTerminal::rowText(line, 0), "Saved.");
    deleteWindow(line);
}

Geometry geometryOf(WINDOW* window) {
    return {getmaxy(window), getmaxx(window), getbegy(window), getbegx(window)};
}

void expectGeometry(WINDOW* window, Geometry expected, const char* name) {
    // Stops here on null, since the calls that follow read from the window.
    ASSERT_NE(window, nullptr) << name;
    const Geometry g = geometryOf(window);
    EXPECT_EQ(g.rows, expected.rows) << name;
    EXPECT_EQ(g.cols, expected.cols) << name;
    EXPECT_EQ(g.y, expected.y) << name;
    EXPECT_EQ(g.x, expected.x) << name;
}

TEST(ScreenWindowsLayout, HeaderBodyMessageAndInputAt80x24) {
    HeadlessTerminal terminal(24, 80);
    ScreenWindows windows;
    createScreenWindows(windows);
    // Header, message and input take a row each and the body gets the rest: 24 - 3 = 21, and 10 -
    // 3 = 7 after the resize.
    expectGeometry(windows.header, {1, 80, 0, 0}, "header");
    expectGeometry(windows.body, {21, 80, 1, 0}, "body");
    expectGeometry(windows.messageLine, {1, 80, 22, 0}, "message line");
    expectGeometry(windows.inputLine, {1, 80, 23, 0}, "input line");

    // A full redraw after the terminal shrank makes a fresh set of the new size.
    resize_term(10, 40);
    createScreenWindows(windows);
    expectGeometry(windows.body, {7, 40, 1, 0}, "body after resize");
    expectGeometry(windows.inputLine, {1, 40, 9, 0}, "input after resize");

    deleteScreenWindows(windows);
    EXPECT_EQ(windows.header, nullptr);
    EXPECT_EQ(windows.body, nullptr);
    EXPECT_EQ(windows.messageLine, nullptr);
    EXPECT_EQ(windows.inputLine, nullptr);
}

TEST(ScreenWindowsLayout, TinyTerminalsLeaveTheBodyOut) {
    // With 3 rows nothing is left for the body. With 2, the three one-row windows have to share
    // rows. With 1, the message line, placed second from the bottom, would start at row -1.
    const struct {
        int rows;
        bool header, body, message, input;
    } cases[] = {
        {4, true, true, true, true},
        {3, true, false, true, true},
        {2, true, false, true, true},
        {1, true, false, false, true},
    };
    for (const auto& c : cases) {
        HeadlessTerminal terminal(c.rows, 5);
        ScreenWindows windows;
        createScreenWindows(windows);
        EXPECT_EQ(windows.header != nullptr, c.header) << c.rows << " rows";
        EXPECT_EQ(windows.body != nullptr, c.body) << c.rows << " rows";
        EXPECT_EQ(windows.messageLine != nullptr, c.message) << c.rows << " rows";
        EXPECT_EQ(windows.inputLine != nullptr, c.input) << c.rows << " rows";
        drawTitleBar(windows.header, "Title", "centre");
        deleteScreenWindows(windows);
    }
}

}  // namespace
