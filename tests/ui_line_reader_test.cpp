#include <curses.h>
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "ui/line_reader.h"

namespace {

constexpr int columns = 80;

// Types each character of the text as one key.
std::vector<int> keysOf(const std::string& text) { return {text.begin(), text.end()}; }

// Feeds whole lines (ended with Enter) so that they enter the history.
void enterLines(LineReader& reader, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        reader.beginLine(">");
        for (int key : keysOf(line)) reader.handleKey(key, columns);
        ASSERT_TRUE(reader.handleKey('\n', columns));
        reader.finishLine();
    }
}

struct EditCase {
    const char* name;
    std::vector<int> keys;
    std::string buffer;
    size_t cursor;  // prompt ">" included
};

TEST(LineEditor, EditingKeysChangeBufferAndCursor) {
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

constexpr int ctrl(char letter) { return letter - 'A' + 1; }

TEST(LineEditor, ShellKeysMoveAndDeleteAndOtherControlsAreNotInserted) {
    // Each row types "take red lamp", moves the cursor back before "lamp" with
    // four Lefts, then presses its keys.
    const std::vector<int> typed = [] {
        std::vector<int> keys = keysOf("take red lamp");
        for (int i = 0; i < 4; ++i) keys.push_back(KEY_LEFT);
        return keys;
    }();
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

struct EndCase {
    int key;
    std::string returned;
    bool entersHistory;
};

TEST(LineEditor, EndingKeysReturnTextOrToken) {
    const EndCase cases[] = {
        {'\n', "ab", true},
        {KEY_ENTER, "ab", true},
        {27, "exit", true},
        {KEY_RESIZE, "curses_resize", true},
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
    reader.beginLine(">");
    reader.handleKey(KEY_UP, columns);
    EXPECT_EQ(reader.buffer(), "");
    reader.handleKey(KEY_UP, columns);
    EXPECT_EQ(reader.buffer(), "take lamp");
}

class Utf8LineEditor : public ::testing::Test {
protected:
    void SetUp() override { std::setlocale(LC_ALL, "C.UTF-8"); }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(Utf8LineEditor, KeysStepOverWholeCharacters) {
    const std::string cafe = "caf\u00e9";
    const std::string kanji = "\u6f22\u5b57";
    auto typed = [](const std::string& text, std::vector<int> then) {
        std::vector<int> keys;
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

TEST_F(Utf8LineEditor, C1ControlCharactersAreNotInserted) {
    LineReader reader;
    reader.beginLine(">");
    for (int key : {int{'a'}, 0xC2, 0x85, 0xC2, 0x9F, 0xC2, 0xA0, int{'b'}}) reader.handleKey(key, columns);
    EXPECT_EQ(reader.buffer(), "a\u00a0b");
    EXPECT_EQ(reader.cursor(), 4u);
}

TEST_F(Utf8LineEditor, LimitCountsCellsAndKeepsCharactersWhole) {
    const struct {
        std::string last;
        bool fits;
    } cases[] = {{"\u00e9", true}, {"\u6f22", false}, {"\U0001F600", false}, {"x", true}};
    for (const auto& c : cases) {
        LineReader reader;
        reader.beginLine(">");
        for (int i = 0; i < 77; ++i) reader.handleKey('a', columns);
        for (unsigned char byte : c.last) reader.handleKey(byte, columns);
        const std::string expected = std::string(77, 'a') + (c.fits ? c.last : "");
        EXPECT_EQ(reader.buffer(), expected) << c.last;
        // Once full, the bytes of a further character are all ignored.
        if (!c.fits) continue;
        for (unsigned char byte : std::string("\u00e9")) reader.handleKey(byte, columns);
        EXPECT_EQ(reader.buffer(), expected) << c.last;
    }
}

TEST(LineEditor, TypedTextStopsTwoShortOfTheWidth) {
    LineReader reader;
    reader.beginLine(">");
    for (int i = 0; i < 79; ++i) reader.handleKey('a' + i % 26, columns);
    EXPECT_EQ(reader.buffer().size(), 78u);
    EXPECT_EQ(reader.buffer().back(), 'a' + 77 % 26);
    // A full line still edits: delete one, insert one at the start.
    reader.handleKey(KEY_BACKSPACE, columns);
    reader.handleKey(KEY_HOME, columns);
    reader.handleKey('Z', columns);
    EXPECT_EQ(reader.buffer().size(), 78u);
    EXPECT_EQ(reader.buffer().front(), 'Z');

    for (int tiny : {0, 1, 2}) {
        reader.beginLine(">");
        reader.handleKey('a', tiny);
        EXPECT_EQ(reader.buffer(), "") << tiny << " columns";
    }
}

}  // namespace
