/*
 * Calls the verb functions straight on a play state, with the words that would follow the verb,
 * and checks the turns returned, the lines said and the lists things end up in. Refusals that
 * differ only in setup and wording share one table, while tests of moving, listing and doors build
 * their own small world. The fixture's helpers return the pointer they placed, so whole lists can
 * be compared by identity and order. said() yields just the lines added since it was last called,
 * so a check of it covers the verbs run in between.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/verbs.h"
#include "text/wording.h"
#include "tests/play_fixtures/play_world.h"

namespace {

using Verb = int (*)(PlayState&, const std::string&);

class Verbs : public PlayTest {
public:
    // One call and its outcome: build prepares the world, verb gets phrase, and the returned
    // number must equal turns. name appears only in failure output, to tell the rows apart.
    struct Case {
        const char* name;
        std::function<void(Verbs&)> build;
        Verb verb;
        const char* phrase;
        Lines expected;
        int turns;
    };

    // Gives each case a world of its own by calling SetUp and TearDown by hand. GoogleTest calls
    // the same pair around the whole test too, so both must bear being run again within one test.
    void runTable(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SetUp();
            c.build(*this);
            // The verb must run before said() is read, because the lines compared next are the
            // ones it adds. EXPECT, unlike ASSERT, lets a mismatch go on to TearDown and the
            // remaining cases.
            EXPECT_EQ(c.verb(state, c.phrase), c.turns) << c.name;
            EXPECT_EQ(said(), c.expected) << c.name;
            TearDown();
        }
    }
};

// The setups are lambdas so that their objects are made after runTable has called SetUp for the
// row. Each row expects a single line and no turn used.
TEST_F(Verbs, FailuresSayOneMessageAndUseNoTurn) {
    auto lampCarried = [this](Verbs& t) { t.carried(object("lamp")); };
    // A closed container hides what it holds: taking this coin gets the same answer as taking a
    // vase that does not exist.
    auto closedChest = [this](Verbs& t) { inside(t.inRoom(container("chest", false)), object("coin")); };
    // The coin is held only by way of the open bag. Drop looks at what is carried directly, so it
    // answers as if the player had no coin.
    auto coinInBag = [this](Verbs& t) { inside(t.carried(container("bag", true)), object("coin")); };
    auto openChest = [this](Verbs& t) { t.inRoom(container("chest", true)); };
    // The exit is not marked as a door. Open and close still find it by name and answer "You try
    // but fail.", while an unknown name gets "You don't see that here."
    auto plainExit = [this](Verbs& t) { t.exitTo(t.room, "north", t.room); };
    // The coin is carried in both of these setups, so a failed put comes from the chest or the
    // wording and not from a missing coin.
    auto coinAndClosedChest = [this](Verbs& t) {
        t.carried(object("coin"));
        t.inRoom(container("chest", false));
    };
    auto coinAndOpenChest = [this](Verbs& t) {
        t.carried(object("coin"));
        t.inRoom(container("chest", true));
    };
    auto nothing = [](Verbs&) {};
    // The put rows pin one cause each: "coin chest" has neither "in" nor "on", a chest that is
    // open is still no surface, a table or box that is not there has its own reply, and a coin
    // that is not there has another.
    runTable({
        {"take carried", lampCarried, takeObject, "lamp", {"You already have that."}, 0},
        {"take from closed", closedChest, takeObject, "coin", {"You try to take it, but it seems futile"}, 0},
        {"take the vase", [this](Verbs& t) { t.inRoom(object("lamp")); }, takeObject, "the vase",
         {"You try to take it, but it seems futile"}, 0},
        {"drop from bag", coinInBag, dropObject, "coin", {"You don't have that."}, 0},
        {"open open", openChest, openThing, "chest", {"You can't open that"}, 0},
        {"open plain object", lampCarried, openThing, "lamp", {"You can't open that"}, 0},
        {"open plain exit", plainExit, openThing, "north", {"You try but fail."}, 0},
        {"open nothing", nothing, openThing, "door", {"You don't see that here."}, 0},
        {"close closed", closedChest, closeThing, "chest", {"You can't close that."}, 0},
        {"close plain exit", plainExit, closeThing, "north", {"You try but fail."}, 0},
        {"close nothing", nothing, closeThing, "door", {"You don't see that here."}, 0},
        {"put closed", coinAndClosedChest, putObject, "coin in chest", {"It isn't open."}, 0},
        {"put neither in nor on", coinAndOpenChest, putObject, "coin chest",
         {"Your fumble about, but it doesn't work."}, 0},
        {"put on no surface", coinAndOpenChest, putObject, "coin on chest", {notASurfaceReply}, 0},
        {"put on nothing", coinAndOpenChest, putObject, "coin on table", {"You flounder about, with no success."}, 0},
        {"put in the box", coinAndOpenChest, putObject, "coin in the box", {"You flounder about, with no success."},
         0},
        {"put missing", openChest, putObject, "coin in chest", {"You don't have that."}, 0},
    });
}

// The table above checks only the reply and the turns. This test makes sure that a refused put has
// not already removed the coin from the inventory.
TEST_F(Verbs, FailedPutIntoClosedChestLeavesTheCoin) {
    DungeonObject* coin = carried(object("coin"));
    DungeonObject* chest = inRoom(container("chest", false));
    putObject(state, "coin in chest");
    EXPECT_EQ(player->inventory, std::vector<DungeonObject*>{coin});
    EXPECT_TRUE(chest->contents.empty());
}

// Names match whatever their case, and the reply uses the object's own spelling: "coin" finds
// "Coin" and says "Coin taken." The key carried from the start shows that new things go to the end
// of the inventory.
TEST_F(Verbs, TakeFromRoomAndOpenContainersAppendsToInventory) {
    DungeonObject* key = carried(object("key"));
    DungeonObject* lamp = inRoom(object("lamp"));
    DungeonObject* chest = inRoom(container("chest", true));
    DungeonObject* coin = inside(chest, object("Coin"));
    EXPECT_EQ(takeObject(state, "LAMP"), 1);
    EXPECT_EQ(takeObject(state, "coin"), 1);
    EXPECT_EQ(said(), (Lines{"lamp taken.", "Coin taken."}));
    EXPECT_EQ(player->inventory, (std::vector<DungeonObject*>{key, lamp, coin}));
    EXPECT_EQ(room->objects, std::vector<DungeonObject*>{chest});
    EXPECT_TRUE(chest->contents.empty());
}

// A refused take must leave both lists alone, wherever the thing lies: in the room, in an open
// chest or in a bag the player already carries.
TEST_F(Verbs, WhatCannotBeTakenStaysWhereItLies) {
    const struct {
        const char* where;
        // Returns the list itself, not a copy, so that the statue pushed into it below is really
        // in the world. The lambdas need their written return type for this, since a deduced one
        // would drop the reference.
        std::function<std::vector<DungeonObject*>&(Verbs&)> holder;
    } rows[] = {
        {"in the room", [this](Verbs& v) -> std::vector<DungeonObject*>& { return v.room->objects; }},
        {"in an open chest", [this](Verbs& v) -> std::vector<DungeonObject*>& {
             return v.inRoom(container("chest", true))->contents;
         }},
        {"in a carried bag", [this](Verbs& v) -> std::vector<DungeonObject*>& {
             return v.carried(container("bag", true))->contents;
         }},
    };
    for (const auto& row : rows) {
        SetUp();
        std::vector<DungeonObject*>& holder = row.holder(*this);
        DungeonObject* statue = object("statue");
        statue->canTake = false;
        holder.push_back(statue);
        // Copied after holder has run, because the bag row itself adds a bag to the inventory.
        const std::vector<DungeonObject*> carriedBefore = player->inventory;
        EXPECT_EQ(takeObject(state, "statue"), 0) << row.where;
        EXPECT_EQ(said(), Lines{cannotTakeReply}) << row.where;
        EXPECT_EQ(holder, std::vector<DungeonObject*>{statue}) << row.where;
        EXPECT_EQ(player->inventory, carriedBefore) << row.where;
        TearDown();
    }
}

// Putting something that lies in the room includes picking it up, so canTake is checked then.
// Something already carried, even inside a carried bag, has passed that point and may be moved.
TEST_F(Verbs, PutMovesAThingThatCannotBeTakenOnlyWhenItIsCarriedAlready) {
    DungeonObject* bag = carried(container("bag", true));
    DungeonObject* chest = inRoom(container("chest", true));
    DungeonObject* statue = inRoom(object("statue"));
    statue->canTake = false;
    // One target is carried and the other stands in the room, to show that the refusal depends on
    // the statue and not on where it would go.
    for (const char* line : {"statue in bag", "statue in chest"}) {
        EXPECT_EQ(putObject(state, line), 0) << line;
        EXPECT_EQ(said(), Lines{cannotTakeReply}) << line;
        EXPECT_EQ(room->objects, (std::vector<DungeonObject*>{chest, statue})) << line;
    }
    // The idol is put straight into the bag's list, which is the only way here to have the player
    // hold something that cannot be taken.
    DungeonObject* idol = inside(bag, object("idol"));
    idol->canTake = false;
    EXPECT_EQ(putObject(state, "idol in chest"), 1);
    EXPECT_EQ(chest->contents, std::vector<DungeonObject*>{idol});
}

// The pouch comes before the bag in the inventory, so only the pouch is searched: the coin in the
// bag is not found, the pebble is. Swapping the two carried() calls would turn the results around.
TEST_F(Verbs, TakeSearchesOnlyTheFirstOpenCarriedContainer) {
    DungeonObject* pouch = carried(container("pouch", true));
    inside(pouch, object("pebble"));
    DungeonObject* bag = carried(container("bag", true));
    inside(bag, object("coin"));
    EXPECT_EQ(takeObject(state, "coin"), 0);
    EXPECT_EQ(takeObject(state, "pebble"), 1);
    EXPECT_EQ(said(), (Lines{"You try to take it, but it seems futile", "pebble taken."}));
    EXPECT_TRUE(pouch->contents.empty());
}

// The rock is there first to show that drop appends: the room goes from {rock} to {rock, lamp},
// and the coin stays in the inventory.
TEST_F(Verbs, DropPutsTheFirstCarriedOneAtTheEndOfTheRoom) {
    DungeonObject* rock = inRoom(object("rock"));
    DungeonObject* lamp = carried(object("lamp"));
    DungeonObject* coin = carried(object("coin"));
    EXPECT_EQ(dropObject(state, "lamp"), 1);
    EXPECT_EQ(said(), (Lines{"You drop the lamp."}));
    EXPECT_EQ(player->inventory, std::vector<DungeonObject*>{coin});
    EXPECT_EQ(room->objects, (std::vector<DungeonObject*>{rock, lamp}));
}

// The second argument of container() is whether it starts open. Opening a full container prints a
// heading and one indented line for each thing, and an empty one gets a single line.
TEST_F(Verbs, OpenAndCloseContainers) {
    DungeonObject* chest = inRoom(container("chest", false));
    inside(chest, object("coin"));
    DungeonObject* box = carried(container("box", false));
    EXPECT_EQ(openThing(state, "chest"), 1);
    EXPECT_EQ(openThing(state, "box"), 1);
    EXPECT_EQ(said(), (Lines{"You open the chest, inside you see", "  a coin", "You open the box, it is empty."}));
    EXPECT_TRUE(chest->isOpen && box->isOpen);
    EXPECT_EQ(closeThing(state, "chest"), 1);
    EXPECT_EQ(said(), (Lines{"You close the chest."}));
    EXPECT_FALSE(chest->isOpen);
}

// The door leads back to its own room, so no second room is needed. Its own opening and closing
// texts are what gets said.
TEST_F(Verbs, OpenAndCloseDoors) {
    DungeonExit* door = exitTo(room, "door", room);
    door->isDoor = true;
    door->isOpen = false;
    door->openingText = "The door creaks open.";
    door->closingText = "The door slams.";
    EXPECT_EQ(openThing(state, "door"), 1);
    EXPECT_TRUE(door->isOpen);
    // Opening an open door fails, uses no turn and leaves it open, so the close that follows still
    // succeeds.
    EXPECT_EQ(openThing(state, "door"), 0);
    EXPECT_EQ(closeThing(state, "door"), 1);
    EXPECT_FALSE(door->isOpen);
    EXPECT_EQ(said(), (Lines{"The door creaks open.", "You try but fail.", "The door slams."}));
}

// The coin goes from the room straight into the chest in one turn, without a separate take. The
// contents keep the order of the puts: coin, then gem.
TEST_F(Verbs, PutMovesCarriedOrRoomObjectsIntoOpenContainers) {
    DungeonObject* chest = inRoom(container("chest", true));
    DungeonObject* coin = inRoom(object("coin"));
    DungeonObject* gem = carried(object("gem"));
    EXPECT_EQ(putObject(state, "coin in chest"), 1);
    EXPECT_EQ(putObject(state, "gem in chest"), 1);
    EXPECT_EQ(said(), (Lines{"You put the coin in the chest.", "You put the gem in the chest."}));
    EXPECT_EQ(chest->contents, (std::vector<DungeonObject*>{coin, gem}));
    EXPECT_EQ(room->objects, std::vector<DungeonObject*>{chest});
    EXPECT_TRUE(player->inventory.empty());
}

// Had "bag in box" been allowed, the bag would leave the inventory and be held only by a box
// inside itself, out of the player's reach. The check must look deeper than the target and follow
// things on top as well as contents, as the tray on the table shows.
TEST_F(Verbs, PutIntoItselfOrSomethingInsideItIsRefused) {
    DungeonObject* bag = carried(container("bag", true));
    DungeonObject* box = inside(bag, container("box", true));
    DungeonObject* table = inRoom(object("table"));
    // A hand-written file can place one object in two lists.
    DungeonObject* tray = inRoom(onTop(table, container("tray", true)));
    for (const char* phrase : {"bag in bag", "bag in box", "table in tray"}) {
        EXPECT_EQ(putObject(state, phrase), 0) << phrase;
        EXPECT_EQ(said(), Lines{putIntoItselfReply}) << phrase;
    }
    EXPECT_EQ(player->inventory, std::vector<DungeonObject*>{bag});
    EXPECT_EQ(bag->contents, std::vector<DungeonObject*>{box});
    EXPECT_TRUE(box->contents.empty());
    EXPECT_EQ(room->objects, (std::vector<DungeonObject*>{table, tray}));
    EXPECT_TRUE(tray->contents.empty());
}

// A description comes before the open or closed state, but the stock line for a missing
// description comes after it: the box says "A wooden box." then "It is open.", the chest "It is
// closed." then "You see no further detail." Creatures have a stock line of their own.
TEST_F(Verbs, ExamineObjectsAndCreatures) {
    inRoom(container("chest", false));
    DungeonObject* lamp = carried(object("lamp"));
    lamp->description = "A brass lamp.";
    DungeonObject* box = inRoom(container("box", true));
    box->description = "A wooden box.";
    inRoom(object("rock"));
    room->creatures.push_back(named<DungeonCreature>({"troll"}));
    room->creatures.push_back(named<DungeonCreature>({"elf"}));
    room->creatures.back()->description = "A tall elf.";
    for (const char* phrase : {"chest", "lamp", "box", "rock", "troll", "ELF"})
        EXPECT_EQ(examineThing(state, phrase), 0);
    // Six phrases give eight lines, because the chest and the box say two each.
    EXPECT_EQ(said(), (Lines{"It is closed.", "You see no further detail.", "A brass lamp.", "A wooden box.",
                             "It is open.", "You see no further detail.", "There is nothing more to see.",
                             "A tall elf."}));
}

// The text after the verb makes no difference. Each level of nesting indents by two more spaces,
// the heading of an open container ends in a space, and "apple" gets "an".
TEST_F(Verbs, InventoryListsCarriedObjectsWithOpenContents) {
    EXPECT_EQ(showInventory(state, "anything"), 0);
    DungeonObject* bag = carried(container("bag", true));
    inside(bag, object("coin"));
    carried(object("apple"));
    EXPECT_EQ(showInventory(state, ""), 0);
    EXPECT_EQ(said(), (Lines{"You are empty handed", "You are carrying", "  a bag which contains ", "    a coin",
                             "  an apple"}));
}

// The guard against endless listings must not simply skip whatever was printed before: the bag
// stands twice in the inventory and is shown in full both times.
TEST_F(Verbs, ListingsShowRepeatsInFullButNeverTheOpenedBoxInsideItself) {
    DungeonObject* bag = carried(container("bag", true));
    inside(bag, object("coin"));
    player->inventory.push_back(bag);
    showInventory(state, "");
    EXPECT_EQ(said(), (Lines{"You are carrying", "  a bag which contains ", "    a coin", "  a bag which contains ",
                             "    a coin"}));

    DungeonObject* box = inRoom(container("box", false));
    DungeonObject* pouch = inside(box, container("pouch", true));
    inside(pouch, object("gem"));
    box->contents.push_back(pouch);
    // The box now holds itself and is open once the verb has run, so a listing that went into it
    // again would never end. It appears as a plain "a box" instead.
    box->contents.push_back(box);
    EXPECT_EQ(openThing(state, "box"), 1);
    EXPECT_EQ(said(), (Lines{"You open the box, inside you see", "  a pouch which contains ", "    a gem",
                             "  a pouch which contains ", "    a gem", "  a box"}));
}

TEST_F(Verbs, ThingsOnTopAreReachedAtAnyDepth) {
    // A table with a tray on it, a cup on the tray, and a closed box on the
    // table holding a coin.
    DungeonObject* table = inRoom(object("table"));
    table->isSurface = true;
    DungeonObject* tray = onTop(table, object("tray"));
    tray->isSurface = true;
    DungeonObject* cup = onTop(tray, object("cup"));
    cup->description = "A tin cup.";
    DungeonObject* box = onTop(table, container("box", false));
    DungeonObject* coin = inside(box, object("coin"));
    // The steps share one world and depend on their order: the coin can be taken only after the
    // box is opened, and must be back before it is closed.
    const struct {
        Verb verb;
        const char* phrase;
        Lines heard;
        int turns;
    } steps[] = {
        {examineThing, "cup", {"A tin cup."}, 0},
        {takeObject, "cup", {"cup taken."}, 1},
        {putObject, "cup on tray", {"You put the cup on the tray."}, 1},
        {openThing, "box", {"You open the box, inside you see", "  a coin"}, 1},
        {takeObject, "coin", {"coin taken."}, 1},
        {putObject, "coin in box", {"You put the coin in the box."}, 1},
        {closeThing, "box", {"You close the box."}, 1},
        {putObject, "tray on cup", {notASurfaceReply}, 0},
        {putObject, "table on tray", {putIntoItselfReply}, 0},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(step.verb(state, step.phrase), step.turns) << step.phrase;
        EXPECT_EQ(said(), step.heard) << step.phrase;
    }
    // Each thing taken was put back, so the lists end as they began, with nothing left in the
    // inventory.
    EXPECT_EQ(table->ontops, (std::vector<DungeonObject*>{tray, box}));
    EXPECT_EQ(tray->ontops, std::vector<DungeonObject*>{cup});
    EXPECT_EQ(box->contents, std::vector<DungeonObject*>{coin});
    EXPECT_TRUE(player->inventory.empty());
}

// The cup is taken off and becomes a carried thing of its own, listed after the tray, though it
// was on something carried before.
TEST_F(Verbs, ThingsOnTopOfACarriedThingAreTakenOff) {
    DungeonObject* tray = carried(object("tray"));
    DungeonObject* cup = onTop(tray, object("cup"));
    EXPECT_EQ(takeObject(state, "cup"), 1);
    EXPECT_EQ(player->inventory, (std::vector<DungeonObject*>{tray, cup}));
    EXPECT_TRUE(tray->ontops.empty());
}

// The phrase is tried as typed first, so "the book" finds The Book. "a book" fits nothing as
// typed, loses its article and finds the plain one. Only one article goes: "the the hen" becomes
// "the hen", which no creature is called.
TEST_F(Verbs, ALeadingArticleIsSkippedWhenNothingHasTheNameAsTyped) {
    DungeonObject* titled = inRoom(object("The Book"));
    titled->description = "A book called The Book.";
    DungeonObject* plain = inRoom(object("book"));
    plain->description = "A plain book.";
    inRoom(object("apple"))->description = "A red apple.";
    room->creatures.push_back(named<DungeonCreature>({"hen"}));
    room->creatures.back()->description = "A brown hen.";
    const struct {
        const char* phrase;
        const char* heard;
    } rows[] = {
        {"the book", "A book called The Book."}, {"a book", "A plain book."}, {"my book", "A plain book."},
        {"an apple", "A red apple."},            {"THE hen", "A brown hen."}, {"the", "You don't see that here."},
        {"the the hen", "You don't see that here."},
    };
    for (const auto& row : rows) {
        examineThing(state, row.phrase);
        EXPECT_EQ(said(), Lines{row.heard}) << row.phrase;
    }
    // Take and drop follow the same rule, and their replies use the object's name without the
    // article typed.
    EXPECT_EQ(takeObject(state, "the apple"), 1);
    EXPECT_EQ(dropObject(state, "an apple"), 1);
    EXPECT_EQ(said(), (Lines{"apple taken.", "You drop the apple."}));
}

TEST_F(Verbs, HealthAndExitsUseNoTurn) {
    EXPECT_EQ(listExits(state, ""), 0);
    // The second name must not show up in the listing, which gives just "north" for this exit.
    exitTo(room, "north", room)->addName("n");
    // A missing entry and an exit with an empty name are left out, while the trapdoor is listed
    // although it leads nowhere.
    room->exits.push_back(nullptr);
    exitTo(room, "", room);
    exitTo(room, "trapdoor", nullptr);
    EXPECT_EQ(listExits(state, ""), 0);
    player->hitpoints = 42;
    EXPECT_EQ(showHealth(state, ""), 0);
    EXPECT_EQ(said(), (Lines{noExitsReply, "Exits: north, trapdoor.", "You have 42 of 100 hit points."}));
}

// Lists may hold null pointers, and a search has to step over them. No coin exists, so each verb
// runs through its lists and returns 0.
TEST_F(Verbs, NullEntriesNeverBreakAVerb) {
    room->objects = {nullptr};
    room->exits = {nullptr};
    room->creatures = {nullptr};
    // The null comes before the bag, so "coin in bag" must get past it to find the target, then
    // meets another null in the bag.
    player->inventory = {nullptr, container("bag", true)};
    player->inventory[1]->contents = {nullptr};
    for (Verb verb : {examineThing, takeObject, dropObject, openThing, closeThing, showInventory})
        EXPECT_EQ(verb(state, "coin"), 0);
    EXPECT_EQ(putObject(state, "coin in bag"), 0);
}

// Opening or closing a door does the same to its other side: the one door of
// the destination that leads back. With none, or more than one, only the
// door itself changes.
TEST_F(Verbs, ADoorOpensAndClosesWithItsOtherSide) {
    DungeonRoom* cellar = named<DungeonRoom>({"Cellar"});
    // Adds a closed exit from one room to another. Passing false for isDoor makes a plain way back
    // that must not be moved along with the trapdoor.
    const auto door = [&](DungeonRoom* from, const char* name, DungeonRoom* to, bool isDoor = true) {
        DungeonExit* e = exitTo(from, name, to);
        e->isDoor = isDoor;
        e->isOpen = false;
        return e;
    };
    using Exits = std::vector<DungeonExit*>;
    // Exits the row expects to change with the trapdoor, and exits it expects to stay closed.
    struct FarSide {
        Exits following;
        Exits staying;
    };
    // With both "up" and "ladder" leading back there is no telling which is the other side, so
    // neither moves. The hatch is a door but leads to the cellar itself, so it is no candidate.
    const struct {
        const char* name;
        std::function<FarSide()> build;
    } cases[] = {
        {"one other side", [&] { return FarSide{{door(cellar, "trapdoor", room)}, {}}; }},
        {"none", [] { return FarSide{}; }},
        {"two candidates", [&] { return FarSide{{}, {door(cellar, "up", room), door(cellar, "ladder", room)}}; }},
        {"back, but no door", [&] { return FarSide{{}, {door(cellar, "stairs", room, false)}}; }},
        {"a door elsewhere", [&] { return FarSide{{}, {door(cellar, "hatch", cellar)}}; }},
    };
    for (const auto& c : cases) {
        // The rows share these two rooms, so the last row's exits are cleared first. A leftover
        // door to the room would count as another candidate.
        room->exits.clear();
        cellar->exits.clear();
        DungeonExit* trapdoor = door(room, "trapdoor", cellar);
        const FarSide far = c.build();
        // Stops the test if the trapdoor did not open, since the checks of the far side would then
        // mean nothing.
        ASSERT_EQ(openThing(state, "trapdoor"), 1) << c.name;
        EXPECT_TRUE(trapdoor->isOpen) << c.name;
        for (const DungeonExit* e : far.following) EXPECT_TRUE(e->isOpen) << c.name;
        for (const DungeonExit* e : far.staying) EXPECT_FALSE(e->isOpen) << c.name << " " << e->getName();
        ASSERT_EQ(closeThing(state, "trapdoor"), 1) << c.name;
        for (const DungeonExit* e : far.following) EXPECT_FALSE(e->isOpen) << c.name;
    }
}

}  // namespace
