// Play as players of other parser games expect it, on the full screen: their
// words, undo, saved games and the transcript; a visit the author can take
// back at the menu; and leaving that never loses a world by a key too many.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "file_text.h"
#include "terminal_rig.h"

namespace {

namespace fs = std::filesystem;
using rig::Key;
using rig::ScreenSession;

const fs::path farmhouse = fs::path(__FILE__).parent_path().parent_path() / "examples" / "farmhouse.json";

constexpr int messageRow = 22;  // on a 24-row terminal

void loadFarmhouse(ScreenSession& s) {
    fs::copy_file(farmhouse, s.dir() / "farmhouse.json");
    s.line("load farmhouse");
}

struct Step {
    std::string line;
    // The log's last rows, newest first, and the header's turn count after it.
    std::vector<std::string> newestFirst;
    std::string turns;
};

void play(ScreenSession& s, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        s.line(step.line);
        for (size_t i = 0; i < step.newestFirst.size(); ++i)
            EXPECT_EQ(s.row(messageRow - static_cast<int>(i)), step.newestFirst[i]) << step.line << "\n" << s.screenDump();
        EXPECT_EQ(s.row(0).substr(70), step.turns) << step.line << "\n" << s.screenDump();
    }
}

TEST(PlayWords, TheUsualWordsUndoAndTheQuestionsPlayAsks) {
    ScreenSession s(24, 80);
    loadFarmhouse(s);
    s.line("enter");
    play(s, {
                {"n", {"The trapdoor is shut.", "  a bowl"}, "2"},
                {"x chest", {"It is closed.", "A heavy oak chest.", ">x chest"}, "2"},
                {"open it", {"  a lamp", "You open the chest, inside you see", ">open it"}, "3"},
                {"get lamp", {"lamp taken.", ">get lamp"}, "4"},
                {"z", {"Time passes.", ">z"}, "5"},
                {"g", {"Time passes.", ">g"}, "6"},
                {"w", {"You can't go that way.", ">w"}, "6"},
                {"undo", {"Undone: z.", ">undo"}, "5"},
                {"again", {"Undone: z.", ">again"}, "4"},
                {"undo", {"Undone: get lamp.", ">undo"}, "3"},
                {"q", {"Do you want to leave the dungeon? Type yes or no.", ">q"}, "3"},
                {"n", {"You stay.", ">n"}, "3"},
                {"l", {"The trapdoor is shut.", "  a bowl", "There is a table here.On it you see", "  a lamp"}, "3"},
            });
    s.line("quit");
    s.line("yes");
    EXPECT_EQ(s.row(6), "[Enter] Dungeon") << s.screenDump();
    EXPECT_EQ(s.row(messageRow), "The visit changed the world; undo takes it back.");
}

// A saved game never replaces a dungeon unasked; restored, it stands where
// it was saved; a transcript writes what follows as text.
TEST(PlayWords, SavedGamesAndTheTranscript) {
    ScreenSession s(24, 80);
    loadFarmhouse(s);
    const std::string dungeon = readFile(s.dir() / "farmhouse.json");
    s.line("enter");
    play(s, {
                {"transcript walk", {"Writing a transcript to walk.txt."}, "0"},
                {"north", {"The trapdoor is shut."}, "2"},
                {"save farmhouse", {"farmhouse.json holds no saved game: save again to replace it."}, "2"},
                {"save kitchen", {"Game saved in kitchen.json."}, "2"},
                {"south", {"A muddy farmyard. The kitchen lies to the north, the henhouse to the east."}, "4"},
                {"restore kitchen", {"The trapdoor is shut.", "  a bowl", "There is a table here.On it you see",
                                     "There is a chest here.",
                                     "A warm kitchen that smells of bread. A trapdoor is set in the floor.",
                                     "Restored kitchen.json."},
                 "2"},
                {"transcript off", {"The transcript ends here."}, "2"},
            });
    EXPECT_EQ(readFile(s.dir() / "farmhouse.json"), dungeon);
    const std::string transcript = readFile(s.dir() / "walk.txt");
    EXPECT_EQ(transcript.substr(0, transcript.find('\n', 60)),
              ">transcript walk\nWriting a transcript to walk.txt.\n>north\nYou step into the kitchen.");
    EXPECT_NE(transcript.find(">restore kitchen\nRestored kitchen.json.\n"), std::string::npos) << transcript;
}

// The visit is one change: undo at the menu gives back the world as it was
// before it, byte for byte, and redo brings the visit's changes back.
TEST(PlayWords, AVisitIsUndoneAndRedoneAtTheMenu) {
    ScreenSession s(24, 80);
    loadFarmhouse(s);
    const std::string before = readFile(s.dir() / "farmhouse.json");
    s.line("enter");
    for (const char* line : {"north", "open chest", "take lamp", "open trapdoor", "trapdoor"}) s.line(line);
    s.press(Key::Escape);
    EXPECT_EQ(s.row(messageRow), "The visit changed the world; undo takes it back.");
    s.line("save played");
    s.line("undo");
    EXPECT_EQ(s.row(messageRow), "Undone: enter.");
    s.line("save undone");
    EXPECT_EQ(readFile(s.dir() / "undone.json"), before);
    s.line("redo");
    EXPECT_EQ(s.row(messageRow), "Redone: enter.");
    s.line("save redone");
    EXPECT_EQ(readFile(s.dir() / "redone.json"), readFile(s.dir() / "played.json"));
    EXPECT_NE(readFile(s.dir() / "played.json"), before);
}

// With unsaved work, Escape at the menu only warns, however often it comes;
// a typed exit right after the warning leaves.
TEST(PlayWords, EscapePressedTenTimesFromTheDeepestEditorLeavesTheProgramRunning) {
    ScreenSession s(24, 80);
    for (const char* line : {"create", "add object lamp", "add action rub", "add effect transform", "add object chick"})
        s.line(line);
    for (int i = 0; i < 10; ++i) s.press(Key::Escape);
    ASSERT_TRUE(s.running());
    EXPECT_EQ(s.row(6), "[Enter] Dungeon") << s.screenDump();
    EXPECT_EQ(s.row(messageRow), "Unsaved changes: save them, or exit again to leave without saving.");
    s.line("exit");
    EXPECT_EQ(s.waitExit(), 0);
}

// The key that ends a visit after death is the visit's, and what came with it
// or before it reaches no other screen.
TEST(PlayWords, KeysAfterDeathGoNoFurther) {
    ScreenSession s(24, 80);
    std::ofstream(s.dir() / "peril.json")
        << R"({"rooms":[{"uid":0,"names":["Pit"],"description":"A pit.","hasLight":true,"objects":[1,],},],)"
           R"("objects":[{"uid":1,"parent":0,"names":["potion"],"actions":[2,],},],)"
           R"("actions":[{"uid":2,"parent":1,"names":["drink"],"needToHold":false,"output":"It burns.","effects":[3,],},],)"
           R"("effects":[{"uid":3,"parent":2,"type":1,"magnitude":500,},],})";
    s.line("load peril");
    s.line("enter");
    s.type("drink potion\rlook\r");
    EXPECT_EQ(s.row(messageRow), "*** You have died ***") << s.screenDump();
    s.type("look");
    EXPECT_EQ(s.row(6), "[Enter] Dungeon") << s.screenDump();
    EXPECT_EQ(s.row(messageRow), "The visit changed the world; undo takes it back.");
    EXPECT_EQ(s.row(23), ">");
}

}  // namespace
