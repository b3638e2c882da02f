/*
 * Runs the program in a terminal session and checks its text editor by what the screen shows. A
 * test opens the editor with typed commands, sends keys or pasted bytes, then compares screen
 * rows, cell colours and the cursor with expected values. Row 0 is the header and the text starts
 * at row 1, so cursor positions count from there. Each test builds its own sessions, so no edit
 * carries over from one test to the next.
 */
#include <curses.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_expect.h"
#include "terminal_rig.h"

namespace {

using rig::Key;
using rig::Position;
using rig::ScreenSession;

// Its length, 31 characters, is written out as a number where the centred column is worked out, so
// the two must change together.
const char* const heading = "Description For Room:Start Room";

void openEditor(ScreenSession& s) {
    s.line("create");
    s.line("edit desc");
}

// The edit window's rows 1 to the last show exactly these lines.
void expectText(const ScreenSession& s, const std::vector<std::string>& lines) {
    for (int r = 1; r < s.rows(); ++r) {
        const size_t i = static_cast<size_t>(r - 1);
        // Rows below the given lines must be empty, so text left on the screen by an earlier
        // display fails as well.
        EXPECT_EQ(s.row(r), i < lines.size() ? lines[i] : "") << "row " << r << "\n" << s.screenDump();
    }
}

TEST(TextEditorScreen, OpensWithItsHeaderOnAnEmptyText) {
    for (auto [rows, cols] : {std::pair{24, 80}, std::pair{30, 100}}) {
        ScreenSession s(rows, cols);
        openEditor(s);
        EXPECT_EQ(s.row(0), screentest::textEditorHeaderRow(cols, heading));
        screentest::expectStyled(s, 0, 0, "Dungeon Edit", COLOR_WHITE, COLOR_RED, true);
        // Centred: (80 - 31) / 2 puts the heading at column 24, and a width of 100 puts it at
        // column 34.
        screentest::expectStyled(s, 0, (cols - 31) / 2, heading, COLOR_WHITE, COLOR_RED, true);
        // Column 14 lies in the gap between "Dungeon Edit", which ends at column 11, and the
        // heading; the header's colours must run through it and on to the last column.
        screentest::expectStyled(s, 0, 14, " ", COLOR_WHITE, COLOR_RED, false);
        screentest::expectStyled(s, 0, cols - 1, " ", COLOR_WHITE, COLOR_RED, false);
        expectText(s, {});
        EXPECT_EQ(s.cursor(), (Position{1, 0}));
    }
}

TEST(TextEditorScreen, TypedTextWrapsByWordsAndCells) {
    ScreenSession s(10, 20);
    openEditor(s);
    s.type("The quick brown fox jumps 100%s t\u00eate \u00aa \u6f22\u5b57 end");
    // With 20 columns, "The quick brown fox" takes 19 cells, so "jumps" moves down. The second
    // line takes 18 and has no room for the four cells of the two wide characters. "%s" must
    // appear as typed, which fails if the text is ever used as a format string.
    expectText(s, {"The quick brown fox", "jumps 100%s t\u00eate \u00aa", "\u6f22\u5b57 end"});
    // A wide character covers two cells; its text is held by the first and the second reads as
    // empty.
    EXPECT_EQ(s.cell(3, 0).text, "\u6f22");
    EXPECT_EQ(s.cell(3, 1).text, "");
    EXPECT_EQ(s.cursor(), (Position{3, 8}));
    // The text is in the plain colours of the empty rows below it.
    const rig::Cell blank = s.cell(9, 19);
    // Without this, a window painted in the header's red throughout would pass the comparison
    // below.
    EXPECT_NE(blank.background, COLOR_RED);
    screentest::expectStyled(s, 1, 0, "The", blank.foreground, blank.background, false);
}

TEST(TextEditorScreen, EnterShowsTheLineBreakAndCursorKeysFollowTheLines) {
    ScreenSession s(24, 80);
    openEditor(s);
    s.type("abcdef");
    s.press(Key::Enter);
    s.type("xy");
    expectText(s, {"abcdef\u00ac", "xy"});
    // Each step starts where the one before left the cursor, at first (2, 2) after "xy". Down from
    // column 6 stops on "y", the last character of the shorter line, and Left from a line's start
    // goes to the break above.
    const struct {
        Key key;
        Position cursor;
    } steps[] = {
        {Key::Up, {1, 2}},   {Key::End, {1, 6}},  {Key::Down, {2, 1}}, {Key::Home, {2, 0}},
        {Key::Left, {1, 6}}, {Key::Right, {2, 0}},
    };
    for (const auto& step : steps) {
        s.press(step.key);
        EXPECT_EQ(s.cursor(), step.cursor) << static_cast<int>(step.key) << "\n" << s.screenDump();
    }
    // The cursor stands on "x" at the start of the second line, so Backspace takes the line break
    // and Delete then takes the "x".
    s.press(Key::Backspace);
    expectText(s, {"abcdefxy"});
    s.press(Key::Delete);
    expectText(s, {"abcdefy"});
    EXPECT_EQ(s.cursor(), (Position{1, 6}));
}

TEST(TextEditorScreen, EscapeHandsTheTextToTheRoomEditor) {
    ScreenSession s(24, 80);
    openEditor(s);
    s.type("A dusty cellar.");
    s.press(Key::Enter);
    s.type("Cold \u6f22.");
    s.press(Key::Escape);
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "Start Room"));
    screentest::expectBody(s, {
        "[Set](Name):Start Room", "[Edit](Desc):A dusty cellar.\u00acCold \u6f22.",
        "[Set](Light)[T/F]:T", "[Add/Del/Edit](Object):", "[Add/Del/Edit](Creature):",
        "[Add/Del/Edit](Exit):", "[Go](Exit/Blank):",
    });
    EXPECT_EQ(s.row(23), ">");
    // Opened again, the editor starts on the stored text.
    s.line("edit desc");
    expectText(s, {"A dusty cellar.\u00ac", "Cold \u6f22."});
    EXPECT_EQ(s.cursor(), (Position{1, 0}));
}

