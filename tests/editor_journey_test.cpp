// Whole journeys through the editors: a dungeon built with "create" and the
// editors alone, saved, loaded in a fresh run and played.
#include <gtest/gtest.h>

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

// Rows of the play log, bottom first.
void expectLogBottom(const ScreenSession& s, const std::vector<std::string>& newestFirst) {
    // The bottom row of the screen holds the prompt, so the newest log line sits one above it:
    // with 24 rows, entry 0 is read from row 22 and entry 1 from row 21. Rows above the last entry
    // given are not checked, so a caller lists only as much of the log as matters.
    for (size_t i = 0; i < newestFirst.size(); ++i)
        EXPECT_EQ(s.row(s.rows() - 2 - static_cast<int>(i)), newestFirst[i]) << s.screenDump();
}

// Nothing is checked between the lines, so a command the editor turns down shows only in a later
// expectation.
void type(ScreenSession& s, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) s.line(line);
}

// Two sessions share nothing but the saved text: what the builder wrote is put in the player's
// directory and loaded there. Each text set in the editors has to come back during play, which
// shows that it was both stored and used.
TEST(EditorJourney, BuildTwoRoomsWithADoorSaveLoadAfreshAndPlay) {
    ScreenSession builder(24, 80);
    type(builder, {"create", "set name Hall", "set desc A bare stone hall."});
    // "add contents" opens an editor on the coin inside the chest's own, hence two exits to get
    // back to the room. The troll below has nothing nested and needs one. An exit too few would
    // put the next object in the wrong place.
    type(builder, {"add object chest", "set openable yes", "add contents coin", "exit", "exit"});
    type(builder, {"add object table", "set surface yes", "add ontop cup", "exit", "exit"});
    type(builder, {"add creature troll", "set alignment -5", "set desc A grumpy troll.", "exit"});
    // A door down to a new room, whose editor then carries on there.
    type(builder, {"add exit oak door", "new Cellar", "set door yes", "set open no",
                   "set closedtext The oak door is shut.", "set opentext The oak door stands open.", "set openingtext The door creaks open.",
                   "set traveltext You go down.", "edit room"});
    EXPECT_EQ(builder.row(0), screentest::headerRow(80, "Room", "Cellar"));
    // The "0" answers the choice of room and picks the Hall, as the body below shows. The exit
    // that follows leaves only the exit's editor, so the Cellar is still being edited.
    type(builder, {"set desc A damp cellar.", "add exit up", "0", "set traveltext You climb up.", "exit"});
    screentest::expectBody(builder, {"[Set](Name):Cellar", "[Edit](Desc):A damp cellar.", "[Set](Light)[T/F]:T",
                                     "[Add/Del/Edit](Object):", "[Add/Del/Edit](Creature):",
                                     "[Add/Del/Edit](Exit):", "  up \u00bb Hall", "[Go](Exit/Blank):"});
    // Going up uses the exit just made, so it also shows that the way back leads to the Hall.
    type(builder, {"go up"});
    screentest::expectBody(builder, {"[Set](Name):Hall", "[Edit](Desc):A bare stone hall.", "[Set](Light)[T/F]:T",
                                     "[Add/Del/Edit](Object):", "  chest", "  table", "[Add/Del/Edit](Creature):",
                                     "  troll", "[Add/Del/Edit](Exit):", "  oak door \u00bb Cellar",
                                     "[Go](Exit/Blank):"});
    type(builder, {"exit", "save dungeon"});
    EXPECT_EQ(screentest::messageLine(builder), "File written");
    const std::string saved = readFile(builder.dir() / "dungeon.json");
    builder.line("exit");
    EXPECT_EQ(builder.waitExit(), 0);

    ScreenSession player(24, 80);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // "load" is typed. Binary mode keeps the bytes as they are for the comparison below.
    std::ofstream(player.dir() / "dungeon.json", std::ios::binary) << saved;
    // The second save comes before "enter", so no turn of play can alter the world being compared.
    type(player, {"load dungeon", "save again"});
    EXPECT_EQ(readFile(player.dir() / "again.json"), saved) << "a loaded world saves back byte for byte";

    player.line("enter");
    expectLogBottom(player, {"The oak door is shut.", "  a cup", "There is a table here.On it you see",
                             "There is a chest here.", "There is a troll here", "A bare stone hall."});
    // The steps run in one session and build on each other: the chest is opened before its coin is
    // taken, and the door refuses, is opened, then lets the player through. On the return the
    // table no longer lists the cup, which was taken, and the door gives its open text.
    const struct {
        const char* line;
        std::vector<std::string> newestFirst;
    } steps[] = {
        {"examine troll", {"A grumpy troll.", ">examine troll"}},
        {"open chest", {"  a coin", "You open the chest, inside you see", ">open chest"}},
        {"take coin", {"coin taken.", ">take coin"}},
        {"take cup", {"cup taken.", ">take cup"}},
        {"oak door", {"The oak door is shut.", ">oak door"}},
        {"open oak door", {"The door creaks open.", ">open oak door"}},
        {"oak door", {"A damp cellar.", "You go down.", ">oak door"}},
        {"i", {"  a cup", "  a coin", "You are carrying", ">i"}},
        {"up", {"The oak door stands open.", "There is a table here."}},
    };
    for (const auto& step : steps) {
        player.line(step.line);
        expectLogBottom(player, step.newestFirst);
    }
}

