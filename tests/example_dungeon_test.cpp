// The example dungeon in examples/: it is built here in the editors alone
// and must come out byte for byte as shipped, and it plays to the end of its
// walkthrough. VORLENTH_UPDATE_EXAMPLES=1 writes the built file over the
// shipped one after a deliberate change to the building steps.
#include <curses.h>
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

// Taken from the path this source was compiled under: two parents up from the test, then into
// examples/. The sessions below work in directories of their own, so they need the file's place
// spelled out.
const fs::path shipped = fs::path(__FILE__).parent_path().parent_path() / "examples" / "farmhouse.json";

void type(ScreenSession& s, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) s.line(line);
}

// The newest line is expected on the second row from the bottom and each older one a row higher:
// with 24 rows, entry 0 is read from row 22 and entry 1 from row 21. Rows above the listed ones
// are not looked at, so a step may print more than its list names.
void expectLogBottom(const ScreenSession& s, const std::vector<std::string>& newestFirst) {
    for (size_t i = 0; i < newestFirst.size(); ++i)
        EXPECT_EQ(s.row(s.rows() - 2 - static_cast<int>(i)), newestFirst[i]) << s.screenDump();
}

// The farmyard is made first and so gets uid 0, by which later exits choose it. Its description
// has two lines, so it is typed in pieces: Enter breaks the line and Escape ends the text.
void buildFarmyard(ScreenSession& s) {
    type(s, {"create", "set name Farmyard", "edit desc"});
    s.type("`*The Old Farm*`");
    s.press(Key::Enter);
    s.type("A muddy #yfarmyard#w. The kitchen lies to the north, the henhouse to the east.");
    s.press(Key::Escape);
    type(s, {"add exit north", "new Kitchen", "set traveltext You step into the kitchen.", "exit"});
    type(s, {"add exit east", "new Henhouse", "set traveltext You duck into the henhouse.", "exit"});
}

// Starts in the farmyard and ends in the cellar's editor, through the closing "edit room";
// buildCellar carries on from there without a "go".
void buildKitchen(ScreenSession& s) {
    type(s, {"go north", "set desc A warm kitchen that smells of bread. A trapdoor is set in the floor."});
    // "add contents" opens the lamp's editor inside the chest's, so the light and the second
    // description belong to the lamp.
    type(s, {"add object chest", "set openable yes", "set desc A heavy oak chest.", "add contents lamp",
             "set light yes", "set desc A brass *oil lamp*."});
    type(s, {"add action rub", "set output #gWarmth#w spreads through you.", "add effect heal", "set magnitude 10",
             "exit", "exit"});
    // The three exits close the trigger, the lamp and the chest. One too few would send the
    // table's commands to the wrong editor.
    type(s, {"add trigger", "set type evil", "set magnitude 0", "set output The lamp flickers near something wicked.",
             "exit", "exit", "exit"});
    type(s, {"add object table", "set surface yes", "add ontop bowl", "set desc A chipped bowl.", "exit", "exit"});
    // No new room here: the answer 0 picks the farmyard by its uid.
    type(s, {"add exit south", "0", "set traveltext You step out into the yard.", "exit"});
    // The door starts shut, which the walkthrough relies on when it tries the trapdoor before
    // opening it. "add back up" makes the return exit that buildCellar then edits as "up".
    type(s, {"add exit trapdoor", "new Cellar", "set door yes", "set open no", "set closedtext The trapdoor is shut.",
             "set opentext The trapdoor lies open.", "set openingtext The trapdoor creaks open.",
             "set closingtext The trapdoor thuds shut.", "set traveltext You climb down the ladder.", "add back up",
             "edit room"});
}

void buildCellar(ScreenSession& s) {
    // Without light of its own, the cellar is seen in the walkthrough by the lamp carried down
    // from the chest.
    type(s, {"set light no", "set desc A damp cellar. Something scurries in the dark."});
    type(s, {"add creature rat", "set alignment -3", "set desc A fat rat with #rred#w eyes.", "exit"});
    type(s, {"edit exit up", "set traveltext You climb up into the kitchen.", "exit"});
}

void buildHenhouse(ScreenSession& s) {
    // Walks from the cellar through kitchen and farmyard, over exits that the earlier steps must
    // have made.
    type(s, {"go up", "go south", "go east", "set desc Straw and feathers. A hen clucks somewhere."});
    type(s, {"add object egg", "set desc A speckled egg, warm to the touch."});
    // Both results of the transform are created inside the effect itself, the chick before the
    // shell, which settles their uids.
    type(s, {"add action crack", "set held no", "set output The shell splits and a *chick* tumbles out!",
             "add effect transform", "add object chick", "set desc A fluffy #yyellow#w chick.", "exit",
             "add object shell", "exit", "exit", "exit"});
    // Hatching reuses the chick and the shell made just above, chosen by uid. Counting one uid for
    // each thing created, from the farmyard at 0, the egg is 17, its action 18, the effect 19, the
    // chick 20 and the shell 21. Anything added or removed earlier shifts these answers.
    type(s, {"add trigger", "set type age", "set magnitude 30", "set output The egg hatches!",
             "add effect transform", "set object", "20", "set object", "21", "exit", "exit", "exit"});
    type(s, {"add exit west", "0", "set traveltext You step back into the yard.", "exit"});
}

