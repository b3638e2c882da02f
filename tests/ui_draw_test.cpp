/*
 * Draws into a three-row, 80-column window on a headless terminal and reads the cells back as
 * text, bold and colours. Each fixture test gets its own terminal and window, so nothing drawn by
 * one test reaches the next. Expected rows carry no trailing blanks, while colours and bold are
 * checked cell by cell. Columns count terminal cells and not bytes, which matters for the
 * non-ASCII texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "rig/headless_terminal.h"
#include "ui/draw.h"
#include "ui/window.h"

namespace {

using rig::HeadlessTerminal;

class DrawTest : public ::testing::Test {
protected:
    // Members are initialised in this order, so the terminal exists before makeWindow runs;
    // TearDown deletes the window before the terminal is destroyed.
    HeadlessTerminal terminal{24, 80};
    WINDOW* window = makeWindow(3, 80, 0, 0);
    void TearDown() override { deleteWindow(window); }

    std::string row(int r) const { return HeadlessTerminal::rowText(window, r); }
    HeadlessTerminal::Cell cell(int r, int c) const { return HeadlessTerminal::cellAt(window, r, c); }
    // Which columns of the row are bold, as a string of 'B' and '.'.
    std::string boldMap(int r, int from, int to) const {
        // `to` is exclusive: boldMap(0, 34, 46) covers columns 34 to 45.
        std::string map;
        for (int c = from; c < to; ++c) map += cell(r, c).bold ? 'B' : '.';
        return map;
    }
};

TEST_F(DrawTest, CentredBoldUsesTerminalWidthAndSkipsTooWideText) {
    // Ten cells start at (80 - 10) / 2 = 35, 80 cells just fit from column 0, and 81 draw nothing.
    // The last text is 5 bytes but 3 cells wide, so it starts at 38.
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"0123456789", std::string(35, ' ') + "0123456789"},
        {std::string(80, 'w'), std::string(80, 'w')},
        {std::string(81, 'w'), ""},
        {"\u00bbx\u00bb", std::string(38, ' ') + "\u00bbx\u00bb"},
    };
    for (const auto& c : cases) {
        // Without this the row of 80 letters would still stand when the 81-cell case expects an
        // empty one.
        eraseWindow(window);
        drawCentredBold(window, 1, c.text);
        EXPECT_EQ(row(1), c.shown) << c.text;
    }
    drawCentredBold(window, 0, "0123456789");
    // The text covers columns 35 to 44; the range takes one more on each side to show that the
    // bold stops there.
    EXPECT_EQ(boldMap(0, 34, 46), ".BBBBBBBBBB.");
}

TEST_F(DrawTest, TextIsWrittenLiterally) {
    // Used as a printf format, these texts would lose or change their percent signs.
    drawBold(window, 0, 2, "100%s %d%%");
    EXPECT_EQ(row(0), "  100%s %d%%");
    writeAt(window, 1, 0, "%n%n%n");
    EXPECT_EQ(row(1), "%n%n%n");
}

TEST_F(DrawTest, LongTextWrapsOntoTheNextRow) {
    writeAt(window, 0, 75, "abcdefgh");
    EXPECT_EQ(row(0), std::string(75, ' ') + "abcde");
    EXPECT_EQ(row(1), "fgh");
}

TEST_F(DrawTest, TitleBarFillsTheRowWhiteOnRedWithBoldTexts) {
    drawTitleBar(window, "Pick", "Rooms");
    // "Rooms" starts at column (80 - 5) / 2 = 37, which is 4 letters and 33 blanks from the left.
    EXPECT_EQ(row(0), "Pick" + std::string(33, ' ') + "Rooms");
    EXPECT_EQ(boldMap(0, 0, 5), "BBBB.");
    EXPECT_EQ(boldMap(0, 36, 43), ".BBBBB.");
    // Columns 10 and 79 hold no text, so they show that the colours fill the row.
    for (int c : {0, 10, 37, 79}) {
        EXPECT_EQ(cell(0, c).foreground, COLOR_WHITE) << c;
        EXPECT_EQ(cell(0, c).background, COLOR_RED) << c;
    }
}

TEST_F(DrawTest, HeaderDrawnAgainLeavesNothingOfTheOldOne) {
    // The longer header goes first, so anything not cleared would show beside the shorter one.
    drawTitleBar(window, "Room Editor", "A very long room name");
    drawTitleBar(window, "Pick", "Hall");
    EXPECT_EQ(row(0), "Pick" + std::string(34, ' ') + "Hall");
    drawBreadcrumbHeader(window, 1, "Object", "Cellar", "Oak Chest", "open");
    drawTitleBar(window, "Pick", "");
    EXPECT_EQ(row(0), "Pick");
}

TEST_F(DrawTest, BreadcrumbCentresThePathAndBoldsTheSelectedCrumb) {
    // "Cellar » Oak Chest » open" is 25 cells: column (80 - 25) / 2 = 27.
    const std::string path = "Cellar \u00bb Oak Chest \u00bb open";
    // The middle crumb takes both separators into its bold, 3 + 9 + 3 = 15 cells; the first and
    // last are bold alone, and 0 selects none.
    const struct {
        int selected;
        std::string bold;
    } cases[] = {
        {1, "BBBBBB..................."},
        {2, "......BBBBBBBBBBBBBBB...."},
        {3, ".....................BBBB"},
        {0, "........................."},
    };
    for (const auto& c : cases) {
        drawBreadcrumbHeader(window, c.selected, "Action", "Cellar", "Oak Chest", "open");
        EXPECT_EQ(row(0), "Action" + std::string(21, ' ') + path);
        EXPECT_EQ(boldMap(0, 27, 52), c.bold) << "selected " << c.selected;
        EXPECT_EQ(boldMap(0, 0, 7), "BBBBBB.");
        EXPECT_EQ(cell(0, 40).foreground, COLOR_WHITE);
        EXPECT_EQ(cell(0, 40).background, COLOR_RED);
    }
}

TEST_F(DrawTest, BreadcrumbKeepsSeparatorsOfEmptyCrumbsAndDropsTooWidePaths) {
    drawBreadcrumbHeader(window, 1, "T", "", "b", "c");
    // " » b » c" is 8 cells wide: column 36.
    EXPECT_EQ(row(0), "T" + std::string(35, ' ') + " \u00bb b \u00bb c");

    // The path needs 40 + 3 + 1 + 3 + 35 = 82 cells, two too many, so only the title remains.
    drawBreadcrumbHeader(window, 2, "Title", std::string(40, 'a'), "b", std::string(35, 'c'));
    EXPECT_EQ(row(0), "Title");
}

TEST_F(DrawTest, WideCharactersTakeTwoCellsInHeaders) {
    struct Expected {
        int col;
        const char* text;
        bool bold;
    };
    drawTitleBar(window, "\u9078\u3076", "\u90e8\u5c4b");
    // The centre text is 4 cells wide: column (80 - 4) / 2 = 38.
    for (const Expected& e : {Expected{0, "\u9078", true}, {2, "\u3076", true}, {4, " ", false},
                              {38, "\u90e8", true}, {40, "\u5c4b", true}, {42, " ", false}}) {
        EXPECT_EQ(cell(0, e.col).text, e.text) << e.col;
        EXPECT_EQ(cell(0, e.col).bold, e.bold) << e.col;
    }
    // "漢字 » 部屋 » 扉" is 16 cells wide: column 32; the middle crumb in bold.
    drawBreadcrumbHeader(window, 2, "T", "\u6f22\u5b57", "\u90e8\u5c4b", "\u6249");
    // The path's cells are 4 + 3 + 4 + 3 + 2: the bold part runs from the blank at 36 through the
    // second separator, and the last crumb starts at 46.
    for (const Expected& e : {Expected{32, "\u6f22", false}, {34, "\u5b57", false}, {36, " ", true},
                              {37, "\u00bb", true}, {39, "\u90e8", true}, {41, "\u5c4b", true},
                              {44, "\u00bb", true}, {46, "\u6249", false}, {48, " ", false}}) {
        EXPECT_EQ(cell(0, e.col).text, e.text) << e.col;
        EXPECT_EQ(cell(0, e.col).bold, e.bold) << e.col;
    }
}

TEST(CentredColumn, WrapsAroundForTooWideText) {
    EXPECT_EQ(centredColumn(80, 10), 35u);
    EXPECT_EQ(centredColumn(80, 79), 0u);
    // The subtraction is unsigned, so a text wider than the terminal gives a huge column; a result
    // beyond the width is the sign that it does not fit.
    EXPECT_GT(centredColumn(80, 81), 80u);
    EXPECT_GT(centredColumn(5, 200), 5u);
}

}  // namespace
