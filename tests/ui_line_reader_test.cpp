/*
 * Drives a LineReader key by key, with no curses screen started here, and checks the text, the
 * cursor column, the scroll offset, the history and the result of a finished line. The order of
 * calls is beginLine with the prompt, handleKey per key, which returns true on a key that ends the
 * line, then finishLine or finishInput to take the result. Most checks are tables of keys and
 * expected state, run with a fresh reader per row so that history and kept text don't leak from
 * one row to the next. Tests about what outlives a line keep one reader on purpose.
 */
#include <curses.h>
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "ui/line_reader.h"

namespace {

// Wide enough that the short rows don't scroll; the numbers in the scrolling tests derive from
// this width.
constexpr int columns = 80;

// Gives the code that Ctrl plus a capital letter sends: 'A' gives 1, 'K' 11 and 'U' 21. It needs
// capitals, since 'a' would give 33.
constexpr int ctrl(char letter) { return letter - 'A' + 1; }
constexpr int keys_ctrl_u = ctrl('U');
constexpr int keys_ctrl_k = ctrl('K');

// Types each character of the text as one key.
std::vector<int> keysOf(const std::string& text) { return {text.begin(), text.end()}; }

// Feeds whole lines (ended with Enter) so that they enter the history.
void enterLines(LineReader& reader, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        reader.beginLine(">");
        for (int key : keysOf(line)) reader.handleKey(key, columns);
        // A fatal assertion leaves just this helper, so after a failure here the calling test
        // would go on with a shorter history.
        ASSERT_TRUE(reader.handleKey('\n', columns));
        reader.finishLine();
    }
}

// One row of an editing table: the keys go in order to a fresh reader, and buffer and cursor are
// what must stand afterwards. The buffer leaves the prompt out while the cursor counts it, so an
// empty line has cursor 1.
struct EditCase {
    const char* name;
    // Held as int because curses codes such as KEY_LEFT lie above 255 and don't fit a char.
    std::vector<int> keys;
    std::string buffer;
    size_t cursor;  // prompt ">" included
};

// None of these keys ends the line, so handleKey must return false throughout. Traced for the
// first row: a and b give "ab" with cursor 3, Left moves it to 2, and x goes in there, giving
// "axb" and cursor 3.
TEST(LineEditor, EditingKeysChangeBufferAndCursor) {
    // Backspace has three codes here, KEY_BACKSPACE, 127 and 8, because terminals differ in what
    // they send for it.
    const EditCase cases[] = {
        {"insert at cursor", {'a', 'b', KEY_LEFT, 'x'}, "axb", 3},
        {"home then delete", {'a', 'b', KEY_LEFT, 'x', KEY_HOME, KEY_DC}, "xb", 1},
        {"backspace at prompt", {KEY_BACKSPACE}, "", 1},
        {"backspace 127 mid-line", {'a', 'b', 'c', KEY_LEFT, 127}, "ac", 2},
        {"backspace 8", {'a', 'b', 8}, "a", 2},
        {"delete at end", {'a', 'b', KEY_DC}, "ab", 3},
        {"left stops at prompt", {'a', KEY_LEFT, KEY_LEFT, KEY_LEFT}, "a", 1},
        {"right stops at end", {'a', 'b', KEY_HOME, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT}, "ab", 3},
        {"end", {'a', 'b', KEY_HOME, KEY_END}, "ab", 3},
        {"tab is a character", {'a', '\t', 'b'}, "a\tb", 4},
        {"percent is a character", {'%', 's'}, "%s", 3},
        {"function keys dropped", {'a', KEY_F(1), KEY_IC}, "a", 2},
        {"up with no history", {'a', KEY_UP, KEY_DOWN}, "a", 2},
    };
    for (const EditCase& c : cases) {
        LineReader reader;
        reader.beginLine(">");
        for (int key : c.keys) EXPECT_FALSE(reader.handleKey(key, columns)) << c.name;
        EXPECT_EQ(reader.buffer(), c.buffer) << c.name;
        EXPECT_EQ(reader.cursor(), c.cursor) << c.name;
    }
}


