/*
 * Checks the functions that find, gather and remove objects in nested lists, and those that match,
 * cut and sort names. The cases build small worlds by hand, often from the Nest below, and compare
 * exact pointers and exact order, since callers can tell one equally named object from another.
 * Nulls, repeated entries, containment loops and very deep chains are put in on purpose: each walk
 * has to get past them and end. One table of phrases serves two tests, so that a short and a long
 * list of names must give the same answers.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "tests/world_fixture.h"
#include "world/containers.h"
#include "world/lookup.h"

namespace {

using Lookup = WorldTest;

// The query is taken as it stands: a part of a name, an article or a leading space makes it miss,
// and an empty query finds nothing.
TEST_F(Lookup, FindByNameMatchesWholeNamesIgnoringCase) {
    DungeonObject* lamp = object("lamp");
    const std::vector<DungeonObject*> list{object("table"), lamp};
    struct Row {
        const char* query;
        DungeonObject* expected;
    };
    const Row rows[] = {{"LAMP", lamp}, {"lamp", lamp}, {"lam", nullptr},   {"lamps", nullptr},
                        {"the lamp", nullptr}, {" lamp", nullptr}, {"", nullptr}};
    for (const Row& row : rows) EXPECT_EQ(findByName(row.query, list), row.expected) << row.query;
}

// All three objects answer to "key", so the length of the first name decides: "brass key" with
// nine letters and space beats "iron" and "zinc" with four, although it comes last. Between the
// two of equal length the earlier in the list wins. The index tells which of the object's names
// matched, counted from 0, hence 2 for the zinc key.
TEST_F(Lookup, FindByNamePrefersTheLongestFirstNameThenTheEarliest) {
    DungeonObject* iron = named<DungeonObject>({"iron", "key"});
    DungeonObject* brass = named<DungeonObject>({"brass key", "key"});
    DungeonObject* zinc = named<DungeonObject>({"zinc", "other", "key"});
    int index = -1;
    EXPECT_EQ(findByName("key", std::vector<DungeonObject*>{iron, nullptr, zinc, brass}, &index), brass);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(findByName("key", std::vector<DungeonObject*>{iron, zinc}, &index), iron);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(findByName("key", std::vector<DungeonObject*>{zinc, iron}, &index), zinc);
    EXPECT_EQ(index, 2);
}

// The trigger has a type but was given no name, so searching for the word of its type finds
// nothing.
TEST_F(Lookup, TriggersAreOrderedByTypeNameButMatchedByNames) {
    auto* evil = createEntity<DungeonTrigger>(world);
    evil->type = TriggerEvil;
    EXPECT_EQ(findByName("evil", std::vector<DungeonTrigger*>{evil}), nullptr);
}

// The duplicate uid is forced by hand; b stands first in the list and is the one returned.
TEST_F(Lookup, FindByUidTakesTheFirstAndSkipsNulls) {
    DungeonObject* a = object("a");
    DungeonObject* b = object("b");
    b->uid = a->uid;
    EXPECT_EQ(findByUid(std::vector<DungeonObject*>{nullptr, b, a}, a->uid), b);
    EXPECT_EQ(findByUid(std::vector<DungeonObject*>{a}, 999), nullptr);
}

// chest (open) > box (open) > key; chest > safe (closed) > gem; table ontops candle.
struct Nest {
    // Must stay the first member: the initialisers below use it, and members are initialised in
    // the order they are declared.
    World& world;
    DungeonObject* chest = container(world, "chest", true);
    DungeonObject* box = container(world, "box", true);
    DungeonObject* key = object(world, "key");
    DungeonObject* safe = container(world, "safe", false);
    DungeonObject* gem = object(world, "gem");
    DungeonObject* table = object(world, "table");
    DungeonObject* candle = object(world, "candle");
    // The null here and the one in the chest make every walk over the nest prove that it skips
    // empty entries.
    std::vector<DungeonObject*> room{nullptr, table, chest};

    explicit Nest(World& w) : world(w) {
        chest->contents = {nullptr, box, safe};
        box->contents = {key};
        safe->contents = {gem};
        table->ontops = {candle};
    }
};

// The candle is missed because this lookup does not search the tops of things. Openness is read at
// each search: opening the safe reveals the gem, and shutting the chest hides the key although its
// box is still open.
TEST_F(Lookup, DeepLookupEntersOpenContainersOnly) {
    Nest n(world);
    EXPECT_EQ(findObjectDeep(n.room, "KEY"), n.key);
    EXPECT_EQ(findObjectDeep(n.room, "gem"), nullptr);
    EXPECT_EQ(findObjectDeep(n.room, "candle"), nullptr);
    n.safe->isOpen = true;
    EXPECT_EQ(findObjectDeep(n.room, "gem"), n.gem);
    n.chest->isOpen = false;
    EXPECT_EQ(findObjectDeep(n.room, "key"), nullptr);
}

// The second key comes after the open box in the chest's list, yet it wins, because the whole list
// is compared before the box is entered.
TEST_F(Lookup, DeepLookupSearchesEachLevelBeforeTheOneBelow) {
    Nest n(world);
    DungeonObject* shallowKey = object("key");
    n.chest->contents.push_back(shallowKey);
    EXPECT_EQ(findObjectDeep(n.room, "key"), shallowKey);
}

TEST_F(Lookup, DeepLookupFinishesOneOpenContainerBeforeTheNext) {
    // The key deep in the chest is found before the one just inside the bag
    // that follows the chest in the room.
    Nest n(world);
    DungeonObject* bag = container("bag", true);
    bag->contents = {object("key")};
    n.room.push_back(bag);
    EXPECT_EQ(findObjectDeep(n.room, "key"), n.key);
    // Taking follows the same order as finding, so the chest's key goes first and the next search
    // reaches the one in the bag.
    EXPECT_EQ(takeObjectDeep(n.room, "key"), n.key);
    EXPECT_EQ(findObjectDeep(n.room, "key"), bag->contents[0]);
}

// The chest keeps its three entries, null included, since the key lay in the box. Taking the table
// from the top level likewise leaves the null in place.
TEST_F(Lookup, TakeRemovesFromTheHoldingListOnly) {
    Nest n(world);
    EXPECT_EQ(takeObjectDeep(n.room, "key"), n.key);
    EXPECT_TRUE(n.box->contents.empty());
    EXPECT_EQ(n.chest->contents.size(), 3u);
    EXPECT_EQ(takeObjectDeep(n.room, "key"), nullptr);
    EXPECT_EQ(takeObjectDeep(n.room, "table"), n.table);
    EXPECT_EQ(n.room, (std::vector<DungeonObject*>{nullptr, n.chest}));
}

// Table and chest come first, then the chest's box and safe, then what those hold. The closed safe
// is entered as well, but the candle on the table is not listed, and nulls are dropped.
TEST_F(Lookup, GatheringListsEachLevelThenDescendsIntoEveryContainer) {
    Nest n(world);
    EXPECT_EQ(gatherObjects(world, n.room),
              (std::vector<DungeonObject*>{n.table, n.chest, n.box, n.safe, n.key, n.gem}));
}

// Listing the box a second time is no loop, because the box does not contain itself; its coin is
// therefore counted again. The box being closed makes no difference to gathering.
TEST_F(Lookup, GatheringWalksRepeatsInFullAndCutsOnlyLoops) {
    DungeonObject* box = container("box", false);
    DungeonObject* coin = object("coin");
    box->contents = {coin};
    // The same box twice, as repeated transforms leave it: both bring the coin.
    EXPECT_EQ(gatherObjects(world, {box, box}), (std::vector<DungeonObject*>{box, box, coin, coin}));
    // Shared between two containers: gathered under each.
    DungeonObject* bag = container("bag", true);
    bag->contents = {box};
    EXPECT_EQ(gatherObjects(world, {bag, box}), (std::vector<DungeonObject*>{bag, box, box, coin, coin}));
}

// The lookup has to finish without following every path, and the gathering stops by its limit. The
// upper bound leaves room for one list of two entries beyond that limit.
TEST_F(Lookup, WalksOfAWorldThatDoublesAtEveryLevelStillEnd) {
    // Each box holds the next one twice: 2^40 entries if walked in full.
    DungeonObject* top = container("box", true);
    DungeonObject* last = top;
    for (int i = 0; i < 40; ++i) {
        DungeonObject* next = container("box", true);
        last->contents = {next, next};
        last = next;
    }
    std::vector<DungeonObject*> room{top};
    EXPECT_EQ(findObjectDeep(room, "missing"), nullptr);
    const size_t gathered = gatherObjects(world, room).size();
    EXPECT_GE(gathered, gatheringLimit(world));
    EXPECT_LE(gathered, gatheringLimit(world) + 2);
}

// The result is the address of the very list that holds the object, not a copy, hence the
// comparison of pointers. findHolder goes the other way, from a list to its owner: the room's own
// list has none and gives null, while the candle's empty contents are still recognised by their
// address.
TEST_F(Lookup, HoldingListIsFoundInClosedContainersAndOnTopsToo) {
    Nest n(world);
    EXPECT_EQ(findHoldingList(n.room, n.gem), &n.safe->contents);
    EXPECT_EQ(findHoldingList(n.room, n.chest), &n.room);
    EXPECT_EQ(findHoldingList(n.room, n.candle), &n.table->ontops);
    EXPECT_EQ(findHoldingList(n.room, nullptr), nullptr);
    EXPECT_EQ(findHolder(n.room, &n.safe->contents), n.safe);
    EXPECT_EQ(findHolder(n.room, &n.table->ontops), n.table);
    EXPECT_EQ(findHolder(n.room, &n.room), nullptr);
    EXPECT_EQ(findHolder(n.room, &n.candle->contents), n.candle);
}

TEST_F(Lookup, WithinReachAreOpenContentsAndTopsAtAnyDepth) {
    // Added to the nest: a closed tray on the table, a cup on the tray and a
    // spoon in it, and a ring on the open box in the chest.
    Nest n(world);
    DungeonObject* tray = container("tray", false);
    DungeonObject* cup = object("cup");
    DungeonObject* spoon = object("spoon");
    DungeonObject* ring = object("ring");
    n.table->ontops.push_back(tray);
    tray->ontops = {cup};
    tray->contents = {spoon};
    n.box->ontops = {ring};
    const struct {
        const char* name;
        DungeonObject* object;
        bool reached;
    } rows[] = {{"candle", n.candle, true}, {"CUP", cup, true},     {"ring", ring, true},
                {"key", n.key, true},       {"spoon", spoon, false}, {"gem", n.gem, false}};
    // Finding by name and asking about the object itself must agree on each row. The closed tray
    // shows the difference: the cup on it is reached, the spoon in it is not.
    for (const auto& row : rows) {
        EXPECT_EQ(findWithinReach(n.room, row.name), row.reached ? row.object : nullptr) << row.name;
        EXPECT_EQ(liesWithinReach(n.room, row.object), row.reached) << row.name;
    }
    EXPECT_EQ(locateWithinReach(n.room, "cup").list, &tray->ontops);
    // Follows each entry down before the next: the table's candle and tray, then the cup on the
    // tray, and only then the chest's box and safe. For the box, the key inside comes before the
    // ring on top. The closed safe is listed, its gem is not.
    EXPECT_EQ(gatherWithinReach(n.room),
              (std::vector<DungeonObject*>{n.table, n.chest, n.candle, tray, cup, n.box, n.safe, n.key, ring}));
    // The deep lookups keep to open containers.
    EXPECT_EQ(findObjectDeep(n.room, "ring"), nullptr);
}

// The first argument is the inner object, the second the outer one. An object counts as within
// itself, and a closed container does not hide what it holds.
TEST_F(Lookup, WithinCoversContentsAndTopsAtAnyDepth) {
    Nest n(world);
    EXPECT_TRUE(isWithin(n.chest, n.chest));
    EXPECT_TRUE(isWithin(n.gem, n.chest));
    EXPECT_TRUE(isWithin(n.candle, n.table));
    EXPECT_FALSE(isWithin(n.chest, n.gem));
    EXPECT_FALSE(isWithin(n.table, n.chest));
}

TEST_F(Lookup, WalkersEndOnContainmentLoopsAndDeepNesting) {
    DungeonObject* a = container("a", true);
    DungeonObject* b = container("b", true);
    a->contents = {b, a};
    b->contents = {a, b};
    std::vector<DungeonObject*> room{a};
    EXPECT_EQ(findObjectDeep(room, "missing"), nullptr);
    // The room gives a, its contents give b and a, and b's contents give a and b. Entries met
    // again inside themselves are listed but not entered, which ends the walk at five.
    EXPECT_EQ(gatherObjects(world, room), (std::vector<DungeonObject*>{a, b, a, a, b}));
    EXPECT_FALSE(isWithin(object("x"), a));
    // Things on top loop as well: each on the other.
    a->ontops = {b};
    b->ontops = {a};
    EXPECT_EQ(findWithinReach(room, "missing"), nullptr);
    // Each list once: the room, a's contents, b's contents, b's top, a's top.
    EXPECT_EQ(gatherWithinReach(room), (std::vector<DungeonObject*>{a, b, a, a, b, a, b}));
    EXPECT_FALSE(liesWithinReach(room, object("x")));

    // A chain far deeper than any call stack could recurse.
    DungeonObject* top = container("top", true);
    DungeonObject* last = top;
    // Every link is open, so that the lookups may pass, and has no name until the last one gets
    // "bottom". With the top that makes 100001 objects, which the gathering limit must not cut
    // short.
    for (int i = 0; i < 100000; ++i) {
        DungeonObject* next = createEntity<DungeonObject>(world);
        next->isOpen = true;
        last->contents = {next};
        last = next;
    }
    last->addName("bottom");
    std::vector<DungeonObject*> deep{top};
    EXPECT_EQ(findObjectDeep(deep, "bottom"), last);
    EXPECT_EQ(findWithinReach(deep, "bottom"), last);
    EXPECT_EQ(gatherObjects(world, deep).size(), 100001u);
    EXPECT_TRUE(isWithin(last, top));
}

struct Extraction {
    // The phrase and the candidate names go in; name is what extractName should return and rest
    // what it should leave of the phrase.
    const char* phrase;
    std::vector<std::string> names;
    const char* name;
    const char* rest;
};

// The longest name that occurs wins, even further along: "north" beats "east". Equal lengths go to
// the name listed first, as "foo" in "bar foo". The name comes back as listed, not as typed.
// Spaces inside a phrase count, so "look  at" with two is not "look at", and cutting a middle word
// leaves both its spaces while the ends are trimmed. An empty name matches nothing.
const Extraction extractions[] = {
    {"take red lamp", {"lamp", "red lamp"}, "red lamp", "take"},
    {"take lamppost", {"lamp", "red lamp"}, "", "take lamppost"},
    {"look at the lamp", {"look", "look at"}, "look at", "the lamp"},
    {"look  at lamp", {"look", "look at"}, "look", "at lamp"},
    {"Take LAMP now", {"lamp"}, "lamp", "Take  now"},
    {"lamp i", {"i", "inventory"}, "i", "lamp"},
    {"NORTH", {"North"}, "North", ""},
    {"  take  ", {"take", ""}, "take", ""},
    {"a  b", {""}, "", "a  b"},
    {"go east then north", {"east", "north"}, "north", "go east then"},
    {"bar foo", {"foo", "bar"}, "foo", "bar"},
    {"west west", {"west"}, "west", "west"},
    {"open gate", {"gate", "GATE"}, "gate", "open"},
    {"look  at lamp", {"look  at", "look"}, "look  at", "lamp"},
};

// extractName changes the phrase it is given, so each row works on a copy.
TEST_F(Lookup, ExtractNameCutsTheLongestWholeWordName) {
    for (const Extraction& row : extractions) {
        std::string phrase = row.phrase;
        EXPECT_EQ(extractName(phrase, row.names), row.name) << row.phrase;
        EXPECT_EQ(phrase, row.rest) << row.phrase;
    }
}

// Among more names than a phrase has stretches of words, the phrase's
// stretches are looked up instead: the same name, cut from the same place.
TEST_F(Lookup, ExtractNameFindsTheSameAmongManyNames) {
    for (const Extraction& row : extractions) {
        std::vector<std::string> names = row.names;
        // None of the thousand fillers occurs in a phrase, so the expected results stay those of
        // the table.
        for (int i = 0; i < 1000; ++i) names.push_back("zz" + std::to_string(i));
        std::string phrase = row.phrase;
        EXPECT_EQ(extractName(phrase, names), row.name) << row.phrase;
        EXPECT_EQ(phrase, row.rest) << row.phrase;
    }
}

class LookupInALocale : public WorldTest {
protected:
    // Letter case beyond ASCII depends on the process's locale, which is set here for each test.
    void SetUp() override {
        WorldTest::SetUp();
        std::setlocale(LC_ALL, "C.UTF-8");
    }
    // The locale belongs to the whole process, so it is put back lest later tests run under it.
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        WorldTest::TearDown();
    }
};

// The lone byte E9 is not valid UTF-8. It matches just itself, neither C9 nor the properly encoded
// letter, while the ASCII letters around it still ignore case.
TEST_F(LookupInALocale, NamesMatchInAnyLetterCaseBeyondAscii) {
    DungeonObject* apples = object("\u00c4pfel");
    DungeonObject* stray = object("caf\xE9");
    const std::vector<DungeonObject*> list{apples, stray};
    const std::pair<const char*, DungeonObject*> rows[] = {
        {"\u00e4pfel", apples}, {"\u00c4PFEL", apples}, {"apfel", nullptr},
        {"CAF\xE9", stray},      {"caf\xC9", nullptr},   {"caf\u00e9", nullptr},
    };
    for (const auto& [query, expected] : rows) EXPECT_EQ(findByName(query, list), expected) << query;

    std::vector<std::string> names{"\u00c4pfel", "Birnen"};
    EXPECT_TRUE(eraseName(names, "\u00e4PFEL"));
    EXPECT_EQ(names, std::vector<std::string>{"Birnen"});
}

// The Kelvin sign takes three bytes but folds to the one-byte k. The typed word is thus seven
// bytes long against five in the name, and cutting by the name's length would leave "TE" behind.
// The cut has to be measured in the text as typed.
TEST_F(LookupInALocale, ExtractNameCutsWhatWasTypedEvenWhenFoldingChangesItsLength) {
    const Extraction rows[] = {
        {"nimm \u00c4PFEL jetzt", {"\u00e4pfel"}, "\u00e4pfel", "nimm  jetzt"},
        {"\u00f6ffne \u212aISTE jetzt", {"Kiste"}, "Kiste", "\u00f6ffne  jetzt"},
        {"\u00f6ffne \u212aISTE", {"kiste"}, "kiste", "\u00f6ffne"},
        {"\u212aISTE", {"kiste"}, "kiste", ""},
    };
    for (const Extraction& row : rows) {
        std::string phrase = row.phrase;
        EXPECT_EQ(extractName(phrase, row.names), row.name) << row.phrase;
        EXPECT_EQ(phrase, row.rest) << row.phrase;
    }
}

// A sole name is refused with false and stays, as is a name that is not there. Case is ignored and
// one match goes at a time: "LAMP" removes "lamp" and leaves "Lamp".
TEST_F(Lookup, RemoveNameKeepsAtLeastOneName) {
    auto* single = named<DungeonObject>({"lamp"});
    EXPECT_FALSE(removeNameFrom(single->names, "lamp"));
    EXPECT_EQ(single->names.size(), 1u);

    auto* lamp = named<DungeonObject>({"red lamp", "lamp", "Lamp"});
    EXPECT_TRUE(removeNameFrom(lamp->names, "red lamp"));
    EXPECT_EQ(lamp->names, (std::vector<std::string>{"lamp", "Lamp"}));
    EXPECT_TRUE(removeNameFrom(lamp->names, "LAMP"));
    EXPECT_EQ(lamp->names, std::vector<std::string>{"Lamp"});
    EXPECT_FALSE(removeNameFrom(named<DungeonObject>({"a", "b"})->names, "c"));
}

// One call removes one entry: the second a stays in the list. An object that is not in it changes
// nothing.
TEST_F(Lookup, EraseNameAndRemoveFromListTakeTheFirstOccurrence) {
    std::vector<std::string> names{"Key", "key"};
    EXPECT_TRUE(eraseName(names, "KEY"));
    EXPECT_EQ(names, std::vector<std::string>{"key"});
    EXPECT_FALSE(eraseName(names, "lock"));

    DungeonObject* a = object("a");
    DungeonObject* b = object("b");
    std::vector<DungeonObject*> list{a, b, a};
    removeFromList(list, a);
    EXPECT_EQ(list, (std::vector<DungeonObject*>{b, a}));
    removeFromList(list, object("c"));
    EXPECT_EQ(list.size(), 2u);
}

// Trimming strips every kind of ASCII white space from both ends but keeps the space inside "a b".
// Sorting puts the longest first and keeps equal lengths in their order, so "ab" stays ahead of
// "de" and the empty name ends last.
TEST(Text, TrimAndSortByLength) {
    const std::pair<const char*, const char*> rows[] = {
        {"  look \t", "look"}, {"\n\v\f\r", ""}, {"", ""}, {"a b", "a b"}};
    for (auto [in, out] : rows) {
        std::string text = in;
        trim(text);
        EXPECT_EQ(text, out);
    }
    std::vector<std::string> names{"ab", "c", "de", "fgh", ""};
    sortByLength(names);
    EXPECT_EQ(names, (std::vector<std::string>{"fgh", "ab", "de", "c", ""}));
}

}  // namespace
