/*
 * Checks two text helpers from tables of input and expected result, with no terminal or world: one
 * reads a signed 32-bit number from the front of a word, the other shortens long text and marks
 * the cut with dots.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "editor/editing.h"
#include "text/words.h"

namespace {

TEST(LeadingInteger, ReadsTheNumberAtTheStartOfAWord) {
    const struct {
        const char* word;
        bool ok;
        int32_t value;
    } cases[] = {
        {"25", true, 25},         {"-5", true, -5},         {"+7", true, 7},
        {"12kg", true, 12},       {"40hp", true, 40},       {"007", true, 7},
        {"-2147483648", true, INT32_MIN},                   {"2147483647", true, INT32_MAX},
        {"2147483648", false, 0}, {"-2147483649", false, 0}, {"99999999999", false, 0},
        {"heavy", false, 0},      {"", false, 0},           {"-", false, 0},
        {"+-3", false, 0},        {"\t5", false, 0},        {"5 ", true, 5},
    };
    for (const auto& c : cases) {
        // No case expects 1234, so finding it afterwards proves that a refused word wrote nothing.
        int32_t value = 1234;
        EXPECT_EQ(leadingInteger(c.word, value), c.ok) << c.word;
        EXPECT_EQ(value, c.ok ? c.value : 1234) << c.word << ": a refused word leaves the value";
    }
}

TEST(ShortenedDescription, CutsOnWholeCharactersAfterTheLimit) {
    std::setlocale(LC_ALL, "C.UTF-8");
    const struct {
        std::string text;
        unsigned limit;
        std::string shown;
    } cases[] = {
        {"", 60, ""},
        {std::string(60, 'a'), 60, std::string(60, 'a')},
        {std::string(100, 'a'), 60, std::string(60, 'a') + "..."},
        {"t\u00eate", 2, "t\u00ea..."},
        {"\u6f22\u5b57\u6f22", 3, "\u6f22..."},
        {"anything", static_cast<unsigned>(10 - 20), "anything"},
    };
    // The limit counts bytes. In the fourth case, 2 falls inside the two-byte second letter, so
    // the cut moves to that letter's end. In the last, 10 - 20 wraps to a huge limit and nothing
    // is cut.
    for (const auto& c : cases) EXPECT_EQ(shortenedDescription(c.text, c.limit), c.shown) << c.text;
    // The locale belongs to the whole process, so it is put back for later tests.
    std::setlocale(LC_ALL, "C");
}

}  // namespace
