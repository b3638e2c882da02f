// Dungeons played from start to end through real processes: the shipped
// example's walkthrough against its kept transcript, a dungeon built from a
// script of editor commands and then played, and how --play ends.
// VORLENTH_UPDATE_EXAMPLES=1 writes the transcript anew after a deliberate
// change to what play says.
#include <gtest/gtest.h>

#include <cstdlib>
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

// The path comes from __FILE__, so the tests find the shipped files from their own source
// location: one parent_path strips the file name, the second steps out of tests to the folder
// beside it.
const fs::path examples = fs::path(__FILE__).parent_path().parent_path() / "examples";
const fs::path fixtures = fs::path(__FILE__).parent_path() / "play_fixtures";

// The locale is fixed to C.UTF-8 for each run, so exact comparisons of output and system error
// text don't depend on the settings of the machine running the tests.
rig::Feed lines(std::string input) {
    rig::Feed feed;
    feed.input = std::move(input);
    feed.set = {{"LC_ALL", "C.UTF-8"}};
    return feed;
}

// Gives bare names from this one folder, without descending. directory_iterator promises no order,
// so callers may rely on the count or on emptiness but not on which name comes first.
std::vector<fs::path> filesIn(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) found.push_back(entry.path().filename());
    return found;
}

// A yard, and north of it a pit whose spikes kill whoever comes near.
const char* const pit =
    R"({"rooms":[{"uid":0,"names":["Yard"],"description":"A yard.","hasLight":true,"exits":[2]},)"
    R"({"uid":1,"names":["Pit"],"description":"A pit.","hasLight":true,"objects":[3]}],)"
    R"("objects":[{"uid":3,"parent":1,"names":["spikes"],"triggers":[4]}],)"
    R"("exits":[{"uid":2,"parent":0,"names":["north"],"travelText":"You fall.","room":1}],)"
    R"("triggers":[{"uid":4,"parent":3,"type":0,"output":"The spikes bite.","magnitude":1,"effects":[5]}],)"
    R"("effects":[{"uid":5,"parent":4,"type":1,"magnitude":1000}]})";

TEST(Walkthrough, TheFarmhousePlaysAsItsKeptTranscriptSays) {
    rig::TempDir dir;
    const rig::CommandResult run = rig::runCommand({"--play", (examples / "farmhouse").string(), "--plain"},
                                                   dir.path(), lines(readFile(examples / "farmhouse.walk")));
    const fs::path kept = examples / "farmhouse.transcript";
    // When the variable is set, the transcript is rewritten before it is read back, so the
    // comparison below then holds by construction and only the status, the error output and the
    // empty folder are still tested. The temporary stream closes at the end of this statement,
    // which is what lets readFile see the whole text.
    if (std::getenv("VORLENTH_UPDATE_EXAMPLES") != nullptr) std::ofstream(kept, std::ios::binary) << run.out;
    EXPECT_EQ(run.out, readFile(kept));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(filesIn(dir.path()).empty()) << "what play changed belongs to the game, not to a rescue file";
}

TEST(Walkthrough, ADungeonBuiltByAScriptOfEditorCommandsPlays) {
    rig::TempDir dir;
    // Each add opens an editor that a later line must leave, so the order of the script matters.
    // "edit room" goes from the new exit into the Kitchen, where the exit south and the
    // description are set; the lone "." ends the text that "edit desc" reads. The next "exit"
    // returns to the menu, which takes the save.
    const char* const building =
        "create\nset name Hall\nset desc A bare stone hall.\n"
        "add object lamp\nset light yes\nset desc A brass lamp.\nexit\n"
        "add exit north\nnew Kitchen\nset traveltext You walk north.\nadd back south\nedit room\n"
        "edit exit south\nset traveltext You walk south.\nexit\nedit desc\nA warm kitchen.\nIt smells of bread.\n.\nexit\n"
        "save castle\nexit\n";
    const rig::CommandResult built = rig::runCommand({"--plain"}, dir.path(), lines(building));
    EXPECT_EQ(built.status, 0);
    EXPECT_NE(built.out.find("> save castle\nSaving castle.json ...\nFile written\n"), std::string::npos) << built.out;

    // Runs in the folder the build saved into, so "castle" is the file just written. The first
    // ":escape" only asks and the second leaves, which is why nothing follows its echo.
    const rig::CommandResult played =
        rig::runCommand({"--play", "castle", "--plain"}, dir.path(), lines("take lamp\nnorth\ni\nsouth\n:escape\n:escape\n"));
    EXPECT_EQ(played.out,
              "A bare stone hall.\nThere is a lamp here.\n"
              "> take lamp\nlamp taken.\n"
              "> north\nYou walk north.\nA warm kitchen.\nIt smells of bread.\n"
              "> i\nYou are carrying\n  a lamp\n"
              "> south\nYou walk south.\nA bare stone hall.\n"
              "> :escape\nLeaving ends this game, and nothing keeps it: leave again to go, or play on.\n"
              "> :escape\n");
    EXPECT_EQ(played.status, 0);
    EXPECT_EQ(played.err, "");
}

