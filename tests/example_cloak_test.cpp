// Cloak of Darkness, the example game in examples/: built here in the
// editors alone, it must come out byte for byte as shipped, and its winning
// and losing walkthroughs play as their kept transcripts say.
// VORLENTH_UPDATE_EXAMPLES=1 writes the built file and the transcripts anew
// after a deliberate change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "file_text.h"
#include "screen_expect.h"
#include "terminal_rig.h"

namespace {

namespace fs = std::filesystem;
using rig::Key;
using rig::ScreenSession;

const fs::path examples = fs::path(__FILE__).parent_path().parent_path() / "examples";

void type(ScreenSession& s, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) s.line(line);
}

// A condition of the counter compared with a number, in the editor that
// holds it: "disturbances < 2" and the like.
std::vector<std::string> counterTest(const char* counter, const char* compare, const char* number, bool negated) {
    std::vector<std::string> lines = {"add condition counter", std::string("set counter ") + counter};
    if (compare) lines.push_back(std::string("set compare ") + compare);
    lines.push_back(std::string("set number ") + number);
    if (negated) lines.push_back("set not yes");
    lines.push_back("exit");
    return lines;
}

// The score and its maximum, the disturbances made in the dark, whether
// the player has settled in the bar for a turn (arriving is no disturbance),
// and "hang" for put.
void buildWorld(ScreenSession& s) {
    type(s, {"world", "add counter score", "set score yes", "set maximum 2", "exit", "add counter disturbances",
             "exit", "add counter settled", "exit", "add word hang put", "exit"});
}

void buildFoyer(ScreenSession& s) {
    type(s, {"create", "set name Foyer of the Opera House", "edit desc"});
    s.type("`*Cloak of Darkness*`");
    s.press(Key::Enter);
    s.type("You are standing in a spacious hall, splendidly decorated in red and gold, with glittering chandeliers "
           "overhead. The entrance from the street is to the north, and there are doorways south and west.");
    s.press(Key::Escape);
    buildWorld(s);
    type(s, {"add object velvet cloak", "add name cloak",
             "set desc A handsome cloak, of velvet trimmed with satin, and slightly spattered with raindrops. Its "
             "blackness is so deep that it almost seems to suck light from the room.",
             "set start worn", "exit"});
    // North leads nowhere: the room list is left without a choice.
    type(s, {"add exit north", "exit", "edit exit north", "add name n",
             "set traveltext You've only just arrived, and besides, the weather outside seems to be getting worse.",
             "exit"});
    type(s, {"add exit south", "new Foyer Bar", "add name s", "add back", "exit"});
    type(s, {"add exit west", "new Cloakroom", "add name w", "add back", "exit"});
}

// Hanging the cloak on the hook, or leaving it anywhere in the cloakroom,
// lights the bar; taking it away darkens it. Hanging it scores once.
void buildCloakroom(ScreenSession& s) {
    type(s, {"go west", "set desc The walls of this small room were clearly once lined with hooks, though now only "
                        "one remains. The exit is a door to the east."});
    type(s, {"add object small brass hook", "add name hook", "add name brass hook", "add name peg", "set takeable no",
             "set surface yes", "set desc It's just a small brass hook, screwed to the wall."});
    type(s, {"add variant", "set text It's just a small brass hook, with a cloak hanging on it.", "add condition in",
             "set object cloak", "set place hook", "exit", "exit"});
    type(s, {"add trigger", "set type every turn", "add condition in", "set object cloak", "set place Cloakroom",
             "exit", "add effect light", "set room Foyer Bar", "exit", "exit"});
    type(s, {"add trigger", "set type every turn", "add condition in", "set object cloak", "set place Cloakroom",
             "set not yes", "exit", "add effect darken", "set room Foyer Bar", "exit", "exit"});
    type(s, {"add trigger", "set type every turn", "add condition in", "set object cloak", "set place hook", "exit"});
    type(s, counterTest("score", nullptr, "0", false));
    type(s, {"add effect add", "set counter score", "set magnitude 1", "exit", "exit", "exit"});
}

