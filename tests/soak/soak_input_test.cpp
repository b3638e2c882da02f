/*
 * Checks the notation in both directions and then the generator that writes in it. The first two
 * tests use fixed tables and every byte value; the third draws long streams from seeded generators
 * and puts each input back through parseInput, so it leans on what the first two establish.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "generator.h"
#include "notation.h"

namespace {

using soak::Part;

// Square brackets mark where each text part begins and ends, so text wrongly split in two would
// show as [a][b] instead of [ab].
std::string describe(const std::vector<Part>& parts) {
    std::string out;
    for (const Part& part : parts) {
        if (part.kind == Part::Kind::Text) out += "[" + part.text + "]";
        if (part.kind == Part::Kind::Key) out += soak::keyInput(part.key);
        if (part.kind == Part::Kind::Resize)
            out += "(" + std::to_string(part.rows) + "x" + std::to_string(part.cols) + ")";
    }
    return out;
}

TEST(SoakNotation, InputsSplitIntoTextKeysAndResizes) {
    const struct {
        const char* input;
        const char* parts;
        int lineEnds;
    } cases[] = {
        {"look<Enter>", "[look]<Enter>", 1},
        {"a<<b<Left><Esc>", "[a<b]<Left><Esc>", 1},
        {"<resize 2x1>", "(2x1)", 0},
        {"x\ny\x1b<PageUp>", "[x\ny\x1b]<PageUp>", 2},
        {"<<<<", "[<<]", 0},
        {"", "", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(describe(soak::parseInput(c.input)), c.parts) << c.input;
        EXPECT_EQ(soak::lineEnds(c.input), c.lineEnds) << c.input;
    }
    // In turn: an unknown key, a missing '>', a zero size, a missing number and a leftover
    // character.
    for (const char* bad : {"<Bogus>", "<Enter", "<resize 0x5>", "<resize 3x>", "<resize 3x4y>"})
        EXPECT_THROW(soak::parseInput(bad), std::invalid_argument) << bad;
}

TEST(SoakNotation, EveryByteSurvivesTheLiteralAndTheQuotedForm) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    bytes += "\x01" "7\\\"0";  // an octal escape must not swallow the digit after it

    std::string kept;
    // The searched string leaves out its terminator, so the zero byte is not found in it and
    // counts as kept.
    for (const char c : bytes)
        if (std::string("\x03\x11\x13\x1a\x1c/").find(c) == std::string::npos) kept += c;
    const std::string input = soak::literal(bytes) + "<Enter>";
    const std::vector<Part> parts = soak::parseInput(input);
    // Exactly two parts: the '<' among the bytes must neither split the text nor open a key.
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].text, kept);

    const std::string quoted = soak::quoted(input);
    for (const char c : quoted) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << static_cast<int>(c);
    EXPECT_EQ(soak::unquoted(quoted), input);
    // The lone quote is both first and last character, so only the length check refuses it. In the
    // last one the closing quote is escaped.
    for (const char* bad : {"", "\"", "abc", "\"ab\\\""}) EXPECT_THROW(soak::unquoted(bad), std::invalid_argument) << bad;
}

TEST(SoakGenerator, TheSameSeedGivesTheSameSoundInputs) {
    std::vector<soak::View> views;
    // Relies on Unknown staying the last enumerator; a screen added after it would not be covered.
    for (int s = 0; s <= static_cast<int>(soak::Screen::Unknown); ++s) {
        soak::View view;
        view.screen = static_cast<soak::Screen>(s);
        // The '<' in this name must come out doubled, or parseInput would take it for the start of
        // a key.
        view.names = {"lamp", "a<b"};
        view.uids = {"10", "0"};
        views.push_back(view);
    }
    // The smallest terminal, with nothing listed. Generator::pick takes a remainder by the list's
    // size, so an empty list must not reach it.
    views.push_back(soak::View{soak::Screen::Room, 2, 1, {}, {}});

    auto stream = [&](uint64_t seed) {
        soak::Generator generator(seed);
        std::vector<std::string> inputs;
        // The views take turns, so what the generator remembers from one screen is carried into
        // the next.
        for (int i = 0; i < 20000; ++i) inputs.push_back(generator.next(views[i % views.size()]));
        return inputs;
    };
    const std::vector<std::string> first = stream(7);
    EXPECT_EQ(stream(7), first);
    EXPECT_NE(stream(8), first);
    for (const std::string& input : first) {
        std::vector<Part> parts;
        ASSERT_NO_THROW(parts = soak::parseInput(input)) << soak::quoted(input);
        for (const Part& part : parts) {
            EXPECT_EQ(part.text.find_first_of("\x03\x11\x13\x1a\x1c/"), std::string::npos) << soak::quoted(input);
            if (part.kind == Part::Kind::Resize) {
                // Stricter than parseInput, which accepts a single row.
                EXPECT_GE(part.rows, 2) << soak::quoted(input);
                EXPECT_GE(part.cols, 1) << soak::quoted(input);
            }
        }
    }
}

}  // namespace
