/*
 * Plays through whole visits on a simulated terminal, from loading a world at the menu to walking,
 * taking things and leaving again. A test copies a fixture world or writes its own JSON into the
 * session's directory, sends "load" and "enter", and then types commands. Two helpers check the
 * result: expectHeader compares the top row, with the program's name, the room and the turn count,
 * and expectLogBottom compares the newest log lines upwards from the row above the prompt. Steps
 * within a test build on each other, so their order matters.
 */
#include <curses.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "terminal_rig.h"

namespace {

namespace fs = std::filesystem;
using rig::Key;
using rig::ScreenSession;

const fs::path fixtures = fs::path(__FILE__).parent_path() / "play_fixtures";

// A session at the main menu with a fixture world loaded.
void loadWorld(ScreenSession& s, const std::string& name) {
    // The copy has to be in place before the load, which looks for the name with .json added in
    // the session's directory.
    fs::copy_file(fixtures / (name + ".json"), s.dir() / (name + ".json"));
    s.line("load " + name);
}

// This stops at the menu; a test still has to send "enter" to start the visit.
void loadCastle(ScreenSession& s) { loadWorld(s, "castle"); }

// Rows of the log window, bottom first, as they should read.
void expectLogBottom(const ScreenSession& s, const std::vector<std::string>& newestFirst) {
    // The last row belongs to the prompt. Rows above the last line given are not compared, so a
    // test lists only as many as it cares about.
    const int bottom = s.rows() - 2;
    for (size_t i = 0; i < newestFirst.size(); ++i)
        EXPECT_EQ(s.row(bottom - static_cast<int>(i)), newestFirst[i]) << s.screenDump();
}

// The room's name must fit the screen and be plain ASCII, because its length in bytes is used as
// its width in cells. On 80 columns "Great Hall" starts at (80 - 10) / 2 = 35 and the turn count
// at 70.
void expectHeader(const ScreenSession& s, const std::string& room, const std::string& turns) {
    const std::string header = s.row(0);
    const size_t roomColumn = static_cast<size_t>(s.cols() - static_cast<int>(room.size())) / 2;
    const size_t turnColumn = static_cast<size_t>(s.cols() - 10);
    EXPECT_EQ(header.substr(0, 8), "Vorlenth") << s.screenDump();
    EXPECT_EQ(header.substr(roomColumn, room.size()), room) << s.screenDump();
    EXPECT_EQ(header.substr(turnColumn), turns) << s.screenDump();
    // The whole left part is rebuilt from blanks, the program's name and the room's name, so
    // leftovers of an earlier, longer room name between them would be noticed.
    std::string expected(turnColumn, ' ');
    expected.replace(0, 8, "Vorlenth");
    expected.replace(roomColumn, room.size(), room);
    EXPECT_EQ(header.substr(0, turnColumn), expected);
}

TEST(PlayScreen, FirstScreenOfAVisit) {
    ScreenSession s(24, 80);
    loadCastle(s);
    s.line("enter");
    expectHeader(s, "Great Hall", "0");
    // Blank cells are checked too: the header must be a bar in reversed colours across the full
    // width.
    for (int c = 0; c < 80; ++c) {
        const rig::Cell cell = s.cell(0, c);
        EXPECT_EQ(cell.foreground, COLOR_BLACK) << c;
        EXPECT_EQ(cell.background, COLOR_WHITE) << c;
        EXPECT_FALSE(cell.bold) << c;
    }
    expectLogBottom(s, {"The oak door is shut.", "There is a chest here.", "There is a lamp here.",
                        "A vaulted hall."});
    // Four messages fill rows 19 to 22, so everything between the header and row 19 must be empty.
    for (int r = 1; r < 19; ++r) EXPECT_EQ(s.row(r), "") << r;
    EXPECT_EQ(s.cell(22, 0).foreground, COLOR_WHITE);
    EXPECT_EQ(s.cell(22, 0).background, COLOR_BLACK);
    EXPECT_EQ(s.row(23), ">");
    // The cursor waits in the column after the prompt sign.
    EXPECT_EQ(s.cursor(), (rig::Position{23, 1}));
}

TEST(PlayScreen, CommandsAreEchoedAndTurnsCountedInTheHeader) {
    ScreenSession s(24, 80);
    loadCastle(s);
    s.line("enter");
    struct Step {
        const char* line;
        const char* room;
        const char* turns;
        std::vector<std::string> newestFirst;
    };
    // Walking through an exit counts two turns, as in 0 to 2 for "north"; trying the shut door,
    // opening it, taking and rubbing count one each; looking, an unknown command and an empty line
    // count none. The empty line is echoed as a bare prompt and gets no reply, which is why the
    // answer to "dance" stands right above it.
    const Step steps[] = {
        {"LOOK", "Great Hall", "0", {"The oak door is shut.", "There is a chest here.", "There is a lamp here.",
                                     "A vaulted hall.", ">LOOK"}},
        {"north", "Armoury", "2", {"Racks of rusty swords.", "You walk north.", ">north"}},
        {"south", "Great Hall", "4", {"The oak door is shut."}},
        {"oak door", "Great Hall", "5", {"The oak door is shut.", ">oak door"}},
        {"open oak door", "Great Hall", "6", {"The door swings open.", ">open oak door"}},
        {"take lamp", "Great Hall", "7", {"lamp taken.", ">take lamp"}},
        {"rub the lamp", "Great Hall", "8", {"The lamp glows warmly.", ">rub the lamp"}},
        {"dance", "Great Hall", "8", {"I don't understand...", ">dance"}},
        {"", "Great Hall", "8", {">", "I don't understand..."}},
        {"oak door", "Armoury", "10", {"Racks of rusty swords.", "You pass the door.", ">oak door"}},
    };
    for (const Step& step : steps) {
        s.line(step.line);
        expectHeader(s, step.room, step.turns);
        expectLogBottom(s, step.newestFirst);
    }
}

TEST(PlayScreen, PageKeysScrollTheLogWithoutEchoing) {
    ScreenSession s(24, 80);
    loadCastle(s);
    s.line("enter");
    s.press(Key::PageUp);
    // The visit's four lines moved down by one, so the row above the oldest of them is now blank.
    expectLogBottom(s, {"There is a chest here.", "There is a lamp here.", "A vaulted hall.", ""});
    // Typed as a word, this scrolls like the key does and is not echoed as a command.
    s.line("page_up");
    expectLogBottom(s, {"There is a lamp here.", "A vaulted hall.", ""});
    // Two presses undo the two steps up. The third shows that scrolling stops at the newest line.
    s.press(Key::PageDown);
    s.press(Key::PageDown);
    s.press(Key::PageDown);
    expectLogBottom(s, {"The oak door is shut.", "There is a chest here."});
}

TEST(PlayScreen, ResizeRedrawsAtTheNewSize) {
    ScreenSession s(24, 80);
    loadCastle(s);
    s.line("enter");
    s.resize(30, 100);
    expectHeader(s, "Great Hall", "0");
    // Column 99 did not exist at the old width, so this shows that the bar was drawn again and not
    // just kept.
    EXPECT_EQ(s.cell(0, 99).background, COLOR_WHITE);
    expectLogBottom(s, {"The oak door is shut.", "There is a chest here."});
    EXPECT_EQ(s.row(29), ">");
}

TEST(PlayScreen, EscapeLeavesPlayAndTheMenuIsRedrawn) {
    ScreenSession s(24, 80);
    loadCastle(s);
    s.line("enter");
    s.line("take lamp");
    s.press(Key::Escape);
    EXPECT_EQ(s.row(0), "");
    EXPECT_EQ(s.row(3), std::string(29, ' ') + "Vorlenth <-> Pre Alpha");
    EXPECT_EQ(s.row(6), "[Enter] Dungeon");
    // Taking the lamp was enough to change the world, so the menu says so. Escape left at once,
    // with no question about unkept progress.
    EXPECT_EQ(s.row(22), "The visit changed the world; undo takes it back.");
    EXPECT_EQ(s.row(23), ">");
    // The world keeps what play changed: the lamp carried at the end was put
    // down after what lay in the room, and a new player starts empty handed.
    s.line("enter");
    expectLogBottom(s, {"The oak door is shut.", "There is a lamp here.", "There is a chest here.",
                        "A vaulted hall."});
    s.line("i");
    expectLogBottom(s, {"You are empty handed"});
    // The turn count belongs to a visit, so it starts again at 0 even though the world stays
    // changed.
    expectHeader(s, "Great Hall", "0");
}

TEST(PlayScreen, ALoadedTriggerTransformsTheEggWhereItLies) {
    ScreenSession s(24, 80);
    loadWorld(s, "hatchery");
    s.line("enter");
    // The egg gives the only light.
    expectLogBottom(s, {"There is an egg here.", "Warm straw everywhere."});
    s.line("take egg");
    s.line("drop egg");
    expectHeader(s, "Hatchery", "2");
    // The egg hatches after it has been put down; nothing comes between "egg taken." and the next
    // command, so it did not hatch in the player's hands.
    expectLogBottom(s, {"The egg hatches!", "You drop the egg.", ">drop egg", "egg taken.", ">take egg"});
    // The chick that replaced the egg gives no light, so the same room is now dark.
    s.line("look");
    expectLogBottom(s, {"All you see is darkness....", ">look"});
    // In the dark only what is carried can be touched; blundering about
    // takes a turn.
    s.line("take chick");
    s.line("i");
    expectLogBottom(s, {"You are empty handed", ">i", "It is too dark to see that.", ">take chick"});
    // Taking and dropping the egg made two turns and the failed grab in the dark a third, while
    // look and i added none.
    expectHeader(s, "Hatchery", "3");
}

TEST(PlayScreen, NamesMatchInAnyLetterCaseBeyondAscii) {
    ScreenSession s(24, 80);
    // The stream is a temporary and is closed at the end of this statement, before the file is
    // loaded. The exit leads back to the room it starts from, so one room is enough to try out its
    // name.
    std::ofstream(s.dir() / "orchard.json")
        << "{\"rooms\":[{\"uid\":0,\"names\":[\"Obstgarten\"],\"hasLight\":true,\"objects\":[1,],"
           "\"exits\":[2,],},],"
           "\"objects\":[{\"uid\":1,\"names\":[\"\u00c4pfel\"],\"description\":\"Rote \u00c4pfel.\","
           "\"canTake\":true,},],"
           "\"exits\":[{\"uid\":2,\"names\":[\"T\u00fcr\"],\"isOpen\":true,\"travelText\":\"Hinaus.\","
           "\"room\":0,},],}";
    s.line("load orchard");
    s.line("enter");
    s.line("examine \u00e4PFEL");
    // The echo keeps the letters as they were typed, while replies such as the one to "take" use
    // the spelling of the world.
    expectLogBottom(s, {"Rote \u00c4pfel.", ">examine \u00e4PFEL"});
    s.line("take \u00c4pfel");
    expectLogBottom(s, {"\u00c4pfel taken.", ">take \u00c4pfel"});
    s.line("T\u00dcR");
    // The room has no description, so an empty line follows the travel text.
    expectLogBottom(s, {"", "Hinaus.", ">T\u00dcR"});
    // Examining is free, taking counts one turn and the exit two.
    expectHeader(s, "Obstgarten", "3");
}

// The first JSON block of the save format's documentation.
std::string documentedMinimalWorld() {
    // If the document can't be opened, the text stays empty, no block is found and the function
    // returns an empty string, which the test rejects before it starts a session.
    std::ifstream in(fs::path(__FILE__).parent_path().parent_path() / "docs" / "save-format.md");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string doc = text.str();
    const std::string opening = "```json\n";
    const size_t start = doc.find(opening);
    if (start == std::string::npos) return "";
    // The search for the closing fence starts after the 8 characters of the opening one, since it
    // would otherwise find the opening fence itself.
    const size_t end = doc.find("```", start + opening.size());
    return doc.substr(start + opening.size(), end - start - opening.size());
}

// Rewriting the first JSON block of the document can break this test: the names, texts and counts
// below come from there.
TEST(PlayScreen, TheDocumentedMinimalWorldLoadsAndPlays) {
    const std::string world = documentedMinimalWorld();
    ASSERT_FALSE(world.empty());
    ScreenSession s(24, 80);
    std::ofstream(s.dir() / "cellar.json") << world;
    s.line("load cellar");
    // The message puts a single object in the singular.
    EXPECT_EQ(s.row(22), "Loaded cellar.json: 2 rooms, 1 object.") << s.screenDump();
    s.line("enter");
    expectHeader(s, "Cellar", "0");
    expectLogBottom(s, {"There is a lamp here.", "A damp cellar. Stairs lead up."});
    s.line("examine brass lamp");
    expectLogBottom(s, {"A brass lamp.", ">examine brass lamp"});
    s.line("take lamp");
    expectLogBottom(s, {"lamp taken.", ">take lamp"});
    s.line("stairs");
    // Examining is free, taking the lamp counts one turn and the stairs two. Going down again
    // later makes it five.
    expectHeader(s, "Kitchen", "3");
    expectLogBottom(s, {"A warm kitchen.", "You climb the stairs.", ">stairs"});
    s.line("i");
    expectLogBottom(s, {"  a lamp", "You are carrying", ">i"});
    s.line("down");
    expectHeader(s, "Cellar", "5");
    expectLogBottom(s, {"A damp cellar. Stairs lead up.", "You go down.", ">down"});
}

TEST(PlayScreen, EnterWithoutAStartRoomIsRefusedOnTheMenu) {
    ScreenSession s(24, 80);
    s.line("enter");
    EXPECT_EQ(s.row(22), "Must make a room first");
    // An empty top row shows that no header was drawn, so the program is still on the menu.
    EXPECT_EQ(s.row(0), "");
    EXPECT_EQ(s.row(3), std::string(29, ' ') + "Vorlenth <-> Pre Alpha");
}

TEST(PlayScreen, ARoomNameWiderThanTheTerminalIsNotDrawn) {
    ScreenSession s(24, 80);
    loadCastle(s);
    s.line("enter");
    // "Great Hall" needs 10 cells and only 9 are left. The turn count, which starts 10 cells
    // before the right edge, has no room either, so just the 8 letters of the program's name
    // remain.
    s.resize(24, 9);
    EXPECT_EQ(s.row(0), "Vorlenth") << s.screenDump();
}

// A trapdoor whose cellar has two doors back has no one other side: only the
// trapdoor opens, and both doors below stay shut.
TEST(PlayScreen, ADoorWithoutOneOtherSideOpensAlone) {
    ScreenSession s(24, 80);
    std::ofstream file(s.dir() / "cellar.json");
    file << "{\"rooms\":[\n"
            "{\"uid\":0,\"names\":[\"Hall\"],\"hasLight\":true,\"exits\":[10,]},\n"
            "{\"uid\":1,\"names\":[\"Cellar\"],\"hasLight\":true,\"exits\":[11,12,]},\n"
            "],\"exits\":[\n"
            "{\"uid\":10,\"parent\":0,\"names\":[\"trapdoor\"],\"isDoor\":true,\"isOpen\":false,\"room\":1,"
            "\"openingText\":\"The trapdoor opens.\"},\n"
            "{\"uid\":11,\"parent\":1,\"names\":[\"up\"],\"isDoor\":true,\"isOpen\":false,\"room\":0,"
            "\"closedText\":\"The hatch above is shut.\"},\n"
            "{\"uid\":12,\"parent\":1,\"names\":[\"ladder\"],\"isDoor\":true,\"isOpen\":false,\"room\":0,"
            "\"closedText\":\"The ladder's hatch is shut.\"},\n"
            "],}\n";
    // This stream has a name and would stay open until the end of the test, so it is closed by
    // hand to get the text into the file before the load.
    file.close();
    s.line("load cellar");
    s.line("enter");
    // The trapdoor leads from room 0 to room 1, and both doors of room 1 lead back to room 0, so
    // neither is the one other side. The player goes down in the second step and stays there,
    // since the last two tries meet shut doors.
    for (const auto& [line, said] : std::vector<std::pair<std::string, std::string>>{
             {"open trapdoor", "The trapdoor opens."},
             // Arriving, the cellar's doors are described as shut.
             {"trapdoor", "The ladder's hatch is shut."},
             {"up", "The hatch above is shut."},
             {"ladder", "The ladder's hatch is shut."},
         }) {
        s.line(line);
        EXPECT_EQ(s.row(22), said) << line << "\n" << s.screenDump();
    }
}

}  // namespace