TEST(TextEditorScreen, KeysPastedTogetherAreAllTakenCursorKeysIncluded) {
    ScreenSession s(6, 30);
    openEditor(s);
    std::string paste;
    for (int n = 1; n <= 400; ++n) paste += "word" + std::to_string(n) + " ";
    // Two Lefts from the end put the cursor on the "n", so "X" makes "eXnd"; Home then goes to the
    // start of the last wrapped line, where ">" lands.
    paste += "end" + s.keyBytes(Key::Left) + s.keyBytes(Key::Left) + "X" + s.keyBytes(Key::Home) + ">";
    s.type(paste);
    // The last screen line holds the end of the text, changed by the keys
    // that came after it.
    EXPECT_EQ(s.row(5), ">word400 eXnd");
    EXPECT_EQ(s.cursor(), (Position{5, 1}));
    s.press(Key::Escape);
    s.line("edit desc");
    std::string downs;
    // About three words fit on a line, so 400 Downs are more than there are lines; the surplus
    // must leave the cursor on the last one.
    for (int n = 0; n < 400; ++n) downs += s.keyBytes(Key::Down);
    s.type(downs);
    EXPECT_EQ(s.row(5), ">word400 eXnd");
    EXPECT_EQ(s.cursor(), (Position{5, 0}));
}

// Characters pasted in a row go into the text together; the line breaks,
// tabs, characters of several bytes and the keys that edit among them keep
// their places.
TEST(TextEditorScreen, APastedRunKeepsItsLineBreaksTabsAndWideCharacters) {
    ScreenSession s(6, 30);
    openEditor(s);
    // Tab puts in four spaces, and two Backspaces cut "damp" to "da" before "rk" follows. Up from
    // column 10 meets the first line's break, also at column 10, so "!" goes in just before it.
    s.type("Cold \u6f22\u6f22.\r\tdamp" + s.keyBytes(Key::Backspace) + s.keyBytes(Key::Backspace) + "rk \u00e9" +
           s.keyBytes(Key::Up) + "!");
    expectText(s, {"Cold \u6f22\u6f22.!\u00ac", "    dark \u00e9"});
    EXPECT_EQ(s.cursor(), (Position{1, 11}));
}

