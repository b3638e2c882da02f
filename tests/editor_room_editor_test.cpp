/*
 * Types commands and presses keys in a terminal session and checks what the room editor then
 * shows. A session starts at the menu, where "create" opens the start room; tests that need more
 * than an empty room first put a JSON world in the session's directory and load it. The header is
 * row 0, the body starts at row 1, and the message row and the ">" prompt take the last two rows.
 * Lines within a test build on one another, so their order matters. Where the screen can't prove a
 * change, the world is saved and the file's text searched.
 */
#include <curses.h>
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

const fs::path fixtures = fs::path(__FILE__).parent_path() / "play_fixtures";

const std::vector<std::string> emptyStartRoom = {
    "[Set](Name):Start Room", "[Edit](Desc):",        "[Set](Light)[T/F]:T",
    "[Add/Del/Edit](Object):", "[Add/Del/Edit](Creature):", "[Add/Del/Edit](Exit):",
    "[Go](Exit/Blank):",
};

// The castle's Great Hall in the room editor.
void editCastle(ScreenSession& s) {
    // The fixture is copied so that a later save under the same name overwrites the copy only.
    // copy_file throws if the target exists, so call this once per session, before anything is
    // saved there as castle.
    fs::copy_file(fixtures / "castle.json", s.dir() / "castle.json");
    s.line("load castle");
    s.line("create");
}

// Eleven lines, and tests rely on their positions: the scrolling test cuts the list at both ends,
// and the one for "del room" rewrites entries 8 and 9, the two exits. Adding a line here means
// adjusting both.
const std::vector<std::string> greatHall = {
    "[Set](Name):Great Hall",  "[Edit](Desc):A vaulted hall.", "[Set](Light)[T/F]:T",
    "[Add/Del/Edit](Object):", "  lamp",
    "  chest",                 "[Add/Del/Edit](Creature):",   "[Add/Del/Edit](Exit):",
    "  north \u00bb Armoury",   "  oak door \u00bb Armoury",    "[Go](Exit/Blank):",
};

TEST(RoomEditorScreen, CreateOpensTheStartRoomAtTwoSizes) {
    for (auto [rows, cols] : {std::pair{24, 80}, std::pair{30, 100}}) {
        ScreenSession s(rows, cols);
        s.line("create");
        EXPECT_EQ(s.row(0), screentest::headerRow(cols, "Room", "Start Room"));
        screentest::expectStyled(s, 0, 0, "Room", COLOR_WHITE, COLOR_RED, true);
        // "Start Room" has 10 characters, so it is centred at column (80 - 10) / 2 = 35, or 45 in
        // 100 columns.
        screentest::expectStyled(s, 0, (cols - 10) / 2, "Start Room", COLOR_WHITE, COLOR_RED, true);
        screentest::expectStyled(s, 0, cols - 1, " ", COLOR_WHITE, COLOR_RED, false);
        screentest::expectBody(s, emptyStartRoom);
        // The body keeps the terminal's plain colours.
        EXPECT_FALSE(s.cell(1, 0).bold);
        EXPECT_EQ(s.cell(1, 0).background, s.cell(rows - 2, 0).background);
        EXPECT_EQ(screentest::messageLine(s), "");
        EXPECT_EQ(s.row(rows - 1), ">");
        EXPECT_EQ(s.cursor(), (rig::Position{rows - 1, 1}));
    }
}

