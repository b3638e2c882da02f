/*
 * Exercises loading from JSON text, from files and through the menu command, and checks the world
 * that results. Most round trips follow one path: build a world, keep its saveText, clear it, load
 * the text and compare a second saveText with the first. The clearing matters, since a load adds
 * to whatever the world holds and renumbers uids that clash. Tests of refusals compare a snapshot
 * from before with one from after, and small inline documents pin down how single members, links
 * and uids are read.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_set>

#include "app/main_menu.h"
#include "persist/load.h"
#include "text/wording.h"
#include "persist/save.h"
#include "tests/temp_dir.h"
#include "tests/world_fixture.h"
#include "world/containers.h"
#include "world/lookup.h"

namespace {

namespace fs = std::filesystem;


// Everything a load could change, to show that a refused one changed nothing.
struct WorldSnapshot {
    std::string text;
    // Holds pointers, so two snapshots are equal only if the very same entities stand in the same
    // order; a world rebuilt with identical content would differ.
    std::vector<DungeonEntity*> all;
    DungeonRoom* start;
    int32_t next;
    bool operator==(const WorldSnapshot&) const = default;
};

WorldSnapshot snapshot(const World& world) { return {saveText(world), world.entities, world.startRoom, world.nextUid}; }

std::string document(const std::string& members) { return "{" + members + "}"; }

// One object, read with the given members in front of its uid (the first
// member with a key wins, so the members can override the uid too).
DungeonObject* loadOneObject(World& world, const std::string& members) {
    // The members are pasted directly before the uid, so a non-empty string has to end in a comma:
    // "durability":7, gives {"durability":7,"uid":1}.
    EXPECT_TRUE(loadText(world, document("\"objects\":[{" + members + "\"uid\":1}]"), "t.json").ok);
    return world.objects.empty() ? nullptr : world.objects.back();
}

std::vector<int32_t> uidsOf(const std::vector<DungeonObject*>& list) {
    std::vector<int32_t> uids;
    // A null entry becomes INT_MIN, which keeps its place in the list visible instead of dropping
    // it. This works as long as no object in the compared lists has that uid itself.
    for (const DungeonObject* o : list) uids.push_back(o ? o->uid : INT_MIN);
    return uids;
}

void expectUniqueUids(const World& world) {
    std::unordered_set<int32_t> seen;
    for (const DungeonEntity* e : world.entities) EXPECT_TRUE(seen.insert(e->uid).second) << "uid " << e->uid;
    // New entities take their uid from nextUid, so it must lie above every uid in use or a later
    // creation could repeat one.
    for (const DungeonEntity* e : world.entities) EXPECT_LT(e->uid, world.nextUid);
}

// A world with every kind, every link and a trigger type other than 0.
void buildEveryKind(World& world) {
    world.startRoom = named<DungeonRoom>(world, {"Start Room"});
    // Covers the characters that need care in a saved string: quotes, a backslash, a real line
    // feed and the single byte 0xAA.
    world.startRoom->description = "A \"hall\" \\ with\nbreaks\xaa and a high byte";
    world.startRoom->hasLight = false;
    auto* cellar = named<DungeonRoom>(world, {"Cellar", "vault"});
    auto* chest = container(world, "chest", true);
    chest->parent = world.startRoom;
    chest->durability = -7;
    // Mass and size sit at the two ends of the 32-bit range, so a conversion that clips or wraps
    // on the way out or in changes the saved text.
    chest->mass = INT32_MAX;
    chest->size = INT32_MIN;
    chest->isSurface = true;
    auto* lamp = object(world, "lamp");
    lamp->parent = chest;
    lamp->isLight = true;
    lamp->canTake = false;
    // The coin gets no parent, yet it is listed both on top of the chest and among the orc's
    // objects. That tests an absent parent and one entity reached from two lists.
    auto* coin = object(world, "coin");
    chest->contents.push_back(lamp);
    chest->ontops.push_back(coin);
    world.startRoom->objects.push_back(chest);
    auto* orc = named<DungeonCreature>(world, {"orc"});
    orc->alignment = -3;
    orc->hitpoints = 12;
    orc->objects.push_back(coin);
    world.startRoom->creatures.push_back(orc);
    auto* door = named<DungeonExit>(world, {"down", "stairs"});
    door->parent = world.startRoom;
    door->isDoor = true;
    door->isOpen = false;
    door->distance = 4;
    door->travelText = "t";
    door->openingText = "o";
    door->closingText = "c";
    door->openText = "ot";
    door->closedText = "ct";
    door->room = cellar;
    world.startRoom->exits.push_back(door);
    auto* rub = named<DungeonAction>(world, {"rub"});
    rub->parent = chest;
    rub->needToHold = false;
    rub->output = "out";
    rub->targets = {orc, cellar};
    chest->actions.push_back(rub);
    auto* evil = createEntity<DungeonTrigger>(world);
    evil->type = TriggerEvil;
    evil->parent = chest;
    evil->magnitude = 3;
    evil->needToHold = false;
    evil->objects.push_back(lamp);
    evil->rooms.push_back(cellar);
    evil->creatures.push_back(orc);
    chest->triggers.push_back(evil);
    auto* transform = createEntity<DungeonEffect>(world);
    transform->type = EffectTransform;
    transform->parent = rub;
    transform->magnitude = 5;
    transform->speed = 6;
    transform->output = "poof";
    transform->transforms.push_back(coin);
    rub->effects.push_back(transform);
    // The effect belongs to the rub action but is listed by the trigger as well, so a loader that
    // made one copy per link would end up with too many entities.
    evil->effects.push_back(transform);
}

using Loading = WorldTest;

TEST_F(Loading, SavedWorldComesBackWhole) {
    buildEveryKind(world);
    const std::string saved = saveText(world);
    const int32_t uidAfterBuild = world.nextUid;
    clearWorld(world);

    const PersistOutcome outcome = loadText(world, saved, "castle.json");
    ASSERT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.message, "");
    EXPECT_EQ(saveText(world), saved);
    // The counter has to come back as well as the entities, so that the next one created gets the
    // same uid as it would have before the save.
    EXPECT_EQ(world.nextUid, uidAfterBuild);
    ASSERT_EQ(world.rooms.size(), 2u);
    EXPECT_EQ(world.startRoom, world.rooms[0]);
    // The builder sets only the type of this trigger, so the name it reports here comes from the
    // type and not from a stored name.
    EXPECT_EQ(world.triggers[0]->getName(), "Evil");
    // Links are references to the loaded entities themselves.
    DungeonObject* chest = world.startRoom->objects.at(0);
    EXPECT_EQ(chest->parent, world.startRoom);
    EXPECT_EQ(chest->contents.at(0)->parent, chest);
    EXPECT_EQ(world.startRoom->exits.at(0)->room, world.rooms[1]);
    EXPECT_EQ(chest->actions.at(0)->effects.at(0), world.effects.at(0));
    // The coin is reached by two different routes, and both must end at one object, not at two
    // equal ones.
    EXPECT_EQ(world.effects[0]->transforms.at(0), chest->ontops.at(0));
    // Two rooms, three objects and one each of creature, exit, action, trigger and effect make
    // ten.
    EXPECT_EQ(world.entities.size(), 10u);
}

// A large file is built and linked on several threads, each taking a part of
// the file, so that an entity's links lead into the parts of others.
TEST_F(Loading, ALargeFileComesBackWholeAndInOrder) {
    for (int copy = 0; copy < 2000; ++copy) buildEveryKind(world);
    // Every copy moves startRoom to its own first room, but a load picks the first room of the
    // file. Setting it back makes the world agree with what the load will produce.
    world.startRoom = world.rooms.front();
    // The last copy's first room leads back to the first copy's.
    const size_t lastStart = world.rooms.size() - 2;
    // This link runs from near the end of the rooms to the very first one, so it can't be resolved
    // from the neighbouring entities alone.
    world.rooms[lastStart]->exits.at(0)->room = world.rooms.front();
    const std::string saved = saveText(world);
    const int32_t uidAfterBuild = world.nextUid;
    const size_t entityCount = world.entities.size();
    clearWorld(world);

    ASSERT_TRUE(loadText(world, saved, "castle.json").ok);
    EXPECT_EQ(saveText(world), saved);
    EXPECT_EQ(world.nextUid, uidAfterBuild);
    EXPECT_EQ(world.entities.size(), entityCount);
    EXPECT_EQ(world.startRoom, world.rooms.front());
    EXPECT_EQ(world.rooms[lastStart]->exits.at(0)->room, world.rooms.front());
    EXPECT_EQ(world.rooms.front()->objects.at(0)->parent, world.rooms.front());
}

TEST_F(Loading, LoadsFromTheWorkingDirectoryWithJsonAppended) {
    TempDir dir;
    buildEveryKind(world);
    ASSERT_TRUE(saveWorld(world, "castle").ok);
    const std::string saved = saveText(world);
    clearWorld(world);
    ASSERT_TRUE(loadWorld(world, "castle").ok);
    EXPECT_EQ(saveText(world), saved);
}

TEST_F(Loading, MembersAreReadByTheRules) {
    struct Row {
        const char* members;
        int32_t durability;
        bool canOpen;
        std::string description;
        std::vector<std::string> names;
    };
    // The first member with a key decides even when its type is wrong: "x" followed by 9 leaves
    // durability at 0. Only whole numbers written without fraction or exponent count, so 2.5 and
    // 1e2 give 0. Numbers too large wrap to 32 bits: 4294967297 is 2^32 + 1 and gives 1, and
    // -2147483649 is one below the minimum and gives INT32_MAX.
    const Row rows[] = {
        {"", 0, false, "", {}},
        {R"("durability":2.5,"canOpen":1,"description":7,"names":"lamp",)", 0, false, "", {}},
        {R"("durability":1e2,"canOpen":"true","description":null,"names":{},)", 0, false, "", {}},
        {R"("durability":7,"durability":9,"canOpen":true,"canOpen":false,)", 7, true, "", {}},
        {R"("durability":"x","durability":9,"canOpen":0,"canOpen":true,)", 0, false, "", {}},
        {R"("Durability":5,"CANOPEN":true,"Names":["x"],)", 0, false, "", {}},
        {R"("durability":4294967297,"durability":3,)", 1, false, "", {}},
        {R"("durability":-2147483649,)", INT32_MAX, false, "", {}},
        {R"("durability":-7,)", -7, false, "", {}},
        {R"("names":["a",1,"b"],)", 0, false, "", {"a"}},
        {R"("names":[],"names":["late"],)", 0, false, "", {}},
        {R"("names":["x\u0000y","\u0000"],"description":"cut\u0000off",)", 0, false, "cut", {"x", ""}},
        {R"("description":"\"q\" \\ \/ \n\t\u00e9",)", 0, false, "\"q\" \\ / \n\t\xc3\xa9", {}},
        {"\"description\":\"raw\nline\ttab\",", 0, false, "raw\nline\ttab", {}},
        {R"("description":"\q\'\%",)", 0, false, "q'%", {}},
        {"\"description\":\"\xaa\xff\",", 0, false, "\xaa\xff", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.members);
        // Without this the objects of earlier rows would stay, and the fixed uid 1 would clash
        // from the second row on.
        clearWorld(world);
        DungeonObject* o = loadOneObject(world, row.members);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->durability, row.durability);
        EXPECT_EQ(o->canOpen, row.canOpen);
        EXPECT_EQ(o->description, row.description);
        EXPECT_EQ(o->names, row.names);
    }
}

TEST_F(Loading, MissingMembersTakeTheReaderDefaultsNotThoseOfANewEntity) {
    // Each kind gets one entity with no members at all, not even a uid. The expected values belong
    // to the file format, so changing a default in an entity type must not change what these empty
    // entries load as.
    ASSERT_TRUE(loadText(world, R"({"rooms":[{}],"objects":[{}],"exits":[{}],"creatures":[{}],)"
                         R"("triggers":[{}],"effects":[{}],"actions":[{}]})",
                         "t.json")
                    .ok);
    EXPECT_FALSE(world.rooms[0]->hasLight);
    EXPECT_EQ(world.objects[0]->durability, 0);
    EXPECT_EQ(world.objects[0]->mass, 0);
    EXPECT_TRUE(world.objects[0]->canTake) << "an object can be taken unless the file says otherwise";
    EXPECT_FALSE(world.exits[0]->isOpen);
    EXPECT_EQ(world.exits[0]->distance, 0);
    EXPECT_EQ(world.creatures[0]->hitpoints, 0);
    EXPECT_EQ(world.triggers[0]->type, 0);
    EXPECT_FALSE(world.triggers[0]->needToHold);
    EXPECT_EQ(world.triggers[0]->magnitude, 0);
    EXPECT_FALSE(world.actions[0]->needToHold);
}

TEST_F(Loading, ReferencesResolveWithinTheFile) {
    struct Row {
        const char* members;
        std::vector<int32_t> contents;  // INT_MIN marks a null entry
        int32_t parent;                 // -1: none
    };
    // A list of links stops at its first entry that is not a whole number: [3,"x",2] keeps only 3,
    // and [2.0,2] keeps nothing. A whole number that matches no object stays as a null entry, so
    // [9,2] gives null and 2. In the last row 0 is null because it names a room, while 1 is the
    // object itself and is accepted both as its own content and as its own parent.
    const Row rows[] = {
        {R"("contents":[2,3,],)", {2, 3}, -1},
        {R"("contents":[3,"x",2],"parent":-1,)", {3}, -1},
        {R"("contents":[2.0,2],"parent":"0",)", {}, -1},
        {R"("contents":2,"parent":0,)", {}, 0},
        {R"("contents":[9,2],"parent":9,)", {INT_MIN, 2}, -1},
        {R"("contents":[0,1],"parent":1,)", {INT_MIN, 1}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.members);
        clearWorld(world);
        // The room (uid 0) comes last: order within the file does not matter.
        ASSERT_TRUE(loadText(world, document(std::string(R"("objects":[{)") + row.members +
                                      R"("uid":1},{"uid":2},{"uid":3}],"rooms":[{"uid":0}])"),
                             "t.json")
                        .ok);
        DungeonObject* o = world.objects[0];
        EXPECT_EQ(uidsOf(o->contents), row.contents);
        EXPECT_EQ(o->parent ? o->parent->uid : -1, row.parent);
    }
}

TEST_F(Loading, EachKindLooksItsLinksUpInItsOwnRegistry) {
    // uid 5 is both a room and an object; 6 is an exit only.
    ASSERT_TRUE(loadText(world, R"({"rooms":[{"uid":5,"objects":[5,6],"exits":[5,6]}],)"
                         R"("objects":[{"uid":5,"parent":5}],"exits":[{"uid":6,"room":5},{"uid":7,"room":6}],)"
                         R"("actions":[{"uid":8,"effects":[6,5],"targets":[5]}]})",
                         "t.json")
                    .ok);
    DungeonRoom* room = world.rooms[0];
    EXPECT_EQ(room->objects, (std::vector<DungeonObject*>{world.objects[0], nullptr}));
    EXPECT_EQ(room->exits, (std::vector<DungeonExit*>{nullptr, world.exits[0]}));
    EXPECT_EQ(world.objects[0]->parent, room);  // the first entity of the file with uid 5
    EXPECT_EQ(world.exits[0]->room, room);
    // The uid 6 exists in the file, but as an exit, so a link that needs a room finds nothing.
    EXPECT_EQ(world.exits[1]->room, nullptr);
    // Effects and targets may point to any kind, unlike the typed lists of the room above. So 6
    // yields the exit, and 5 yields the room, which comes before the object with the same uid.
    EXPECT_EQ(world.actions[0]->effects, (std::vector<DungeonEntity*>{world.exits[0], room}));
    EXPECT_EQ(world.actions[0]->targets, std::vector<DungeonEntity*>{room});
}

TEST_F(Loading, TopLevelArraysInAnyOrderAmongUnknownMembers) {
    buildEveryKind(world);
    const std::string saved = saveText(world);
    clearWorld(world);
    std::string reordered = "{\"version\":3,";
    for (const char* key : {"actions", "triggers", "effects", "exits", "creatures", "objects", "rooms"}) {
        // Cuts one whole array out of the save text. The + 1 skips the line feed matched before
        // the key, and the + 4 takes in the closing "\n],\n". This relies on saveText putting each
        // key and each closing bracket at the start of a line.
        const size_t at = saved.find(std::string("\n\"") + key + "\":[\n") + 1;
        reordered += saved.substr(at, saved.find("\n],\n", at) + 4 - at);
    }
    // Closes the document with a member of unknown name whose shape resembles an entity array, to
    // show that it adds nothing.
    reordered += "\"extra\":[{}],}";

    ASSERT_TRUE(loadText(world, reordered, "t.json").ok);
    EXPECT_EQ(saveText(world), saved);
    EXPECT_EQ(world.startRoom, world.rooms.at(0));
}

TEST_F(Loading, FirstRoomOfTheLastRoomsArrayWithOneBecomesTheStartRoom) {
    // The first array offers uid 1. The second skips the 7, which is not an object, and offers uid
    // 3 instead. The empty third array has no room to offer, so 3 stands.
    ASSERT_TRUE(loadText(world, R"({"rooms":[{"uid":1},{"uid":2}],"rooms":[7,{"uid":3},{"uid":4}],"rooms":[]})",
                         "t.json")
                    .ok);
    EXPECT_EQ(world.startRoom->uid, 3);
    ASSERT_TRUE(loadText(world, R"({"objects":[{}]})", "t.json").ok);
    EXPECT_EQ(world.startRoom->uid, 3);  // a file without rooms keeps the start room
}

TEST_F(Loading, OddShapesAreSkipped) {
    // A value of the wrong shape costs only itself: rooms is an object and exits a number, so both
    // are passed over, while the one proper entry among the objects still loads. With no room in
    // the file or the world, there is no start room either.
    ASSERT_TRUE(loadText(world, R"({"rooms":{"uid":1},"objects":[1,"two",[],null,{"uid":4}],"exits":3,})", "t.json").ok);
    EXPECT_TRUE(world.rooms.empty());
    EXPECT_EQ(uidsOf(world.objects), std::vector<int32_t>{4});
    EXPECT_EQ(world.startRoom, nullptr);
}

TEST_F(Loading, RefusedFilesLeaveTheWorldAsItWas) {
    TempDir dir;
    buildEveryKind(world);
    // The room is complete before the text breaks off, so a loader that added entities while still
    // parsing would leave uid 99 behind.
    std::ofstream("bad.json") << R"({"rooms":[{"uid":99}],)";
    std::ofstream("list.json") << R"([{"rooms":[{"uid":99}]}])";
    std::ofstream("empty.json");
    // The stray x follows the bracket on the fourth line, and the message has to give that line
    // and not the one where the array began.
    std::ofstream("lines.json") << "{\n\"rooms\":[\n{\"uid\":1},\n]x\n}";
    std::ofstream("cut.json") << "{\"rooms\":[\n{\"names\":[\"Start";
    // A directory can be opened for reading but not read, which is why its message says "Could not
    // read" while the missing file gets "Could not open".
    fs::create_directory("folder.json");
    struct Row {
        const char* name;
        const char* message;
    };
    const Row rows[] = {
        {"missing", "Could not open missing.json: No such file or directory"},
        {"folder", "Could not read folder.json: Is a directory"},
        {"bad", "Could not load bad.json: not valid JSON (line 1)"},
        {"empty", "Could not load empty.json: not valid JSON (line 1)"},
        {"lines", "Could not load lines.json: not valid JSON (line 4)"},
        {"cut", "Could not load cut.json: not valid JSON (line 2)"},
        {"list", "Could not load list.json: no JSON object at its root"},
    };
    // One snapshot serves all rows, so damage done by an early row would also show in each row
    // after it.
    const WorldSnapshot before = snapshot(world);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const PersistOutcome outcome = loadWorld(world, row.name);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.message, row.message);
        EXPECT_TRUE(snapshot(world) == before);
    }
}

TEST_F(Loading, IntoAPopulatedWorldKeepsUidsUniqueAndLinksInTheFile) {
    buildEveryKind(world);
    const std::string saved = saveText(world);
    const std::vector<DungeonEntity*> old = world.entities;
    DungeonRoom* oldStart = world.startRoom;

    // Every uid in this file is already taken by the entity it was saved from. The links must
    // therefore be matched by the uids as written in the file, while the loaded entities are given
    // new ones.
    ASSERT_TRUE(loadText(world, saved, "castle.json").ok);
    ASSERT_EQ(world.entities.size(), 2 * old.size());
    // The old entities must still come first, unmoved and in their old order, with the loaded ones
    // added behind them.
    EXPECT_TRUE(std::equal(old.begin(), old.end(), world.entities.begin()));
    expectUniqueUids(world);
    EXPECT_NE(world.startRoom, oldStart);
    // Indexes 0 and 1 are the rooms that were there before, so 2 is the first room of the file.
    EXPECT_EQ(world.startRoom, world.rooms[2]);
    // Every link of a loaded entity stays among the loaded ones.
    const std::unordered_set<DungeonEntity*> oldSet(old.begin(), old.end());
    DungeonObject* chest = world.startRoom->objects.at(0);
    EXPECT_EQ(chest->parent, world.startRoom);
    EXPECT_FALSE(oldSet.count(chest->contents.at(0)));
    EXPECT_FALSE(oldSet.count(world.startRoom->exits.at(0)->room));
    EXPECT_FALSE(oldSet.count(chest->actions.at(0)->effects.at(0)));
    // The world still saves and reloads to itself.
    const std::string merged = saveText(world);
    clearWorld(world);
    ASSERT_TRUE(loadText(world, merged, "t.json").ok);
    EXPECT_EQ(saveText(world), merged);
}

TEST_F(Loading, UidsRepeatedInTheFileAreMadeUnique) {
    startNewPlayer(world);  // the player holds uid 0
    // The object with uid 0 clashes with the player, and the third object clashes with the second
    // inside the file. The 3 in the third one's contents still means the second object, not the
    // renumbered holder itself.
    ASSERT_TRUE(loadText(world, R"({"objects":[{"uid":0},{"uid":3},{"uid":3,"contents":[3]}]})", "t.json").ok);
    expectUniqueUids(world);
    EXPECT_NE(world.objects[0]->uid, world.currentPlayer->uid);
    EXPECT_EQ(world.objects[1]->uid, 3);  // the first holder of a uid keeps it
    EXPECT_EQ(world.objects[2]->contents, std::vector<DungeonObject*>{world.objects[1]});
    const int32_t next = world.nextUid;
    EXPECT_EQ(createEntity<DungeonObject>(world)->uid, next);
    expectUniqueUids(world);
}

TEST_F(Loading, TheLargestUidLeavesRoomForNewOnes) {
    ASSERT_TRUE(loadText(world, R"({"objects":[{"uid":2147483647},{"uid":-2147483648},{"uid":2147483647}]})",
                         "t.json")
                    .ok);
    // No 32-bit nextUid can be above an entity that holds 2147483647, so expectUniqueUids does not
    // fit here and only uniqueness is checked, also for three entities created afterwards.
    std::unordered_set<int32_t> seen;
    for (const DungeonEntity* e : world.entities) EXPECT_TRUE(seen.insert(e->uid).second);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(seen.insert(createEntity<DungeonObject>(world)->uid).second);
}

TEST_F(Loading, NoEntityIsGivenTheUidThatMeansNone) {
    // With -2 taken and then the largest uid, the longest free run of uids
    // starts at -1; the hall's clashing -2 must be renumbered elsewhere, or
    // the door's parent would be saved as "none".
    ASSERT_TRUE(loadText(world, R"({"rooms":[{"uid":-2,"names":["Cellar"]}]})", "a.json").ok);
    ASSERT_TRUE(loadText(world, R"({"rooms":[{"uid":2147483647,"names":["Top"]},{"uid":-2,"names":["Hall"],"exits":[-5]}],)"
                         R"("exits":[{"uid":-5,"parent":-2,"names":["door"]}]})",
                         "b.json")
                    .ok);
    // A file's own entity with uid -1 is renumbered too; what lists it keeps it.
    ASSERT_TRUE(loadText(world, R"({"objects":[{"uid":-1,"names":["gem"]},{"uid":40,"names":["box"],"contents":[-1]}]})",
                         "c.json")
                    .ok);
    for (const DungeonEntity* e : world.entities) EXPECT_NE(e->uid, noUid) << e->getName();
    EXPECT_NE(createEntity<DungeonObject>(world)->uid, noUid);

    // In memory the door points to its parent directly, so a parent with the reserved uid would go
    // unnoticed. Saving writes the parent as a number, and reloading then shows whether it still
    // leads to a room.
    const std::string saved = saveText(world);
    clearWorld(world);
    ASSERT_TRUE(loadText(world, saved, "t.json").ok);
    ASSERT_EQ(world.exits.size(), 1u);
    ASSERT_NE(world.exits[0]->parent, nullptr);
    // The world already had the Cellar under -2 when the file's door named -2 as its parent, so
    // this also shows that the file's own Hall was chosen.
    EXPECT_EQ(world.exits[0]->parent->getName(), "Hall");
    EXPECT_EQ(findByName("box", world.objects)->contents, std::vector<DungeonObject*>{findByName("gem", world.objects)});
}

TEST_F(Loading, ContainmentLoopsLoadSaveAndCanBeWalked) {
    // 1 holds itself; 2 and 3 hold each other; 4 lies in two places and on its own top.
    const char* looped =
        R"({"rooms":[{"uid":0,"objects":[1,2,4]}],"objects":[)"
        R"({"uid":1,"names":["box"],"isOpen":true,"contents":[1]},)"
        R"({"uid":2,"names":["bag"],"isOpen":true,"contents":[3,4]},)"
        R"({"uid":3,"names":["sack"],"isOpen":true,"contents":[2]},)"
        R"({"uid":4,"names":["tray"],"isOpen":true,"contents":[],"ontops":[4]}]})";
    ASSERT_TRUE(loadText(world, looped, "t.json").ok);
    std::vector<DungeonObject*>& inRoom = world.startRoom->objects;
    // A name that matches nothing forces the search through everything it can reach, so it returns
    // only if it does not go round the loops for ever.
    EXPECT_EQ(findObjectDeep(inRoom, "nothing"), nullptr);
    EXPECT_EQ(findObjectDeep(inRoom, "sack"), world.objects[2]);
    const std::vector<DungeonObject*> gathered = gatherObjects(world, inRoom);
    // Compared as sets, because order does not matter here; an object gathered twice would not
    // show. The sack is not listed in the room and can only be reached through the bag.
    EXPECT_EQ(std::unordered_set<DungeonObject*>(gathered.begin(), gathered.end()),
              std::unordered_set<DungeonObject*>(world.objects.begin(), world.objects.end()));
    EXPECT_TRUE(isWithin(world.objects[2], world.objects[1]));
    // The box holds nothing but itself, so the walk has to end at that loop and answer no.
    EXPECT_FALSE(isWithin(world.objects[0], world.objects[1]));
    const std::string saved = saveText(world);
    clearWorld(world);
    ASSERT_TRUE(loadText(world, saved, "t.json").ok);
    EXPECT_EQ(saveText(world), saved);
}

TEST_F(Loading, TypesOutsideTheirTablesSurvive) {
    ASSERT_TRUE(loadText(world, R"({"triggers":[{"uid":1,"type":99}],"effects":[{"uid":2,"type":-4}]})", "t.json").ok);
    // The number has no entry in the table of names, so a placeholder name is given instead, while
    // the checks below show that the number itself is saved unchanged.
    EXPECT_EQ(world.triggers[0]->getName(), unknownTypeName);
    EXPECT_EQ(world.effects[0]->getName(), unknownTypeName);
    const std::string saved = saveText(world);
    EXPECT_NE(saved.find("\"type\":99,"), std::string::npos);
    EXPECT_NE(saved.find("\"type\":-4,"), std::string::npos);
}

TEST_F(Loading, CommandRefusesAnythingButOneName) {
    TempDir dir;
    buildEveryKind(world);
    std::ofstream("more.json") << R"({"rooms":[{"uid":50}]})";
    const WorldSnapshot before = snapshot(world);
    MainMenu menu(world);
    for (const char* line : {"load", "load more please"}) {
        EXPECT_EQ(menu.respond(line).message(), "Requires single filename to load") << line;
        EXPECT_TRUE(snapshot(world) == before);
    }
    // Into a world that is not empty, the same load again adds the file.
    EXPECT_EQ(menu.respond("load more").message(), loadIntoWorldQuestion("more.json"));
    // The first command only asks; nothing may change until the same line is given again.
    EXPECT_TRUE(snapshot(world) == before);
    // The counts cover the file alone: the world now has three rooms and three objects, but the
    // file brought one room and no object.
    EXPECT_EQ(menu.respond("load more").message(), "Loaded more.json: 1 room, 0 objects.");
    EXPECT_EQ(world.startRoom->uid, 50);
}

}  // namespace
