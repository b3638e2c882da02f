/*
 * Plays visits through a PlaySession, one typed line at a time, and checks the messages, turn
 * counts, rooms and endings that come of them. A test first shapes the rooms, their objects and
 * exits, then begins the visit, sends its lines and reads what the message log gained. State
 * carries over from line to line, so the order of commands within a test matters. One fixture is
 * about replies, turns and reach; the other is about what the visit records for a map and when a
 * map is asked for.
 */
#include <gtest/gtest.h>

#include <unordered_map>
#include <unordered_set>

#include "engine/play_session.h"
#include "tests/parsed_markup.h"
#include "tests/play_fixtures/play_world.h"
#include "text/wording.h"
#include "world/changes.h"

namespace {

// Gives each test a carried lamp and an exit from the starting room to the cellar. The visit is
// not begun here, so that a test can add its own objects and exits first and then call start() or
// session.begin(). The lamp doubles as a clock: its age tells how many world turns have passed.
class Session : public VisitTest {
public:
    void SetUp() override {
        VisitTest::SetUp();
        room->description = "Hall.";
        lamp = carried(object("lamp"));
        lamp->description = "A lamp.";
        cellar = named<DungeonRoom>({"Cellar"});
        cellar->description = "Cellar.";
        DungeonExit* down = exitTo(room, "down", cellar);
        // A second name for the same exit, so that "stairs" leads to the cellar just as "down"
        // does.
        down->addName("stairs");
        down->travelText = "You go down.";
    }

