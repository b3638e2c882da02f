/*
 * Checks how a marked-up message becomes rows on the play screen, one stage at a time: parseMarkup
 * turns text into runs of styled cells, breakIntoLines packs the runs into lines of a given width,
 * and MessageLogLayout picks and places the lines in view. The helpers chain these stages and
 * flatten the cells back to strings, so that expectations can be written as tables of cases. Much
 * of the file works on plain ASCII. Tests that involve wide or combining characters switch the
 * process locale to UTF-8 and put it back afterwards.
 */
#include "play/message_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/parsed_markup.h"
#include "text/text_width.h"

namespace {

// The byte is 0xAA, which on its own is not valid UTF-8, so it can mark a break without clashing
// with encoded text.
const std::string lb(1, static_cast<char>(lineBreakByte));

// The cast keeps the low byte of each code, which suits ASCII. A line-break cell and the character
// U+00AA both come out as byte 0xAA here, so a test that must tell them apart has to compare the
// character codes instead.
std::string textOf(const std::vector<StyledCell>& cells) {
    std::string text;
    for (const StyledCell& cell : cells) text += static_cast<char>(cell.character);
    return text;
}

std::vector<std::string> runTexts(const std::string& message) {
    std::vector<std::string> texts;
    for (const Run& run : parseMarkup(message)) texts.push_back(textOf(run));
    return texts;
}

std::vector<std::string> lineTexts(const std::string& message, int columns) {
    std::vector<std::string> texts;
    for (const LogLine& line : breakIntoLines(parseMarkup(message), columns))
        texts.push_back(textOf(line));
    return texts;
}

// A log laid out afresh, as a visit's first drawing lays it out.
std::vector<LogRow> layoutMessageLog(int rows, int columns, int scrollBack, const std::vector<std::string>& messages) {
    // A new layout object per call means no result depends on what an earlier call laid out. The
    // test of a long message at many scrolls keeps one object on purpose and does not use this
    // helper.
    return MessageLogLayout().rowsInView(rows, columns, scrollBack, messages);
}

void drawMessageLog(WINDOW* window, int scrollBack, const std::vector<std::string>& messages) {
    MessageLogLayout().draw(window, scrollBack, messages);
}

// "row:text" for each row shown, top row first.
std::vector<std::string> shownRows(int rows, int columns, int scrollBack,
                                   const std::vector<std::string>& messages) {
    std::vector<LogRow> laid = layoutMessageLog(rows, columns, scrollBack, messages);
    // The layout returns the newest message's rows first, so without the sort the lists would not
    // read in screen order.
    std::sort(laid.begin(), laid.end(),
              [](const LogRow& a, const LogRow& b) { return a.row < b.row; });
    std::vector<std::string> shown;
    for (const LogRow& row : laid) shown.push_back(std::to_string(row.row) + ":" + textOf(row.cells));
    return shown;
}

struct RunCase {
    std::string message;
    std::vector<std::string> runs;
};

// Words and separators alternate, and a message begins and ends with a word even if that word is
// empty: " a" gives "", " ", "a". A run of spaces, or of line breaks, is one separator. A doubled
// marker stands for itself, while a colour marker followed by something that is no colour loses
// just the marker. In "#*b" the "#" goes, and the "*" is then read as the bold marker, leaving
// "b".
TEST(ParseMarkup, SplitsIntoWordsSpacesAndLineBreaksWithMarkersRemoved) {
    const std::vector<RunCase> cases = {
        {"You see a #rred#w door", {"You", " ", "see", " ", "a", " ", "red", " ", "door"}},
        {"100%", {"100%"}},
        {"a**b", {"a*b"}},
        {"a``b##c~~d", {"a`b#c~d"}},
        {"#x", {"x"}},
        {"##r", {"#r"}},
        {"end#", {"end"}},
        {"end~", {"end"}},
        {"#*b", {"b"}},
        {"", {""}},
        {" a", {"", " ", "a"}},
        {"a   b ", {"a", "   ", "b", " ", ""}},
        {"a" + lb + lb + "b", {"a", lb + lb, "b"}},
    };
    for (const RunCase& c : cases) EXPECT_EQ(runTexts(c.message), c.runs) << c.message;
}

struct CharacterCase {
    std::string message;
    std::vector<std::vector<int>> runs;  // character codes per run
};

// Bytes that do not decode become U+FFFD and parsing goes on with what follows. In "\xC0\xAA" the
// first byte cannot start a character, so it is replaced; the second then stands alone and counts
// as a line break, which leaves an empty last word.
TEST(ParseMarkup, ReadsUtf8AsOneCellPerCharacter) {
    const std::vector<CharacterCase> cases = {
        {"caf\xC3\xA9", {{'c', 'a', 'f', 0xE9}}},
        // The line-break byte inside a character is part of it: e-circumflex.
        {"\xC3\xAA", {{0xEA}}},
        {"\xE2\x82\xAC!", {{0x20AC, '!'}}},
        {"a\xE9" "b", {{'a', 0xFFFD, 'b'}}},
        {"\xC3", {{0xFFFD}}},
        {"\xC0\xAA", {{0xFFFD}, {lineBreakCell}, {}}},
        // The character U+00AA is text like any other.
        {"1\xC2\xAA clase", {{'1', 0xAA}, {' '}, {'c', 'l', 'a', 's', 'e'}}},
    };
    for (const CharacterCase& c : cases) {
        std::vector<std::vector<int>> runs;
        // The leading :: is needed inside a test body, because the body is a member of a class
        // derived from testing::Test, whose own member named Run would hide the global type.
        for (const ::Run& run : parseMarkup(c.message)) {
            // The entry is added before the cells are read, so a run without cells still appears
            // as an empty list.
            runs.emplace_back();
            for (const StyledCell& cell : run) runs.back().push_back(cell.character);
        }
        EXPECT_EQ(runs, c.runs) << c.message;
    }
}

// The four strings run in parallel, one letter per cell across the whole message. Spaces and line
// breaks are cells too and need a letter; markers leave no cell and get none.
struct LookCase {
    std::string message;
    std::string foreground;  // one colour letter per cell
    std::string background;
    std::string bold;        // 'B' bold, '.' not
    std::string centred;     // 'C' centred, '.' not
};

// Black is 'e' because 'b' is blue, matching the letters the markup itself uses. An unexpected
// colour gives '?', which shows up as a mismatch in the compared string.
char letterOf(short colour) {
    switch (colour) {
        case COLOR_BLACK: return 'e';
        case COLOR_BLUE: return 'b';
        case COLOR_GREEN: return 'g';
        case COLOR_CYAN: return 'c';
        case COLOR_RED: return 'r';
        case COLOR_MAGENTA: return 'm';
        case COLOR_YELLOW: return 'y';
        case COLOR_WHITE: return 'w';
        default: return '?';
    }
}

// Colour letters work in either case, and a look covers the spaces inside it: in "a*b c*d" the
// cells b, space and c are bold. In "~ba~Yb~qc" the background is blue for a and yellow from b on,
// and the q stays as text without changing it.
TEST(ParseMarkup, GivesEachCellTheLookInForceWhereItStands) {
    const std::vector<LookCase> cases = {
        {"a #rred#w b", "wwrrrww", "eeeeeee", ".......", "......."},
        {"#Rx#Gy#bz#Cc#Mm#Yy#Ee", "rgbcmye", "eeeeeee", ".......", "......."},
        // "~q" names no colour: only the "~" goes.
        {"~ba~Yb~qc", "wwww", "byyy", "....", "...."},
        {"a*b c*d", "wwwww", "eeeee", ".BBB.", "....."},
        {"`T t`x", "wwww", "eeee", "....", "CCC."},
        // A line break ends centring even without a closing backquote.
        {"`T" + lb + "x", "www", "eee", "...", "C.."},
    };
    for (const LookCase& c : cases) {
        std::string foreground, background, bold, centred;
        for (const ::Run& run : parseMarkup(c.message)) {
            for (const StyledCell& cell : run) {
                foreground += letterOf(cell.foreground);
                background += letterOf(cell.background);
                bold += cell.bold ? 'B' : '.';
                centred += cell.centred ? 'C' : '.';
            }
        }
        EXPECT_EQ(foreground, c.foreground) << c.message;
        EXPECT_EQ(background, c.background) << c.message;
        EXPECT_EQ(bold, c.bold) << c.message;
        EXPECT_EQ(centred, c.centred) << c.message;
    }
}

// The first call leaves colours, bold and centring switched on and its result is dropped; the
// second shows that none of that carries over between calls.
TEST(ParseMarkup, EveryMessageStartsWhiteOnBlackPlain) {
    parseMarkup("#r~b*`unfinished");
    const ::Run word = parseMarkup("next").front();
    for (const StyledCell& cell : word) {
        EXPECT_EQ(cell.foreground, COLOR_WHITE);
        EXPECT_EQ(cell.background, COLOR_BLACK);
        EXPECT_FALSE(cell.bold);
        EXPECT_FALSE(cell.centred);
    }
}

struct BreakCase {
    std::string message;
    int columns;
    std::vector<std::string> lines;
};

// At 10 columns "abcde " takes 6 and "fghij" would make 11, so the word wraps and the space stays
// behind; "abcd fghij" is exactly 10 and fits. A word longer than a line starts a new one even
// when the current line is empty, then is cut: 200 letters give an empty line, 80, 80 and 40. A
// change of centring also ends the line, so a line break right after a title leaves a blank line.
// An overlong centred word is not cut.
TEST(BreakIntoLines, WrapsWordsWholeAndBreaksOverlongOnes) {
    const std::string a80(80, 'a');
    const std::vector<BreakCase> cases = {
        {std::string(200, 'a'), 80, {"", a80, a80, std::string(40, 'a')}},
        {"abcde fghij", 10, {"abcde ", "fghij"}},
        {"abcd fghij", 10, {"abcd fghij"}},
        {"abcde  x", 5, {"abcde", "  x"}},
        {"`The Hall`", 80, {"The Hall"}},
        {"`The Hall`" + lb + "Text", 80, {"The Hall", "", "Text"}},
        {"`The Hall` Text", 80, {"The Hall", " Text"}},
        {"Hello `Title`", 80, {"Hello ", "Title"}},
        // Too long to fit even an empty line, so it opens a new one first.
        {"`" + std::string(100, 't') + "`", 80, {"", std::string(100, 't')}},
        {"a" + lb + "b", 80, {"a", "b"}},
        {"a" + lb + lb + "b", 80, {"a", "", "b"}},
        // Only the lone byte breaks a line; the character \u00aa is text.
        {"1\u00aa clase", 80, {"1\xaa clase"}},
        {"", 80, {""}},
    };
    for (const BreakCase& c : cases)
        EXPECT_EQ(lineTexts(c.message, c.columns), c.lines) << c.message << " on " << c.columns;
}

// The locale belongs to the whole process, so TearDown restores "C", the one a program starts
// with; otherwise later tests would run under UTF-8.
class WideLog : public ::testing::Test {
protected:
    void SetUp() override { std::setlocale(LC_ALL, "C.UTF-8"); }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// Characters per line, since one cell of a line no longer means one column.
std::vector<size_t> lineLengths(const std::string& message, int columns) {
    std::vector<size_t> lengths;
    for (const LogLine& line : breakIntoLines(parseMarkup(message), columns)) lengths.push_back(line.size());
    return lengths;
}

// Widths are counted in columns but the expected lengths in cells. A kanji takes two columns, so
// 40 fill 80 and 41 need 82. After 79 letters a kanji would end at column 81, so it moves down and
// one column stays empty. A combining mark takes none, so 79 letters, an e and its mark make 81
// cells in 80 columns, and the x goes to the next line.
TEST_F(WideLog, LinesBreakByTheCellsCharactersTake) {
    const std::string kanji = "\u6f22";
    const std::string accent = "e\u0301";  // e and a combining acute accent
    const struct {
        const char* what;
        std::string message;
        std::vector<size_t> lengths;
    } cases[] = {
        {"40 wide characters fill a line", repeat(kanji, 40), {40}},
        {"41 do not", repeat(kanji, 41), {0, 40, 1}},
        {"a wide word after 79 cells wraps", std::string(78, 'a') + " " + kanji, {79, 1}},
        {"a wide character never sticks out", std::string(79, 'a') + kanji, {0, 79, 1}},
        {"combining marks take no cell", repeat(accent, 80), {160}},
        {"a mark stays with its letter", std::string(79, 'a') + accent + "x", {0, 81, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(lineLengths(c.message, 80), c.lengths) << c.what;
}

TEST_F(WideLog, TheLogKeepsWhatAFullLineShowsAndCentresByTheWholeWidth) {
    // A full line's last letter keeps its mark; a centred line wider than
    // the terminal is placed by all its cells, so it lies off the edge.
    const std::string accent = "e\u0301";
    const std::vector<LogRow> full = layoutMessageLog(1, 80, 0, {std::string(79, 'a') + accent});
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(full.front().cells.size(), 81u);
    EXPECT_EQ(full.front().cells.back().character, 0x301);
    const std::vector<LogRow> wide = layoutMessageLog(1, 80, 0, {"`" + std::string(100, 'w') + "`"});
    ASSERT_EQ(wide.size(), 1u);
    // The subtraction is unsigned and wraps: 80 - 100 becomes 4294967276, and half of that is
    // 2147483638, far beyond the right edge.
    EXPECT_EQ(wide.front().x, (static_cast<std::uint32_t>(80) - 100u) / 2);
}

TEST_F(WideLog, CentringCountsCells) {
    // Two wide characters take 4 columns, so x is (80 - 4) / 2 = 38; counting characters would
    // give 39.
    EXPECT_EQ(layoutMessageLog(1, 80, 0, {"`\u6f22\u5b57`"}).front().x, 38u);
}

struct LayoutCase {
    const char* what;
    int rows;
    int scrollBack;
    std::vector<std::string> messages;
    std::vector<std::string> shown;
};

// Scrolling back drops lines from the bottom, counted after wrapping, and the rest still ends on
// the last row. The 200 letters make four lines: empty, 80, 80 and 40. In the last case a scroll
// of 4 drops y, x, the 40 and one 80, so "older", the empty line and the first 80 fill the three
// rows. A negative scroll acts as zero.
TEST(LayoutMessageLog, FillsFromTheBottomAndScrollsBackByScreenLines) {
    const std::string letters(200, 'a');
    const std::vector<std::string> three = {"one", "two", "three"};
    const std::vector<LayoutCase> cases = {
        {"newest at the bottom", 5, 0, three, {"2:one", "3:two", "4:three"}},
        {"scroll back one line", 5, 1, three, {"3:one", "4:two"}},
        {"scroll back past everything", 5, 3, three, {}},
        {"scroll back far beyond", 5, 1000, three, {}},
        {"negative scroll back", 5, -4, three, {"2:one", "3:two", "4:three"}},
        {"window full", 2, 0, three, {"0:two", "1:three"}},
        {"no rows", 0, 0, three, {}},
        {"no messages", 3, 0, {}, {}},
        {"tall message shows its bottom", 2, 0, {letters},
         {"0:" + std::string(80, 'a'), "1:" + std::string(40, 'a')}},
        {"scroll back inside a message", 4, 1, {"older", letters},
         {"0:older", "1:", "2:" + std::string(80, 'a'), "3:" + std::string(80, 'a')}},
        {"scroll back across messages", 3, 4, {"older", letters, "x", "y"},
         {"0:older", "1:", "2:" + std::string(80, 'a')}},
    };
    for (const LayoutCase& c : cases)
        EXPECT_EQ(shownRows(c.rows, 80, c.scrollBack, c.messages), c.shown) << c.what;
}

TEST(LayoutMessageLog, CentresOnTheTerminalWidthAndSendsTooWideLinesOffTheEdge) {
    const auto xOf = [](const std::string& message) {
        return layoutMessageLog(1, 80, 0, {message}).front().x;
    };
    // The title is 8 columns wide, so (80 - 8) / 2 = 36. At 81 columns, one too many, the unsigned
    // difference wraps and x lands beyond the edge.
    EXPECT_EQ(xOf("`The Hall`"), 36u);
    EXPECT_EQ(xOf("plain"), 0u);
    EXPECT_GE(xOf("`" + std::string(81, 't') + "`"), 80u);
}

// The indexes rely on the order the layout returns: newest message first, and within a message its
// lines from top to bottom. The red of the older message must not reach the newer one.
TEST(LayoutMessageLog, MarksWhereEachMessageStartsItsLookAfresh) {
    const std::vector<LogRow> laid = layoutMessageLog(5, 80, 0, {"#rold", "a" + lb + "b"});
    ASSERT_EQ(laid.size(), 3u);
    EXPECT_TRUE(laid[0].firstOfMessage);   // "a" of the newest
    EXPECT_FALSE(laid[1].firstOfMessage);  // "b"
    EXPECT_TRUE(laid[2].firstOfMessage);   // the older message
    EXPECT_EQ(laid[2].cells.front().foreground, COLOR_RED);
    EXPECT_EQ(laid[0].cells.front().foreground, COLOR_WHITE);
}

// Laid out once and then shown at every scroll, a long message shows the
// lines it breaks into, with their looks, however far back the view is:
// prose, long words broken at the edge, centred titles, wide characters
// and runs of spaces.
TEST(LayoutMessageLog, ALongMessageLaidOutOnceShowsItsLinesAtEveryScroll) {
    std::setlocale(LC_ALL, "C.UTF-8");
    std::string prose;
    for (int i = 0; i < 120; ++i) {
        // The w words grow from 0 to 78 letters in steps of 13, so at 30 columns some fit on a
        // line and those of 39 or more must be cut.
        prose += "A #rred~b banner *and* \u6f22\u5b57 cloth, " + std::string(static_cast<size_t>(i % 7) * 13, 'w') + "   ";
        if (i % 9 == 0) prose += "`The Hall " + std::to_string(i) + "`" + lb;
        if (i % 11 == 0) prose += lb + lb;
    }
    prose += std::string(500, 'x');
    const int columns = 30;
    std::vector<std::vector<StyledCell>> expected;
    // The reference comes from parsing and breaking the whole message directly, so the test holds
    // the layout to the same lines at the same width.
    for (const LogLine& line : breakIntoLines(parseMarkup(prose), columns)) expected.push_back(line);
    const int rows = 5;
    // One layout serves all the scroll positions, so whatever it keeps between calls is put to use
    // here.
    MessageLogLayout layout;
    const std::vector<std::string> log = {"older", prose};
    // The bound keeps each view wholly inside the long message, so "older" never shows and all
    // five rows are filled. Steps of three make neighbouring views overlap by two lines.
    for (size_t back = 0; back + rows <= expected.size(); back += 3) {
        const std::vector<LogRow> shown = layout.rowsInView(rows, columns, static_cast<int>(back), log);
        ASSERT_EQ(shown.size(), static_cast<size_t>(rows)) << back;
        for (const LogRow& row : shown) {
            // Row 0 is the top of the view. With no scroll, row 4 maps to size - 0 - 5 + 4, the
            // last line; the loop's bound keeps the unsigned index from wrapping.
            const std::vector<StyledCell>& line = expected[expected.size() - back - rows + static_cast<size_t>(row.row)];
            // The sizes must match before the loop below, which indexes both lists by the length
            // of one.
            ASSERT_EQ(row.cells.size(), line.size()) << back << " " << row.row;
            for (size_t i = 0; i < line.size(); ++i) {
                ASSERT_EQ(row.cells[i].character, line[i].character) << back << " " << row.row;
                ASSERT_EQ(row.cells[i].foreground, line[i].foreground);
                ASSERT_EQ(row.cells[i].background, line[i].background);
                ASSERT_EQ(row.cells[i].bold, line[i].bold);
                ASSERT_EQ(row.cells[i].centred, line[i].centred);
            }
        }
    }
    std::setlocale(LC_ALL, "C");
}

// The test sets up no curses screen, so drawing with a null window has to return without needing
// one.
TEST(DrawMessageLog, DrawsNothingWithoutAWindow) {
    EXPECT_NO_FATAL_FAILURE(drawMessageLog(nullptr, 0, {"#rsomething", "`centred`"}));
}

}  // namespace
