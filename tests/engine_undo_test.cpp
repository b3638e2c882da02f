// Undo in play takes back each command that changed something, back to the
// start of the visit, leaving the world, the ages of its objects and the
// player exactly as they were; and the visit's changes hand over as one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/play_session.h"
#include "persist/load.h"
#include "persist/save.h"
#include "tests/file_text.h"
#include "tests/play_fixtures/play_world.h"
#include "text/wording.h"

namespace {

namespace fs = std::filesystem;

const fs::path examples = fs::path(__FILE__).parent_path().parent_path() / "examples";

// All a player or a save could tell of where a visit stands.
struct Stand {
    std::string text;
    std::vector<int32_t> ages;
    std::vector<DungeonObject*> carried;
    int32_t hitpoints;
    const DungeonRoom* room;
    int turns;
    size_t roomsVisited;
    bool operator==(const Stand&) const = default;
};

Stand standOf(const World& world, const PlaySession& session) {
    Stand stand{saveText(world), {}, session.state().player->inventory, session.state().player->hitpoints,
                session.state().currentRoom, session.state().turnCount, session.state().visitedRooms.size()};
    for (const DungeonObject* o : world.objects) stand.ages.push_back(o->age);
    return stand;
}

std::vector<std::string> commandsOf(const fs::path& walk) {
    std::vector<std::string> commands;
    std::ifstream in(walk);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != ':') commands.push_back(line);
    return commands;
}

// The dungeon a walkthrough plays: its name up to the first "-" (cloak-lost
// plays the cloak).
fs::path dungeonOf(const fs::path& walk) {
    const std::string name = walk.stem().string();
    return walk.parent_path() / (name.substr(0, name.find('-')) + ".json");
}

// Each shipped example, played by each of its walkthroughs up to the command
// that ends the game, comes back one command at a time to where it began,
// whatever the commands changed.
TEST(UndoInPlay, TakesEveryExampleWalkthroughBackToTheStart) {
    int played = 0;
    for (const auto& entry : fs::directory_iterator(examples)) {
        if (entry.path().extension() != ".walk") continue;
        SCOPED_TRACE(entry.path().filename());
        std::vector<std::string> commands = commandsOf(entry.path());
        for (bool ending = true; ending;) {
            World world;
            ASSERT_TRUE(loadText(world, readFile(dungeonOf(entry.path())), "example.json").ok);
            PlaySession session(world);
            session.begin(world.startRoom, startNewPlayer(world));
            std::vector<Stand> stands{standOf(world, session)};
            ending = false;
            for (size_t i = 0; i < commands.size() && !ending; ++i) {
                session.command(commands[i]);
                // Nothing is taken back once the game has ended: play again
                // without the command that ended it.
                ending = session.ended() != VisitEnd::None;
                if (ending) commands.resize(i);
                if (Stand now = standOf(world, session); !(now == stands.back())) stands.push_back(std::move(now));
            }
            if (ending) continue;
            for (size_t back = stands.size() - 1; back > 0; --back) {
                session.command("undo");
                EXPECT_TRUE(standOf(world, session) == stands[back - 1]) << session.state().messageLog.back();
            }
            session.command("undo");
            EXPECT_EQ(session.state().messageLog.back(), cannotUndoFurtherReply);
        }
        ++played;
    }
    EXPECT_GT(played, 2);
}

class Undo : public VisitTest {};

TEST_F(Undo, NamesWhatItTakesBackAndDescribesTheRoomItReturnsTo) {
    room->description = "Hall.";
    DungeonRoom* cellar = named<DungeonRoom>({"Cellar"});
    cellar->description = "Cellar.";
    exitTo(room, "down", cellar);
    DungeonObject* coin = inRoom(object("coin"));
    start();
    for (const char* line : {"take coin", "look", "down", "undo", "undo", "undo"}) session.command(line);
    EXPECT_EQ(saidBy(), (Lines{">take coin", "coin taken.", ">look", "Hall.", ">down", "Cellar.", ">undo",
                               "Undone: down.", "Hall.", ">undo", "Undone: take coin.", ">undo",
                               cannotUndoFurtherReply}));
    EXPECT_EQ(room->objects, std::vector<DungeonObject*>{coin});
    EXPECT_EQ(session.state().turnCount, 0);
    EXPECT_FALSE(session.state().visitedRooms.count(cellar));
}

