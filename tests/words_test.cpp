/*
 * Checks the word helpers with tables of input and expected output: splitting a line at spaces,
 * joining words again, lowering case and reading yes or no. Case folding depends on the
 * process-wide C locale, so its tests go through a fixture that sets a UTF-8 locale and puts the
 * plain one back, while one test folds without it.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "text/words.h"

namespace {

struct SplitCase {
    std::string line;
    WordList words;
};

TEST(SplitWords, ARunOfSpacesSeparatesAsOneSpaceDoes) {
    // Only the space separates: a tab stays inside a word, and a lone tab is a word itself. Spaces
    // at either end yield no empty words.
    const SplitCase cases[] = {
        {"", {}},
        {" ", {}},
        {"   ", {}},
        {"look", {"look"}},
        {"take lamp", {"take", "lamp"}},
        {"set  name", {"set", "name"}},
        {"save  castle", {"save", "castle"}},
        {" look", {"look"}},
        {"  add object   box  ", {"add", "object", "box"}},
        {"look ", {"look"}},
        {"look  ", {"look"}},
        {"a\tb c", {"a\tb", "c"}},
        {"\t", {"\t"}},
    };
    for (const SplitCase& c : cases) EXPECT_EQ(splitWords(c.line), c.words) << '"' << c.line << '"';
}

struct JoinCase {
    WordList words;
    size_t first;
    char separator;
    std::string joined;
};

TEST(JoinWords, JoinsFromFirstWithSeparator) {
    const WordList setName = {"set", "name", "Old", "Lamp"};
    // A first at or past the end gives an empty text, as 4 and 9 do for four words. An empty word
    // keeps its place, so two separators meet in a,,b.
    const JoinCase cases[] = {
        {setName, 2, ' ', "Old Lamp"},
        {setName, 3, ' ', "Lamp"},
        {setName, 4, ' ', ""},
        {setName, 9, ' ', ""},
        {setName, 0, ',', "set,name,Old,Lamp"},
        {{}, 0, ' ', ""},
        {{"a", "", "b"}, 0, ',', "a,,b"},
    };
    for (const JoinCase& c : cases)
        EXPECT_EQ(joinWords(c.words, c.first, c.separator), c.joined) << "from " << c.first;
}

TEST(ToLower, ChangesOnlyAsciiCapitals) {
    std::string text = "Old LAMP 42 \xC3\x84\xAA";
    toLower(text);
    EXPECT_EQ(text, "old lamp 42 \xC3\x84\xAA");
    EXPECT_EQ(toLowerCopy("CREATE"), "create");
}

class FoldCase : public ::testing::Test {
protected:
    void SetUp() override { std::setlocale(LC_ALL, "C.UTF-8"); }
    // The locale belongs to the whole process, so leaving it set would let a later test without
    // the fixture fold more than ASCII.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(FoldCase, LowersWholeCharactersAndKeepsStrayBytes) {
    const std::pair<std::string, std::string> rows[] = {
        {"Old LAMP 42", "old lamp 42"},
        {"\u00c4PFEL", "\u00e4pfel"},
        {"\u00c9T\u00c9 \u0152UVRE", "\u00e9t\u00e9 \u0153uvre"},
        {"\u0394\u03a9 \u0416", "\u03b4\u03c9 \u0436"},
        {"\u6f22\u5b57", "\u6f22\u5b57"},
        // The Kelvin sign lowers to a plain k: three bytes become one.
        {"\u212aISTE", "kiste"},
        // Bytes that form no character stay as they are, letters around them fold.
        {"A\xC4" "B\xAA\xFF", "a\xC4" "b\xAA\xFF"},
        {"\xE2\x82", "\xE2\x82"},
    };
    for (const auto& [text, folded] : rows) EXPECT_EQ(foldCase(text), folded) << text;
}

TEST_F(FoldCase, OriginsPointEachByteAtTheCharacterItCameFrom) {
    std::vector<size_t> origins;
    EXPECT_EQ(foldCase("a\u212aZ\u00c4", origins), "akz\u00e4");
    // The Kelvin sign fills bytes 1 to 3, so Z comes from 4; both bytes of the folded ä point at
    // 5, where its capital began.
    EXPECT_EQ(origins, (std::vector<size_t>{0, 1, 4, 5, 5}));
}

TEST(FoldCaseWithoutALocale, OnlyAsciiChanges) {
    EXPECT_EQ(foldCase("LAMP \u00c4PFEL"), "lamp \u00c4pfel");
}

TEST(ParseBool, TakesTheYesAndNoWordsAndNothingElse) {
    const std::pair<std::string, std::optional<bool>> cases[] = {
        {"t", true},      {"T", true},      {"y", true},      {"yes", true},   {"YES", true},
        {"True", true},   {"f", false},     {"N", false},     {"no", false},   {"No", false},
        {"FALSE", false}, {"", std::nullopt}, {"1", std::nullopt}, {"0", std::nullopt},
        {"on", std::nullopt}, {"off", std::nullopt}, {"yes ", std::nullopt}, {"ye", std::nullopt},
        {"nope", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parseBool(text), expected) << '"' << text << '"';
}

}  // namespace
