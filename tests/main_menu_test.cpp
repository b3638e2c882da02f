#include <curses.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "screen_expect.h"
#include "terminal_rig.h"

namespace {

using rig::Key;
using rig::ScreenSession;

// The title is 22 characters long, and the tests rest on that: on 80 columns it starts at (80 -
// 22) / 2 = 29 and ends before column 51. A new title means new columns below.
const std::string title = "Vorlenth <-> Pre Alpha";
const std::string dave = "What are you doing, dave?";

std::string spaces(int n) { return std::string(static_cast<size_t>(n), ' '); }

// Every cell of the text at (row, col) has these colours and is bold.
void expectStyledText(const ScreenSession& s, int row, int col, const std::string& text,
                      int foreground, int background) {
    // The comparison runs from col to the end of the row, so stray text after the expected words
    // fails too. What stands before col is not looked at, and a row shorter than col makes substr
    // throw.
    EXPECT_EQ(s.row(row).substr(static_cast<size_t>(col)), text) << "row " << row;
    for (int c = col; c < col + static_cast<int>(text.size()); ++c) {
        const rig::Cell cell = s.cell(row, c);
        EXPECT_EQ(cell.foreground, foreground) << "row " << row << " col " << c;
        EXPECT_EQ(cell.background, background) << "row " << row << " col " << c;
        EXPECT_TRUE(cell.bold) << "row " << row << " col " << c;
    }
}

TEST(MainMenuScreen, LayoutColoursAndBoldAt80x24) {
    ScreenSession s(24, 80);
    EXPECT_EQ(s.row(3), spaces(29) + title);
    expectStyledText(s, 3, 29, title, COLOR_RED, COLOR_BLACK);
    const char* lines[] = {"[Create] a Dungeon", "[Enter] Dungeon", "[Save] this map",
                           "[Load] a map", "[Exit] this world"};
    for (int i = 0; i < 5; ++i) expectStyledText(s, 5 + i, 0, lines[i], COLOR_CYAN, COLOR_BLACK);
    for (int r : {0, 1, 2, 4, 10, 21, 22}) EXPECT_EQ(s.row(r), "") << "row " << r;
    // Everything else is in the terminal's own colours, not bold.
    for (rig::Position p : {rig::Position{3, 28}, {3, 51}, {5, 18}, {23, 0}, {23, 1}}) {
        EXPECT_FALSE(s.cell(p.row, p.col).bold) << p.row << "," << p.col;
        EXPECT_EQ(s.cell(p.row, p.col).foreground, rig::defaultColour) << p.row << "," << p.col;
        EXPECT_EQ(s.cell(p.row, p.col).background, rig::defaultColour) << p.row << "," << p.col;
    }
    EXPECT_EQ(s.row(23), ">");
    EXPECT_EQ(s.cursor(), (rig::Position{23, 1}));
}

TEST(MainMenuScreen, ResizeRedrawsWithTheTitleCentredOnTheNewWidth) {
    ScreenSession s(24, 80);
    const struct {
        int rows, cols, titleColumn;
    } sizes[] = {{30, 100, 39}, {12, 41, 9}, {24, 80, 29}};
    for (const auto& size : sizes) {
        // The same session grows, shrinks and returns to its first size. The title column is the
        // spare width halved and rounded down: on 41 columns (41 - 22) / 2 gives 9.
        s.resize(size.rows, size.cols);
        expectStyledText(s, 3, size.titleColumn, title, COLOR_RED, COLOR_BLACK);
        EXPECT_EQ(s.row(9), "[Exit] this world");
        EXPECT_EQ(s.row(size.rows - 1), ">") << size.cols;
        EXPECT_EQ(s.cursor(), (rig::Position{size.rows - 1, 1})) << size.cols;
    }
}

// A terminal too short for the usual layout moves the menu up, then drops
// the blank row and the title, so that as many lines show as fit; the reply
// outlasts the resize and the prompt keeps the last row.
TEST(MainMenuScreen, ASmallTerminalKeepsThePromptTheReplyAndWhatFitsOfTheMenu) {
    const std::vector<std::string> lines = {"[Create] a Dungeon", "[Enter] Dungeon", "[Save] this map",
                                            "[Load] a map", "[Exit] this world"};
    const struct {
        int rows;
        int titleRow;  // -1: no title
        int firstLine;
    } sizes[] = {{11, 2, 4}, {10, 1, 3}, {9, 0, 2}, {8, 0, 1}, {7, -1, 0}, {4, -1, 0}};
    ScreenSession s(24, 40);
    s.line("dance");
    for (const auto& size : sizes) {
        s.resize(size.rows, 40);
        const int bodyRows = size.rows - 2;
        for (int r = 0; r < bodyRows; ++r) {
            std::string expected;
            if (r == size.titleRow) expected = spaces(9) + title;
            const int line = r - size.firstLine;
            if (line >= 0 && line < 5) expected = lines[static_cast<size_t>(line)];
            EXPECT_EQ(s.row(r), expected) << size.rows << " rows, row " << r;
        }
        EXPECT_EQ(s.row(size.rows - 2), dave) << size.rows;
        EXPECT_EQ(s.row(size.rows - 1), ">") << size.rows;
    }
}

TEST(MainMenuScreen, TitleWiderThanTheTerminalIsLeftOut) {
    // One column less than the title's 22 characters. The title goes as a whole rather than being
    // cut, while the menu lines still appear.
    ScreenSession s(24, 21);
    EXPECT_EQ(s.row(3), "");
    EXPECT_EQ(s.row(5), "[Create] a Dungeon");
}

TEST(MainMenuScreen, EscapeEndsTheProgramWithStatusZero) {
    ScreenSession s(24, 80);
    s.type("half a line");
    s.press(Key::Escape);
    EXPECT_EQ(s.waitExit(), 0);
}

TEST(MainMenuScreen, ExitWordEndsTheProgramInAnyLetterCase) {
    for (const char* line : {"exit", "EXIT", "Exit this world now"}) {
        ScreenSession s(24, 80);
        s.line(line);
        EXPECT_EQ(s.waitExit(), 0) << line;
    }
}

TEST(MainMenuScreen, KeyboardAtEndOfFileEndsTheProgramInsteadOfSpinning) {
    EXPECT_EQ(rig::runWithoutKeyboard(std::chrono::seconds(10)), 0);
}

TEST(MainMenuScreen, SpacesAroundACommandMakeNoWord) {
    ScreenSession s(24, 80);
    s.line("  exit  ");
    EXPECT_EQ(s.waitExit(), 0);
}

// With unsaved work the menu says so once; the very next exit leaves.
TEST(MainMenuScreen, ExitWithUnsavedWorkAsksOnce) {
    const std::string warning = "Unsaved changes: save them, or exit again to leave without saving.";
    const struct {
        std::vector<std::string> before;
        std::vector<std::string> exits;
        std::vector<std::string> replies;
    } cases[] = {
        {{}, {"exit"}, {}},
        {{"create", "exit"}, {"exit", "exit"}, {warning}},
        // Escape never confirms: only a typed exit right after the warning leaves.
        {{"create", "exit"}, {"<Esc>", "<Esc>", "exit"}, {warning, warning}},
        {{"create", "exit"}, {"exit", "dance", "exit", "EXIT now"}, {warning, dave, warning}},
        {{"create", "exit", "save w"}, {"exit"}, {}},
        {{"create", "exit", "save w", "create", "set name Hall", "exit"}, {"exit", "<Esc>", "exit"}, {warning, warning}},
    };
    for (const auto& c : cases) {
        ScreenSession s(24, 80);
        for (const std::string& line : c.before) s.line(line);
        for (size_t i = 0; i < c.exits.size(); ++i) {
            if (c.exits[i] == "<Esc>")
                s.press(Key::Escape);
            else
                s.line(c.exits[i]);
            if (i < c.replies.size()) {
                ASSERT_TRUE(s.running()) << c.exits[i];
                EXPECT_EQ(s.row(22), c.replies[i]) << c.exits[i];
            }
        }
        EXPECT_EQ(s.waitExit(), 0);
    }
}

// "new" empties the world; with unsaved work it asks first, as exit does,
// and "exit" and "new" each need their own second word.
TEST(MainMenuScreen, NewEmptiesTheWorldAskingFirstWhenWorkIsUnsaved) {
    const std::string warning = "Unsaved changes: save them, or type new again to empty the world without saving.";
    const std::string emptied = "The world is empty; create starts a new dungeon.";
    const std::string exitWarning = "Unsaved changes: save them, or exit again to leave without saving.";
    // Here each line has its reply, so lines and replies must be equally long: the loop indexes
    // both with i. The last two cases show that the two questions are separate: after new was
    // warned about, exit gets its own warning instead of leaving, and the world is kept.
    const struct {
        std::vector<std::string> before;
        std::vector<std::string> lines;
        std::vector<std::string> replies;
        bool emptied;
    } cases[] = {
        {{}, {"new"}, {emptied}, true},
        {{"create", "exit", "save w"}, {"NEW"}, {emptied}, true},
        {{"create", "exit"}, {"new", "new"}, {warning, emptied}, true},
        {{"create", "exit"}, {"new", "dance", "new"}, {warning, dave, warning}, false},
        {{"create", "exit"}, {"new", "exit"}, {warning, exitWarning}, false},
        {{"create", "exit"}, {"exit", "new"}, {exitWarning, warning}, false},
    };
    for (const auto& c : cases) {
        ScreenSession s(24, 80);
        for (const std::string& line : c.before) s.line(line);
        for (size_t i = 0; i < c.lines.size(); ++i) {
            s.line(c.lines[i]);
            EXPECT_EQ(s.row(22), c.replies[i]) << c.lines[i];
        }
        // An emptied world has no start room; a kept one still has its own.
        s.line("enter");
        // Row 0 is blank on the menu, so the heading there shows that enter went into a room of
        // the kept world.
        if (c.emptied)
            EXPECT_EQ(s.row(22), "Must make a room first") << c.lines.back();
        else
            EXPECT_EQ(s.row(0).substr(0, 8), "Vorlenth") << c.lines.back();
    }
}

// The file the old world came from holds no part of the new one: a save over
// it asks first.
TEST(MainMenuScreen, AfterNewASaveOverTheOldFileAsks) {
    ScreenSession s(24, 80);
    s.line("create");
    s.line("exit");
    s.line("save castle");
    s.line("new");
    s.line("create");
    s.line("exit");
    s.line("save castle");
    EXPECT_EQ(s.row(22), "castle.json already exists: save again to replace it.");
}

// After "new" the next create starts afresh.
TEST(MainMenuScreen, NewStartsAnotherDungeonFromUidZero) {
    ScreenSession s(24, 80);
    s.line("create");
    s.line("set name Old Hall");
    s.line("add object lamp");
    s.line("exit");
    s.line("exit");
    s.line("new");
    s.line("new");
    s.line("create");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "Start Room"));
    s.line("exit");
    s.line("save fresh");
    std::ifstream file(s.dir() / "fresh.json");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Searching backwards from position 0 can match only at the start, so 0 means the file begins
    // with this text. A file that could not be opened gives an empty string and fails here, though
    // it would pass the lamp check.
    EXPECT_EQ(text.rfind("{\n\"rooms\":[\n{\"uid\":0,\"names\":[\"Start Room\"]", 0), 0u) << text;
    EXPECT_EQ(text.find("lamp"), std::string::npos);
}

