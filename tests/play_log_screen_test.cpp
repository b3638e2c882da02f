/*
 * Runs the program on a simulated terminal and checks, cell by cell, how the message log is drawn.
 * A test writes a one-room world built by worldWithRoom into the session's directory, loads it
 * from the menu, enters it, and then reads rows and cells back. The expected positions are worked
 * out for 80 columns and 24 rows, with the newest line on row 22 and older lines above it, so a
 * change to the hall's text or to the terminal size shifts the numbers in the tests.
 */
#include <curses.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "terminal_rig.h"

namespace {

using rig::Key;
using rig::ScreenSession;

// One lit room whose description exercises the markup: a centred title and a
// line break, colours, bold, a word wrapped at 80 columns, a UTF-8 letter and
// a colour change left open at the end, after a tab that shows as "?".
const std::string hallDescription =
    "`The Great Hall`\xAA"
    "You see a #rred#w door, a ~bblue~e patch and a *bold* word.\xAA"
    "word01 word02 word03 word04 word05 word06 word07 word08 word09 word10 word11 "
    "word12 word13 caf\xC3\xA9 #gstill green\\t";

// The name and description are spliced in unescaped, so a caller must pass text that is already
// valid inside a JSON string. That is why hallDescription spells its tab as a backslash and a "t",
// which the loader turns into the tab.
std::string worldWithRoom(const std::string& description, const std::string& name = "Hall") {
    return "{\n\"rooms\":[\n{\"uid\":0,\"names\":[\"" + name + "\"],\"description\":\"" + description +
           "\",\"hasLight\":true,\"objects\":[],\"creatures\":[],\"exits\":[],},\n],\n"
           "\"objects\":[\n],\n\"creatures\":[\n],\n\"exits\":[\n],\n\"effects\":[\n],\n"
           "\"triggers\":[\n],\n\"actions\":[\n],\n}";
}

void enterHall(ScreenSession& s) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // "load hall" reads the file.
    std::ofstream(s.dir() / "hall.json") << worldWithRoom(hallDescription);
    s.line("load hall");
    s.line("enter");
}

// The log window spans screen rows 1 to 22 on a 24-row terminal; the hall's
// description takes its bottom five.
constexpr int titleRow = 18;
// Row 19 is empty: the closing mark of the centred title already ends its line, and the line break
// after it adds a blank one.
constexpr int markupRow = 20;
// Eleven words of 6 cells and 10 spaces make 76 cells; " word12" would bring that to 83, past 80,
// so word12 starts the last row.
constexpr int firstWrappedRow = 21;
constexpr int lastRow = 22;

struct CellCase {
    int row;
    int col;
    const char* text;
    int foreground;
    int background;
    bool bold;
};

TEST(PlayLogScreen, DrawsMarkupCentredTitlesAndWrappedLinesFromTheBottom) {
    ScreenSession s(24, 80);
    enterHall(s);
    const std::string screen = s.screenDump();

    // The title is 14 cells wide, so (80 - 14) / 2 = 33 blanks stand before it.
    EXPECT_EQ(s.row(titleRow), std::string(33, ' ') + "The Great Hall") << screen;
    EXPECT_EQ(s.row(titleRow + 1), "") << screen;
    EXPECT_EQ(s.row(markupRow), "You see a red door, a blue patch and a bold word.") << screen;
    EXPECT_EQ(s.row(firstWrappedRow),
              "word01 word02 word03 word04 word05 word06 word07 word08 word09 word10 word11")
        << screen;
    EXPECT_EQ(s.row(lastRow), "word12 word13 caf\xC3\xA9 still green?") << screen;

    // The cells sit on both sides of the points where a style changes: column 12 is the last red
    // letter and column 13 must be white again. In the last row the two-byte letter at column 17
    // takes one cell, which puts the "s" of "still" at 19 and the "?" at 30.
    const std::vector<CellCase> cells = {
        {titleRow, 33, "T", COLOR_WHITE, COLOR_BLACK, false},
        {markupRow, 0, "Y", COLOR_WHITE, COLOR_BLACK, false},
        {markupRow, 10, "r", COLOR_RED, COLOR_BLACK, false},
        {markupRow, 12, "d", COLOR_RED, COLOR_BLACK, false},
        {markupRow, 13, " ", COLOR_WHITE, COLOR_BLACK, false},
        {markupRow, 22, "b", COLOR_WHITE, COLOR_BLUE, false},
        {markupRow, 26, " ", COLOR_WHITE, COLOR_BLACK, false},
        {markupRow, 39, "b", COLOR_WHITE, COLOR_BLACK, true},
        {markupRow, 42, "d", COLOR_WHITE, COLOR_BLACK, true},
        {markupRow, 43, " ", COLOR_WHITE, COLOR_BLACK, false},
        {lastRow, 17, "\xC3\xA9", COLOR_WHITE, COLOR_BLACK, false},
        {lastRow, 19, "s", COLOR_GREEN, COLOR_BLACK, false},
        {lastRow, 30, "?", COLOR_GREEN, COLOR_BLACK, false},
    };
    for (const CellCase& c : cells) {
        const rig::Cell cell = s.cell(c.row, c.col);
        const std::string where = std::to_string(c.row) + "," + std::to_string(c.col);
        EXPECT_EQ(cell.text, c.text) << where;
        EXPECT_EQ(cell.foreground, c.foreground) << where;
        EXPECT_EQ(cell.background, c.background) << where;
        EXPECT_EQ(cell.bold, c.bold) << where;
    }

    // The description ended inside a colour change: the echo is white again.
    s.line("xyzzy");
    // The echo and the reply push the log up by two rows, so the description's last line now
    // stands on row 20.
    EXPECT_EQ(s.row(lastRow - 1), ">xyzzy") << s.screenDump();
    EXPECT_EQ(s.row(lastRow), "I don't understand...") << s.screenDump();
    EXPECT_EQ(s.cell(lastRow - 1, 1).foreground, COLOR_WHITE);
    EXPECT_EQ(s.row(lastRow - 2), "word12 word13 caf\xC3\xA9 still green?");
}

