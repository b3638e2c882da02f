#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_expect.h"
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

// A text of `count` different-looking characters: the digits 0 to 9 over
// and over, each run of ten after a letter, so that any cut of it shows where
// it comes from.
std::string longText(size_t count) {
    std::string text;
    for (size_t i = 0; text.size() < count; ++i) text += (i % 11 == 0) ? static_cast<char>('a' + (i / 11) % 26) : static_cast<char>('0' + i % 11 - 1);
    return text;
}

void expectMark(const ScreenSession& s, int col, const char* mark) {
    const rig::Cell cell = s.cell(inputRow, col);
    EXPECT_EQ(cell.text, mark) << "column " << col << "\n" << s.screenDump();
    EXPECT_TRUE(cell.reverse) << "column " << col;
}

TEST(LineReaderScreen, ALongLineScrollsSidewaysWithMarksWhereTextIsHidden) {
    ScreenSession s(24, 80);
    const std::string text = longText(200);
    // Up to 78 characters the line shows as typed.
    s.type(text.substr(0, 78));
    EXPECT_EQ(s.row(inputRow), ">" + text.substr(0, 78));
    EXPECT_EQ(s.cursor(), (Position{inputRow, 79}));
    // Beyond, the view follows the cursor: the last 77 characters show after
    // the mark of hidden text on the left.
    s.type(text.substr(78));
    EXPECT_EQ(s.row(inputRow), "><" + text.substr(123));
    expectMark(s, 1, "<");
    EXPECT_EQ(s.cursor(), (Position{inputRow, 79}));
    // Home shows the start, with the mark of hidden text on the right.
    s.press(Key::Home);
    EXPECT_EQ(s.row(inputRow), ">" + text.substr(0, 78) + ">");
    expectMark(s, 79, ">");
    EXPECT_FALSE(s.cell(inputRow, 0).reverse);
    EXPECT_EQ(s.cursor(), (Position{inputRow, 1}));
    // Right along the line: the view moves once the cursor reaches the mark.
    for (int i = 0; i < 78; ++i) s.press(Key::Right);
    EXPECT_EQ(s.row(inputRow), "><" + text.substr(2, 77) + ">");
    EXPECT_EQ(s.cursor(), (Position{inputRow, 78}));
    // End, then Left back past the first character shown.
    s.press(Key::End);
    for (int i = 0; i < 78; ++i) s.press(Key::Left);
    EXPECT_EQ(s.row(inputRow), "><" + text.substr(122, 77) + ">");
    EXPECT_EQ(s.cursor(), (Position{inputRow, 2}));
}

TEST(LineReaderScreen, DeletingAcrossTheScrollBringsHiddenTextBack) {
    ScreenSession s(24, 80);
    const std::string text = longText(120);
    s.type(text);
    // Backspace from the end: the hidden start comes back into view.
    for (int i = 0; i < 30; ++i) s.press(Key::Backspace);
    EXPECT_EQ(s.row(inputRow), "><" + text.substr(13, 77));
    for (int i = 0; i < 13; ++i) s.press(Key::Backspace);
    EXPECT_EQ(s.row(inputRow), ">" + text.substr(0, 77));
    EXPECT_EQ(s.cursor(), (Position{inputRow, 78}));
    // Delete at the start of a long line keeps the view at the start.
    s.type(text.substr(77));
    s.press(Key::Home);
    s.press(Key::Delete);
    EXPECT_EQ(s.row(inputRow), ">" + text.substr(1, 78) + ">");
    // Ctrl-U from the end empties the line and the marks go.
    s.press(Key::End);
    s.type("\x15");
    EXPECT_EQ(s.row(inputRow), ">");
    EXPECT_EQ(s.cursor(), (Position{inputRow, 1}));
}

TEST(LineReaderScreen, AResizeKeepsTheLineAndFitsItToTheNewWidth) {
    ScreenSession s(24, 80);
    const std::string text = longText(100);
    s.type(text);
    s.resize(24, 40);
    EXPECT_EQ(s.row(inputRow), "><" + text.substr(63));
    EXPECT_EQ(s.cursor(), (Position{inputRow, 39}));
    s.resize(24, 120);
    EXPECT_EQ(s.row(inputRow), ">" + text);
    // The whole line is still there when it is sent.
    s.press(Key::Enter);
    EXPECT_EQ(screentest::messageLine(s), "What are you doing, dave?");
    // The resizes did not enter the history: the line they interrupted did,
    // once.
    s.press(Key::Up);
    EXPECT_EQ(s.row(inputRow), ">" + text);
    s.press(Key::Up);
    EXPECT_EQ(s.row(inputRow), ">" + text);
}

TEST(LineReaderScreen, APasteBeyondTheLimitKeepsTheFirstKilobytes) {
    ScreenSession s(24, 80);
    const std::string pasted = longText(100000);
    s.type(pasted);
    const std::string kept = pasted.substr(0, 8192);
    EXPECT_EQ(s.row(inputRow), "><" + kept.substr(kept.size() - 77));
    s.press(Key::Home);
    EXPECT_EQ(s.row(inputRow), ">" + kept.substr(0, 78) + ">");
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
    EXPECT_EQ(s.row(1), "><me text");
    s.resize(1, 1);
    s.resize(24, 80);
    EXPECT_EQ(s.row(3), std::string(29, ' ') + "Vorlenth <-> Pre Alpha");
    EXPECT_EQ(s.row(23), ">some text");
    s.press(Key::Escape);
    EXPECT_EQ(s.waitExit(), 0);
}

}  // namespace