    DungeonObject* lamp = nullptr;
    DungeonRoom* cellar = nullptr;
};

TEST_F(Session, BeginsWithTheStartRoomsDescription) {
    session.begin(room, player);
    // The description stands alone because the room holds no objects; the carried lamp is not
    // listed as lying there.
    EXPECT_EQ(session.state().messageLog, Lines{"Hall."});
    EXPECT_EQ(session.state().turnCount, 0);
}

// From command lines to what the visit says and does, with no terminal.
TEST_F(Session, EachLineGivesItsMessagesTurnsAndEnd) {
    DungeonObject* chest = inRoom(container("chest", false));
    // The gem is out of reach while the chest is closed. Without the need to hold it, "polish"
    // works as soon as the chest is open, with the gem still inside.
    action(inside(chest, object("gem")), "polish", "Shiny.")->needToHold = false;
    DungeonObject* potion = object("potion");
    cellar->objects.push_back(potion);
    DungeonAction* drink = action(potion, "drink", "It burns.");
    drink->needToHold = false;
    // The damage equals the player's full 100 hit points, so a single drink ends the visit.
    effect(drink, EffectDamage, 100);
    struct Case {
        const char* line;
        Lines said;
        int turns;
        VisitEnd end;
        bool map;
    };
    // The rows are one continuous visit, each relying on what the rows before it did: "polish gem"
    // fails, then works once the chest has been opened. Moving or removing a row changes what
    // later rows should expect.
    const Case cases[] = {
        {"look", {">look", "Hall.", "There is a chest here."}, 0, VisitEnd::None, false},
        {"polish gem", {">polish gem", "I don't understand..."}, 0, VisitEnd::None, false},
        {"open chest", {">open chest", "You open the chest, inside you see", "  a gem"}, 1, VisitEnd::None, false},
        // What a turn brought within reach can be used on the next line.
        {"polish gem", {">polish gem", "Shiny."}, 1, VisitEnd::None, false},
        {"map", {">map"}, 0, VisitEnd::None, true},
        // Keys are the front end's: to the visit, "exit" is a word like any other.
        {"exit", {">exit", "I don't understand..."}, 0, VisitEnd::None, false},
        {"down", {">down", "You go down.", "Cellar.", "There is a potion here."}, 2, VisitEnd::None, false},
        {"drink potion", {">drink potion", "It burns.", literalText(fallenReply)}, 1, VisitEnd::Fell, false},
        {"look", {}, 0, VisitEnd::Fell, false},
    };
    const PlayResult begun = session.begin(room, player);
    EXPECT_EQ(begun.firstMessage, 0u);
    EXPECT_EQ(begun.end, VisitEnd::None);
    for (const Case& c : cases) {
        const PlayResult result = session.command(c.line);
        const auto& log = session.state().messageLog;
        // Stops the test here if the index is past the end, since the next line would otherwise
        // build a range from an iterator outside the log.
        ASSERT_LE(result.firstMessage, log.size()) << c.line;
        // What a command said is the log from firstMessage to its end. For the "look" sent after
        // the fall that range is empty: not even an echo is added.
        EXPECT_EQ(Lines(log.begin() + static_cast<std::ptrdiff_t>(result.firstMessage), log.end()), c.said) << c.line;
        EXPECT_EQ(result.turnsUsed, c.turns) << c.line;
        EXPECT_EQ(result.end, c.end) << c.line;
        EXPECT_EQ(result.mapAsked, c.map) << c.line;
    }
    // One turn each for opening, polishing and drinking and two for the move down make 1 + 1 + 2 +
    // 1 = 5.
    EXPECT_EQ(session.state().turnCount, 5);
}

TEST_F(Session, MatchingEchoesAndPicksTheLongestKeyAnywhereInTheLine) {
    struct Case {
        const char* line;
        Lines expected;
    };
    // "look at" beats the shorter "look", but needs its single space: with two spaces just "look"
    // matches and the room is described. Keys are whole words in either case, so "lamp i" lists
    // the inventory while the "i" inside "EXIT" does nothing. In "take down" the verb answers and
    // the exit is not taken.
    const Case cases[] = {
        {"look at lamp", {">look at lamp", "A lamp."}},
        {"LOOK", {">LOOK", "Hall."}},
        {"look  at lamp", {">look  at lamp", "Hall."}},
        {"lamp i", {">lamp i", "You are carrying", "  a lamp"}},
        {"EXIT", {">EXIT", "I don't understand..."}},
        {"dance", {">dance", "I don't understand..."}},
        {"", {">"}},
        {"take down", {">take down", "You try to take it, but it seems futile"}},
    };
    start();
    for (const Case& c : cases) {
        EXPECT_EQ(session.command(c.line).end, VisitEnd::None) << c.line;
        EXPECT_EQ(saidBy(), c.expected) << c.line;
    }
    EXPECT_EQ(session.state().currentRoom, room);
    EXPECT_EQ(session.state().turnCount, 0);
    // No line in the table used a turn, not even the failed "take down", so the world did not age
    // the lamp.
    EXPECT_EQ(lamp->age, 0);
}

// The player's own verbs come last: a line a fixed verb takes is that verb's.
TEST_F(Session, ThePlayersOwnVerbsNeverHideAVerb) {
    room->objects.push_back(object("help"));
    room->objects.push_back(object("map"));
    room->objects.push_back(container("box", true));
    start();
    // The line also contains the word "help", yet the object is moved and no help text is printed.
    session.command("put help in box");
    EXPECT_EQ(saidBy(), (Lines{">put help in box", "You put the help in the box."}));
    session.command("take map");
    EXPECT_EQ(saidBy(), (Lines{">take map", "map taken."}));
}

TEST_F(Session, LeavingPutsDownWhatIsCarriedWhereTheVisitEnded) {
    DungeonObject* bag = carried(container("bag", false));
    DungeonObject* coin = inside(bag, object("coin"));
    // A null entry among the things carried must be skipped on leaving; the cellar's list expected
    // below has no null in it.
    player->inventory.push_back(nullptr);
    DungeonObject* lever = object("lever");
    cellar->objects.push_back(lever);
    start();
    session.command("down");
    session.end();
    // Things put down follow what already lay in the room, in the order they were carried. The
    // closed bag goes down as one thing, with the coin still inside.
    EXPECT_EQ(cellar->objects, (std::vector<DungeonObject*>{lever, lamp, bag}));
    EXPECT_EQ(bag->contents, std::vector<DungeonObject*>{coin});
    EXPECT_TRUE(player->inventory.empty());
    EXPECT_TRUE(room->objects.empty());

    // The next visit starts empty handed and finds them there.
    PlaySession next(world);
    next.begin(cellar, startNewPlayer(world));
    next.command("i");
    EXPECT_EQ(next.state().messageLog, (Lines{"Cellar.", "There is a lever here.", "There is a lamp here.",
                                              "There is a bag here.", ">i", "You are empty handed"}));
}

TEST_F(Session, TheEchoShowsTheLineAsTyped) {
    const std::string typed = "look *loud* #r ~b `x` ** #";
    start();
    session.command(typed);
    std::string shown;
    // Entry 0 is the room's description, so entry 1 is the echo. Parsing it back as markup shows
    // what a screen would: if a typed mark such as * or # took effect, it would drop out of the
    // text or change a cell's style. The leading :: is needed because inside a test body plain Run
    // would find a member of testing::Test.
    for (const ::Run& run : parseMarkup(session.state().messageLog.at(1))) {
        for (const StyledCell& cell : run) {
            shown += static_cast<char>(cell.character);
            EXPECT_FALSE(cell.bold || cell.centred) << shown;
            EXPECT_EQ(cell.foreground, colours::white) << shown;
            EXPECT_EQ(cell.background, colours::black) << shown;
        }
    }
    EXPECT_EQ(shown, ">" + typed);
}

TEST_F(Session, MovesCountTwoTurnsClosedDoorsOneAndWaysToNowhereNone) {
    DungeonExit* door = exitTo(room, "door", cellar);
    door->isDoor = true;
    door->isOpen = false;
    door->closedText = "The door is locked.";
    exitTo(room, "hole", nullptr);
    start();

    session.command("hole");
    EXPECT_EQ(saidBy(), (Lines{">hole", leadsNowhereReply}));
    // The count runs through the whole test: 0 after the way to nowhere, 1 after the closed door,
    // then 1 + 2 = 3 after the move.
    EXPECT_EQ(session.state().turnCount, 0);

    session.command("door");
    EXPECT_EQ(saidBy(), (Lines{">door", "The door is locked."}));
    EXPECT_EQ(session.state().turnCount, 1);
    EXPECT_EQ(session.state().currentRoom, room);

    session.command("STAIRS");
    EXPECT_EQ(saidBy(), (Lines{">STAIRS", "You go down.", "Cellar."}));
    EXPECT_EQ(session.state().turnCount, 3);
    EXPECT_EQ(session.state().currentRoom, cellar);
    // Age and turn count differ here: the move adds two to the count but ages the lamp once, and
    // the closed door adds one to each.
    EXPECT_EQ(lamp->age, 2);  // one world turn per command
}

TEST_F(Session, AnExitWithoutATravelTextAddsNoLine) {
    DungeonRoom* attic = named<DungeonRoom>({"Attic"});
    attic->description = "Attic.";
    exitTo(room, "ladder", attic);
    start();
    session.command("ladder");
    EXPECT_EQ(saidBy(), (Lines{">ladder", "Attic."}));
}

// The exits' names are kept from one command to the next while only the
// visit's own turns change the world; any other change finds them anew.
TEST_F(Session, ExitsChangedBetweenCommandsAreFoundOnceTheWorldNotesIt) {
    DungeonRoom* attic = named<DungeonRoom>({"Attic"});
    attic->description = "Attic.";
    start();
    // Two turns of the visit's own come first, so that exit names are already in use when the
    // ladder is added.
    session.command("drop lamp");
    session.command("take lamp");
    exitTo(room, "ladder", attic);
    session.command("ladder");
    EXPECT_EQ(session.state().currentRoom, attic);

    exitTo(attic, "hatch", room);
    session.command("hatch");
    ASSERT_EQ(session.state().currentRoom, room);
    // This renames the fixture's exit to the cellar in place. The note on the next line is what
    // tells the session that names it has kept may be out of date.
    room->exits.front()->setName("steps");
    noteWorldChanged(world);
    // Reading the messages here clears the earlier ones, so the check below sees just the last
    // command.
    saidBy();
    session.command("steps");
    EXPECT_EQ(saidBy(), (Lines{">steps", "You go down.", "Cellar."}));
}

TEST_F(Session, TheLaterOfTwoExitsWithOneNameWins) {
    DungeonRoom* attic = named<DungeonRoom>({"Attic"});
    attic->description = "Attic.";
    // The names differ in case alone and still clash, because exits are matched without regard to
    // case.
    exitTo(room, "Down", attic);
    start();
    session.command("down");
    EXPECT_EQ(session.state().currentRoom, attic);
}

TEST_F(Session, AVerbAndAnActionInOneLineBothRunEachWithItsTurn) {
    DungeonObject* chest = inRoom(container("chest", false));
    // The action shares its name with the verb. The verb runs first, then the action, and each
    // uses a turn and ages the lamp.
    action(chest, "open", "The lid groans.")->needToHold = false;
    start();
    session.command("open chest");
    EXPECT_EQ(saidBy(), (Lines{">open chest", "You open the chest, it is empty.", "The lid groans."}));
    EXPECT_EQ(session.state().turnCount, 2);
    EXPECT_EQ(lamp->age, 2);
}

TEST_F(Session, ActionKeysComeFromEverythingWithinReach) {
    action(lamp, "rub", "Glow.");
    DungeonObject* box = carried(container("box", true));
    // The coin is in an open box that is carried, not in the inventory itself, and that is close
    // enough for "flip" to run.
    DungeonObject* coin = inside(box, object("coin"));
    action(coin, "flip", "Heads.");
    DungeonObject* statue = inRoom(object("statue"));
    action(statue, "Touch", "Cold.")->needToHold = false;
    DungeonObject* plate = onTop(inRoom(object("table")), object("plate"));
    // The egg stands on a plate that stands on a table, so reach has to follow more than one level
    // of things on top of others.
    action(onTop(plate, object("egg")), "crack", "Crack.")->needToHold = false;
    DungeonObject* chest = inRoom(container("chest", false));
    action(inside(chest, object("gem")), "polish", "Shiny.")->needToHold = false;
    start();
    for (const char* line : {"rub lamp", "touch the statue", "flip coin", "crack egg", "polish gem"})
        session.command(line);
    EXPECT_EQ(saidBy(), (Lines{">rub lamp", "Glow.", ">touch the statue", "Cold.", ">flip coin", "Heads.",
                               ">crack egg", "Crack.", ">polish gem", "I don't understand..."}));
    // Four of the five lines ran an action at one turn each; the gem in the closed chest was out
    // of reach and cost nothing.
    EXPECT_EQ(session.state().turnCount, 4);
}

TEST_F(Session, ThePlayersOwnVerbsUseNoTurn) {
    start();
    session.command("hp");
    session.command("exits");
    session.command("HELP");
    Lines expected{">hp", "You have 100 of 100 hit points.", ">exits", "Exits: down.", ">HELP"};
    expected.insert(expected.end(), std::begin(helpLines), std::end(helpLines));
    EXPECT_EQ(saidBy(), expected);
    EXPECT_EQ(session.state().turnCount, 0);
}

TEST_F(Session, ThePlayersOwnVerbsYieldToExitsAndActionsOfTheSameName) {
    action(lamp, "help", "Help is on its way.");
    DungeonExit* exits = exitTo(room, "exits", cellar);
    exits->travelText = "You find a way out.";
    // The action takes over the word "hp", but "health" still reports the hit points, so one name
    // being taken does not hide the other.
    action(lamp, "hp", "The lamp flickers.");
    start();
    for (const char* line : {"help lamp", "hp lamp", "health", "exits"}) session.command(line);
    EXPECT_EQ(saidBy(), (Lines{">help lamp", "Help is on its way.", ">hp lamp", "The lamp flickers.", ">health",
                               "You have 100 of 100 hit points.", ">exits", "You find a way out.", "Cellar."}));
    EXPECT_EQ(session.state().currentRoom, cellar);
}

TEST_F(Session, AFallenPlayersVisitTakesNoMoreCommandsAndEndsWithWhatTheyCarriedPutDown) {
    DungeonObject* potion = carried(object("potion"));
    effect(action(potion, "drink", "It burns."), EffectDamage, 100);
    start();
    EXPECT_EQ(session.command("drink potion").end, VisitEnd::Fell);
    EXPECT_TRUE(session.fallen());
    EXPECT_EQ(saidBy(), (Lines{">drink potion", "It burns.", literalText(fallenReply)}));
    EXPECT_EQ(session.command("look").end, VisitEnd::Fell);
    // A line sent after the fall leaves the log untouched, echo included, while the command still
    // reports how the visit ended.
    EXPECT_EQ(saidBy(), Lines{});
    session.end();
    // Ending the visit after a fall puts things down just as leaving does, in the room where the
    // player fell.
    EXPECT_EQ(room->objects, (std::vector<DungeonObject*>{lamp, potion}));
    EXPECT_TRUE(player->inventory.empty());
}

TEST_F(Session, AVerbsTurnThatFellsThePlayerEndsTheLine) {
    DungeonObject* nettle = inRoom(object("nettle"));
    auto* sting = createEntity<DungeonTrigger>(world);
    sting->parent = nettle;
    // This trigger goes off in the turn that opening the box uses, so the player falls between the
    // verb and the action of the same line.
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
    session.command("open box");
    EXPECT_EQ(saidBy(),
              (Lines{">open box", "You open the box, it is empty.", "The nettle stings.", literalText(fallenReply)}));
    // The one turn is the verb's. Had the box's action run as well, the count would be 2, as it is
    // when the chest's lid groans.
    EXPECT_EQ(session.state().turnCount, 1);
}

TEST_F(Session, AMoveBringsTheNewRoomsActionsIntoReach) {
    DungeonObject* lever = object("lever");
    cellar->objects.push_back(lever);
    action(lever, "pull", "Click.")->needToHold = false;
    start();
    // The lever is still a room away, so this line is not understood; the same words work after
    // the move.
    session.command("pull lever");
    session.command("down");
    session.command("pull lever");
    EXPECT_EQ(saidBy(), (Lines{">pull lever", "I don't understand...", ">down", "You go down.", "Cellar.",
                               "There is a lever here.", ">pull lever", "Click."}));
}

TEST_F(Session, NullEntriesInTheWorldNeverBreakACommand) {
    // Nulls go into the lists that commands search for exits, objects, carried things and actions.
    // The lines below walk those lists, and the move must still find the real exit.
    room->exits.push_back(nullptr);
    room->objects.push_back(nullptr);
    player->inventory.push_back(nullptr);
    lamp->actions.push_back(nullptr);
    start();
    for (const char* line : {"look", "take x", "i", "down", "look"})
        EXPECT_EQ(session.command(line).end, VisitEnd::None);
    EXPECT_EQ(session.state().currentRoom, cellar);
}

// Sets an open way to the cellar beside a closed gate to a yard, so that an exit merely tried can
// be told from one taken. The session is a member built from the inherited world, which exists
// before it because base classes are constructed first.
class VisitRecord : public PlayTest {
public:
    void SetUp() override {
        PlayTest::SetUp();
        cellar = named<DungeonRoom>({"Cellar"});
        down = exitTo(room, "down", cellar);
        DungeonExit* gate = exitTo(room, "gate", named<DungeonRoom>({"Yard"}));
        gate->isDoor = true;
        gate->isOpen = false;
    }

