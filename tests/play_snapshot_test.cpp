// A play-test leaves the world exactly as it was: a long visit of random
// commands over a rich world, then the snapshot put back, gives the same
// saved bytes, the same ages, the same player and the same unsaved-work mark.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "persist/load.h"
#include "persist/save.h"
#include "engine/effects.h"
#include "engine/play_session.h"
#include "tests/world_fixture.h"
#include "world/changes.h"
#include "world/play_snapshot.h"

namespace {

const char* const richWorld = SOAK_FIXTURE;

// Read as binary so the bytes arrive unchanged; a file that cannot be opened gives an empty
// string.
std::string readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<int32_t> ages(const World& world) {
    std::vector<int32_t> out;
    for (const DungeonObject* o : world.objects) out.push_back(o->age);
    return out;
}

// Every name play could be given: exits, things, creatures and actions.
std::vector<std::string> namesOfTheWorld(const World& world) {
    // Repeats are kept, so a name shared by several things is picked more often.
    std::vector<std::string> names;
    for (const DungeonExit* e : world.exits) names.insert(names.end(), e->names.begin(), e->names.end());
    for (const DungeonObject* o : world.objects) names.insert(names.end(), o->names.begin(), o->names.end());
    for (const DungeonCreature* c : world.creatures) names.insert(names.end(), c->names.begin(), c->names.end());
    for (const DungeonAction* a : world.actions) names.insert(names.end(), a->names.begin(), a->names.end());
    return names;
}

class PlaySnapshotTest : public WorldTest {};

TEST_F(PlaySnapshotTest, PutsBackEverythingAVisitChanged) {
    ASSERT_TRUE(loadText(world, readFile(richWorld), "rich_world.json").ok);
    noteWorldChanged(world);
    // The visit starts a player of its own, so this one must be current again afterwards.
    DungeonPlayer* worldsPlayer = startNewPlayer(world);
    const std::string before = saveText(world);
    const std::vector<int32_t> agesBefore = ages(world);
    const int32_t uidBefore = world.nextUid;
    const std::vector<std::string> names = namesOfTheWorld(world);
    // The empty verb leaves a bare name, which can walk through an exit.
    const char* const verbs[] = {"take", "drop", "open", "close", "examine", "put", "hit", ""};
    // The fixed seed gives the same commands on each run, so a failure can be repeated.
    std::mt19937 random(7);
    // n must not be 0, so the world needs at least one name.
    const auto any = [&](size_t n) { return static_cast<size_t>(random() % n); };
    size_t turnsPlayed = 0;
    {
        // Declared before the session and so destroyed after it: the world is put back once the
        // session is gone, when the block ends.
        PlaySnapshot snapshot(world);
        PlaySession session(world);
        session.begin(world.startRoom, startNewPlayer(world));
        for (int i = 0; i < 3000 && !hasFallen(session.state()); ++i) {
            std::string line = verbs[any(std::size(verbs))];
            line += (line.empty() ? "" : " ") + names[any(names.size())];
            // Gives "put lamp in box" or "put lamp on box"; a bare name that begins with "put"
            // gets the same ending.
            if (line.starts_with("put")) line += (any(2) ? " in " : " on ") + names[any(names.size())];
            if (line.starts_with("hit")) line += " with " + names[any(names.size())];
            session.command(line);
        }
        // Copied out because the session does not outlive the block.
        turnsPlayed = static_cast<size_t>(session.state().turnCount);
        // Without a change here, the comparisons below would prove nothing.
        EXPECT_NE(saveText(world), before) << "the visit changed the world";
    }
    // Guards against a visit cut short by an early death.
    EXPECT_GT(turnsPlayed, 100u);
    EXPECT_EQ(saveText(world), before);
    EXPECT_EQ(ages(world), agesBefore);
    EXPECT_EQ(world.currentPlayer, worldsPlayer);
    EXPECT_EQ(world.nextUid, uidBefore);
    EXPECT_TRUE(worldChanged(world));
}

}  // namespace