TEST(LineEditor, ShellKeysMoveAndDeleteAndOtherControlsAreNotInserted) {
    // Each row types "take red lamp", moves the cursor back before "lamp" with
    // four Lefts, then presses its keys.
    const std::vector<int> typed = [] {
        std::vector<int> keys = keysOf("take red lamp");
        for (int i = 0; i < 4; ++i) keys.push_back(KEY_LEFT);
        return keys;
    }();
    // Rows start with the cursor at 10, the prompt plus the nine characters before "lamp". Ctrl-W
    // takes the blanks before the cursor and then the word before them: "red " goes, leaving "take
    // lamp" and cursor 6. The x after Ctrl-A and Ctrl-E proves the move through the text as well
    // as the column. Code 13 is among the ignored controls, so unlike '\n' it doesn't end the
    // line.
    const EditCase cases[] = {
        {"ctrl-a", {ctrl('A'), 'x'}, "xtake red lamp", 2},
        {"ctrl-e", {ctrl('E'), 'x'}, "take red lampx", 15},
        {"ctrl-u", {ctrl('U')}, "lamp", 1},
        {"ctrl-k", {ctrl('K')}, "take red ", 10},
        {"ctrl-w", {ctrl('W')}, "take lamp", 6},
        {"ctrl-w twice", {ctrl('W'), ctrl('W')}, "lamp", 1},
        {"ctrl-w over blanks", {ctrl('E'), ' ', ' ', ctrl('W')}, "take red ", 10},
        {"ctrl-w at the start", {ctrl('A'), ctrl('W')}, "take red lamp", 1},
        {"other controls", {0, ctrl('B'), ctrl('G'), 13, ctrl('Z'), 0x1F}, "take red lamp", 10},
        {"tab still goes in", {'\t'}, "take red \tlamp", 11},
    };
    for (const EditCase& c : cases) {
        LineReader reader;
        reader.beginLine(">");
        for (int key : typed) reader.handleKey(key, columns);
        for (int key : c.keys) EXPECT_FALSE(reader.handleKey(key, columns)) << c.name;
        EXPECT_EQ(reader.buffer(), c.buffer) << c.name;
        EXPECT_EQ(reader.cursor(), c.cursor) << c.name;
    }
}

// A key that ends the line, the string finishLine must then return, and whether the history gains
// an entry.
struct EndCase {
    int key;
    std::string returned;
    // False for resize and the page keys, whose tokens must not turn up later when the user walks
    // back with Up.
    bool entersHistory;
};

// Rows type "ab" first, so a returned token shows that it replaces the typed text rather than
// following it. Code 27 is Escape: its "exit" goes into the history, unlike the page and resize
// tokens.
TEST(LineEditor, EndingKeysReturnTextOrToken) {
    const EndCase cases[] = {
        {'\n', "ab", true},
        {KEY_ENTER, "ab", true},
        {27, "exit", true},
        {KEY_RESIZE, "curses_resize", false},
        {KEY_NPAGE, "page_down", false},
        {KEY_PPAGE, "page_up", false},
    };
    for (const EndCase& c : cases) {
        LineReader reader;
        reader.beginLine(">");
        reader.handleKey('a', columns);
        reader.handleKey('b', columns);
        EXPECT_TRUE(reader.handleKey(c.key, columns)) << c.returned;
        EXPECT_EQ(reader.finishLine(), c.returned);
        EXPECT_EQ(reader.history().size(), c.entersHistory ? 1u : 0u) << c.returned;
    }
}

