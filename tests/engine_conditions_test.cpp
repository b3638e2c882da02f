// The tests of conditions, each true, false and negated, and what holds them:
// actions, effects, triggers, exits and further descriptions.
#include <gtest/gtest.h>

#include "engine/conditions.h"
#include "engine/markup.h"
#include "tests/play_fixtures/game_world.h"

namespace {

// A lit hall with a hook (a hat on it), an open chest (a coin inside), a
// troll and a locked door; a dark cellar with a defeated rat; a counter at 3.
// The player starts wearing a cloak and carrying a closed bag with a pebble.
const char* const hall = R"({
"rooms":[{"uid":0,"names":["Hall"],"hasLight":true,"objects":[1,2],"creatures":[10],"exits":[20]},
         {"uid":8,"names":["Cellar"],"hasLight":false,"creatures":[11]}],
"objects":[{"uid":1,"names":["hook"],"isSurface":true,"ontops":[3]},
           {"uid":2,"names":["chest"],"canOpen":true,"isOpen":true,"contents":[4]},
           {"uid":3,"names":["hat"],"canTake":true},
           {"uid":4,"names":["coin"],"canTake":true},
           {"uid":5,"names":["cloak"],"isWearable":true,"startWorn":true},
           {"uid":6,"names":["bag"],"canOpen":true,"contents":[7],"startCarried":true},
           {"uid":7,"names":["pebble"]}],
"creatures":[{"uid":10,"names":["troll"],"hitpoints":5},{"uid":11,"names":["rat"],"hitpoints":0}],
"exits":[{"uid":20,"names":["door"],"isDoor":true,"isOpen":false,"isLocked":true,"room":8}],
"counters":[{"uid":30,"names":["n"],"value":3}]
})";

class Conditions : public GameTest {
public:
    void SetUp() override {
        start(hall);
        session.state().turnCount = 4;
    }
    bool holds(int32_t type, int32_t subject, int32_t place, int32_t comparison, int32_t number, bool negated) {
        DungeonCondition c;
        c.type = type;
        c.subject = findByUid(world.entities, subject);
        c.place = findByUid(world.entities, place);
        c.comparison = comparison;
        c.number = number;
        c.negated = negated;
        return conditionHolds(session.state(), c, {uid<DungeonEntity>(10)});
    }
};