// None of these lines may change the room, so the whole body is compared after every one. The
// replies tell a missing name, an unknown name and an unknown kind of thing apart, as "edit exit",
// "edit exit north" and "edit colour" show. "add Lamp" gets its word back as typed, capital
// included.
TEST(RoomEditorScreen, RepliesToLinesItCannotCarryOut) {
    const struct {
        const char* line;
        const char* reply;
    } cases[] = {
        {"set", "What do you want to set?"},
        {"set name", "Please supply the value directly in the command"},
        {"set colour red", "I don't know how to set that"},
        {"edit", "What do you want to edit?"},
        {"edit name", "Please supply the value directly in the command"},
        {"edit creature", "Which creature do you want to edit?"},
        {"edit creature troll", "I don't see that here."},
        {"edit exit", "Which exit do you want to edit?"},
        {"edit exit north", "I don't see that here."},
        {"edit colour", "I don't know how to edit that"},
        {"add", "What do you want to add?"},
        {"add object", "Provide name for the object"},
        {"add Lamp", "Provide name for the Lamp"},
        {"add colour red", "I don't know how to create that"},
        {"del", "What do you want to delete?"},
        {"del object", "Which object do you want to delete?"},
        {"del creature", "Which creature do you want to delete?"},
        {"del exit", "Which exit do you want to delete?"},
        {"del object lamp", "I don't see that here."},
        {"del colour red", "I don't know how to delete that"},
        {"go north", "I don't see that here."},
        {"dance", "What are you doing, dave?"},
        {"page_left", "What are you doing, dave?"},
    };
    ScreenSession s(24, 80);
    s.line("create");
    for (const auto& c : cases) {
        s.line(c.line);
        EXPECT_EQ(screentest::messageLine(s), c.reply) << c.line;
        screentest::expectBody(s, emptyStartRoom);
    }
    // An empty line is ignored here, even after an unknown word.
    s.line("dance");
    // Enter alone does not clear the message, unlike a command that works: "set name Hall" below
    // empties the row, and the Enter after it leaves it empty.
    s.press(Key::Enter);
    EXPECT_EQ(screentest::messageLine(s), "What are you doing, dave?");
    s.line("set name Hall");
    s.press(Key::Enter);
    EXPECT_EQ(screentest::messageLine(s), "");
}

TEST(RoomEditorScreen, SetChangesTheFieldsAndRedraws) {
    ScreenSession s(24, 80);
    s.line("create");
    s.line("set name Great Hall");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "Great Hall"));
    EXPECT_EQ(s.row(1), "[Set](Name):Great Hall");
    s.line("EDIT NAME Grand Hall");
    EXPECT_EQ(s.row(1), "[Set](Name):Grand Hall");
    // A word that is neither yes nor no leaves the light as it is.
    const struct {
        const char* line;
        const char* shown;
        const char* reply;
    } lights[] = {
        {"set light no", "F", ""},  {"set light yes", "T", ""},  {"set light 1", "T", "That needs yes or no."},
        {"set light f", "F", ""},   {"set light on", "F", "That needs yes or no."},
        {"set LIGHT true", "T", ""}, {"set light N yes", "F", ""},
    };
    // Each row starts from the light the row before it left: "set light 1" shows T because "yes"
    // came before it, and "on" shows F after "f". In "N yes" the first word decides.
    for (const auto& l : lights) {
        s.line(l.line);
        EXPECT_EQ(s.row(3), std::string("[Set](Light)[T/F]:") + l.shown) << l.line;
        EXPECT_EQ(screentest::messageLine(s), l.reply) << l.line;
    }
    const std::string sixty(60, 'x');
    s.line("set desc " + sixty);
    EXPECT_EQ(s.row(2), "[Edit](Desc):" + sixty);
    s.line("set description " + sixty + "y");
    EXPECT_EQ(s.row(2), "[Edit](Desc):" + sixty + "...");
    // Only whole characters are kept.
    s.line("set desc " + std::string(59, 'x') + "\u00e9\u00e9");
    // At 80 columns 60 characters are shown and the rest becomes "...". Here 59 x's and two
    // accented letters make 61, so the cut falls between the accented ones. In UTF-8 each of those
    // takes two bytes; a cut after 60 bytes would split the first in half.
    EXPECT_EQ(s.row(2), "[Edit](Desc):" + std::string(59, 'x') + "\u00e9...");
    // The cut belongs to the drawing and not to the stored text: with 100 columns the same 61
    // characters come back whole.
    s.resize(24, 100);
    EXPECT_EQ(s.row(2), "[Edit](Desc):" + std::string(59, 'x') + "\u00e9\u00e9");
    EXPECT_EQ(screentest::messageLine(s), "");
}