TEST(PlayLogScreen, WideCharactersTakeTwoCellsInTheLogAndTheHeader) {
    const std::string kanji = "\u6f22", ji = "\u5b57", smile = "\U0001F600", accent = "e\u0301";
    // A first line with wide and combining characters, then 39 wide
    // characters (78 cells) and a space, after which a word of 4 cells no
    // longer fits.
    std::string description = kanji + ji + " wide " + smile + " and " + accent + " done\xAA";
    for (int i = 0; i < 39; ++i) description += kanji;
    description += " " + ji + ji;
    ScreenSession s(24, 80);
    std::ofstream(s.dir() / "wide.json") << worldWithRoom(description, kanji + ji + "\u306e\u9593");
    s.line("load wide");
    s.line("enter");

    // The room's name is 8 cells wide: centred at column 36.
    EXPECT_EQ(s.cell(0, 36).text, kanji);
    EXPECT_EQ(s.cell(0, 37).text, "");
    EXPECT_EQ(s.cell(0, 42).text, "\u9593");
    EXPECT_EQ(s.cell(0, 70).text, "0");

    // A wide character fills two cells and the second reads as empty text, while a combining
    // accent shares the cell of its letter, so the space after it is at column 18. On row 21 the
    // last of the 39 wide characters starts at column 2 * 38 = 76.
    const struct {
        int row, col;
        std::string text;
    } cells[] = {
        {20, 0, kanji},  {20, 1, ""},     {20, 2, ji},    {20, 4, " "},     {20, 5, "w"},
        {20, 10, smile}, {20, 11, ""},    {20, 13, "a"},  {20, 17, accent}, {20, 18, " "},
        {20, 22, "e"},   {21, 76, kanji}, {21, 78, " "},  {21, 79, " "},    {22, 0, ji},
        {22, 2, ji},
    };
    for (const auto& c : cells)
        EXPECT_EQ(s.cell(c.row, c.col).text, c.text) << c.row << "," << c.col << "\n" << s.screenDump();
}

TEST(PlayLogScreen, TypedLinesAreEchoedAsTypedWithoutMarkup) {
    ScreenSession s(24, 80);
    enterHall(s);
    s.line("look *loud* #rred ~b `mid` **");
    // The command prints the hall's five rows again on 18 to 22, which leaves its echo on row 17.
    const int echoRow = lastRow - 5;
    EXPECT_EQ(s.row(echoRow), ">look *loud* #rred ~b `mid` **") << s.screenDump();
    // The prompt sign and the 29 typed characters fill columns 0 to 29, so the loop covers the
    // whole echo.
    for (int c = 0; c < 30; ++c) {
        const rig::Cell cell = s.cell(echoRow, c);
        EXPECT_FALSE(cell.bold) << c;
        EXPECT_EQ(cell.foreground, COLOR_WHITE) << c;
        EXPECT_EQ(cell.background, COLOR_BLACK) << c;
    }
}

TEST(PlayLogScreen, SendingALineScrollsBackToTheNewestMessage) {
    ScreenSession s(24, 80);
    enterHall(s);
    // Two presses hide the two newest lines, so the checks below fail if sending a line keeps the
    // old scroll position.
    s.press(Key::PageUp);
    s.press(Key::PageUp);
    s.line("xyzzy");
    EXPECT_EQ(s.row(lastRow), "I don't understand...") << s.screenDump();
    EXPECT_EQ(s.row(lastRow - 1), ">xyzzy") << s.screenDump();
}

TEST(PlayLogScreen, PageKeysScrollTheLogByScreenLines) {
    ScreenSession s(24, 80);
    enterHall(s);
    const std::string newest = s.row(lastRow);
    const std::string before = s.row(firstWrappedRow);

    s.press(Key::PageUp);
    // One press moves the log by a single screen line, not by a page: what stood on row 21 is now
    // on row 22, and the title has gone from 18 to 19.
    EXPECT_EQ(s.row(lastRow), before) << s.screenDump();
    EXPECT_EQ(s.row(titleRow + 1), std::string(33, ' ') + "The Great Hall") << s.screenDump();

    s.press(Key::PageDown);
    EXPECT_EQ(s.row(lastRow), newest) << s.screenDump();

    // Scrolled back past every line, the log window is empty.
    for (int i = 0; i < 5; ++i) s.press(Key::PageUp);
    for (int row = 1; row <= lastRow; ++row) EXPECT_EQ(s.row(row), "") << s.screenDump();
    s.press(Key::PageDown);
    // Five presses hid all five lines, so one step back brings in the oldest of them, the title.
    EXPECT_EQ(s.row(lastRow), std::string(33, ' ') + "The Great Hall") << s.screenDump();
}

}  // namespace
