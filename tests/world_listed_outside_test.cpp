/*
 * Checks which references make listedOutside answer true for an entity. Egg builds a small group
 * whose lists refer only to one another; the test first asks about that closed group, then adds or
 * frees one reference per case and expects the answer to flip. The world is cleared before each
 * case, so nothing listed by an earlier one can decide a later one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/world_fixture.h"

namespace {

using ListedOutside = WorldTest;

// An egg holding a yolk and carrying an action whose effect lists the egg:
// every reference here lies within what destroying the egg takes with it.
struct Egg {
    // Declared first because members are initialised in declaration order, and those below create
    // their entities through it.
    World& world;
    DungeonObject* egg = object(world, "egg");
    DungeonObject* yolk = object(world, "yolk");
    DungeonAction* crack = named<DungeonAction>(world, {"crack"});
    DungeonEffect* effect = createEntity<DungeonEffect>(world);

    explicit Egg(World& w) : world(w) {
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
        Egg e(world);
        auto* room = createEntity<DungeonRoom>(world);
        // Null entries must match neither the egg nor the null query below.
        room->objects = {nullptr};
        startNewPlayer(world)->inventory = {nullptr};
        EXPECT_FALSE(listedOutside(world, e.egg));
        EXPECT_FALSE(listedOutside(world, nullptr));
        EXPECT_TRUE(listedOutside(world, e.yolk)) << "the egg outlives its yolk and holds it";
    }
    // The last two rows are indirect: the yolk counts because it would go with the egg, and once
    // the action's effects are cleared the effect outlives the egg while its transforms still name
    // it.
    const struct {
        const char* holder;
        std::function<void(Egg&)> refer;
    } cases[] = {
        {"a room's objects", [this](Egg& e) { createEntity<DungeonRoom>(world)->objects = {e.egg}; }},
        {"a container's contents", [this](Egg& e) { object("box")->contents = {e.egg}; }},
        {"a table's top", [this](Egg& e) { object("table")->ontops = {e.egg}; }},
        {"a creature's hands", [this](Egg& e) { named<DungeonCreature>({"troll"})->objects = {e.egg}; }},
        {"the player's inventory", [this](Egg& e) { startNewPlayer(world)->inventory = {e.egg}; }},
        {"another effect's transforms", [this](Egg& e) { createEntity<DungeonEffect>(world)->transforms = {e.egg}; }},
        {"an action's targets", [this](Egg& e) { createEntity<DungeonAction>(world)->targets = {e.egg}; }},
        {"a trigger's objects", [this](Egg& e) { createEntity<DungeonTrigger>(world)->objects = {e.egg}; }},
        {"what the egg holds, listed elsewhere", [this](Egg& e) { createEntity<DungeonRoom>(world)->objects = {e.yolk}; }},
        {"an effect whose owner the egg is not", [this](Egg& e) { e.crack->effects.clear(); }},
    };
    for (const auto& c : cases) {
        clearWorld(world);
        Egg e(world);
        c.refer(e);
        EXPECT_TRUE(listedOutside(world, e.egg)) << c.holder;
    }
}

}  // namespace
