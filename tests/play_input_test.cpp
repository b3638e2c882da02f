// What the play screen does with an input, without the terminal: the keys,
// and the words that act as keys when a line is exactly one of them.
#include <gtest/gtest.h>

#include <string>

#include "engine/markup.h"
#include "engine/play_session.h"
#include "play/play_input.h"
#include "tests/play_fixtures/play_world.h"
#include "text/wording.h"

namespace {

using Then = PlayInput::Then;

class Keys : public VisitTest {
public:
    // The visit is not started here: each test calls start() itself, after adding the things it
    // needs to the world.
    void SetUp() override {
        VisitTest::SetUp();
        room->description = "Hall.";
        lamp = carried(object("lamp"));
        cellar = named<DungeonRoom>({"Cellar"});
        exitTo(room, "down", cellar);
    }

    // A line as typed: one that is exactly a key word acts as the key.
    Then type(const std::string& line) { return input.handle(classifyLine(line)); }

    // The session belongs to a base class, so it is made before this member and outlives it.
    PlayInput input{session};
    DungeonObject* lamp = nullptr;
    DungeonRoom* cellar = nullptr;
};

TEST_F(Keys, AWordTypedAloneActsAsItsKeyAndInsideALineIsText) {
    start();
    struct Case {
        const char* line;
        Then then;
        int scrollBack;
        Lines said;
    };
    // The cases run on one input, so the scroll carries over: up to 1, up to 2, down to 1, and a
    // resize leaves it at 1. Lines taken as text set it to 0 and are echoed. Key words must match
    // in case too, so PAGE_UP and EXIT are text.
    const Case cases[] = {
        {"page_up", Then::Draw, 1, {}},
        {"page_up", Then::Draw, 2, {}},
        {"page_down", Then::Draw, 1, {}},
        {"curses_resize", Then::Resize, 1, {}},
        {"page_up lamp", Then::Draw, 0, {">page_up lamp", "I don't understand..."}},
        {"PAGE_UP", Then::Draw, 0, {">PAGE_UP", "I don't understand..."}},
        {"EXIT", Then::Draw, 0, {">EXIT", "I don't understand..."}},
        {"exit now", Then::Draw, 0, {">exit now", "I don't understand..."}},
        {"map", Then::ShowMap, 0, {">map"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(type(c.line), c.then) << c.line;
        EXPECT_EQ(input.scrollBack(), c.scrollBack) << c.line;
        EXPECT_EQ(saidBy(), c.said) << c.line;
    }
    // Neither keys, the map nor lines that are not understood use up a turn.
    EXPECT_EQ(session.state().turnCount, 0);
}

TEST_F(Keys, ThingsNamedLikeKeysAreTakenAndUsed) {
    // The names are spelled exactly as the key words, so only the verb in front makes the line
    // text.
    for (const char* name : {"page_up", "curses_resize", "exit"}) room->objects.push_back(object(name));
    auto* press = createEntity<DungeonAction>(world);
    press->setName("press");
    press->needToHold = false;
    press->output = "Click.";
    press->parent = room->objects[0];
    room->objects[0]->actions.push_back(press);
    start();
    type("press page_up");
    EXPECT_EQ(saidBy(), (Lines{">press page_up", "Click."}));
    for (const std::string name : {"page_up", "curses_resize", "exit"}) {
        EXPECT_EQ(type("take " + name), Then::Draw);
        EXPECT_EQ(saidBy(), (Lines{">take " + name, name + " taken."}));
    }
    EXPECT_EQ(input.scrollBack(), 0);
    // The lamp from SetUp() and the three things just taken.
    EXPECT_EQ(player->inventory.size(), 4u);
}

TEST_F(Keys, ExitEndsTheVisitOnlyWhenTypedExactlyAndPutsDownWhatIsCarried) {
    start();
    // Moving away first shows that the lamp is put down where the visit ends, not in the hall
    // where it began.
    type("down");
    // Discards the messages of the move, so the check after "exit" shows that leaving itself says
    // nothing.
    saidBy();
    EXPECT_EQ(type("exit"), Then::Leave);
    EXPECT_EQ(saidBy(), Lines{});
    EXPECT_EQ(cellar->objects, std::vector<DungeonObject*>{lamp});
    EXPECT_TRUE(player->inventory.empty());
}

TEST_F(Keys, EscapeLeavesAsTheWordDoes) {
    start();
    EXPECT_EQ(input.handle(Input{InputKind::Escape, {}}), Then::Leave);
    EXPECT_EQ(room->objects, std::vector<DungeonObject*>{lamp});
}

TEST_F(Keys, SendingALineBringsTheLogBackToTheNewest) {
    start();
    const struct {
        const char* line;
        // A resize keeps the scroll, while a line that is not understood and even an empty one set
        // it back to 0.
        int scrollBack;
    } steps[] = {{"page_up", 1}, {"page_up", 2}, {"curses_resize", 2}, {"dance", 0},
                 {"page_up", 1}, {"", 0},        {"page_up", 1},       {"page_down", 0}};
    for (const auto& step : steps) {
        type(step.line);
        EXPECT_EQ(input.scrollBack(), step.scrollBack) << step.line;
    }
}

TEST_F(Keys, PageKeysMoveTheScrollBackNeverBelowZero) {
    start();
    // At 0 there is nothing newer to show, so the key does nothing. Three steps up and one down
    // then leave 2.
    type("page_down");
    EXPECT_EQ(input.scrollBack(), 0);
    for (int i = 0; i < 3; ++i) type("page_up");
    type("page_down");
    EXPECT_EQ(input.scrollBack(), 2);
}

TEST_F(Keys, AFallenPlayersVisitEndsAtTheNextInputWithWhatTheyCarriedPutDown) {
    DungeonObject* potion = carried(object("potion"));
    // The damage of 100 is enough to fell a new player in one drink.
    effect(action(potion, "drink", "It burns."), EffectDamage, 100);
    start();
    // The fatal line still returns Draw, so the last messages can be shown before the visit ends.
    EXPECT_EQ(type("drink potion"), Then::Draw);
    EXPECT_TRUE(session.fallen());
    EXPECT_EQ(saidBy(), (Lines{">drink potion", "It burns.", literalText(fallenReply)}));
    // The next input only ends the visit: "look" is neither run nor echoed.
    EXPECT_EQ(type("look"), Then::Leave);
    EXPECT_EQ(saidBy(), Lines{});
    // Things are put down in the order they were carried, and drinking did not use up the potion.
    EXPECT_EQ(room->objects, (std::vector<DungeonObject*>{lamp, potion}));
    EXPECT_TRUE(player->inventory.empty());
}

}  // namespace