TEST(RoomEditorScreen, AddedThingsAreListedAndDeletedOnesGoFromTheSaveToo) {
    ScreenSession s(24, 80);
    s.line("create");
    // Adding an object or a creature opens its own editor, and adding an exit opens the list of
    // rooms to pick from; the "exit" after each returns to the room editor.
    s.line("ADD Object rusty key");
    s.line("exit");
    s.line("add creature troll");
    s.line("exit");
    s.line("add exit north");
    s.line("exit");  // leaves the room list without a destination
    EXPECT_EQ(screentest::messageLine(s), "something has gone wrong.");
    screentest::expectBody(s, {"[Set](Name):Start Room", "[Edit](Desc):", "[Set](Light)[T/F]:T",
                           "[Add/Del/Edit](Object):", "  rusty key", "[Add/Del/Edit](Creature):", "  troll",
                           "[Add/Del/Edit](Exit):", "  north \u00bb (nowhere)", "[Go](Exit/Blank):"});
    s.line("go north");
    EXPECT_EQ(screentest::messageLine(s), "That way leads nowhere.");
    EXPECT_EQ(s.row(1), "[Set](Name):Start Room");

    s.line("del object RUSTY KEY");
    s.line("del creature troll");
    EXPECT_EQ(screentest::messageLine(s), "");
    screentest::expectBody(s, {"[Set](Name):Start Room", "[Edit](Desc):", "[Set](Light)[T/F]:T",
                           "[Add/Del/Edit](Object):", "[Add/Del/Edit](Creature):", "[Add/Del/Edit](Exit):",
                           "  north \u00bb (nowhere)", "[Go](Exit/Blank):"});
    s.line("exit");
    s.line("save w");
    const std::string saved = readFile(s.dir() / "w.json");
    // Vanishing from the room's list is not enough: the deleted things must not be written to the
    // file at all. The exit's name is searched for too, as proof that the save did write the
    // room's remaining parts.
    EXPECT_EQ(saved.find("rusty key"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("troll"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"names\":[\"north\"]"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("\"room\":"), std::string::npos) << "an exit to nowhere has no room member";
}

TEST(RoomEditorScreen, GoFollowsAnExitAndDeletingAnExitKeepsItsRoom) {
    ScreenSession s(24, 80);
    editCastle(s);
    screentest::expectBody(s, greatHall);
    s.line("go NORTH");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "Armoury"));
    screentest::expectBody(s, {"[Set](Name):Armoury", "[Edit](Desc):Racks of rusty swords.", "[Set](Light)[T/F]:T",
                           "[Add/Del/Edit](Object):", "[Add/Del/Edit](Creature):", "[Add/Del/Edit](Exit):",
                           "  south \u00bb Great Hall", "[Go](Exit/Blank):"});
    // Back in the Great Hall, one of the two exits to the Armoury is deleted. The other still
    // leads there, which the next "go north" and the saved file confirm.
    s.line("go south");
    s.line("del exit oak door");
    s.line("del object chest");
    screentest::expectBody(s, {"[Set](Name):Great Hall", "[Edit](Desc):A vaulted hall.", "[Set](Light)[T/F]:T",
                           "[Add/Del/Edit](Object):", "  lamp", "[Add/Del/Edit](Creature):",
                           "[Add/Del/Edit](Exit):", "  north \u00bb Armoury", "[Go](Exit/Blank):"});
    s.line("go north");
    EXPECT_EQ(s.row(1), "[Set](Name):Armoury");
    s.line("exit");
    s.line("save castle");
    const std::string saved = readFile(s.dir() / "castle.json");
    // The coin was neither deleted by name nor listed in the room's body, but it has to be gone as
    // well. Finding the Armoury afterwards shows that the file is not simply empty.
    for (const char* gone : {"oak door", "chest", "coin"})
        EXPECT_EQ(saved.find(gone), std::string::npos) << gone << " is still saved";
    EXPECT_NE(saved.find("Armoury"), std::string::npos);
}

TEST(RoomEditorScreen, PageKeysScrollThePaneOneLineUntilTheLastLineShows) {
    // Twelve rows less the header, the message row and the prompt leave nine for the body.
    ScreenSession s(12, 80);  // a body of nine rows
    editCastle(s);
    for (int i = 0; i < 5; ++i) s.press(Key::PageDown);
    // Eleven lines in nine rows: two steps show the last line.
    screentest::expectBody(s, std::vector<std::string>(greatHall.begin() + 2, greatHall.end()));
    // One step back gives offset 1 at once, so the surplus presses above were not stored up.
    s.press(Key::PageUp);
    screentest::expectBody(s, std::vector<std::string>(greatHall.begin() + 1, greatHall.end() - 1));
    // A change redraws at the same offset.
    s.line("set light no");
    EXPECT_EQ(s.row(2), "[Set](Light)[T/F]:F");
    // Typed as a word, page_up scrolls like the key. The first takes the offset from 1 to 0; the
    // second finds nothing to do and gives no message.
    s.line("page_up");
    s.line("page_up");
    EXPECT_EQ(s.row(1), "[Set](Name):Great Hall");
    EXPECT_EQ(screentest::messageLine(s), "");
}