TEST(MainMenuScreen, UnknownFirstWordsGetTheDaveReply) {
    // The whole first word has to match, so exits is not exit. The page_up and page_down entries
    // are typed as letters, unlike the keys in the next test, and %s%n must count as plain text,
    // not as a format.
    const char* lines[] = {"dance", "exits", " ", "page_up", "page_down", "%s%n"};
    for (const char* line : lines) {
        ScreenSession s(24, 80);
        s.line(line);
        EXPECT_EQ(s.row(22), dave) << '"' << line << '"';
        EXPECT_EQ(s.row(23), ">") << '"' << line << '"';
        EXPECT_TRUE(s.running());
    }
}

TEST(MainMenuScreen, PageKeysGetTheDaveReply) {
    for (Key key : {Key::PageUp, Key::PageDown}) {
        ScreenSession s(24, 80);
        s.press(key);
        EXPECT_EQ(s.row(22), dave);
    }
}

TEST(MainMenuScreen, EmptyLineIsAnsweredOnlyWhileNoCommandWasRecognised) {
    ScreenSession s(24, 80);
    s.press(Key::Enter);
    EXPECT_EQ(s.row(22), dave) << "before any command";

    s.line("curses_resize");  // the resize key: the menu is drawn again, and the reply outlasts it
    EXPECT_EQ(s.row(22), dave);
    s.line("create");  // recognised: the menu is drawn again on return, its message line empty
    s.line("exit");
    EXPECT_EQ(s.row(22), "");
    s.press(Key::Enter);
    EXPECT_EQ(s.row(22), "") << "after a recognised command";

    s.line("dance");
    s.line("CREATE");
    s.line("exit");
    s.press(Key::Enter);
    EXPECT_EQ(s.row(22), "") << "the last non-empty line decides";

    s.line("dance");
    s.resize(25, 80);
    s.press(Key::Enter);
    EXPECT_EQ(s.row(22), "") << "the resize key counts as a recognised command";
}

TEST(MainMenuScreen, CtrlCAndCtrlBackslashDoNotEndTheProgram) {
    ScreenSession s(24, 80);
    s.line("create");
    s.line("set name Kept");
    // The terminal turns them into signals, so the program reads nothing of
    // them; the letter after each shows it is still there to read.
    s.type("\x03" "a");
    // The literal is split because b is a hexadecimal digit and would otherwise become part of the
    // escape.
    s.type("\x1c" "b");
    EXPECT_TRUE(s.running());
    EXPECT_EQ(s.row(23), ">ab");
    // Both letters are still on the prompt; left there, the next line would be read as abexit.
    s.press(Key::Backspace);
    s.press(Key::Backspace);
    s.line("exit");
    s.line("save kept");
    EXPECT_EQ(s.row(22), "File written");
}

}  // namespace
