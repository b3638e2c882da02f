// Saved games and transcripts as a visit keeps them in files: a game saved
// and restored stands exactly where it stood, a file that holds no saved game
// is replaced only when asked twice, and the transcript is the log as text.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/play_session.h"
#include "persist/load.h"
#include "persist/save.h"
#include "play/disk_game_files.h"
#include "tests/file_text.h"
#include "tests/temp_dir.h"
#include "text/wording.h"
#include "world/lookup.h"
#include "world/registry.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Reached from the path this source was compiled under: two levels up, then into the examples.
const fs::path farmhouse = fs::path(__FILE__).parent_path().parent_path() / "examples" / "farmhouse.json";

// All a player or a save could tell of where a visit stands.
struct Stand {
    std::string text;
    // In the order of the world's object list, so two stands compare equal only if that order is
    // the same as well.
    std::vector<int32_t> ages;
    std::vector<std::string> carried;
    // Compared by address: a restore that left the player in a new room object with the same
    // contents would not count as the same stand.
    const DungeonRoom* room;
    int turns;
    size_t roomsVisited;
    // The defaulted comparison takes in every member, so a member added here is checked by all
    // tests that compare stands.
    bool operator==(const Stand&) const = default;
};

class SavedGames : public ::testing::Test {
public:
    void SetUp() override {
        // The target is a relative name, so the copy lands in the current directory, and copy_file
        // throws if one is already there. Each test therefore needs a directory of its own.
        fs::copy_file(farmhouse, "farmhouse.json");
        // If loading fails, the fatal assertion leaves SetUp and the test body is not run, so no
        // session begins without a start room.
        ASSERT_TRUE(loadWorld(world, "farmhouse").ok);
        session.begin(world.startRoom, startNewPlayer(world));
    }

    // What the last command said, its echo left out.
    Lines said(const std::string& line) {
        // The result gives the index of the command's first message, which is its echo. One
        // further on starts the reply, and all that was logged since belongs to it.
        const size_t first = session.command(line).firstMessage + 1;
        const Lines& log = session.state().messageLog;
        return Lines(log.begin() + static_cast<std::ptrdiff_t>(first), log.end());
    }
    void play(std::initializer_list<const char*> lines) {
        for (const char* line : lines) session.command(line);
    }

    // The carried list holds only the names at the top of the inventory; what lies inside a
    // carried thing shows in the saved text, if at all.
    Stand stand() const {
        Stand now{saveText(world), {}, {}, session.state().currentRoom, session.state().turnCount,
                  session.state().visitedRooms.size()};
        for (const DungeonObject* o : world.objects) now.ages.push_back(o->age);
        for (const DungeonObject* o : session.state().player->inventory) now.carried.push_back(o->getName());
        return now;
    }

    // Members are destroyed in reverse order, so the session goes before the files and the world
    // it refers to, and the directory goes last.
    TempDir dir;
    World world;
    DiskGameFiles files;
    PlaySession session{world, &files};
};

TEST_F(SavedGames, ARestoredGameStandsWhereItWasSavedAndSavesTheSameBytes) {
    play({"north", "open chest", "take lamp", "z"});
    EXPECT_EQ(said("save game"), Lines{"Game saved in game.json."});
    const Stand saved = stand();
    play({"drop lamp", "south", "east", "take egg", "crack the egg"});
    const Stand played = stand();
    // If the moves after the save had changed nothing, the comparison after the restore would
    // prove nothing.
    ASSERT_FALSE(played == saved);
    EXPECT_EQ(said("restore game").front(), "Restored game.json.");
    EXPECT_TRUE(stand() == saved);
    EXPECT_EQ(said("save again"), Lines{"Game saved in again.json."});
    // Equal bytes mean that a restore loses nothing that is saved, and also that a save holds
    // neither its own file name nor the time it was written.
    EXPECT_EQ(readFile("again.json"), readFile("game.json"));
}

TEST_F(SavedGames, RestoreIsUndoneLikeAnyCommand) {
    play({"north", "save game", "open chest", "take lamp"});
    // Taken just before the restore, since that is the state the undo must bring back, turn count
    // and visited rooms included.
    const Stand played = stand();
    play({"restore game"});
    EXPECT_EQ(said("undo"), Lines{"Undone: restore game."});
    EXPECT_TRUE(stand() == played);
}