TEST(TextEditorScreen, ResizeLaysTheTextOutAtTheNewWidth) {
    ScreenSession s(24, 80);
    openEditor(s);
    s.type("one two three four five six seven eight nine ten eleven twelve thirteen");
    s.resize(12, 56);
    // At this width a centred heading would start at column 12, directly after the last letter of
    // "Dungeon Edit"; the expected row is built by the helper that also describes the room
    // editor's header.
    EXPECT_EQ(s.row(0), screentest::headerRow(56, "Dungeon Edit", heading));
    screentest::expectStyled(s, 0, 55, " ", COLOR_WHITE, COLOR_RED, false);
    expectText(s, {"one two three four five six seven eight nine ten eleven", "twelve thirteen"});
    EXPECT_EQ(s.cursor(), (Position{2, 15}));
    // Too small for the edit window: nothing fails, keys still arrive, and
    // the text comes back at the next size.
    s.resize(1, 20);
    // This key arrives while the window has a single row, and it must show up in the text after
    // the next resize.
    s.type("!");
    s.resize(24, 30);
    expectText(s, {"one two three four five six", "seven eight nine ten eleven", "twelve thirteen!"});
    EXPECT_EQ(s.cursor(), (Position{3, 16}));
}

TEST(TextEditorScreen, ALongTextScrollsToKeepTheCursorInView) {
    ScreenSession s(6, 30);
    openEditor(s);
    for (int n = 1; n <= 8; ++n) {
        if (n > 1) s.press(Key::Enter);
        s.type("line " + std::to_string(n));
    }
    expectText(s, {"line 4\u00ac", "line 5\u00ac", "line 6\u00ac", "line 7\u00ac", "line 8"});
    EXPECT_EQ(s.cursor(), (Position{5, 6}));
    for (int n = 0; n < 4; ++n) s.press(Key::Up);
    EXPECT_EQ(s.cursor(), (Position{1, 6}));
    s.press(Key::Up);
    expectText(s, {"line 3\u00ac", "line 4\u00ac", "line 5\u00ac", "line 6\u00ac", "line 7\u00ac"});
    EXPECT_EQ(s.cursor(), (Position{1, 6}));
    s.press(Key::Up);
    s.press(Key::Up);
    expectText(s, {"line 1\u00ac", "line 2\u00ac", "line 3\u00ac", "line 4\u00ac", "line 5\u00ac"});
    EXPECT_EQ(s.cursor(), (Position{1, 6}));
}

TEST(TextEditorScreen, EachEditorOpensItWithItsOwnHeadingAndKeepsTheText) {
    const struct {
        // Commands that lead from the new room to the editor under test; the room itself needs
        // none.
        std::vector<std::string> reach;
        const char* heading;
        const char* title;
    } editors[] = {
        {{}, "Description For Room:Start Room", "Room"},
        {{"add object lamp"}, "Editing Description For Object:lamp", "Object"},
        {{"add creature troll"}, "Editing Description For Creature:troll", "Creature"},
    };
    for (const auto& editor : editors) {
        ScreenSession s(24, 80);
        s.line("create");
        for (const std::string& line : editor.reach) s.line(line);
        s.line("set desc Old");
        s.line("edit desc");
        EXPECT_EQ(s.row(0), screentest::textEditorHeaderRow(80, editor.heading));
        expectText(s, {"Old"});
        // The cursor starts at the beginning; End stops on the last character.
        s.press(Key::End);
        // End leaves the cursor on the "d", so without this step the typing would go in before it.
        s.press(Key::Right);
        s.type(" and new");
        s.press(Key::Escape);
        EXPECT_EQ(s.row(0).substr(0, std::string(editor.title).size()), editor.title) << s.screenDump();
        EXPECT_EQ(s.row(2), "[Edit](Desc):Old and new") << editor.title;
    }
}

TEST(TextEditorScreen, OnlyEscapeOnItsOwnLeaves) {
    ScreenSession s(24, 80);
    openEditor(s);
    s.type("ab");
    // Escape followed at once by more bytes counts as one key: none of these may close the editor
    // or leave characters in the text, which must still read "abc" below.
    for (const char* chord : {"\x1bx", "\x1b[99~", "\x1bOz"}) {
        s.type(chord);
        EXPECT_EQ(s.row(0), screentest::textEditorHeaderRow(80, heading)) << chord;
    }
    s.type("c");
    expectText(s, {"abc"});
    s.press(Key::Escape);
    EXPECT_EQ(s.row(2), "[Edit](Desc):abc");
}

}  // namespace
