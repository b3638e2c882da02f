// Every regression file and every text of the public JSON test suite goes
// through the code behind "load": each either loads, or is refused with the
// world exactly as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <unordered_set>

#include "persist/load.h"
#include "persist/save.h"
#include "tests/temp_dir.h"
#include "tests/world_fixture.h"

namespace {

namespace fs = std::filesystem;

// Drops the file name and then the tests folder from the compiled path, so
// root/tests/persist_corpus_test.cpp gives root. Both corpora are found from here, which ties this
// file to a place one folder below the root.
const fs::path sourceDir = fs::path(__FILE__).parent_path().parent_path();


// A world already present, so that a load merges into it.
void buildSmallWorld(World& world) {
    world.startRoom = named<DungeonRoom>(world, {"Start Room"});
    DungeonObject* box = container(world, "box", true);
    box->parent = world.startRoom;
    world.startRoom->objects.push_back(box);
    box->contents.push_back(object(world, "key"));
}

void expectUniqueUids(const World& world) {
    std::unordered_set<int32_t> seen;
    for (const DungeonEntity* e : world.entities) EXPECT_TRUE(seen.insert(e->uid).second) << "uid " << e->uid;
}

void loadEach(const fs::path& folder) {
    TempDir work;
    World world;
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path().string());
        ++files;
        // Rebuilding for each file keeps what one file loaded from affecting the result of the
        // next.
        clearWorld(world);
        buildSmallWorld(world);
        const std::string before = saveText(world);
        // These are the pointers themselves, so comparing them after a refusal shows that the same
        // entities remain in the same order, which equal save text alone would not prove.
        const std::vector<DungeonEntity*> entitiesBefore = world.entities;
        const int32_t nextBefore = world.nextUid;
        DungeonRoom* startBefore = world.startRoom;

        fs::copy_file(entry.path(), "case.json", fs::copy_options::overwrite_existing);
        const PersistOutcome outcome = loadWorld(world, "case");
        if (!outcome.ok) {
            EXPECT_NE(outcome.message.find("case.json"), std::string::npos) << outcome.message;
            EXPECT_EQ(saveText(world), before);
            EXPECT_EQ(world.entities, entitiesBefore);
            EXPECT_EQ(world.nextUid, nextBefore);
            EXPECT_EQ(world.startRoom, startBefore);
            continue;
        }
        expectUniqueUids(world);
        const std::string merged = saveText(world);
        // The world is emptied first because loading into it again would clash with its own uids
        // and renumber the copies, and the text could not match.
        clearWorld(world);
        // A failed ASSERT leaves loadEach at once, so the files after this one are not tried; the
        // EXPECT checks let the loop go on.
        ASSERT_TRUE(loadText(world, merged, "merged.json").ok);
        EXPECT_EQ(saveText(world), merged);
    }
    // Without this, an empty folder would pass having tested nothing.
    EXPECT_GT(files, 0u);
}

TEST(LoadCorpus, RegressionFiles) { loadEach(sourceDir / "tests" / "load_regressions"); }

TEST(LoadCorpus, JsonTestSuite) {
    const fs::path suite = sourceDir.parent_path() / "shared" / "testdata" / "jsontestsuite";
    if (!fs::is_directory(suite)) GTEST_SKIP() << "no JSON test suite at " << suite;
    loadEach(suite);
}

}  // namespace
