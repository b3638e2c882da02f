/*
 * Builds small rooms by hand and checks, line for line, the text that describeRoom makes of them,
 * odd spaces and missing full stops included. Each test fills the fixture's room through helpers
 * such as inRoom, inside and onTop, runs describeRoom on the shared state and compares what said()
 * returns with the expected lines. withArticle and listObjects are also called directly. The later
 * tests feed in null entries, repeats, loops and huge worlds, for which the output must still end
 * and stay bounded.
 */
#include <gtest/gtest.h>

#include "engine/describe.h"
#include "tests/play_fixtures/play_world.h"

namespace {

// The first character alone decides, so "yak" takes "a". A digit or an empty noun falls back to
// "a", and the empty one leaves a trailing space.
TEST(WithArticle, ChoosesByFirstLetterInEitherCase) {
    struct Case {
        const char* noun;
        const char* expected;
    };
    const Case cases[] = {
        {"Apple", "an Apple"}, {"umbrella", "an umbrella"}, {"Egg", "an Egg"},
        {"lamp", "a lamp"},    {"yak", "a yak"},            {"", "a "},
        {"1up", "a 1up"},
    };
    for (const Case& c : cases) EXPECT_EQ(withArticle(c.noun), c.expected) << c.noun;
}

class DescribeRoom : public PlayTest {};

TEST_F(DescribeRoom, CreaturesThenObjectsThenDoorsWithExactPunctuation) {
    room->description = "A dusty hall.";
    room->creatures.push_back(named<DungeonCreature>({"troll"}));
    DungeonObject* table = inRoom(object("table"));
    onTop(table, object("lamp"));
    // A nameless object still gets its line, with two spaces where the name would stand.
    inRoom(object(""));
    DungeonExit* open = exitTo(room, "oak door", room);
    open->isDoor = true;
    open->openText = "The oak door stands open.";
    DungeonExit* shut = exitTo(room, "iron door", room);
    shut->isDoor = true;
    shut->isOpen = false;
    shut->closedText = "The iron door is shut.";
    // This way is not a door, so its open text must not appear among the lines.
    exitTo(room, "north", room)->openText = "never shown";

    describeRoom(state);
    EXPECT_EQ(said(), (Lines{"A dusty hall.", "There is a troll here", "There is a table here.On it you see",
                             "  a lamp", "There is a  here.", "The oak door stands open.",
                             "The iron door is shut."}));
}

TEST_F(DescribeRoom, OpenContainersShowContentsAndTopsAtGrowingIndent) {
    DungeonObject* chest = inRoom(container("chest", true));
    inside(chest, object("coin"));
    DungeonObject* box = inside(chest, container("box", true));
    inside(box, object("key"));
    // The candle is placed before the shelf goes in but listed last, because a room object's
    // contents come before what lies on it.
    onTop(chest, object("candle"));
    // Inside another object, a thing with something on it is named by its "on top of" heading, not
    // by a line "a shelf", and the cup goes one step deeper.
    DungeonObject* shelf = inside(chest, object("shelf"));
    onTop(shelf, object("cup"));
    inside(inRoom(container("crate", false)), object("hidden"));
    inRoom(container("bin", true));

    describeRoom(state);
    EXPECT_EQ(said(), (Lines{"", "There is a chest here. Inside it you see ", "  a coin",
                             "  a box which contains ", "    a key", "  on top of the shelf you see ",
                             "    a cup", " On the chest you see", "  a candle", "There is a crate here.",
                             "There is a bin here."}));
}

TEST_F(DescribeRoom, LightComesOnlyFromTopLevelObjects) {
    struct Case {
        const char* where;
        bool lit;
    };
    const Case cases[] = {
        {"room", true}, {"carried", true}, {"in open box in room", false},
        {"in carried open bag", false}, {"on table", false}, {"nowhere", false},
    };
    for (const Case& c : cases) {
        // Each case needs a room of its own, or a lamp from the case before could light it.
        // "nowhere" matches none of the branches below, so that lamp is placed nowhere.
        SetUp();
        room->hasLight = false;
        room->description = "seen";
        DungeonObject* lamp = object("lamp");
        lamp->isLight = true;
        const std::string where = c.where;
        if (where == "room") inRoom(lamp);
        if (where == "carried") carried(lamp);
        if (where == "in open box in room") inside(inRoom(container("box", true)), lamp);
        if (where == "in carried open bag") inside(carried(container("bag", true)), lamp);
        if (where == "on table") onTop(inRoom(object("table")), lamp);
        describeRoom(state);
        EXPECT_EQ(said().front(), c.lit ? "seen" : "All you see is darkness....") << c.where;
        TearDown();
    }
}

TEST_F(DescribeRoom, DarkRoomShowsNothingElse) {
    room->hasLight = false;
    room->creatures.push_back(named<DungeonCreature>({"troll"}));
    inRoom(object("rock"));
    describeRoom(state);
    EXPECT_EQ(said(), (Lines{"All you see is darkness...."}));
}

TEST_F(DescribeRoom, NullEntriesAreSkipped) {
    room->objects = {nullptr, object("rock")};
    room->creatures = {nullptr};
    room->exits = {nullptr};
    // The contents hold one null, so the list is not empty: the "Inside it" heading is still
    // written, with nothing after it.
    room->objects[1]->isOpen = true;
    room->objects[1]->contents = {nullptr};
    describeRoom(state);
    EXPECT_EQ(said(), (Lines{"", "There is a rock here. Inside it you see "}));
}

TEST_F(DescribeRoom, RepeatedObjectsAreDescribedInFullEachTime) {
    DungeonObject* chest = inRoom(container("chest", true));
    DungeonObject* box = inside(chest, container("box", true));
    inside(box, object("coin"));
    // The box is now in the chest twice and the chest in the room twice, so a guard against loops
    // may not skip an object merely because it was listed before.
    chest->contents.push_back(box);
    room->objects.push_back(chest);
    describeRoom(state);
    const Lines chestLines{"There is a chest here. Inside it you see ", "  a box which contains ", "    a coin",
                           "  a box which contains ", "    a coin"};
    Lines expected{""};
    for (int copy = 0; copy < 2; ++copy) expected.insert(expected.end(), chestLines.begin(), chestLines.end());
    EXPECT_EQ(said(), expected);
}

TEST_F(DescribeRoom, ContainmentLoopStopsAtAContainerInsideItself) {
    DungeonObject* bag = inRoom(container("bag", true));
    DungeonObject* pouch = inside(bag, container("pouch", true));
    // Met again inside itself, the bag is named but not opened, hence "a bag" without "which
    // contains".
    inside(pouch, bag);
    inside(bag, bag);
    describeRoom(state);
    EXPECT_EQ(said(), (Lines{"", "There is a bag here. Inside it you see ", "  a pouch which contains ",
                             "    a bag", "  a bag"}));
}

TEST_F(DescribeRoom, AWorldThatDoublesAtEveryLevelIsListedOnlyUpToTheLimit) {
    DungeonObject* last = inRoom(container("box", true));
    for (int i = 0; i < 40; ++i) {
        DungeonObject* next = container("box", true);
        // Both entries are the same box, so level n would give 2^n lines, over two trillion across
        // the 40 levels without the limit.
        last->contents = {next, next};
        last = next;
    }
    describeRoom(state);
    EXPECT_LE(said().size(), maxListedLines + 3);
}

TEST_F(DescribeRoom, DeepNestingNeitherOverflowsNorGrowsIndentWithoutBound) {
    DungeonObject* outer = inRoom(container("box", true));
    // One line per nested box, plus the empty description and the outermost box, makes the 50002
    // lines below. At two spaces a level the last would be indented by about 100000, so the indent
    // has to stop growing.
    for (int i = 0; i < 50000; ++i) outer = inside(outer, container("box", true));
    describeRoom(state);
    const Lines lines = said();
    ASSERT_EQ(lines.size(), 50002u);
    EXPECT_EQ(lines[3], "    a box which contains ");
    EXPECT_LT(lines.back().size(), 300u);
}

TEST_F(DescribeRoom, ListObjectsStartsAtTheGivenDepth) {
    const std::vector<DungeonObject*> list{object("coin"), nullptr, object("gem")};
    listObjects(state, list, 2);
    EXPECT_EQ(said(), (Lines{"      a coin", "      a gem"}));
}

}  // namespace
