#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal_rig.h"

namespace {

using rig::Key;
using rig::Position;
using rig::ScreenSession;

constexpr int inputRow = 23;

struct Step {
    std::string typed;  // typed first, if any
    std::vector<Key> keys;  // then pressed
    std::string shown;  // the input row afterwards
    int cursorCol;
};

// The steps run one after another in one session on the menu's input line.
void runSteps(ScreenSession& s, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        s.type(step.typed);
        for (Key key : step.keys) s.press(key);
        EXPECT_EQ(s.row(inputRow), step.shown) << "after typing \"" << step.typed << '"';
        EXPECT_EQ(s.cursor(), (Position{inputRow, step.cursorCol})) << step.shown;
    }
}

TEST(LineReaderScreen, CursorKeysEditInsideTheLine) {
    ScreenSession s(24, 80);
    runSteps(s, {
                    {"ab", {Key::Left}, ">ab", 2},
                    {"x", {}, ">axb", 3},
                    {"", {Key::Home}, ">axb", 1},
                    {"", {Key::Delete}, ">xb", 1},
                    {"", {Key::Backspace}, ">xb", 1},
                    {"", {Key::End}, ">xb", 3},
                    {"", {Key::Right}, ">xb", 3},
                    {"", {Key::Left, Key::Backspace}, ">b", 1},
                    {"", {Key::Delete, Key::Delete}, ">", 1},
                    {"100%s %n", {}, ">100%s %n", 9},
                });
}

TEST(LineReaderScreen, NonAsciiCharactersEditAsWholeCharacters) {
    ScreenSession s(24, 80);
    runSteps(s, {
                    {"caf\u00e9", {}, ">caf\u00e9", 5},
                    {"", {Key::Backspace}, ">caf", 4},
                    {"\u00e9 \u00bb", {Key::Left, Key::Left}, ">caf\u00e9 \u00bb", 5},
                    {"", {Key::Left, Key::Delete}, ">caf \u00bb", 4},
                    {"\u6f22", {}, ">caf\u6f22 \u00bb", 6},
                    {"", {Key::End}, ">caf\u6f22 \u00bb", 8},
                });
    EXPECT_EQ(s.cell(inputRow, 4).text, "\u6f22");
    EXPECT_EQ(s.cell(inputRow, 5).text, "");
    EXPECT_EQ(s.cell(inputRow, 7).text, "\u00bb");
}

TEST(LineReaderScreen, ShellEditingKeysAndNoRawControlCharacters) {
    ScreenSession s(24, 80);
    runSteps(s, {
                    {"take red lamp", {}, ">take red lamp", 14},
                    {"\x01", {}, ">take red lamp", 1},         // Ctrl-A
                    {"\x05", {}, ">take red lamp", 14},        // Ctrl-E
                    {"\x17", {}, ">take red", 10},             // Ctrl-W
                    {"\x02\x07\x1f", {}, ">take red", 10},    // not inserted
                    {"\x01\x06", {Key::Right}, ">take red", 2},
                    {"\x0b", {}, ">t", 2},                     // Ctrl-K
                    {"ook", {Key::Home, Key::Right}, ">took", 2},
                    {"\x15", {}, ">ook", 1},                   // Ctrl-U
                });
}

TEST(LineReaderScreen, OnlyEscapeOnItsOwnIsExit) {
    ScreenSession s(24, 80);
    runSteps(s, {
                    {"ab", {}, ">ab", 3},
                    {"\x1bx", {}, ">ab", 3},      // Alt+x
                    {"\x1b[99~", {}, ">ab", 3},   // a sequence the terminal library does not know
                    {"\x1b[1;9Q", {}, ">ab", 3},
                    {"\x1bOz", {}, ">ab", 3},
                    {"c", {}, ">abc", 4},
                });
    EXPECT_TRUE(s.running());
    s.press(Key::Escape);
    EXPECT_EQ(s.waitExit(), 0);
}

TEST(LineReaderScreen, FinishedLineLeavesAnEmptyPrompt) {
    ScreenSession s(24, 80);
    s.line("dance about");
    EXPECT_EQ(s.row(inputRow), ">");
    EXPECT_EQ(s.cursor(), (Position{inputRow, 1}));
}

TEST(LineReaderScreen, HistoryRecallsEarlierLines) {
    ScreenSession s(24, 80);
    s.line("look");
    s.line("take lamp");
    runSteps(s, {
                    {"half", {Key::Up}, ">take lamp", 10},
                    {"", {Key::Up}, ">look", 5},
                    {"", {Key::Up}, ">look", 5},
                    {"", {Key::Down}, ">take lamp", 10},
                    {"", {Key::Down}, ">take lamp", 10},
                });
    // The recalled line can be edited and entered like a typed one.
    s.press(Key::Backspace);
    s.press(Key::Enter);
    runSteps(s, {{"", {Key::Up}, ">take lam", 9}});
}

TEST(LineReaderScreen, PageKeysDoNotEnterHistory) {
    ScreenSession s(24, 80);
    s.line("look");
    s.press(Key::PageUp);
    s.press(Key::PageDown);
    runSteps(s, {{"", {Key::Up}, ">look", 5}, {"", {Key::Up}, ">look", 5}});
}

TEST(LineReaderScreen, LineStopsAt78CharactersOn80Columns) {
    ScreenSession s(24, 80);
    const std::string full(78, 'q');
    s.type(full + "zz");
    EXPECT_EQ(s.row(inputRow), ">" + full);
    EXPECT_EQ(s.cursor(), (Position{inputRow, 79}));
    // Room again after deleting one.
    s.press(Key::Backspace);
    s.type("zz");
    EXPECT_EQ(s.row(inputRow), ">" + std::string(77, 'q') + "z");
}

TEST(TinyTerminal, DrawsTypesResizesAndStillLeavesOnEscape) {
    const struct {
        int rows, cols;
    } sizes[] = {{1, 1}, {1, 5}, {2, 10}, {3, 4}, {4, 30}, {6, 3}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.rows) + "x" + std::to_string(size.cols));
        ScreenSession s(size.rows, size.cols);
        EXPECT_EQ(s.row(size.rows - 1), ">");
        s.line("hello there");
        s.press(Key::Enter);
        s.type("abcdefgh");
        s.press(Key::Left);
        s.press(Key::Home);
        s.press(Key::PageUp);
        s.resize(size.rows + 1, size.cols + 2);
        s.resize(size.rows, size.cols);
        s.line("curses_resize");
        EXPECT_TRUE(s.running());
        s.press(Key::Escape);
        EXPECT_EQ(s.waitExit(), 0);
    }
}

TEST(TinyTerminal, ShrinkingFromFullSizeAndBackRedrawsTheMenu) {
    ScreenSession s(24, 80);
    s.type("some text");
    s.resize(2, 10);
    EXPECT_EQ(s.row(1), ">");
    s.resize(1, 1);
    s.resize(24, 80);
    EXPECT_EQ(s.row(3), std::string(29, ' ') + "Vorlenth <-> Pre Alpha");
    EXPECT_EQ(s.row(23), ">");
    s.press(Key::Escape);
    EXPECT_EQ(s.waitExit(), 0);
}

}  // namespace
