/*
 * Types lines into a PlaySession over a tiny world and compares what it logs, how many turns it
 * counts and where the player ends up. SetUp links a hall to a cellar and gives the player a lamp;
 * start() begins the visit and marks the end of the log; handleLine() runs one line, and saidBy()
 * hands back what was logged since the mark. Tests that need more things add them before start(),
 * or during the visit to show that new names count at once. A second fixture near the end covers
 * the record of rooms and exits, and the map.
 */
#include <gtest/gtest.h>

#include <unordered_map>
#include <unordered_set>

#include "play/markup.h"
#include "play/play_session.h"
#include "text/wording.h"
#include "tests/play_fixtures/play_world.h"

namespace {

class Session : public PlayTest {
public:
    // The base SetUp must run first, because the lines after it fill in the room it provides.
    void SetUp() override {
        PlayTest::SetUp();
        room->description = "Hall.";
        lamp = carried(object("lamp"));
        lamp->description = "A lamp.";
        cellar = named<DungeonRoom>({"Cellar"});
        cellar->description = "Cellar.";
        DungeonExit* down = exitTo(room, "down", cellar);
        down->addName("stairs");
        down->travelText = "You go down.";
    }

    // begin() logs the start room itself, so the mark is taken after it and the first saidBy()
    // holds only what the first command wrote.
    void start() {
        session.begin(room, player);
        heardFromSession = session.state().messageLog.size();
    }

    // Copies the log from the mark to its end, then moves the mark, so a line is returned only
    // once. After start() the mark is 1; "look at lamp" makes the log 3 long, so entries 1 and 2
    // come back and the mark becomes 3. The log must not shrink between calls, or the first
    // iterator would lie past the end.
    Lines saidBy() {
        const auto& log = session.state().messageLog;
        Lines out(log.begin() + static_cast<std::ptrdiff_t>(heardFromSession), log.end());
        heardFromSession = log.size();
        return out;
    }