TEST_F(SavedGames, AFileThatHoldsNoSavedGameIsReplacedOnlyWhenAskedTwice) {
    const std::string dungeon = readFile("farmhouse.json");
    const std::string question = notAGameQuestion("farmhouse.json");
    play({"north"});
    // The first request only asks and leaves the file as it was. After the look the count starts
    // again, so it takes two more requests in a row to replace the dungeon.
    EXPECT_EQ(said("save farmhouse"), Lines{question});
    EXPECT_EQ(readFile("farmhouse.json"), dungeon);
    // Any other command between asks anew.
    play({"look"});
    EXPECT_EQ(said("save farmhouse"), Lines{question});
    EXPECT_EQ(said("save farmhouse"), Lines{"Game saved in farmhouse.json."});
    EXPECT_NE(readFile("farmhouse.json"), dungeon);
    // A saved game is replaced without a word; save alone saves to the last.
    EXPECT_EQ(said("save farmhouse"), Lines{"Game saved in farmhouse.json."});
    EXPECT_EQ(said("save"), Lines{"Game saved in farmhouse.json."});
}

TEST_F(SavedGames, RestoreRefusesWhatHoldsNoGameOfThisDungeon) {
    World other;
    DungeonRoom* room = createEntity<DungeonRoom>(other);
    other.startRoom = room;
    // Both sessions use the same files object, so the game this one saves as other.json is there
    // for the first session to refuse.
    PlaySession elsewhere(other, &files);
    elsewhere.begin(room, startNewPlayer(other));
    elsewhere.command("save other");
    // The bare restore is tried while this session has neither saved nor restored anything. The
    // last reply carries the system's own wording for a file that does not exist.
    const struct {
        const char* line;
        std::string reply;
    } cases[] = {
        {"restore", restoreWhatReply},
        {"restore farmhouse", noGameInFileReply("farmhouse.json")},
        {"restore other", otherDungeonReply("other.json")},
        {"restore missing", "Could not open missing.json: No such file or directory"},
    };
    play({"north"});
    const Stand before = stand();
    for (const auto& c : cases) {
        EXPECT_EQ(said(c.line), Lines{c.reply}) << c.line;
        // A refused restore must not even count a turn, since the turn count is part of the stand.
        EXPECT_TRUE(stand() == before) << c.line;
    }
}

// Loaded as a world, a saved game is the world as play left it, with what the
// player carried laid down where they stood.
TEST_F(SavedGames, LoadedAsAWorldItLaysDownWhatThePlayerCarried) {
    play({"north", "open chest", "take lamp", "z", "save game"});
    World loaded;
    ASSERT_TRUE(loadWorld(loaded, "game").ok);
    std::vector<std::string> kitchen;
    // Things are listed in the order the room holds them, so the lamp comes last because it was
    // laid down after what was already there.
    for (const DungeonObject* o : findByName("Kitchen", loaded.rooms)->objects) kitchen.push_back(o->getName());
    EXPECT_EQ(kitchen, (std::vector<std::string>{"chest", "table", "lamp"}));
    // Objects are paired by index, which relies on saving and loading to keep their number and
    // order.
    for (size_t i = 0; i < world.objects.size(); ++i) EXPECT_EQ(loaded.objects[i]->age, world.objects[i]->age);
}

TEST_F(SavedGames, TheTranscriptIsTheLogAsPlainTextFromItsCommandOn) {
    // The first look is missing from the file because it came before the transcript, and so is
    // "south", which fell between the two. "walk" and "walk.txt" name the same file, and the
    // second transcript is added after the first instead of replacing it.
    play({"look", "transcript walk", "north", "transcript off", "south", "transcript walk.txt", "i",
          "transcript off"});
    EXPECT_EQ(readFile("walk.txt"),
              ">transcript walk\n"
              "Writing a transcript to walk.txt.\n"
              ">north\n"
              "You step into the kitchen.\n"
              "A warm kitchen that smells of bread. A trapdoor is set in the floor.\n"
              "There is a chest here.\n"
              "There is a table here.On it you see\n"
              "  a bowl\n"
              "The trapdoor is shut.\n"
              ">transcript off\n"
              "The transcript ends here.\n"
              ">transcript walk.txt\n"
              "Writing a transcript to walk.txt.\n"
              ">i\n"
              "You are empty handed\n"
              ">transcript off\n"
              "The transcript ends here.\n");
    EXPECT_EQ(said("transcript off"), Lines{noTranscriptReply});
}

TEST_F(SavedGames, TheTranscriptShowsMarkupAsTextAndControlCharactersVisibly) {
    // A control character is written as a caret and the character 0x40 above it: 0x1b becomes "^["
    // and 0x07 becomes "^G". The typed asterisks stay, while the markup in the room's own text is
    // removed.
    play({"transcript shown", "look \x1b]2;x\x07 *loud*", "transcript off"});
    EXPECT_EQ(readFile("shown.txt"),
              ">transcript shown\nWriting a transcript to shown.txt.\n"
              ">look ^[]2;x^G *loud*\n"
              "The Old Farm\n\nA muddy farmyard. The kitchen lies to the north, the henhouse to the east.\n"
              ">transcript off\nThe transcript ends here.\n");
}

}  // namespace
