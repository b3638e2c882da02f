/*
 * Tests how text is measured and shown in cells: the width of a string, the steps between whole
 * UTF-8 characters, and the text shown in place of raw bytes. The three agree on broken input,
 * where a byte that belongs to no character counts as one character of one cell.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "text/text_width.h"

namespace {

class TextWidth : public ::testing::Test {
protected:
    void SetUp() override { std::setlocale(LC_ALL, "C.UTF-8"); }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(TextWidth, CountsCellsNotBytes) {
    const std::pair<std::string, size_t> cases[] = {
        {"", 0},           {"Oak Chest", 9},   {"\u00bb", 1},     {" \u00bb ", 3},
        {"caf\u00e9", 4},  {"\u6f22\u5b57", 4}, {"\xAA", 1},       {"\xC3", 1},
        {"a\xE2\x82", 3},  {"e\u0301", 1},
    };
    for (const auto& [text, cells] : cases) EXPECT_EQ(cellWidth(text), cells) << text;
}

// next and previous are one character away from offset, held at the ends of the text. unfinished
// is true when the bytes just before offset begin a sequence that still lacks bytes: for a, E2, 82
// it holds at 3 but not at 1.
struct BoundaryCase {
    std::string text;
    size_t offset;
    size_t next, previous;
    bool unfinished;
};

TEST_F(TextWidth, CharacterBoundariesNeverSplitASequence) {
    const BoundaryCase cases[] = {
        {"ab", 1, 2, 0, false},
        {"ab", 0, 1, 0, false},
        {"ab", 2, 2, 1, false},
        {"caf\u00e9", 3, 5, 2, false},
        {"caf\u00e9", 5, 5, 3, false},
        {"\u6f22x", 3, 4, 0, false},
        {"x\U0001F600", 5, 5, 1, false},
        {"\xC3", 1, 1, 0, true},
        {"a\xE2\x82", 3, 3, 2, true},
        {"a\xE2\x82", 1, 2, 0, false},
        {"\xAA\xAA", 2, 2, 1, false},
        {"\xAA\xAA", 0, 1, 0, false},
        {"\xC3\xA9\xA9", 3, 3, 2, false},
    };
    for (const BoundaryCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text) + " at " + std::to_string(c.offset));
        EXPECT_EQ(nextCharacter(c.text, c.offset), c.next);
        EXPECT_EQ(previousCharacter(c.text, c.offset), c.previous);
        EXPECT_EQ(characterUnfinished(c.text, c.offset), c.unfinished);
    }
}

TEST_F(TextWidth, DisplayTextTakesOneShownCellPerCountedCell) {
    const std::pair<std::string, std::string> cases[] = {
        {"Oak Chest", "Oak Chest"},
        {"caf\u00e9 \u6f22", "caf\u00e9 \u6f22"},
        {"a\xAA" "b", "a\u00ac" "b"},
        {"t\u00eate \u00aa", "t\u00eate \u00aa"},
        {"\xC3" "C", "\ufffd" "C"},
        {"\xC0\xAF", "\ufffd\ufffd"},
        {"\xED\xA0\x80", "\ufffd\ufffd\ufffd"},
        {"a\tb\x01\x7F", "a b\ufffd\ufffd"},
        {"100%s", "100%s"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(displayText(text), shown) << testing::PrintToString(text);
        EXPECT_EQ(cellWidth(displayText(text)), cellWidth(text)) << testing::PrintToString(text);
    }
}

}  // namespace