    // Constructed before SetUp() fills the world, so the room and the player reach it only through
    // begin().
    PlaySession session{world};
    DungeonObject* lamp = nullptr;
    DungeonRoom* cellar = nullptr;
    size_t heardFromSession = 0;
};

TEST_F(Session, BeginsWithTheStartRoomsDescription) {
    session.begin(room, player);
    EXPECT_EQ(session.state().messageLog, Lines{"Hall."});
    EXPECT_EQ(session.state().turnCount, 0);
}

TEST_F(Session, MatchingEchoesAndPicksTheLongestKeyAnywhereInTheLine) {
    struct Case {
        const char* line;
        Lines expected;
    };
    // One session runs the whole table, so the order matters only for the log. "look at" beats the
    // shorter "look", but two spaces break that key and leave "look", which shows the room. In
    // "lamp i" the key is the last word. "EXIT" in capitals does not leave, and the page and
    // resize keys are not even echoed.
    const Case cases[] = {
        {"look at lamp", {">look at lamp", "A lamp."}},
        {"LOOK", {">LOOK", "Hall."}},
        {"look  at lamp", {">look  at lamp", "Hall."}},
        {"lamp i", {">lamp i", "You are carrying", "  a lamp"}},
        {"EXIT", {">EXIT", "I don't understand..."}},
        {"dance", {">dance", "I don't understand..."}},
        {"", {">"}},
        {"page_up", {}},
        {"page_down", {}},
        {"curses_resize", {}},
        {"take down", {">take down", "You try to take it, but it seems futile"}},
        // A key word inside a longer line is text like any other.
        {"page_up lamp", {">page_up lamp", "I don't understand..."}},
        {"PAGE_UP", {">PAGE_UP", "I don't understand..."}},
    };
    start();
    for (const Case& c : cases) {
        EXPECT_TRUE(session.handleLine(c.line)) << c.line;
        EXPECT_EQ(saidBy(), c.expected) << c.line;
    }
    // "take down" names an exit too, yet the player has not moved, and none of these lines used a
    // turn or aged the lamp.
    EXPECT_EQ(session.state().currentRoom, room);
    EXPECT_EQ(session.state().turnCount, 0);
    EXPECT_EQ(lamp->age, 0);
}

TEST_F(Session, ThingsNamedLikeKeysAreTakenAndUsed) {
    for (const char* name : {"page_up", "curses_resize", "exit"}) room->objects.push_back(object(name));
    auto* press = createEntity<DungeonAction>(world);
    press->setName("press");
    press->needToHold = false;
    press->output = "Click.";
    press->parent = room->objects[0];
    // The action is linked both ways, through its parent and through the object's list. objects[0]
    // is page_up, the first name pushed into a room that starts empty.
    room->objects[0]->actions.push_back(press);
    start();
    session.handleLine("press page_up");
    EXPECT_EQ(saidBy(), (Lines{">press page_up", "Click."}));
    // The names are std::string here because "take " + name would not compile with two character
    // pointers.
    for (const std::string name : {"page_up", "curses_resize", "exit"}) {
        EXPECT_TRUE(session.handleLine("take " + name));
        EXPECT_EQ(saidBy(), (Lines{">take " + name, name + " taken."}));
    }
    // Had a line holding "page_up" been read as the key, this would be above 0.
    EXPECT_EQ(session.state().scrollBack, 0);
    // The lamp from SetUp and the three things taken.
    EXPECT_EQ(player->inventory.size(), 4u);
}

// The player's own verbs come last: a line a fixed verb takes is that verb's.
TEST_F(Session, ThePlayersOwnVerbsNeverHideAVerb) {
    room->objects.push_back(object("help"));
    room->objects.push_back(object("map"));
    room->objects.push_back(container("box", true));
    start();
    session.handleLine("put help in box");
    EXPECT_EQ(saidBy(), (Lines{">put help in box", "You put the help in the box."}));
    session.handleLine("take map");
    EXPECT_EQ(saidBy(), (Lines{">take map", "map taken."}));
}

TEST_F(Session, ExitEndsTheVisitOnlyWhenTypedExactly) {
    start();
    // False tells the caller the visit is over; the line is not echoed either.
    EXPECT_FALSE(session.handleLine("exit"));
    EXPECT_EQ(saidBy(), Lines{});
}

TEST_F(Session, LeavingPutsDownWhatIsCarriedWhereTheVisitEnded) {
    DungeonObject* bag = carried(container("bag", false));
    DungeonObject* coin = inside(bag, object("coin"));
    // An empty slot must be passed over, not put down as a null entry in the cellar.
    player->inventory.push_back(nullptr);
    DungeonObject* lever = object("lever");
    cellar->objects.push_back(lever);
    start();
    // Moving first tells the room where the visit ended apart from the one where it began.
    session.handleLine("down");
    EXPECT_FALSE(session.handleLine("exit"));
    // What was carried follows what already lay there, in the order it was carried, and the bag
    // goes down with the coin still in it.
    EXPECT_EQ(cellar->objects, (std::vector<DungeonObject*>{lever, lamp, bag}));
    EXPECT_EQ(bag->contents, std::vector<DungeonObject*>{coin});
    EXPECT_TRUE(player->inventory.empty());
    EXPECT_TRUE(room->objects.empty());

    // The next visit starts empty handed and finds them there.
    PlaySession next(world);
    next.begin(cellar, startNewPlayer(world));
    next.handleLine("i");
    EXPECT_EQ(next.state().messageLog, (Lines{"Cellar.", "There is a lever here.", "There is a lamp here.",
                                              "There is a bag here.", ">i", "You are empty handed"}));
}

TEST_F(Session, TheEchoShowsTheLineAsTyped) {
    const std::string typed = "look *loud* #r ~b `x` ** #";
    start();
    session.handleLine(typed);
    std::string shown;
    // Entry 0 is the hall, entry 1 the echo. Run needs the leading colons because testing::Test
    // has a member of that name, which would be found first.
    for (const ::Run& run : parseMarkup(session.state().messageLog.at(1))) {
        for (const StyledCell& cell : run) {
            shown += static_cast<char>(cell.character);
            // A markup sign that was obeyed would change a cell's style here or go missing from
            // the text compared below.
            EXPECT_FALSE(cell.bold || cell.centred) << shown;
            EXPECT_EQ(cell.foreground, COLOR_WHITE) << shown;
            EXPECT_EQ(cell.background, COLOR_BLACK) << shown;
        }
    }
    EXPECT_EQ(shown, ">" + typed);
}

TEST_F(Session, SendingALineBringsTheLogBackToTheNewest) {
    start();
    // The steps share one session, so each number builds on the one before. A resize keeps the 2,
    // while "dance" and even an empty line return to 0.
    const struct {
        const char* line;
        int scrollBack;
    } steps[] = {{"page_up", 1}, {"page_up", 2}, {"curses_resize", 2}, {"dance", 0},
                 {"page_up", 1}, {"", 0},        {"page_up", 1},       {"page_down", 0}};
    for (const auto& step : steps) {
        session.handleLine(step.line);
        EXPECT_EQ(session.state().scrollBack, step.scrollBack) << step.line;
    }
}

TEST_F(Session, PageKeysMoveTheScrollBackNeverBelowZero) {
    start();
    session.handleLine("page_down");
    EXPECT_EQ(session.state().scrollBack, 0);
    for (int i = 0; i < 3; ++i) session.handleLine("page_up");
    session.handleLine("page_down");
    // 0 stays 0, three pages up make 3, one down leaves 2. If the first page_down had gone to -1,
    // this would be 1.
    EXPECT_EQ(session.state().scrollBack, 2);
}

TEST_F(Session, MovesCountTwoTurnsClosedDoorsOneAndWaysToNowhereNone) {
    DungeonExit* door = exitTo(room, "door", cellar);
    door->isDoor = true;
    door->isOpen = false;
    door->closedText = "The door is locked.";
    exitTo(room, "hole", nullptr);
    start();

    session.handleLine("hole");
    EXPECT_EQ(saidBy(), (Lines{">hole", leadsNowhereReply}));
    EXPECT_EQ(session.state().turnCount, 0);

    session.handleLine("door");
    EXPECT_EQ(saidBy(), (Lines{">door", "The door is locked."}));
    EXPECT_EQ(session.state().turnCount, 1);
    EXPECT_EQ(session.state().currentRoom, room);

    session.handleLine("STAIRS");
    EXPECT_EQ(saidBy(), (Lines{">STAIRS", "You go down.", "Cellar."}));
    // The closed door's 1 plus 2 for the move; the hole added nothing.
    EXPECT_EQ(session.state().turnCount, 3);
    EXPECT_EQ(session.state().currentRoom, cellar);
    EXPECT_EQ(lamp->age, 2);  // one world turn per command
}

TEST_F(Session, AnExitWithoutATravelTextAddsNoLine) {
    DungeonRoom* attic = named<DungeonRoom>({"Attic"});
    attic->description = "Attic.";
    exitTo(room, "ladder", attic);
    start();
    session.handleLine("ladder");
    EXPECT_EQ(saidBy(), (Lines{">ladder", "Attic."}));
}

TEST_F(Session, TheLaterOfTwoExitsWithOneNameWins) {
    DungeonRoom* attic = named<DungeonRoom>({"Attic"});
    attic->description = "Attic.";
    // The capital D shows that names are matched without regard to case, so this exit competes
    // with the "down" made in SetUp.
    exitTo(room, "Down", attic);
    start();
    session.handleLine("down");
    EXPECT_EQ(session.state().currentRoom, attic);
}

TEST_F(Session, AVerbAndAnActionInOneLineBothRunEachWithItsTurn) {
    DungeonObject* chest = inRoom(container("chest", false));
    // The chest stands in the room and is not held, so the action must not ask for holding.
    action(chest, "open", "The lid groans.")->needToHold = false;
    start();
    session.handleLine("open chest");
    EXPECT_EQ(saidBy(), (Lines{">open chest", "You open the chest, it is empty.", "The lid groans."}));
    // One turn for the verb and one for the action, and the lamp ages with both.
    EXPECT_EQ(session.state().turnCount, 2);
    EXPECT_EQ(lamp->age, 2);
}

TEST_F(Session, ActionKeysComeFromEverythingWithinReach) {
    action(lamp, "rub", "Glow.");
    DungeonObject* box = carried(container("box", true));
    DungeonObject* coin = inside(box, object("coin"));
    // This action keeps needToHold as action() made it, and still runs: a thing in an open
    // container the player carries is near enough.
    action(coin, "flip", "Heads.");
    DungeonObject* statue = inRoom(object("statue"));
    action(statue, "Touch", "Cold.")->needToHold = false;
    DungeonObject* plate = onTop(inRoom(object("table")), object("plate"));
    // The egg is two levels up, on a plate on a table, and still within reach.
    action(onTop(plate, object("egg")), "crack", "Crack.")->needToHold = false;
    DungeonObject* chest = inRoom(container("chest", false));
    // The chest is closed, so the gem's action is not found. That leaves four lines that run, with
    // one turn each.
    action(inside(chest, object("gem")), "polish", "Shiny.")->needToHold = false;
    start();
    for (const char* line : {"rub lamp", "touch the statue", "flip coin", "crack egg", "polish gem"})
        session.handleLine(line);
    EXPECT_EQ(saidBy(), (Lines{">rub lamp", "Glow.", ">touch the statue", "Cold.", ">flip coin", "Heads.",
                               ">crack egg", "Crack.", ">polish gem", "I don't understand..."}));
    EXPECT_EQ(session.state().turnCount, 4);
}

TEST_F(Session, ThePlayersOwnVerbsYieldToExitsAndActionsOfTheSameName) {
    start();
    session.handleLine("hp");
    session.handleLine("exits");
    session.handleLine("HELP");
    Lines expected{">hp", "You have 100 of 100 hit points.", ">exits", "Exits: down.", ">HELP"};
    expected.insert(expected.end(), std::begin(helpLines), std::end(helpLines));
    EXPECT_EQ(saidBy(), expected);
    EXPECT_EQ(session.state().turnCount, 0);

    // These are added in the middle of the visit, so the session has to look at the world as it is
    // when a line is typed. "health" gets no rival and still reports hit points.
    action(lamp, "help", "Help is on its way.");
    DungeonExit* exits = exitTo(room, "exits", cellar);
    exits->travelText = "You find a way out.";
    action(lamp, "hp", "The lamp flickers.");
    for (const char* line : {"help lamp", "hp lamp", "health", "exits"}) session.handleLine(line);
    EXPECT_EQ(saidBy(), (Lines{">help lamp", "Help is on its way.", ">hp lamp", "The lamp flickers.", ">health",
                               "You have 100 of 100 hit points.", ">exits", "You find a way out.", "Cellar."}));
    EXPECT_EQ(session.state().currentRoom, cellar);
}

TEST_F(Session, AFallenPlayersVisitEndsAtTheNextInputWithWhatTheyCarriedPutDown) {
    DungeonObject* potion = carried(object("potion"));
    DungeonAction* drink = action(potion, "drink", "It burns.");
    DungeonEffect* poison = createEntity<DungeonEffect>(world);
    poison->type = EffectDamage;
    // Equal to the player's full 100 hit points, so one drink is enough.
    poison->magnitude = 100;
    poison->parent = drink;
    drink->effects.push_back(poison);
    start();
    EXPECT_TRUE(session.handleLine("drink potion"));
    EXPECT_TRUE(session.fallen());
    EXPECT_EQ(saidBy(), (Lines{">drink potion", "It burns.", fallenReply}));
    // The fatal line itself still returned true. The next input ends the visit whatever it says,
    // so "look" is neither run nor echoed.
    EXPECT_FALSE(session.handleLine("look"));
    EXPECT_EQ(saidBy(), Lines{});
    EXPECT_EQ(room->objects, (std::vector<DungeonObject*>{lamp, potion}));
    EXPECT_TRUE(player->inventory.empty());
}

TEST_F(Session, AVerbsTurnThatFellsThePlayerEndsTheLine) {
    DungeonObject* nettle = inRoom(object("nettle"));
    auto* sting = createEntity<DungeonTrigger>(world);
    sting->parent = nettle;
    sting->type = TriggerProximity;
    sting->needToHold = false;
    sting->output = "The nettle stings.";
    nettle->triggers.push_back(sting);
    auto* wound = createEntity<DungeonEffect>(world);
    wound->type = EffectDamage;
    wound->magnitude = 100;
    wound->parent = sting;
    sting->effects.push_back(wound);
    // "open" is both a verb and the box's action; the action never runs.
    action(inRoom(container("box", false)), "open", "The lid groans.")->needToHold = false;
    start();
    session.handleLine("open box");
    EXPECT_EQ(saidBy(), (Lines{">open box", "You open the box, it is empty.", "The nettle stings.", fallenReply}));
    // Only the verb's turn counts. Without the nettle the action would follow and make it 2.
    EXPECT_EQ(session.state().turnCount, 1);
}

TEST_F(Session, AMoveBringsTheNewRoomsActionsIntoReach) {
    DungeonObject* lever = object("lever");
    cellar->objects.push_back(lever);
    action(lever, "pull", "Click.")->needToHold = false;
    start();
    session.handleLine("pull lever");
    session.handleLine("down");
    session.handleLine("pull lever");
    EXPECT_EQ(saidBy(), (Lines{">pull lever", "I don't understand...", ">down", "You go down.", "Cellar.",
                               "There is a lever here.", ">pull lever", "Click."}));
}

TEST_F(Session, NullEntriesInTheWorldNeverBreakACommand) {
    // The gaps are in place before start(), so begin() has to pass over them as well.
    room->exits.push_back(nullptr);
    room->objects.push_back(nullptr);
    player->inventory.push_back(nullptr);
    lamp->actions.push_back(nullptr);
    start();
    for (const char* line : {"look", "take x", "i", "down", "look"}) EXPECT_TRUE(session.handleLine(line));
    EXPECT_EQ(session.state().currentRoom, cellar);
}

// A session that counts the maps asked for, where the screen would show one.
class MapCountingSession : public PlaySession {
public:
    using PlaySession::PlaySession;
    int mapsShown = 0;

protected:
    void showMap() override { ++mapsShown; }
};

class VisitRecord : public PlayTest {
public:
    void SetUp() override {
        PlayTest::SetUp();
        cellar = named<DungeonRoom>({"Cellar"});
        down = exitTo(room, "down", cellar);
        DungeonExit* gate = exitTo(room, "gate", named<DungeonRoom>({"Yard"}));
        gate->isDoor = true;
        gate->isOpen = false;
        // Comes last so that the visit begins with both exits in place.
        session.begin(room, player);
    }

