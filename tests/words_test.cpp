#include <gtest/gtest.h>

#include "ui/words.h"

namespace {

struct SplitCase {
    std::string line;
    WordList words;
};

TEST(SplitWords, CutsAtEverySingleSpace) {
    const SplitCase cases[] = {
        {"", {}},
        {" ", {""}},
        {"look", {"look"}},
        {"take lamp", {"take", "lamp"}},
        {"set  name", {"set", "", "name"}},
        {" look", {"", "look"}},
        {"look ", {"look"}},
        {"look  ", {"look", ""}},
        {"a\tb c", {"a\tb", "c"}},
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

TEST(ParseBool, AcceptsOnlyTheYesWords) {
    const std::pair<std::string, bool> cases[] = {
        {"t", true},   {"T", true},   {"y", true},   {"yes", true}, {"YES", true},
        {"True", true}, {"", false},  {"no", false}, {"1", false},  {"on", false},
        {"yes ", false}, {"ye", false},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parseBool(text), expected) << '"' << text << '"';
}

}  // namespace