TEST(RoomEditorScreen, ResizeRedrawsInFullAtTheNewSize) {
    ScreenSession s(24, 80);
    editCastle(s);
    // Leaves a message on the screen, so that the first resize can be seen to clear it.
    s.line("dance");
    for (auto [rows, cols] : {std::pair{30, 100}, std::pair{10, 40}, std::pair{24, 80}}) {
        s.resize(rows, cols);
        EXPECT_EQ(s.row(0), screentest::headerRow(cols, "Room", "Great Hall")) << cols;
        screentest::expectStyled(s, 0, cols - 1, " ", COLOR_WHITE, COLOR_RED, false);
        EXPECT_EQ(s.row(1), greatHall[0]);
        EXPECT_EQ(screentest::messageLine(s), "") << cols;
        EXPECT_EQ(s.row(rows - 1), ">");
    }
    // Too small for the windows: nothing is drawn, and the editor still leaves.
    s.resize(2, 80);
    // Typed while nothing is drawn, so its effect can be checked only once the terminal is large
    // again and shows the menu.
    s.line("exit");
    s.resize(24, 80);
    EXPECT_EQ(s.row(5), "[Create] a Dungeon");
}

TEST(RoomEditorScreen, LeavingReturnsToTheMenuAndCreateReopensTheSameRoom) {
    ScreenSession s(24, 80);
    s.line("CREATE lots of words");
    s.line("set name Cellar");
    s.line("exit now");
    EXPECT_EQ(s.row(0), "");
    EXPECT_EQ(s.row(5), "[Create] a Dungeon");
    EXPECT_EQ(s.row(22), "");
    s.line("create");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "Cellar"));
    s.press(Key::Escape);
    EXPECT_EQ(s.row(3), std::string(29, ' ') + "Vorlenth <-> Pre Alpha");
    s.line("save c");
    EXPECT_EQ(s.row(22), "File written");
    EXPECT_NE(readFile(s.dir() / "c.json").find("{\"uid\":0,\"names\":[\"Cellar\"]"), std::string::npos);
}

// A room with a closed chest holding a coin in a closed purse, and a table
// with a candle on top, in the room editor.
void editStoreroom(ScreenSession& s) {
    // Nesting is given from both sides: the purse names the chest as its parent and the chest
    // lists the purse in its contents. The spoon has no parent and is in no room, so that a search
    // of the room must miss it. The commas before closing brackets are the form the program's own
    // saves use.
    std::ofstream file(s.dir() / "store.json");
    file << "{\"rooms\":[{\"uid\":0,\"names\":[\"Store\"],\"hasLight\":true,\"objects\":[1,4,]},],\n"
            "\"objects\":[\n"
            "{\"uid\":1,\"parent\":0,\"names\":[\"chest\"],\"canOpen\":true,\"contents\":[2,]},\n"
            "{\"uid\":2,\"parent\":1,\"names\":[\"purse\"],\"canOpen\":true,\"contents\":[3,]},\n"
            "{\"uid\":3,\"parent\":2,\"names\":[\"coin\"]},\n"
            "{\"uid\":4,\"parent\":0,\"names\":[\"table\"],\"isSurface\":true,\"ontops\":[5,]},\n"
            "{\"uid\":5,\"parent\":4,\"names\":[\"candle\"]},\n"
            "{\"uid\":6,\"names\":[\"spoon\"]},\n"
            "],}\n";
    file.close();
    s.line("load store");
    s.line("create");
}

