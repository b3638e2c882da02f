// A hand-written file may put one object in two places, or inside itself;
// it loads as written, and play never doubles such an object when it moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/play_session.h"
#include "persist/load.h"
#include "tests/world_fixture.h"
#include "world/lookup.h"

namespace {

// The cup lies in the hall and in the box, the bowl in the hall and inside
// itself, the coin in the hall and in the troll's hands; the plate is listed
// twice in the hall.
const char* const placedTwice = R"({
"rooms":[
{"uid":0,"names":["Hall"],"description":"Hall.","hasLight":true,"objects":[1,2,3,4,5,7,7,],"creatures":[6,],},
],
"objects":[
{"uid":1,"parent":0,"names":["cup"],"canTake":true,},
{"uid":2,"parent":0,"names":["box"],"canOpen":true,"isOpen":true,"canTake":true,"contents":[1,],},
{"uid":3,"parent":0,"names":["bowl"],"canOpen":true,"isOpen":true,"canTake":true,"contents":[3,],},
{"uid":4,"parent":0,"names":["coin"],"canTake":true,},
{"uid":5,"parent":0,"names":["sword"],"canTake":true,"actions":[20,],},
{"uid":7,"parent":0,"names":["plate"],"canTake":true,},
],
"creatures":[
{"uid":6,"parent":0,"names":["troll"],"hitpoints":10,"objects":[4,],},
],
"effects":[
{"uid":21,"parent":20,"type":2,"magnitude":50,},
],
"actions":[
{"uid":20,"parent":5,"names":["hit"],"output":"Whack.","effects":[21,],},
],
})";

class PlacedTwice : public WorldTest {
public:
    void SetUp() override {
        WorldTest::SetUp();
        ASSERT_TRUE(loadText(world, placedTwice, "placed_twice.json").ok);
        player = startNewPlayer(world);
    }

    DungeonObject* objectNamed(const char* name) const { return findByName(name, world.objects); }

    // Every place in the world the object lies in, a list that holds it
    // twice counting twice.
    long placesOf(const DungeonObject* o) const {
        long count = 0;
        const auto in = [&](const std::vector<DungeonObject*>& list) { count += std::count(list.begin(), list.end(), o); };
        for (const DungeonRoom* r : world.rooms) in(r->objects);
        for (const DungeonObject* held : world.objects) {
            in(held->contents);
            in(held->ontops);
        }
        for (const DungeonCreature* c : world.creatures) in(c->objects);
        in(player->inventory);
        return count;
    }

    DungeonPlayer* player = nullptr;
};

TEST_F(PlacedTwice, LoadsAsWritten) {
    for (const char* name : {"cup", "bowl", "coin", "plate"}) EXPECT_EQ(placesOf(objectNamed(name)), 2) << name;
    EXPECT_EQ(objectNamed("bowl")->contents, std::vector<DungeonObject*>{objectNamed("bowl")});
}

TEST_F(PlacedTwice, AMoveInPlayTakesTheObjectOutOfEveryPlace) {
    struct Case {
        const char* line;
        const char* moved;
        const char* said;
    };
    const Case cases[] = {
        {"take cup", "cup", "cup taken."},
        {"put cup in box", "cup", "You put the cup in the box."},
        {"take bowl", "bowl", "bowl taken."},
        {"drop bowl", "bowl", "You drop the bowl."},
        {"take plate", "plate", "plate taken."},
        {"take sword", "sword", "sword taken."},
        {"hit troll with sword", "coin", "Whack."},
    };
    PlaySession session(world);
    session.begin(world.rooms.front(), player);
    for (const Case& c : cases) {
        session.command(c.line);
        EXPECT_EQ(session.state().messageLog.back(), c.said) << c.line;
        EXPECT_EQ(placesOf(objectNamed(c.moved)), 1) << c.line;
    }
    EXPECT_EQ(objectNamed("box")->contents, std::vector<DungeonObject*>{objectNamed("cup")});
    EXPECT_TRUE(objectNamed("bowl")->contents.empty());
    EXPECT_TRUE(world.creatures.front()->objects.empty());
    for (const char* name : {"cup", "bowl", "coin", "plate", "sword"}) EXPECT_EQ(placesOf(objectNamed(name)), 1) << name;
}

}  // namespace