// Reading the message wins, with a point, while fewer than two disturbances
// were made, and loses otherwise. In the dark every turn after the first
// disturbs something and says so.
void buildBar(ScreenSession& s) {
    type(s, {"go east", "go south", "set light no",
             "set desc The bar, much rougher than you'd have guessed after the opulence of the foyer to the north, is "
             "completely empty. There seems to be some sort of message scrawled in the sawdust on the floor."});
    type(s, {"add object message", "add name sawdust", "add name floor", "set takeable no",
             "set desc The message is scrawled in the sawdust on the floor.", "add action read", "set held no"});
    type(s, {"add effect add", "set counter score", "set magnitude 1"});
    type(s, counterTest("disturbances", "<", "2", false));
    type(s, {"exit", "add effect win", "set output The message, neatly marked in the sawdust, reads..."});
    type(s, counterTest("disturbances", "<", "2", false));
    type(s, {"exit", "add effect lose",
             "set output The message has been carelessly trampled, making it difficult to read. You can just "
             "distinguish the words..."});
    type(s, counterTest("disturbances", "<", "2", true));
    type(s, {"exit", "exit"});
    type(s, {"add trigger", "set type every turn", "set output Blundering around in the dark isn't a good idea!",
             "add condition player in", "set room Foyer Bar", "exit", "add condition lit", "set room Foyer Bar",
             "set not yes", "exit"});
    type(s, counterTest("settled", nullptr, "1", false));
    type(s, {"add effect add", "set counter disturbances", "set magnitude 1", "exit", "exit"});
    type(s, {"add trigger", "set type every turn", "add condition player in", "set room Foyer Bar", "exit",
             "add effect set", "set counter settled", "set magnitude 1", "exit", "exit"});
    type(s, {"add trigger", "set type every turn", "add condition player in", "set room Foyer Bar", "set not yes",
             "exit", "add effect set", "set counter settled", "set magnitude 0", "exit", "exit", "exit"});
}

TEST(CloakOfDarkness, IsBuiltInTheEditorsAlone) {
    ScreenSession s(24, 100);
    buildFoyer(s);
    buildCloakroom(s);
    buildBar(s);
    type(s, {"exit", "save cloak"});
    ASSERT_EQ(screentest::messageLine(s), "File written") << s.screenDump();
    const std::string built = readFile(s.dir() / "cloak.json");
    const fs::path shipped = examples / "cloak.json";
    if (std::getenv("VORLENTH_UPDATE_EXAMPLES")) std::ofstream(shipped, std::ios::binary) << built;
    EXPECT_EQ(built, readFile(shipped));
}

rig::Feed linesOf(const fs::path& file) {
    rig::Feed feed;
    feed.input = readFile(file);
    feed.set = {{"LC_ALL", "C.UTF-8"}};
    return feed;
}

// The winning walkthrough is the standard one; the losing one blunders
// about in the dark bar twice before it hangs the cloak.
TEST(CloakOfDarkness, PlaysToAWinAndToALossAsItsKeptTranscriptsSay) {
    for (auto [walk, status] : {std::pair{"cloak", 0}, std::pair{"cloak-lost", 3}}) {
        SCOPED_TRACE(walk);
        rig::TempDir dir;
        const rig::CommandResult run = rig::runCommand({"--play", (examples / "cloak").string(), "--plain"},
                                                       dir.path(), linesOf(examples / (std::string(walk) + ".walk")));
        const fs::path kept = examples / (std::string(walk) + ".transcript");
        if (std::getenv("VORLENTH_UPDATE_EXAMPLES") != nullptr) std::ofstream(kept, std::ios::binary) << run.out;
        EXPECT_EQ(run.out, readFile(kept));
        EXPECT_EQ(run.status, status);
        EXPECT_EQ(run.err, "");
    }
}

// The check finds only the way north, which leads nowhere by design.
TEST(CloakOfDarkness, TheCheckFindsOnlyTheWayToNowhere) {
    rig::TempDir dir;
    const rig::CommandResult run = rig::runCommand({"--check", (examples / "cloak").string()}, dir.path(), rig::Feed{});
    EXPECT_EQ(run.out, (examples / "cloak").string() +
                           ": Exit north (uid 6) in Room Foyer of the Opera House (uid 0) leads nowhere.\n");
}

}  // namespace