// "edit object NAME" finds the object at any depth, in closed containers and
// on top of things, before it falls back to the object list.
TEST(RoomEditorScreen, EditObjectFindsAnObjectAtAnyDepth) {
    // The header reads holder, object, contents, so it tells which object was opened: the coin has
    // the purse before it and "empty" after it, while the purse stands between the chest and the
    // coin.
    const struct {
        const char* line;
        const char* header;
    } cases[] = {
        {"edit object COIN", "purse \u00bb coin \u00bb empty"},
        {"edit object candle", "table \u00bb candle \u00bb empty"},
        {"edit object purse", "chest \u00bb purse \u00bb coin"},
    };
    ScreenSession s(24, 80);
    editStoreroom(s);
    for (const auto& c : cases) {
        s.line(c.line);
        EXPECT_EQ(s.row(0), screentest::headerRow(80, "Object", c.header)) << c.line;
        s.line("exit");
    }
    s.line("edit object spoon");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Object List", "[#/New](Name):"));
    s.line("exit");
    // In the object editor, "edit contents" looks as deep.
    s.line("edit object chest");
    s.line("edit contents coin");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Object", "purse \u00bb coin \u00bb empty"));
    s.line("exit");
    // Things inside and things on top are searched separately: the coin is within the chest but
    // not on it, so this is refused.
    s.line("edit ontop coin");
    EXPECT_EQ(screentest::messageLine(s), "I don't see that here.");
}

// "del room" deletes any other room of the world, named or by uid, with
// everything it holds; exits elsewhere that led there then lead nowhere.
TEST(RoomEditorScreen, DelRoomDeletesAnotherRoomAndUndoBringsItBack) {
    const struct {
        const char* line;
        const char* reply;
    } refusals[] = {
        {"del room", "Which room do you want to delete?"},
        {"del room Attic", "No room has that name or uid."},
        {"del room great hall", "That is the room you are editing; go to another room first."},
        {"del room 0", "That is the room you are editing; go to another room first."},
    };
    ScreenSession s(24, 80);
    editCastle(s);
    for (const auto& r : refusals) {
        s.line(r.line);
        EXPECT_EQ(screentest::messageLine(s), r.reply) << r.line;
        screentest::expectBody(s, greatHall);
    }
    // Two exits are counted, north and oak door. The Armoury's own exit south is not, as it
    // disappears with the room.
    s.line("del room ARMOURY");
    EXPECT_EQ(screentest::messageLine(s), "Deleted the room Armoury; 2 exits now lead nowhere.");
    std::vector<std::string> left = greatHall;
    left[8] = "  north \u00bb (nowhere)";
    left[9] = "  oak door \u00bb (nowhere)";
    screentest::expectBody(s, left);
    s.line("undo");
    EXPECT_EQ(screentest::messageLine(s), "Undone: del room ARMOURY.");
    screentest::expectBody(s, greatHall);
    s.line("redo");
    screentest::expectBody(s, left);
    s.line("exit");
    s.line("save after");
    const std::string saved = readFile(s.dir() / "after.json");
    EXPECT_EQ(saved.find("Armoury"), std::string::npos);
    EXPECT_EQ(saved.find("south"), std::string::npos) << "the Armoury's exit went with it";
}

// The start room cannot be deleted; "set start" makes another room the start
// room, which enter and create then begin in and a save writes first.
TEST(RoomEditorScreen, SetStartMovesTheStartRoomForPlayCreateAndTheSave) {
    ScreenSession s(24, 80);
    editCastle(s);
    // From the Armoury, the Great Hall is not the room being edited, so the refusal that follows
    // can come only from its being the start room.
    s.line("go north");
    s.line("del room Great Hall");
    EXPECT_EQ(screentest::messageLine(s), "That is the start room; make another room the start room first.");
    s.line("set start");
    EXPECT_EQ(screentest::messageLine(s), "This is now the start room.");
    s.line("exit");
    s.line("create");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "Armoury"));
    s.line("del room Great Hall");
    // The one exit counted is the Armoury's own, south; the hall's two exits go with the hall.
    EXPECT_EQ(screentest::messageLine(s), "Deleted the room Great Hall; 1 exit now leads nowhere.");
    s.line("undo");
    EXPECT_EQ(screentest::messageLine(s), "Undone: del room Great Hall.");
    s.line("exit");
    s.line("save moved");
    const std::string saved = readFile(s.dir() / "moved.json");
    // Position 0 means the match begins the file: the Armoury comes first with its uid still 1, so
    // changing the start room reorders the rooms without renumbering them.
    EXPECT_EQ(saved.find("{\n\"rooms\":[\n{\"uid\":1,\"names\":[\"Armoury\"]"), 0u) << saved;
    EXPECT_NE(saved.find("{\"uid\":0,\"names\":[\"Great Hall\"]"), std::string::npos) << saved;
    s.line("new");
    s.line("load moved");
    s.line("enter");
    EXPECT_EQ(s.row(0).substr(0, 8), "Vorlenth");
    EXPECT_NE(s.row(0).find("Armoury"), std::string::npos) << s.row(0);
}

}  // namespace