// The goal: a point for cracking the egg, and a point and the win for
// bringing the chick into the kitchen.
void buildGoal(ScreenSession& s) {
    // The maximum of 2 is the sum of the two effects below that add 1 each.
    type(s, {"world", "add counter score", "set score yes", "set maximum 2", "exit", "exit"});
    type(s, {"edit object egg", "edit action crack", "add effect add", "set counter score", "set magnitude 1", "exit",
             "exit", "exit"});
    // The trigger is tried every turn, so its two conditions, the player in the kitchen and the
    // chick carried, decide when the point and the win come.
    type(s, {"edit object chick", "chick", "add trigger", "set type every turn", "add condition player in",
             "set room Kitchen", "exit", "add condition carried", "set object chick", "exit", "add effect add",
             "set counter score", "set magnitude 1", "exit", "add effect win",
             "set output You settle the chick by the warm stove, safe at last.", "exit", "exit", "exit"});
}

// The builders run in this order because each starts in the room where the one before stopped, and
// because uids follow the order of creation. The goal comes last, so its counter does not shift
// the uids typed in buildHenhouse.
TEST(ExampleDungeon, IsBuiltInTheEditorsAlone) {
    ScreenSession s(24, 100);
    buildFarmyard(s);
    buildKitchen(s);
    buildCellar(s);
    buildHenhouse(s);
    buildGoal(s);
    type(s, {"exit", "save farmhouse"});
    // Stops the test when the save failed, before the update below could write over the shipped
    // file.
    ASSERT_EQ(screentest::messageLine(s), "File written") << s.screenDump();
    const std::string built = readFile(s.dir() / "farmhouse.json");
    // The temporary stream is closed at the end of this statement, so the comparison below reads
    // the finished file.
    if (std::getenv("VORLENTH_UPDATE_EXAMPLES")) std::ofstream(shipped, std::ios::binary) << built;
    EXPECT_EQ(built, readFile(shipped));
}

TEST(ExampleDungeon, PlaysToTheEndOfItsWalkthroughAndSavesBackUnchanged) {
    ScreenSession s(24, 80);
    fs::create_directory(s.dir() / "examples");
    fs::copy_file(shipped, s.dir() / "examples" / "farmhouse.json");
    // Saved before the game is entered, so that play cannot have changed what is compared.
    type(s, {"load examples/farmhouse", "save again"});
    EXPECT_EQ(readFile(s.dir() / "again.json"), readFile(shipped));
    s.line("enter");
    // The title stands centred and bold, an empty line below it.
    expectLogBottom(s, {"A muddy farmyard. The kitchen lies to the north, the henhouse to the east.", "",
                        std::string(34, ' ') + "The Old Farm"});
    // The title is twelve characters wide, so centring it in 80 columns starts it at column 34.
    // Column 8 of the description is the f of "farmyard", where the #y colour begins.
    EXPECT_TRUE(s.cell(s.rows() - 4, 34).bold);
    EXPECT_EQ(s.cell(s.rows() - 2, 8).foreground, COLOR_YELLOW);
    // Steps build on one another: the lamp must be taken before the descent, and the egg cracked
    // before there is a chick to take.
    const struct {
        const char* line;
        std::vector<std::string> newestFirst;
    } walkthrough[] = {
        {"north", {"The trapdoor is shut.", "  a bowl", "There is a table here.On it you see", "There is a chest here.",
                   "A warm kitchen that smells of bread. A trapdoor is set in the floor.",
                   "You step into the kitchen."}},
        {"open chest", {"  a lamp", "You open the chest, inside you see"}},
        {"take lamp", {"lamp taken."}},
        {"examine bowl", {"A chipped bowl."}},
        {"take bowl", {"bowl taken."}},
        {"trapdoor", {"The trapdoor is shut."}},
        {"open trapdoor", {"The trapdoor creaks open."}},
        {"trapdoor", {"The lamp flickers near something wicked.", "The trapdoor lies open.", "There is a rat here",
                      "A damp cellar. Something scurries in the dark.", "You climb down the ladder."}},
        {"look at rat", {"A fat rat with red eyes."}},
        {"rub the lamp", {"The lamp flickers near something wicked.", "Warmth spreads through you."}},
        {"up", {"The trapdoor lies open."}},
        {"close trapdoor", {"The trapdoor thuds shut."}},
        {"south", {"A muddy farmyard. The kitchen lies to the north, the henhouse to the east.", ""}},
        {"east", {"There is an egg here.", "Straw and feathers. A hen clucks somewhere.",
                  "You duck into the henhouse."}},
        {"crack the egg", {"The shell splits and a chick tumbles out!"}},
        {"look", {"There is a shell here.", "There is a chick here."}},
        {"take chick", {"chick taken."}},
        {"examine chick", {"A fluffy yellow chick."}},
    };
    for (const auto& step : walkthrough) {
        s.line(step.line);
        expectLogBottom(s, step.newestFirst);
    }
    // Read from the bottom up, so the lamp, picked up first, stands last in this list.
    s.line("i");
    expectLogBottom(s, {"  a chick", "  a bowl", "  a lamp", "You are carrying"});
}

}  // namespace