// A key comes as a key, never as its word in a line; the words typed alone
// come as the keys they stand for.
TEST(LineEditor, KeysAndTheirWordsComeAsKeysCarryingNoText) {
    // finishInput sorts the finished line into a kind. The match is on the whole line and in exact
    // case: "exit" alone becomes Escape with empty text, while "exit now" and "Page_Up" stay lines
    // with their text.
    const struct {
        const char* what;
        std::vector<int> keys;
        InputKind kind;
        std::string text;
        // The whole expected history. A word typed alone leaves what its key would leave, so
        // "exit" is recorded and "page_down" is not.
        std::vector<std::string> history;
    } cases[] = {
        {"Escape", {'a', 'b', 27}, InputKind::Escape, "", {"exit"}},
        {"Page Up", {'a', 'b', KEY_PPAGE}, InputKind::PageUp, "", {}},
        {"a resize", {'a', 'b', KEY_RESIZE}, InputKind::Resize, "", {}},
        {"exit", keysOf("exit\n"), InputKind::Escape, "", {"exit"}},
        {"page_down", keysOf("page_down\n"), InputKind::PageDown, "", {}},
        {"curses_resize", keysOf("curses_resize\n"), InputKind::Resize, "", {}},
        {"exit now", keysOf("exit now\n"), InputKind::Line, "exit now", {"exit now"}},
        {"Page_Up", keysOf("Page_Up\n"), InputKind::Line, "Page_Up", {"Page_Up"}},
    };
    for (const auto& c : cases) {
        LineReader reader;
        reader.beginLine(">");
        for (int key : c.keys) reader.handleKey(key, columns);
        const Input input = reader.finishInput();
        EXPECT_EQ(input.kind, c.kind) << c.what;
        EXPECT_EQ(input.text, c.text) << c.what;
        EXPECT_EQ(reader.history(), c.history) << c.what;
    }
}

// Walking stops at both ends: a third Up stays on "look", and Down past the newest entry stays on
// "take lamp" instead of bringing back the unfinished "x".
TEST(LineEditor, HistoryWalksBackAndForwardWithinEntries) {
    LineReader reader;
    enterLines(reader, {"look", "take lamp"});
    reader.beginLine(">");
    reader.handleKey('x', columns);
    const std::pair<int, std::string> steps[] = {
        {KEY_UP, "take lamp"}, {KEY_UP, "look"},      {KEY_UP, "look"},
        {KEY_DOWN, "take lamp"}, {KEY_DOWN, "take lamp"},
    };
    for (const auto& [key, shown] : steps) {
        reader.handleKey(key, columns);
        EXPECT_EQ(reader.buffer(), shown);
        // A recalled entry puts the cursor at its end; for "look" that is 1 + 4 = 5.
        EXPECT_EQ(reader.cursor(), 1 + shown.size());
    }
}

TEST(LineEditor, PageKeysLeaveHistoryPositionWhileOtherLinesReset) {
    LineReader reader;
    enterLines(reader, {"look", "take lamp"});
    reader.beginLine(">");
    reader.handleKey(KEY_UP, columns);
    reader.handleKey(KEY_UP, columns);
    reader.handleKey(KEY_PPAGE, columns);
    reader.finishLine();

    // The index stayed on "look": Down goes to the next entry after it.
    reader.beginLine(">");
    reader.handleKey(KEY_DOWN, columns);
    EXPECT_EQ(reader.buffer(), "take lamp");

    // An empty line enters history and moves the index past the end.
    enterLines(reader, {""});
    // The history is now "look", "take lamp", "". From past the end, the first Up shows the empty
    // entry and the second "take lamp"; had the position stayed on "take lamp", the first Up would
    // show "look".
    reader.beginLine(">");
    reader.handleKey(KEY_UP, columns);
    EXPECT_EQ(reader.buffer(), "");
    reader.handleKey(KEY_UP, columns);
    EXPECT_EQ(reader.buffer(), "take lamp");
}