namespace {

const fs::path farmhouse = fs::path(__FILE__).parent_path().parent_path() / "examples" / "farmhouse.json";

// A play-test puts back everything it changed: the dungeon saves to the same
// bytes after it, and the menu has no unsaved work to warn of.
TEST(RoomEditorScreen, PlayTestsACopyFromTheEditedRoomAndLeavesTheWorldAsItWas) {
    ScreenSession s(24, 80);
    fs::copy_file(farmhouse, s.dir() / "farm.json");
    // Moving on from the room that "create" opened gives the check below its point: play must
    // start in the edited room and not simply where the dungeon starts.
    for (const char* line : {"load farm", "create", "go north"}) s.line(line);
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "Kitchen"));
    s.line("play");
    EXPECT_EQ(s.row(0).substr(0, 8), "Vorlenth");
    EXPECT_NE(s.row(0).find("Kitchen"), std::string::npos) << "the visit starts in the room being edited";
    EXPECT_EQ(s.row(0).substr(70), "0");
    for (const char* line : {"open chest", "take lamp", "open trapdoor", "trapdoor", "up", "south", "east",
                             "crack the egg", "take chick"})
        s.line(line);
    EXPECT_NE(s.row(0).find("Henhouse"), std::string::npos);
    s.press(Key::Escape);
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "Kitchen"));
    s.line("play");
    s.line("i");
    EXPECT_EQ(s.row(s.rows() - 2), "You are empty handed") << "each test starts afresh";
    s.line("exit");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "Kitchen"));
    s.line("exit");
    s.line("save after");
    // The comparison is byte for byte with the example itself, so the example has to stay in
    // exactly the form the program saves; another layout by hand would fail the test.
    EXPECT_EQ(readFile(s.dir() / "after.json"), readFile(farmhouse));
    s.line("exit");
    EXPECT_EQ(s.waitExit(), 0);
}

}  // namespace

namespace {

// One session of the text editor is one change; undo names the command.
TEST(RoomEditorScreen, UndoTakesBackATextEditorSessionAndAPickedDestination) {
    ScreenSession s(24, 80);
    s.line("create");
    s.line("set desc Old.");
    s.line("edit desc");
    s.type("New words");
    s.press(Key::Enter);
    s.type("more ");
    s.press(Key::Escape);
    // The typed text went in before the old description, and the line break shows as a single
    // sign, so the description still takes one row.
    EXPECT_EQ(s.row(2), "[Edit](Desc):New words\u00acmore Old.");
    s.line("undo");
    EXPECT_EQ(screentest::messageLine(s), "Undone: edit desc.");
    EXPECT_EQ(s.row(2), "[Edit](Desc):Old.");
    s.line("add exit north");
    s.line("new Cellar");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Exit", "Start Room \u00bb north \u00bb Cellar"));
    // Undoing now would remove the exit whose editor is open, so it is refused and nothing
    // changes.
    s.line("undo");
    EXPECT_EQ(screentest::messageLine(s), "That would remove what an open editor shows; leave it first.");
    s.line("exit");
    s.line("undo");
    EXPECT_EQ(screentest::messageLine(s), "Undone: add exit north.") << "the exit, its new room and its destination";
    // "go" without a name opens the list of rooms, where the Cellar must be gone too.
    s.line("go");
    screentest::expectBody(s, {"0    Start Room (Old. ...)"});
    // Leaving the list without a choice is not a change, so the redo is still available.
    s.line("exit");
    s.line("redo");
    EXPECT_EQ(screentest::messageLine(s), "Redone: add exit north.");
    EXPECT_EQ(s.row(7), "  north \u00bb Cellar");
}

}  // namespace
