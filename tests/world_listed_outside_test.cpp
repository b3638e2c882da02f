/*
 * Checks that listedOutside tells whether anything that would survive an entity's destruction
 * still lists it or what goes with it. Each row builds a fresh egg, sets up one reference from
 * outside and expects true; the first test expects false when the only references go down with the
 * egg.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/world_fixture.h"

namespace {

using ListedOutside = WorldTest;

// An egg holding a yolk and carrying an action whose effect lists the egg:
// every reference here lies within what destroying the egg takes with it.
struct Egg {
    DungeonObject* egg = object("egg");
    DungeonObject* yolk = object("yolk");
    DungeonAction* crack = named<DungeonAction>({"crack"});
    DungeonEffect* effect = new DungeonEffect();

    // Parents stay unset, so what goes with the egg follows from these lists alone; the nulls have
    // to be passed over.
    Egg() {
        egg->contents = {nullptr, yolk};
        egg->ontops = {egg};  // a loop, as a hand-written file could make
        egg->actions = {crack};
        crack->effects = {effect};
        crack->targets = {egg, yolk};
        effect->transforms = {egg, yolk, nullptr};
    }
};

TEST_F(ListedOutside, OnlyReferencesFromWhatOutlivesTheEntityCount) {
    {
        Egg e;
        auto* room = new DungeonRoom();
        room->objects = {nullptr};
        startNewPlayer()->inventory = {nullptr};
        EXPECT_FALSE(listedOutside(e.egg));
        EXPECT_FALSE(listedOutside(nullptr));
        EXPECT_TRUE(listedOutside(e.yolk)) << "the egg outlives its yolk and holds it";
    }
    // In the last row no reference is added: taking the effect out of the action leaves it
    // outliving the egg, and its transforms still list the egg.
    const struct {
        const char* holder;
        std::function<void(Egg&)> refer;
    } cases[] = {
        {"a room's objects", [](Egg& e) { (new DungeonRoom())->objects = {e.egg}; }},
        {"a container's contents", [](Egg& e) { object("box")->contents = {e.egg}; }},
        {"a table's top", [](Egg& e) { object("table")->ontops = {e.egg}; }},
        {"a creature's hands", [](Egg& e) { named<DungeonCreature>({"troll"})->objects = {e.egg}; }},
        {"the player's inventory", [](Egg& e) { startNewPlayer()->inventory = {e.egg}; }},
        {"another effect's transforms", [](Egg& e) { (new DungeonEffect())->transforms = {e.egg}; }},
        {"an action's targets", [](Egg& e) { (new DungeonAction())->targets = {e.egg}; }},
        {"a trigger's objects", [](Egg& e) { (new DungeonTrigger())->objects = {e.egg}; }},
        {"what the egg holds, listed elsewhere", [](Egg& e) { (new DungeonRoom())->objects = {e.yolk}; }},
        {"an effect whose owner the egg is not", [](Egg& e) { e.crack->effects.clear(); }},
    };
    for (const auto& c : cases) {
        // Each row starts from an empty world, so its result rests on its own holder alone.
        clearWorld();
        Egg e;
        c.refer(e);
        EXPECT_TRUE(listedOutside(e.egg)) << c.holder;
    }
}

}  // namespace