// Status 0 covers leaving and running out of input, 3 the player's death, and 2 a game that could
// not start. Lines sent after the death don't alter the 3. "{}" can be loaded but holds no room,
// so its message differs from that of a file that won't open.
TEST(Walkthrough, PlayEndsWithAStatusThatTellsHowTheGameEnded) {
    const struct {
        const char* what;
        std::string file;
        std::string input;
        int status;
        std::string err;
    } cases[] = {
        {"left at once", "castle", ":escape\n", 0, ""},
        {"left after the question", "castle", "north\nexit\nexit\n", 0, ""},
        {"the input ended", "castle", "north\n", 0, ""},
        {"the player died", "pit", "north\n", 3, ""},
        {"died, then a line", "pit", "north\nlook\nlook\n", 3, ""},
        {"a file that cannot be loaded", "nosuch", "", 2, "vorlenth: Could not open nosuch.json: No such file or directory\n"},
        {"a world without a room", "empty", "", 2, "vorlenth: empty has no room to play in.\n"},
    };
    for (const auto& c : cases) {
        rig::TempDir dir;
        fs::copy_file(fixtures / "castle.json", dir.path() / "castle.json");
        std::ofstream(dir.path() / "pit.json") << pit;
        std::ofstream(dir.path() / "empty.json") << "{}";
        const rig::CommandResult run = rig::runCommand({"--play", c.file, "--plain"}, dir.path(), lines(c.input));
        EXPECT_EQ(run.status, c.status) << c.what << "\n" << run.out;
        EXPECT_EQ(run.err, c.err) << c.what;
        // The three are castle.json, pit.json and empty.json, put there above for each case.
        EXPECT_EQ(filesIn(dir.path()).size(), 3u) << c.what << ": no rescue file";
    }
}

TEST(WalkthroughScreen, PlayOnTheFullScreenAsksBeforeLeavingAndEndsWithItsStatus) {
    ScreenSession s(24, 80, {"--play", "castle"},
                    [](const fs::path& dir) { fs::copy_file(fixtures / "castle.json", dir / "castle.json"); });
    EXPECT_EQ(s.row(0).substr(0, 8), "Vorlenth");
    EXPECT_NE(s.row(0).find("Great Hall"), std::string::npos) << s.screenDump();
    s.line("north");
    s.press(Key::Escape);
    EXPECT_EQ(s.row(22), "Leaving ends this game, and nothing keeps it: leave again to go, or play on.")
        << s.screenDump();
    s.press(Key::Escape);
    EXPECT_EQ(s.waitExit(), 0);
    // Only the copied castle.json is left, so leaving play wrote no file.
    EXPECT_EQ(filesIn(s.dir()).size(), 1u);

    ScreenSession dying(24, 80, {"--play", "pit"}, [](const fs::path& dir) { std::ofstream(dir / "pit.json") << pit; });
    dying.line("north");
    // One character without Enter is enough to end the program once the player has died.
    dying.type("x");
    EXPECT_EQ(dying.waitExit(), 3);
}

}  // namespace
