/*
 * Checks the text editor from its parts up to a complete run. Plain strings go through the token
 * and layout functions, then keys go through TextEditor, and the last test lets the editor read
 * queued keys from a headless terminal. Positions and line starts are byte offsets, while rows and
 * columns count screen cells, so the two differ once a character takes several bytes or cells. A
 * full layout made from scratch is the reference for layouts that are updated piece by piece.
 */
#include "ui/text_editor.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "rig/headless_terminal.h"

namespace {

const std::string lb = "\xAA";

class TextEditorLogic : public ::testing::Test {
protected:
    // Multibyte decoding and character widths depend on the locale. It is set for the whole
    // process, so TearDown puts "C" back for the tests that follow.
    void SetUp() override { std::setlocale(LC_ALL, "C.UTF-8"); }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

// The layout's steps on a plain string, as the editor takes them on its text.
TextToken tokenAt(const std::string& text, size_t start) { return tokenAt(GapText(text), start); }

TextLayout layOutText(const std::string& text, size_t position, size_t columns) {
    const GapText gapped(text);
    TextLayout layout = beginLayout(gapped);
    // SIZE_MAX asks for the layout without a limit. The cursor is placed afterwards, when the line
    // it belongs to is sure to have been laid out.
    layOutLines(layout, gapped, columns, SIZE_MAX);
    placeCursor(layout, gapped, position);
    return layout;
}

// The text is the one after the edit; start, removed and inserted are byte counts that tell the
// layout, still made for the old text, what changed.
void layOutChange(TextLayout& layout, const std::string& text, size_t start, size_t removed, size_t inserted,
                  size_t columns) {
    layOutChange(layout, GapText(text), start, removed, inserted, columns);
}

std::vector<std::string> lineTexts(const std::string& text, const TextLayout& layout) {
    std::vector<std::string> lines;
    // Cutting the lines out by start and length makes a wrong offset show up as wrong text, even
    // if the number of lines is right.
    for (const VisualLine& line : layout.lines) lines.push_back(text.substr(line.start, line.length));
    return lines;
}

// Keys go in as the editor takes them: the text is laid out before each one.
void press(TextEditor& editor, std::initializer_list<int> keys, size_t columns, size_t rows = 24) {
    for (int key : keys) {
        editor.layOut(columns, rows);
        editor.handleKey(key);
    }
    // Once more after the last key, so that the cursor row and the scrolling read by the tests
    // belong to the final text.
    editor.layOut(columns, rows);
}

void moveTo(TextEditor& editor, size_t position, size_t columns) {
    // A step over a character covers at least one byte, so the text's size is enough as a limit
    // and the loop ends even if the cursor stops moving. The target must be the start of a
    // character or the end of the text; an offset inside a character is stepped over and fails the
    // check below.
    for (size_t i = 0; i < editor.text().size() && editor.position() < position; ++i)
        press(editor, {KEY_RIGHT}, columns);
    ASSERT_EQ(editor.position(), position);
}

TEST_F(TextEditorLogic, TokensAreWordsRunsOfSpacesAndLineBreaks) {
    const struct {
        std::string text;
        std::vector<std::string> tokens;
    } cases[] = {
        {"", {}},
        {"on top" + lb + "end", {"on", " ", "top" + lb, "end"}},
        {"  a  ", {"  ", "a", "  "}},
        {lb + lb + "x", {lb, lb, "x"}},
        {"t\u00eate \u00aa", {"t\u00eate", " ", "\u00aa"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> tokens;
        // Each token starts where the one before ended, so together they must cover the text
        // without a gap. A break belongs to the word before it ("top" and its break are one token)
        // and stands alone only where no word precedes it.
        for (size_t at = 0; at < c.text.size();) {
            const TextToken token = tokenAt(c.text, at);
            tokens.push_back(c.text.substr(token.start, token.length));
            EXPECT_EQ(token.spaces, tokens.back()[0] == ' ') << tokens.back();
            at = token.start + token.length;
        }
        EXPECT_EQ(tokens, c.tokens) << testing::PrintToString(c.text);
    }
}

TEST_F(TextEditorLogic, LayoutWrapsWholeWordsByCells) {
    const std::string letters79(79, 'x');
    // Spaces wrap as tokens of their own: at 4 columns "abcd  x" becomes "abcd" and "  x". A word
    // wider than the line starts on a new one and is cut at the width, so "abcdefghij" gives
    // "abcd", "efgh", "ij". A wide character is not split: at 5 columns two of them fit and the
    // fifth cell stays empty.
    const struct {
        const char* what;
        std::string text;
        // A byte offset: in the case with 0xAA inside characters, the end is at byte 8 but at
        // column 6, as two of the characters take two bytes each.
        size_t position;
        size_t columns;
        std::vector<std::string> lines;
        // The column may equal the width: after a full line of four cells the cursor is at row 0,
        // column 4, not on a new row.
        size_t row, column;
    } cases[] = {
        {"empty text", "", 0, 80, {""}, 0, 0},
        {"line break", "a" + lb + "b", 3, 80, {"a" + lb, "b"}, 1, 1},
        {"line break at the end", "ab" + lb, 3, 80, {"ab" + lb, ""}, 1, 0},
        {"word that does not fit", letters79 + " abcde", 80, 80, {letters79 + " ", "abcde"}, 1, 0},
        {"space past the last column", "abcd  x", 5, 4, {"abcd", "  x"}, 1, 1},
        {"word wider than a line", "x abcdefghij", 2, 4, {"x ", "abcd", "efgh", "ij"}, 1, 0},
        {"wide characters", "ab \u6f22\u5b57", 6, 5, {"ab ", "\u6f22\u5b57"}, 1, 2},
        {"wide word wider than a line", "\u6f22\u5b57\u6f22", 6, 5, {"\u6f22\u5b57", "\u6f22"}, 1, 0},
        {"0xAA inside characters", "t\u00eate \u00aa", 8, 80, {"t\u00eate \u00aa"}, 0, 6},
        {"cursor after a full line", "abcd", 4, 4, {"abcd"}, 0, 4},
        {"stray byte takes one cell", "\xC3" "abc", 1, 4, {"\xC3" "abc"}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TextLayout layout = layOutText(c.text, c.position, c.columns);
        EXPECT_EQ(lineTexts(c.text, layout), c.lines);
        EXPECT_EQ(layout.cursorRow, c.row);
        EXPECT_EQ(layout.cursorColumn, c.column);
    }
}

// Edits laid out where they change the text must end as a layout of the
// whole text would: words that now fit the line above, lines that a long
// word or a removed line break pulls together, changes at both ends.
TEST_F(TextEditorLogic, LayingOutAChangeMatchesLayingOutTheWholeText) {
    const std::string long20(20, 'w');
    // In the first case, 8 columns give "aaaa ", "bbbbbb " and "cc". With three letters removed,
    // "aaaa bbb" is exactly 8 cells and belongs on the first line, so laying out again from the
    // changed line alone would be wrong; it has to look at the line above too.
    const struct {
        const char* what;
        std::string before;
        size_t start, removed;
        std::string inserted;
        size_t columns;
    } cases[] = {
        {"a word shrinks to fit the line above", "aaaa bbbbbb cc", 5, 3, "", 8},
        {"a word grows past the end of its line", "aa bb cc dd", 3, 0, "bbbbbbb", 8},
        {"a space joins two words", "abc defgh ij", 3, 1, "", 6},
        {"a space splits a long word", long20 + " x", 10, 0, " ", 8},
        {"the tail of a long word", long20 + " tail", 19, 1, "", 8},
        {"a line break goes", "one" + lb + "two three four", 3, 1, "", 10},
        {"a line break comes", "one two three four", 7, 0, lb, 10},
        {"typing at the end", "one two", 7, 0, "x", 4},
        {"typing into an empty text", "", 0, 0, "a", 4},
        {"deleting the last line break", "ab" + lb, 2, 1, "", 4},
        {"a wide character", "ab cd", 2, 0, "漢", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TextLayout layout = layOutText(c.before, 0, c.columns);
        std::string after = c.before;
        after.replace(c.start, c.removed, c.inserted);
        layOutChange(layout, after, c.start, c.removed, c.inserted.size(), c.columns);
        EXPECT_EQ(lineTexts(after, layout), lineTexts(after, layOutText(after, 0, c.columns)));
    }

    // And a long run of keys, every layout checked against the whole.
    TextEditor editor("", "");
    editor.begin("");
    const std::string typed = "The lamp hums by the door" + lb + "  and a verylongwordthatwraps here";
    const int keys[] = {KEY_LEFT, KEY_LEFT, KEY_BACKSPACE, KEY_DC, 9, 10, KEY_UP, 'x', KEY_END, KEY_BACKSPACE};
    size_t step = 0;
    for (char ch : typed) {
        // Enter is what stores a line break.
        const int typedKey = ch == lb[0] ? 10 : static_cast<unsigned char>(ch);
        // Each typed byte is followed by one key from the list, taken in turn, so edits and cursor
        // moves mix at ever different places in the text.
        for (int key : {typedKey, keys[step++ % std::size(keys)]}) {
            editor.handleKey(key);
            editor.layOut(9, 24);
            ASSERT_EQ(lineTexts(editor.text(), editor.layout()),
                      lineTexts(editor.text(), layOutText(editor.text(), 0, 9)))
                << testing::PrintToString(editor.text());
            // The reference layout is made again with the real cursor position, as the one above
            // places its cursor at 0.
            const TextLayout whole = layOutText(editor.text(), editor.position(), 9);
            ASSERT_EQ(editor.layout().cursorRow, whole.cursorRow);
            ASSERT_EQ(editor.layout().cursorColumn, whole.cursorColumn);
        }
    }
}

// A layout that lays out only what is asked for, through changes all over
// a text of thousands of lines (more than one page of line starts): laid
// out to its end, it is the layout of the whole text.
TEST_F(TextEditorLogic, ALongTextLaidOutAsNeededThroughChangesMatchesTheWhole) {
    std::string words;
    for (int i = 0; i < 3000; ++i) words += (i % 5 == 0 ? "word" + lb : std::string("a wrapping phrase ")) + " ";
    GapText text(words);
    const size_t columns = 12;
    TextLayout layout = beginLayout(text);
    // A fixed seed makes the same changes on each run, so a failure can be repeated. The unsigned
    // arithmetic wraps by definition, and the low 8 bits are dropped because they repeat after few
    // steps in this kind of generator. The bound must not be 0, since it divides.
    unsigned seed = 7;
    const auto next = [&](size_t below) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<size_t>(seed >> 8) % below;
    };
    const std::string inserts[] = {"", "x", " ", lb, "a much longer word", "  \u6f22\u5b57  "};
    for (int change = 0; change < 400; ++change) {
        // The start can be any byte, even one inside a wide character inserted earlier, so the
        // layout also meets broken characters.
        const size_t start = next(text.size());
        const size_t removed = std::min(next(4), text.size() - start);
        const std::string& inserted = inserts[next(std::size(inserts))];
        // The order matters: the layout first reaches the end of the removed bytes while the text
        // still holds them, then the text changes, and then the layout is told about it.
        layOutThrough(layout, text, columns, start + removed);
        text.replace(start, removed, inserted);
        layOutChange(layout, text, start, removed, inserted.size(), columns);
        // The line starts are kept with a gap as well; moving it to a random place checks that
        // later updates don't depend on where it was left.
        layout.lines.moveGapTo(next(layout.lines.size()));
    }
    layOutLines(layout, text, columns, SIZE_MAX);
    ASSERT_TRUE(layout.complete);
    const std::string whole = text.str();
    EXPECT_EQ(lineTexts(whole, layout), lineTexts(whole, layOutText(whole, 0, columns)));

    // One letter before "a a a ..." four columns wide moves every line start
    // for good: the layout stops a while after it, to go on when asked.
    std::string pairs;
    for (int i = 0; i < 5000; ++i) pairs += "a ";
    GapText shifted(pairs);
    TextLayout shiftedLayout = beginLayout(shifted);
    layOutLines(shiftedLayout, shifted, 4, SIZE_MAX);
    // Lines used to start at 0, 4, 8 with "a a ". Now "xa a" is followed by " a a", again starting
    // at 0, 4, 8, while the old starts have moved on to 5, 9 and so on. Old and new never meet, so
    // no old line can be kept.
    shifted.replace(0, 0, "x");
    layOutChange(shiftedLayout, shifted, 0, 0, 1, 4);
    EXPECT_FALSE(shiftedLayout.complete);
    layOutLines(shiftedLayout, shifted, 4, SIZE_MAX);
    EXPECT_EQ(lineTexts(shifted.str(), shiftedLayout), lineTexts(shifted.str(), layOutText(shifted.str(), 0, 4)));
}

TEST_F(TextEditorLogic, EscapeEndsTheEditAndKeepsTheText) {
    TextEditor editor("", "");
    editor.begin("");
    editor.layOut(80, 23);
    // A true result tells the caller that the edit is over.
    EXPECT_TRUE(editor.handleKey(27));
    EXPECT_EQ(editor.text(), "");
}

TEST_F(TextEditorLogic, Keys) {
    const std::string hello = "hello world";  // "hello " and "world" at 8 columns
    // Up and Down keep the column in cells and stop on the last character of a shorter line. In
    // the case with two wide characters above "abcd", byte 11 is column 2, so Up lands on the
    // second character at byte 3; byte 10 is column 1, the second half of the first character, so
    // Up goes to byte 0.
    const struct {
        const char* what;
        std::string text;
        size_t start;
        size_t columns;
        // Typed characters arrive as one key per byte and enter the text when complete. An
        // unfinished one is dropped when another character follows, and bytes that form no valid
        // UTF-8, such as the overlong C0 80 or the surrogate ED A0 80, leave nothing behind.
        std::initializer_list<int> keys;
        std::string result;
        size_t position;
    } cases[] = {
        {"typing with Enter", "", 0, 80, {'a', 10, 'b'}, "a" + lb + "b", 3},
        {"Return is Enter too", "", 0, 80, {13, KEY_ENTER}, lb + lb, 2},
        {"Home from after the end", hello, 11, 8, {KEY_HOME}, hello, 6},
        {"End onto the last character", hello, 11, 8, {KEY_HOME, KEY_END}, hello, 10},
        {"End of a wrapped line", hello, 0, 8, {KEY_END}, hello, 5},
        {"End in an empty text", "", 0, 80, {KEY_END}, "", 0},
        {"nothing to move over", "", 0, 80,
         {KEY_HOME, KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, 127, KEY_DC}, "", 0},
        {"Up onto a shorter line", "abc" + lb + "0123456789xyz", 14, 80, {KEY_UP},
         "abc" + lb + "0123456789xyz", 3},
        {"Up keeps the column", "abcdef" + lb + "xyz", 8, 80, {KEY_UP}, "abcdef" + lb + "xyz", 1},
        {"Down onto a shorter line", "abcdef" + lb + "xy", 5, 80, {KEY_DOWN},
         "abcdef" + lb + "xy", 8},
        {"Down onto an empty last line", "ab" + lb, 0, 80, {KEY_DOWN}, "ab" + lb, 3},
        {"no line below or above", "ab", 1, 80, {KEY_DOWN, KEY_UP}, "ab", 1},
        {"Up into a wide character", "\u6f22\u5b57ab" + lb + "abcd", 11, 80, {KEY_UP},
         "\u6f22\u5b57ab" + lb + "abcd", 3},
        {"Up onto the second cell of a wide character", "\u6f22\u5b57ab" + lb + "abcd", 10, 80,
         {KEY_UP}, "\u6f22\u5b57ab" + lb + "abcd", 0},
        {"Down from a wide character", "\u6f22\u5b57ab" + lb + "abcd", 3, 80, {KEY_DOWN},
         "\u6f22\u5b57ab" + lb + "abcd", 11},
        {"Right over whole characters", "a\u00e9\u6f22", 0, 80, {KEY_RIGHT, KEY_RIGHT, KEY_RIGHT},
         "a\u00e9\u6f22", 6},
        {"Left over whole characters", "a\u00e9\u6f22", 6, 80, {KEY_LEFT}, "a\u00e9\u6f22", 3},
        {"Backspace 127", "a\u00e9", 3, 80, {127}, "a", 1},
        {"Backspace 8", "a\u00e9", 3, 80, {8}, "a", 1},
        {"KEY_BACKSPACE", "\u6f22b", 3, 80, {KEY_BACKSPACE}, "b", 0},
        {"Delete", "a\u6f22b", 1, 80, {KEY_DC}, "ab", 1},
        {"Backspace at the start", "ab", 0, 80, {127}, "ab", 0},
        {"Delete at the end", "ab", 2, 80, {KEY_DC, KEY_RIGHT}, "ab", 2},
        {"Tab", "ab", 1, 80, {9}, "a    b", 5},
        {"back tab", "", 0, 80, {KEY_BTAB}, "    ", 4},
        {"typed UTF-8", "", 0, 80, {0xC3, 0xA9, 0xE6, 0xBC, 0xA2}, "\u00e9\u6f22", 5},
        {"typed 0xAA inside a character", "", 0, 80, {0xC2, 0xAA}, "\u00aa", 2},
        {"unfinished character", "", 0, 80, {0xC3, 'x'}, "x", 1},
        {"stray continuation byte", "", 0, 80, {0xA9, 0xAA}, "", 0},
        {"bytes of no character", "", 0, 80, {0xFF, 0xC0, 0x80, 0xED, 0xA0, 0x80}, "", 0},
        {"keys without a character", "", 0, 80,
         {KEY_F(1), KEY_NPAGE, KEY_PPAGE, KEY_IC, KEY_RESIZE, KEY_MOUSE, 0, 1, 0x1F}, "", 0},
        {"Enter after a stray lead byte", "a\xC3", 2, 80, {10}, "a\uFFFD" + lb, 5},
        {"Delete bringing a stray lead byte to a line break", "\xC3x" + lb + "b", 1, 80,
         {KEY_DC}, "\uFFFD" + lb + "b", 3},
        {"Backspace bringing stray bytes to a line break", "\xE2\x82x" + lb, 3, 80, {127},
         "\uFFFD\x82" + lb, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TextEditor editor("", "");
        editor.begin(c.text);
        // Positioned by keys, not set directly, so the cursor starts in a state that the editor
        // can reach by itself.
        moveTo(editor, c.start, c.columns);
        press(editor, c.keys, c.columns);
        EXPECT_EQ(editor.text(), c.result);
        EXPECT_EQ(editor.position(), c.position);
    }
}

TEST_F(TextEditorLogic, LineBreakAfterAStrayByteStillBreaksTheLine) {
    TextEditor editor("", "");
    editor.begin("a\xC3");
    moveTo(editor, 2, 80);
    press(editor, {10, 'b'}, 80);
    // Looks at the lines and not just the text, since the break must also be recognised as one by
    // the layout.
    EXPECT_EQ(lineTexts(editor.text(), editor.layout()),
              (std::vector<std::string>{"a\uFFFD" + lb, "b"}));
}

TEST_F(TextEditorLogic, ScrollsOnlyAsFarAsTheCursorNeeds) {
    std::string tenLines;
    for (char digit = '0'; digit <= '9'; ++digit) tenLines += std::string(1, digit) + lb;
    // Drops the final break, which would otherwise add an empty eleventh line.
    tenLines.pop_back();
    TextEditor editor("", "");
    editor.begin(tenLines);
    const size_t rows = 3;
    editor.layOut(80, rows);
    EXPECT_EQ(editor.firstShownRow(), 0u);
    // The steps build on each other. With three rows shown, the cursor can reach row 2 without
    // scrolling, and row 3 moves the view by one. At row 9 the view starts at 7, so two Ups stay
    // inside it and the third pulls it to 6.
    const struct {
        int key;
        size_t times;
        size_t cursorRow, firstShown;
    } steps[] = {
        {KEY_DOWN, 2, 2, 0}, {KEY_DOWN, 1, 3, 1}, {KEY_DOWN, 6, 9, 7},
        {KEY_UP, 2, 7, 7},   {KEY_UP, 1, 6, 6},
    };
    for (const auto& step : steps) {
        for (size_t i = 0; i < step.times; ++i) press(editor, {step.key}, 80, rows);
        EXPECT_EQ(editor.layout().cursorRow, step.cursorRow);
        EXPECT_EQ(editor.firstShownRow(), step.firstShown);
    }
}

TEST_F(TextEditorLogic, ATextThatFitsAgainIsShownFromItsFirstLine) {
    TextEditor editor("", "");
    editor.begin("a" + lb + "b" + lb + "c" + lb + "d");
    moveTo(editor, 7, 80);
    // The cursor is on the last of four lines, and three rows can't show it from the top, so the
    // view starts at row 1.
    editor.layOut(80, 3);
    EXPECT_EQ(editor.firstShownRow(), 1u);
    // The first Backspace takes "d" but leaves an empty fourth line; the second takes the break
    // before it, and the remaining three lines fit.
    press(editor, {127, 127}, 80, 3);
    EXPECT_EQ(editor.firstShownRow(), 0u);
}

TEST_F(TextEditorLogic, TheCursorAfterAFullLineIsKeptInView) {
    TextEditor editor("", "");
    editor.begin("abcd");
    moveTo(editor, 4, 4);
    editor.layOut(4, 2);
    EXPECT_EQ(editor.firstShownRow(), 0u);
    // The layout puts this cursor at column 4 of row 0, past the last cell, so it is shown at the
    // start of the row below. Two rows have room for both; a single row must scroll on to 1.
    editor.layOut(4, 1);
    EXPECT_EQ(editor.firstShownRow(), 1u);
}

// The headless terminal has no keyboard: queued keys come first, then every
// read fails, which ends the edit as Escape does.
std::string editWithKeys(const std::string& text, std::initializer_list<int> keys) {
    // ungetch puts a key in front of those already waiting, so they are pushed last to first to be
    // read in the given order. Curses must be running by then, which is why the terminal is
    // created before this is called.
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) ungetch(*key);
    return TextEditor("Description For Room:Hall", text).run().text;
}

TEST(TextEditorTerminal, EditsAtAnySizeWithoutFailing) {
    // These include sizes with a single row and widths of one column, too narrow for a wide
    // character.
    const std::pair<int, int> sizes[] = {{24, 80}, {1, 80}, {1, 1}, {2, 1}, {24, 1}, {3, 2}};
    for (const auto& [rows, cols] : sizes) {
        SCOPED_TRACE(std::to_string(rows) + "x" + std::to_string(cols));
        rig::HeadlessTerminal terminal(rows, cols);
        const std::string result = editWithKeys(
            "a long-worded \u6f22\u5b57 text" + lb,
            {'x', 10, 0xE6, 0xBC, 0xA2, KEY_RESIZE, KEY_LEFT, KEY_DC, 127, KEY_END, KEY_UP,
             KEY_HOME, KEY_DOWN});
        // Only the "x" remains: the break and the wide character typed after it are removed again
        // by Left, Delete and Backspace, and the keys after those just move the cursor. The result
        // must not depend on the window's size.
        EXPECT_EQ(result, "xa long-worded \u6f22\u5b57 text" + lb);
    }
}

}  // namespace