    // A line, counting the maps it asks for, where the screen would show one.
    void send(const char* line) { mapsShown += session.command(line).mapAsked ? 1 : 0; }

    PlaySession session{world};
    int mapsShown = 0;
    DungeonRoom* cellar = nullptr;
    DungeonExit* down = nullptr;
};

TEST_F(VisitRecord, KeepsTheRoomsVisitedAndTheExitsTakenFrom) {
    session.begin(room, player);
    EXPECT_EQ(session.state().visitedRooms, (std::unordered_set<const DungeonRoom*>{room}));
    send("gate");
    send("down");
    // The starting room counts as visited from the beginning. The yard is absent because the
    // closed gate let nobody through.
    EXPECT_EQ(session.state().visitedRooms, (std::unordered_set<const DungeonRoom*>{room, cellar}));
    // A closed door is seen, not taken.
    EXPECT_EQ(session.state().takenExits, (std::unordered_map<const DungeonExit*, DungeonRoom*>{{down, room}}));
}

TEST_F(VisitRecord, MapUsesNoTurn) {
    session.begin(room, player);
    send("MAP");
    EXPECT_EQ(mapsShown, 1);
    EXPECT_EQ(session.state().turnCount, 0);
    // The echo is the last message: the session writes no map into the log and just reports that
    // one was asked for.
    EXPECT_EQ(session.state().messageLog.back(), ">MAP");
}

TEST_F(VisitRecord, MapNeverHidesAVerbAnExitOrAnAction) {
    DungeonObject* chart = carried(object("map"));
    action(chart, "map", "You trace the way.");
    session.begin(room, player);
    // One word names the object, its action and the request for a map. The action wins, so no map
    // is asked for.
    send("map map");
    EXPECT_EQ(mapsShown, 0);
    EXPECT_EQ(session.state().messageLog.back(), "You trace the way.");
    // With the action gone, the next line tests the verb alone: "map" there names the thing to
    // drop and does not ask for a map.
    chart->actions.clear();
    send("drop map");
    EXPECT_EQ(session.state().messageLog.back(), "You drop the map.");

    // Even a bare "map" now moves the player, since an exit of that name comes before the request.
    exitTo(room, "map", cellar);
    send("map");
    EXPECT_EQ(session.state().currentRoom, cellar);
    EXPECT_EQ(mapsShown, 0);
}

}  // namespace