// Decoding and column widths in the C library depend on the locale, which belongs to the whole
// process. TearDown therefore puts back "C", the locale a program starts in, for the tests that
// run after these.
class Utf8LineEditor : public ::testing::Test {
protected:
    void SetUp() override { std::setlocale(LC_ALL, "C.UTF-8"); }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

// A character of several bytes arrives as several keys, yet the arrows, Backspace and Delete must
// act on it as one. The two kanji take six bytes and four columns, so the cursor ends at 5.
TEST_F(Utf8LineEditor, KeysStepOverWholeCharacters) {
    const std::string cafe = "caf\u00e9";
    const std::string kanji = "\u6f22\u5b57";
    auto typed = [](const std::string& text, std::vector<int> then) {
        std::vector<int> keys;
        // The unsigned type matters: where plain char is signed, byte 0xC3 would become the key
        // -61 instead of 195.
        for (unsigned char byte : text) keys.push_back(byte);
        keys.insert(keys.end(), then.begin(), then.end());
        return keys;
    };
    const EditCase cases[] = {
        {"typed", typed(cafe, {}), cafe, 5},
        {"backspace", typed(cafe, {KEY_BACKSPACE}), "caf", 4},
        {"left then insert", typed(cafe, {KEY_LEFT, 'x'}), "cafx\u00e9", 5},
        {"left then delete", typed(cafe, {KEY_LEFT, KEY_DC}), "caf", 4},
        {"right over it", typed("\u00e9", {KEY_HOME, KEY_RIGHT, 'x'}), "\u00e9x", 3},
        {"inside ascii", typed("ab", {KEY_LEFT, 0xC3, 0xA9}), "a\u00e9b", 3},
        {"wide characters", typed(kanji, {}), kanji, 5},
        {"wide backspace", typed(kanji, {KEY_BACKSPACE}), "\u6f22", 3},
    };
    for (const EditCase& c : cases) {
        LineReader reader;
        reader.beginLine(">");
        for (int key : c.keys) reader.handleKey(key, columns);
        EXPECT_EQ(reader.buffer(), c.buffer) << c.name;
        EXPECT_EQ(reader.cursor(), c.cursor) << c.name;
    }
}

// C1 controls, U+0080 to U+009F, take two bytes in UTF-8, so the first byte alone can't tell them
// from text. U+0085 and U+009F are dropped; U+00A0, just past the range, stays.
TEST_F(Utf8LineEditor, C1ControlCharactersAreNotInserted) {
    LineReader reader;
    reader.beginLine(">");
    for (int key : {int{'a'}, 0xC2, 0x85, 0xC2, 0x9F, 0xC2, 0xA0, int{'b'}}) reader.handleKey(key, columns);
    EXPECT_EQ(reader.buffer(), "a\u00a0b");
    EXPECT_EQ(reader.cursor(), 4u);
}

TEST_F(Utf8LineEditor, WideCharactersStayWholeAtTheEdges) {
    const std::string kanji = "\u6f22";
    // 77 letters and a wide character no longer fit 78 cells: the view moves
    // on, and the character shows whole before the cursor.
    LineReader reader;
    reader.beginLine(">");
    for (int i = 0; i < 77; ++i) reader.handleKey('a', columns);
    for (unsigned char byte : kanji) reader.handleKey(byte, columns);
    EXPECT_EQ(reader.buffer(), std::string(77, 'a') + kanji);
    // Once scrolled, 77 cells of text show. The text takes 77 + 2 = 79 cells, so two letters are
    // hidden, and the cursor stands after prompt, mark and text at 1 + 1 + 77 = 79.
    EXPECT_EQ(reader.firstShown(), 2u);
    EXPECT_EQ(reader.cursor(), 79u);
    // With the cursor on it at the right edge, both of its cells show.
    for (int key : {KEY_HOME, KEY_END, KEY_LEFT}) reader.handleKey(key, columns);
    // The cursor is at 77, so the character covers columns 77 and 78 and is not cut.
    EXPECT_EQ(reader.cursor() + 2, 79u);
}

// Keys typed, then the first byte shown and the cursor's column, on 80
// columns with the prompt ">". Scrolled, column 1 holds the mark of hidden
// text, so 77 cells of text show; unscrolled, 78.
TEST(LineEditor, LongLinesScrollOnlyAsFarAsTheCursorNeeds) {
    auto letters = [](int count, std::vector<int> then = {}) {
        std::vector<int> keys;
        for (int i = 0; i < count; ++i) keys.push_back('a' + i % 26);
        keys.insert(keys.end(), then.begin(), then.end());
        return keys;
    };
    // With 200 letters, the cursor goes from column 79 to 2 in 77 Lefts without moving the view;
    // the 78th has to scroll, from byte 123 to 122.
    const std::vector<int> back77(77, KEY_LEFT);
    std::vector<int> back78 = back77;
    back78.push_back(KEY_LEFT);
    const struct {
        const char* name;
        std::vector<int> keys;
        // Length and firstShown count bytes and cursor counts columns. After 100 backspaces from
        // 200 letters, 100 - 77 = 23 stay hidden: the view moves back so that the row stays full.
        size_t length, firstShown, cursor;
    } cases[] = {
        {"78 fill the line", letters(78), 78, 0, 79},
        {"the 79th scrolls", letters(79), 79, 2, 79},
        {"home shows the start", letters(200, {KEY_HOME}), 200, 0, 1},
        {"end shows the end", letters(200, {KEY_HOME, KEY_END}), 200, 123, 79},
        {"left to the first shown", letters(200, back77), 200, 123, 2},
        {"left past it", letters(200, back78), 200, 122, 2},
        {"right back to the edge", letters(200, {KEY_HOME, KEY_RIGHT, KEY_RIGHT}), 200, 0, 3},
        {"backspace pulls hidden text back in", letters(200, std::vector<int>(100, KEY_BACKSPACE)), 100, 23, 79},
        {"backspace until it fits", letters(200, std::vector<int>(150, KEY_BACKSPACE)), 50, 0, 51},
        {"delete at the start", letters(200, {KEY_HOME, KEY_DC, KEY_DC}), 198, 0, 1},
        {"kill to the start", letters(200, {keys_ctrl_u}), 0, 0, 1},
        {"kill to the end from the middle", letters(200, {KEY_HOME, KEY_RIGHT, keys_ctrl_k}), 1, 0, 2},
    };
    for (const auto& c : cases) {
        LineReader reader;
        reader.beginLine(">");
        for (int key : c.keys) reader.handleKey(key, columns);
        EXPECT_EQ(reader.buffer().size(), c.length) << c.name;
        EXPECT_EQ(reader.firstShown(), c.firstShown) << c.name;
        EXPECT_EQ(reader.cursor(), c.cursor) << c.name;
    }
}

TEST(LineEditor, ALineHoldsUpToItsLimitInWholeCharacters) {
    LineReader reader;
    reader.beginLine(">");
    for (size_t i = 0; i < LineReader::maxLineBytes + 10; ++i) reader.handleKey('a', columns);
    EXPECT_EQ(reader.buffer().size(), LineReader::maxLineBytes);
    // One byte short of full: a two-byte character is refused whole, a letter
    // still goes in.
    reader.handleKey(KEY_BACKSPACE, columns);
    for (int byte : {0xC3, 0xA9, int{'x'}}) reader.handleKey(byte, columns);
    EXPECT_EQ(reader.buffer().size(), LineReader::maxLineBytes);
    // Picks the last two bytes: the last a that was left and the x that took the free place.
    EXPECT_EQ(reader.buffer().substr(LineReader::maxLineBytes - 2), "ax");
    // The width of the window plays no part, however narrow it is.
    for (int tiny : {0, 1, 2}) {
        // No Enter or finishLine comes before this, so beginLine alone must clear the text left
        // from the step before.
        reader.beginLine(">");
        reader.handleKey('a', tiny);
        EXPECT_EQ(reader.buffer(), "a") << tiny << " columns";
    }
}

// The resize ends the line with its token, while text and cursor come back at the next beginLine.
// "take lamp" puts the cursor at 10 and Left moves it to 9, so the check on 9 shows that the
// position is kept too.
TEST(LineEditor, AResizeKeepsTheTextForTheNextLine) {
    LineReader reader;
    reader.beginLine(">");
    for (int key : keysOf("take lamp")) reader.handleKey(key, columns);
    reader.handleKey(KEY_LEFT, columns);
    EXPECT_TRUE(reader.handleKey(KEY_RESIZE, columns));
    EXPECT_EQ(reader.finishLine(), "curses_resize");
    reader.beginLine(">");
    EXPECT_EQ(reader.buffer(), "take lamp");
    EXPECT_EQ(reader.cursor(), 9u);
    // Only once: the line after it starts empty.
    reader.handleKey('\n', columns);
    reader.finishLine();
    reader.beginLine(">");
    EXPECT_EQ(reader.buffer(), "");
}

}  // namespace