// A transform and the world turn's ages are taken back with the command, and
// the ages of objects at the oldest age there is stay there.
TEST_F(Undo, TakesBackTransformsAndAgesExactly) {
    DungeonObject* egg = carried(object("egg"));
    DungeonObject* chick = object("chick");
    effect(action(egg, "crack", "Crack."), EffectTransform)->transforms.push_back(chick);
    DungeonObject* old = inRoom(object("stone"));
    old->age = INT32_MAX;
    egg->age = 5;
    start();
    session.command("crack egg");
    EXPECT_EQ(player->inventory, std::vector<DungeonObject*>{chick});
    EXPECT_EQ(chick->age, 1);
    session.command("undo");
    EXPECT_EQ(player->inventory, std::vector<DungeonObject*>{egg});
    EXPECT_EQ(egg->age, 5);
    EXPECT_EQ(chick->age, 0);
    EXPECT_EQ(old->age, INT32_MAX);
}

// What the visit changed hands over as one change, which takes the world
// back to where it was when the visit began and can be made again.
TEST_F(Undo, TheVisitsChangesHandOverAsOne) {
    DungeonObject* chest = inRoom(container("chest", false));
    inside(chest, object("gem"));
    start();
    const std::string before = saveText(world);
    // The last command an undo, the gem carried: the ending's putting down
    // is kept all the same.
    for (const char* line : {"open chest", "take gem", "undo", "take gem", "drop gem", "take gem", "take chest", "undo"})
        session.command(line);
    session.end();
    const std::string after = saveText(world);
    JournalChange visit = session.takeChanges("enter");
    for (auto step = visit.steps.rbegin(); step != visit.steps.rend(); ++step) (*step)->undo();
    EXPECT_EQ(saveText(world), before);
    for (const auto& step : visit.steps) step->redo();
    EXPECT_EQ(saveText(world), after);
    session.command("undo");
    EXPECT_EQ(session.state().messageLog.back(), cannotUndoFurtherReply);
}

// Take all and drop all move many things at once, from several lists; undo
// puts each back in its place among the things that stayed, and the visit
// handed over makes the moves again.
TEST_F(Undo, TakeAllAndDropAllPutEachThingBackInItsPlace) {
    DungeonObject* statue = inRoom(object("statue"));
    statue->canTake = false;
    DungeonObject* cup = onTop(statue, object("cup"));
    DungeonObject* coin = inRoom(object("coin"));
    DungeonObject* chest = inRoom(container("chest", true));
    chest->canTake = false;
    DungeonObject* gem = inside(chest, object("gem"));
    DungeonObject* anvil = inside(chest, object("anvil"));
    anvil->canTake = false;
    DungeonObject* bead = inside(chest, object("bead"));
    DungeonObject* bag = inRoom(container("bag", true));
    inside(bag, object("ring"));
    DungeonObject* cloak = carried(object("cloak"));
    cloak->isWearable = true;
    cloak->isWorn = true;
    start();
    const std::string before = saveText(world);
    session.command("take all");
    EXPECT_EQ(room->objects, (std::vector<DungeonObject*>{statue, chest}));
    EXPECT_EQ(chest->contents, std::vector<DungeonObject*>{anvil});
    EXPECT_TRUE(statue->ontops.empty());
    EXPECT_EQ(player->inventory, (std::vector<DungeonObject*>{cloak, coin, bag, cup, gem, bead}));
    const std::string taken = saveText(world);
    session.command("drop all");
    EXPECT_EQ(room->objects, (std::vector<DungeonObject*>{statue, chest, cloak, coin, bag, cup, gem, bead}));
    EXPECT_FALSE(cloak->isWorn);
    const std::string dropped = saveText(world);
    session.command("undo");
    EXPECT_EQ(saveText(world), taken);
    session.command("undo");
    EXPECT_EQ(saveText(world), before);
    for (const char* line : {"take all", "drop all"}) session.command(line);
    JournalChange visit = session.takeChanges("enter");
    for (auto step = visit.steps.rbegin(); step != visit.steps.rend(); ++step) (*step)->undo();
    EXPECT_EQ(saveText(world), before);
    for (const auto& step : visit.steps) step->redo();
    EXPECT_EQ(saveText(world), dropped);
}

}  // namespace