TEST_F(Conditions, EachTestHoldsOrNotAndNegationTurnsItRound) {
    struct Row {
        int32_t type, subject, place, comparison, number;
        bool holds;
    };
    const Row rows[] = {
        {ConditionCarried, 5, -1, 0, 0, true},        {ConditionCarried, 7, -1, 0, 0, true},
        {ConditionCarried, 4, -1, 0, 0, false},       {ConditionWorn, 5, -1, 0, 0, true},
        {ConditionWorn, 6, -1, 0, 0, false},          {ConditionLiesIn, 3, 1, 0, 0, true},
        {ConditionLiesIn, 4, 0, 0, 0, true},          {ConditionLiesIn, 4, 8, 0, 0, false},
        {ConditionLiesIn, 3, 2, 0, 0, false},         {ConditionLiesIn, 2, 2, 0, 0, false},
        {ConditionWithinReach, 4, -1, 0, 0, true},    {ConditionWithinReach, 3, -1, 0, 0, true},
        {ConditionWithinReach, 7, -1, 0, 0, false},   {ConditionPlayerIn, 0, -1, 0, 0, true},
        {ConditionPlayerIn, 8, -1, 0, 0, false},      {ConditionLit, 0, -1, 0, 0, true},
        {ConditionLit, 8, -1, 0, 0, false},           {ConditionOpen, 2, -1, 0, 0, true},
        {ConditionOpen, 20, -1, 0, 0, false},         {ConditionOpen, 1, -1, 0, 0, false},
        {ConditionLocked, 20, -1, 0, 0, true},        {ConditionLocked, 2, -1, 0, 0, false},
        {ConditionCreatureHere, 10, -1, 0, 0, true},  {ConditionCreatureHere, 11, -1, 0, 0, false},
        {ConditionDefeated, 11, -1, 0, 0, true},      {ConditionDefeated, 10, -1, 0, 0, false},
        {ConditionCounter, 30, -1, CompareEqual, 3, true},   {ConditionCounter, 30, -1, CompareLess, 3, false},
        {ConditionCounter, 30, -1, CompareGreater, 2, true}, {ConditionTurns, -1, -1, CompareEqual, 4, true},
        {ConditionTurns, -1, -1, CompareGreater, 4, false},  {ConditionTurns, -1, -1, CompareLess, 5, true},
        {ConditionTarget, 10, -1, 0, 0, true},        {ConditionTarget, 3, -1, 0, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(conditionTypeNames[static_cast<size_t>(r.type)] + " " + std::to_string(r.subject));
        EXPECT_EQ(holds(r.type, r.subject, r.place, r.comparison, r.number, false), r.holds);
        EXPECT_EQ(holds(r.type, r.subject, r.place, r.comparison, r.number, true), !r.holds);
    }
}

// What a test needs it cannot do without: it never holds, negated or not.
TEST_F(Conditions, ATestMissingWhatItAsksAboutNeverHolds) {
    for (bool negated : {false, true}) {
        EXPECT_FALSE(holds(ConditionCarried, -1, -1, 0, 0, negated));
        EXPECT_FALSE(holds(ConditionLiesIn, 3, -1, 0, 0, negated));
        EXPECT_FALSE(holds(ConditionLit, 3, -1, 0, 0, negated)) << "a hat is no room";
        EXPECT_FALSE(holds(99, 3, -1, 0, 0, negated));
    }
}

// A hall with a lamp whose rub heals only while the counter is below 2 and
// adds one to it each time, a second effect that says so only when the lamp
// is worn; a bell whose every-turn trigger rings while the lamp is carried;
// a way east barred unless the lamp is carried; and a further description of
// the hall while the counter is 2 or more, and one without conditions after
// it.
const char* const holders = R"({
"rooms":[{"uid":0,"names":["Hall"],"description":"A hall.","hasLight":true,"objects":[1,2],"exits":[20],
          "descriptions":[40,41]},
         {"uid":9,"names":["Yard"],"description":"A yard.","hasLight":true}],
"objects":[{"uid":1,"names":["lamp"],"canTake":true,"actions":[10],"descriptions":[42]},
           {"uid":2,"names":["bell"],"triggers":[30]}],
"actions":[{"uid":10,"parent":1,"names":["rub"],"needToHold":false,"output":"You rub it.","effects":[11,12],
            "conditions":[50],"refusal":"It has gone cold."}],
"effects":[{"uid":11,"parent":10,"type":4,"magnitude":1,"target":60},
           {"uid":12,"parent":10,"type":4,"output":"It fits.","magnitude":0,"target":60,"conditions":[51]},
           {"uid":13,"parent":30,"type":4,"output":"Ding.","magnitude":0,"target":60}],
"triggers":[{"uid":30,"parent":2,"type":3,"effects":[13],"conditions":[52]}],
"exits":[{"uid":20,"names":["east"],"room":9,"conditions":[53],"refusal":"Not without light."}],
"descriptions":[{"uid":40,"parent":0,"text":"A hall, well rubbed.","conditions":[54]},
                {"uid":41,"parent":0,"text":"A hall, as at first."},
                {"uid":42,"parent":1,"text":"A warm lamp.","conditions":[55]}],
"conditions":[{"uid":50,"parent":10,"type":10,"subject":60,"comparison":1,"number":2},
              {"uid":51,"parent":12,"type":1,"subject":1},
              {"uid":52,"parent":30,"type":0,"subject":1},
              {"uid":53,"parent":20,"type":0,"subject":1},
              {"uid":54,"parent":40,"type":10,"subject":60,"comparison":2,"number":1},
              {"uid":55,"parent":42,"type":0,"subject":1}],
"counters":[{"uid":60,"names":["rubs"]}]
})";

TEST_F(GameTest, ConditionsDecideActionsEffectsTriggersExitsAndDescriptions) {
    start(holders);
    play({
        {"east", {"Not without light."}, 1},
        {"examine lamp", {"You see no further detail."}, 0},
        {"rub lamp", {"You rub it."}, 1},
        {"take lamp", {"lamp taken.", "Ding."}, 1},
        {"examine lamp", {"A warm lamp."}, 0},
        {"rub lamp", {"You rub it.", "Ding."}, 1},
        // The effects have added one each time; the action is refused.
        {"rub lamp", {"It has gone cold."}, 0},
        {"look", {"A hall, well rubbed.", "There is a bell here."}, 0},
        {"east", {"A yard.", "Ding."}, 2},
    });
    EXPECT_EQ(uid<DungeonCounter>(60)->value, 2);
}

// With no refusal of its own, a refused action says what any failed one does.
TEST_F(GameTest, ARefusedActionWithoutARefusalSaysItAmountsToNothing) {
    start(holders);
    uid<DungeonAction>(10)->refusal.clear();
    uid<DungeonCounter>(60)->value = 5;
    play({{"rub lamp", {"Your attempt amounts to nothing."}, 0}});
}

}  // namespace