    MapCountingSession session{world};
    DungeonRoom* cellar = nullptr;
    DungeonExit* down = nullptr;
};

TEST_F(VisitRecord, KeepsTheRoomsVisitedAndTheExitsTakenFrom) {
    EXPECT_EQ(session.state().visitedRooms, (std::unordered_set<const DungeonRoom*>{room}));
    session.handleLine("gate");
    session.handleLine("down");
    EXPECT_EQ(session.state().visitedRooms, (std::unordered_set<const DungeonRoom*>{room, cellar}));
    // A closed door is seen, not taken.
    EXPECT_EQ(session.state().takenExits, (std::unordered_map<const DungeonExit*, DungeonRoom*>{{down, room}}));
}

TEST_F(VisitRecord, MapUsesNoTurnAndNeverHidesAVerbAnExitOrAnAction) {
    session.handleLine("MAP");
    EXPECT_EQ(session.mapsShown, 1);
    EXPECT_EQ(session.state().turnCount, 0);
    // The echo is the last entry, so showing the map logs nothing of its own.
    EXPECT_EQ(session.state().messageLog.back(), ">MAP");

    DungeonObject* chart = carried(object("map"));
    action(chart, "map", "You trace the way.");
    session.handleLine("map map");
    EXPECT_EQ(session.mapsShown, 1);
    EXPECT_EQ(session.state().messageLog.back(), "You trace the way.");
    // With the action gone, "map" in the next line can only be the thing to drop or the player's
    // own verb, and drop must win.
    chart->actions.clear();
    session.handleLine("drop map");
    EXPECT_EQ(session.state().messageLog.back(), "You drop the map.");

    exitTo(room, "map", cellar);
    session.handleLine("map");
    EXPECT_EQ(session.state().currentRoom, cellar);
    EXPECT_EQ(session.mapsShown, 1);
}

}  // namespace
