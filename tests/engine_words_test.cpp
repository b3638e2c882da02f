// The words players of other parser games bring: abbreviations, compass
// directions, take all and drop all, "it", the question of which thing is
// meant, undo and quit, each driven from command lines without a terminal.
#include <gtest/gtest.h>

#include "engine/play_session.h"
#include "tests/play_fixtures/play_world.h"
#include "text/wording.h"

namespace {

// said starts with the echoed command line, as in ">z". turns defaults to 0, so rows that use no
// time leave it out.
struct Step {
    const char* line;
    Lines said;
    int turns = 0;
};

class Words : public VisitTest {
public:
    // Each step's line says what it should and uses the turns it should.
    void play(const std::vector<Step>& steps) {
        // The steps run in one session, so the order matters: "g", "it" and an open question all
        // depend on the lines before them.
        for (const Step& step : steps) {
            const PlayResult result = session.command(step.line);
            EXPECT_EQ(saidBy(), step.said) << step.line;
            EXPECT_EQ(result.turnsUsed, step.turns) << step.line;
        }
    }

    // Hides the fixture's member of the same name, which is why the tests write VisitTest::room
    // for the starting room. The description is the name and a full stop, so "Kitchen." in the
    // output shows where a move ended.
    DungeonRoom* room(const char* name) {
        DungeonRoom* r = named<DungeonRoom>({name});
        r->description = std::string(name) + ".";
        return r;
    }
};

// Short and long forms match both ways: "n" finds the exit "north", and "SOUTH" finds "s". A move
// uses two turns, a failed one none. The later "g" repeats "go u" from the Attic, which has no way
// up, so it fails.
TEST_F(Words, AbbreviationsAndCompassWordsWhenNothingAtHandHasTheWord) {
    VisitTest::room->description = "Hall.";
    DungeonRoom* kitchen = room("Kitchen");
    DungeonRoom* attic = room("Attic");
    exitTo(VisitTest::room, "north", kitchen);
    exitTo(VisitTest::room, "Up", attic);
    exitTo(kitchen, "s", VisitTest::room);
    // Named like the command for waiting, to show that the exit wins.
    exitTo(kitchen, "wait", attic);
    exitTo(attic, "d", VisitTest::room);
    inRoom(object("lamp"))->description = "A lamp.";
    start();
    play({
        {"g", {">g", nothingToRepeatReply}},
        {"x lamp", {">x lamp", "A lamp."}},
        {"get lamp", {">get lamp", "lamp taken."}, 1},
        {"z", {">z", timePassesReply}, 1},
        {"again", {">again", timePassesReply}, 1},
        {"l", {">l", "Hall."}},
        {"ne", {">ne", cannotGoThatWayReply}},
        {"n", {">n", "Kitchen."}, 2},
        // An exit of that name goes first.
        {"wait", {">wait", "Attic."}, 2},
        {"down", {">down", "Hall."}, 2},
        {"go u", {">go u", "Attic."}, 2},
        {"g", {">g", cannotGoThatWayReply}},
        {"D", {">D", "Hall."}, 2},
        {"go north", {">go north", "Kitchen."}, 2},
        {"SOUTH", {">SOUTH", "Hall."}, 2},
        {"in", {">in", cannotGoThatWayReply}},
    });
}

// A question lasts for one line only: it is answered by yes or no, or dropped when another command
// comes.
TEST_F(Words, QuitAsksAndOnlyYesLeaves) {
    start();
    EXPECT_TRUE(session.command("q").asks);
    EXPECT_EQ(saidBy(), (Lines{">q", leaveQuestion}));
    EXPECT_FALSE(session.command("no").asks);
    EXPECT_EQ(saidBy(), (Lines{">no", stayReply}));
    session.command("quit");
    // A line that is no answer is a command of its own, and the question is gone.
    session.command("i");
    EXPECT_EQ(saidBy(), (Lines{">quit", leaveQuestion, ">i", "You are empty handed"}));
    // The question was dropped by "i", so "yes" is now just an unknown command.
    session.command("yes");
    EXPECT_EQ(saidBy(), (Lines{">yes", "I don't understand..."}));
    session.command("q");
    EXPECT_EQ(session.command("Y").end, VisitEnd::Left);
    // Once the player has left, later commands still report Left.
    EXPECT_EQ(session.command("look").end, VisitEnd::Left);
}

TEST_F(Words, TakeAllAndDropAllTakeEachThingInOneTurn) {
    const struct {
        const char* what;
        void (*build)(Words&);
        Lines taken;
        Lines dropped;
    } cases[] = {
        {"nothing", [](Words&) {}, {nothingToTakeReply}, {nothingToDropReply}},
        {"one", [](Words& t) { t.inRoom(t.object("coin")); }, {"coin: taken."}, {"coin: dropped."}},
        // What lies in or on a thing taken goes with it; what cannot be taken stays.
        {"several",
         [](Words& t) {
             t.inside(t.inRoom(t.container("chest", true)), t.object("gem"));
             DungeonObject* statue = t.inRoom(t.object("statue"));
             statue->canTake = false;
             // The statue stays but the cup on it is taken, after the things lying in the room
             // itself. The gem gets no line, as it goes along inside the chest.
             t.onTop(statue, t.object("cup"));
             t.inRoom(t.object("key"));
         },
         {"chest: taken.", "key: taken.", "cup: taken."},
         {"chest: dropped.", "key: dropped.", "cup: dropped."}},
    };
    for (const auto& c : cases) {
        SetUp();
        c.build(*this);
        // Each row gets its own session on the world just built, in place of the fixture's.
        PlaySession visit(world);
        visit.begin(VisitTest::room, player);
        // One turn however many things are taken, and none when the only line is the reply that
        // there is nothing to take.
        const int turns = c.taken.size() > 1 || c.taken.front() != nothingToTakeReply ? 1 : 0;
        // Runs in this order on one world: dropping puts everything back in the room, so "get all"
        // must say the same as "take all" did.
        for (const auto& [line, said] : {std::pair{"take all", c.taken}, {"drop all", c.dropped}, {"get all", c.taken}}) {
            // Marks the end of the log, so that only the lines of this command are compared.
            const size_t before = visit.state().messageLog.size();
            EXPECT_EQ(visit.command(line).turnsUsed, turns) << c.what << ": " << line;
            Lines expected{std::string(">") + line};
            expected.insert(expected.end(), said.begin(), said.end());
            EXPECT_EQ(Lines(visit.state().messageLog.begin() + static_cast<std::ptrdiff_t>(before),
                            visit.state().messageLog.end()),
                      expected)
                << c.what << ": " << line;
        }
        // For the empty row this is 1 * 0 = 0, because its one line is a reply and not a thing.
        // The full row gives 3 * 1 = 3, without the gem.
        EXPECT_EQ(player->inventory.size(), c.taken.size() * static_cast<size_t>(turns)) << c.what;
        TearDown();
    }
}

// A thing's own name goes before the meaning of "all": the reply is the one for a single thing,
// and the coin is not mentioned.
TEST_F(Words, AThingCalledAllIsTakenByItsName) {
    inRoom(object("all"));
    inRoom(object("coin"));
    start();
    play({{"take all", {">take all", "all taken."}, 1}});
}

// Before anything has been named, "it" fits nothing and the take fails without using a turn.
// "them" works for a single thing too.
TEST_F(Words, ItAndThemStandForWhatTheLastCommandNamed) {
    DungeonObject* lamp = inRoom(object("lamp"));
    lamp->description = "A lamp.";
    start();
    play({
        {"take it", {">take it", "You try to take it, but it seems futile"}},
        {"examine lamp", {">examine lamp", "A lamp."}},
        {"take it", {">take it", "lamp taken."}, 1},
        {"drop them", {">drop them", "You drop the lamp."}, 1},
    });
    // A thing called "it" is meant by its name.
    inRoom(object("It"))->description = "It waits.";
    session.command("look");
    // Throws away the lines from "look", so the next step sees only its own.
    saidBy();
    play({{"examine it", {">examine it", "It waits."}}});
}

// The question uses no turn, and the answer then carries out the waiting command. One word of the
// name is enough, and an article is allowed.
TEST_F(Words, ANameThatFitsSeveralThingsAsksWhichOneIsMeant) {
    DungeonObject* brass = inRoom(named<DungeonObject>({"brass key", "key"}));
    DungeonObject* iron = inRoom(named<DungeonObject>({"iron key", "key"}));
    start();
    // Things are offered by their first name, in the order they lie in the room.
    const std::string which = "Which do you mean, the brass key or the iron key?";
    EXPECT_TRUE(session.command("take key").asks);
    EXPECT_EQ(saidBy(), (Lines{">take key", which}));
    play({
        {"iron", {">iron", "iron key taken."}, 1},
        {"take key", {">take key", "brass key taken."}, 1},
        // Things carried are offered in the order they are carried.
        {"drop the key", {">drop the key", "Which do you mean, the iron key or the brass key?"}},
        // No answer: a command of its own.
        {"i", {">i", "You are carrying", "  an iron key", "  a brass key"}},
        {"drop key", {">drop key", "Which do you mean, the iron key or the brass key?"}},
        {"the brass key", {">the brass key", "You drop the brass key."}, 1},
        {"examine key", {">examine key", which}},
        {"iron key", {">iron key", "You see no further detail."}},
    });
    // The last question offered the brass key in the room before the iron key in hand, and
    // examining moved neither.
    EXPECT_EQ(player->inventory, std::vector<DungeonObject*>{iron});
    EXPECT_EQ(VisitTest::room->objects, std::vector<DungeonObject*>{brass});
}

// Both keys have the same single name, so no answer could choose between them. One is taken at
// once.
TEST_F(Words, ThingsNoNameTellsApartAreNotAskedAbout) {
    inRoom(object("key"));
    inRoom(object("key"));
    start();
    play({{"take key", {">take key", "key taken."}, 1}});
}

TEST_F(Words, AnActionAsksOnlyAmongTheThingsThatCanDoIt) {
    action(carried(named<DungeonObject>({"red wand", "wand"})), "wave", "Sparks.");
    action(carried(named<DungeonObject>({"blue wand", "wand"})), "wave", "Bubbles.");
    // Shares the name "wand" but has no "wave" action, so the question leaves it out.
    carried(named<DungeonObject>({"old wand", "wand"}));
    start();
    play({
        {"wave wand", {">wave wand", "Which do you mean, the red wand or the blue wand?"}},
        {"blue", {">blue", "Bubbles."}, 1},
    });
}
}  // namespace