// The egg can turn into the same chick and shell by an action or by age. Play lets age do it, and
// the action's command then finds no egg.
TEST(EditorJourney, GiveAnEggAndALampBehaviourThenPlayUntilTheEggHatches) {
    ScreenSession builder(24, 80);
    type(builder, {"create", "set name Henhouse", "add object egg"});
    // The crack action turns the egg into a chick and a shell made here...
    type(builder, {"add action crack", "set output The egg cracks open!", "set held no", "add effect transform",
                   "add object chick", "set desc A fluffy chick.", "exit", "add object shell", "exit"});
    screentest::expectBody(builder, {"| Heal | Damage | Attack | Transform |",
                                     "| Add | Set | Move | Move onto | Bring | Remove | Move player |",
                                     "| Light | Darken | Open | Close | Lock | Unlock | Win | Lose |", "[Set](Type):Transform",
                                     "[Set/Add/Del/Edit](Object):", "  chick", "  shell"});
    // One exit leaves the effect and one the action, so the trigger is added to the egg itself.
    type(builder, {"exit", "exit"});
    // ...and so does age: its trigger picks the same two by uid.
    type(builder, {"add trigger", "set type AGE", "set magnitude 3", "set output The egg hatches!",
                   "add effect transform", "set object", "4", "set object", "5"});
    screentest::expectBody(builder, {"| Heal | Damage | Attack | Transform |",
                                     "| Add | Set | Move | Move onto | Bring | Remove | Move player |",
                                     "| Light | Darken | Open | Close | Lock | Unlock | Win | Lose |", "[Set](Type):Transform",
                                     "[Set/Add/Del/Edit](Object):", "  chick", "  shell"});
    type(builder, {"exit"});
    // Held was never set on this trigger, so Yes is its starting value.
    screentest::expectBody(builder, {"[Set](Type):Age", "[Set](Output):The egg hatches!", "[Set](Held):Yes",
                                     "[Set](Magnitude)[#]:3", "[Add/Del/Edit #](Effect):", "  Transform"});
    type(builder, {"exit", "exit"});
    // The four exits leave the effect, the action, the lamp and the room in turn, after which the
    // save is typed.
    type(builder, {"add object lamp", "set light yes", "add action rub", "set output You feel better.",
                   "add effect heal", "set magnitude 10", "exit", "exit", "exit", "exit", "save henhouse"});
    EXPECT_EQ(screentest::messageLine(builder), "File written");
    const std::string saved = readFile(builder.dir() / "henhouse.json");
    builder.line("exit");
    EXPECT_EQ(builder.waitExit(), 0);

    ScreenSession player(24, 80);
    std::ofstream(player.dir() / "henhouse.json", std::ios::binary) << saved;
    type(player, {"load henhouse", "save again"});
    EXPECT_EQ(readFile(player.dir() / "again.json"), saved) << "a loaded world saves back byte for byte";
    player.line("enter");
    expectLogBottom(player, {"There is a lamp here.", "There is an egg here.", ""});
    // With magnitude 3 the egg is still whole when the count reaches 3 and hatches on the command
    // that makes it 4. Dropping the lamp lets "take lamp" be that command. Looking, examining and
    // a line that is not understood leave the count at 4. The empty entry under "look" is the row
    // where a room description would stand, as none was set.
    const struct {
        const char* line;
        const char* turns;
        std::vector<std::string> newestFirst;
    } steps[] = {
        {"take lamp", "1", {"lamp taken.", ">take lamp"}},
        {"rub the lamp", "2", {"You feel better.", ">rub the lamp"}},
        {"drop lamp", "3", {"You drop the lamp.", ">drop lamp"}},
        {"take lamp", "4", {"The egg hatches!", "lamp taken.", ">take lamp"}},
        {"look", "4", {"There is a shell here.", "There is a chick here.", "", ">look"}},
        {"examine chick", "4", {"A fluffy chick.", ">examine chick"}},
        {"crack egg", "4", {"I don't understand...", ">crack egg"}},
    };
    for (const auto& step : steps) {
        player.line(step.line);
        // The turn count starts at column 70 of the header.
        EXPECT_EQ(player.row(0).substr(70), step.turns) << step.line;
        expectLogBottom(player, step.newestFirst);
    }
}

}  // namespace
