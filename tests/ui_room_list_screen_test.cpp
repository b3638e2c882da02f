/*
 * Drives the program's room list through a scripted terminal session and compares the screen with
 * expected text. A test opens a ScreenSession of some size, gives it a world (a copied fixture, a
 * generated JSON file, or the single room `create` starts with) and opens the list with `go` or by
 * adding an exit. It then types lines or presses keys and checks header, body, message line and
 * prompt. The helpers stop in the room editor, so the test opens the list itself. Order matters
 * within a session, because a reply can depend on the lines typed before it.
 */
#include <curses.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "screen_expect.h"
#include "terminal_rig.h"

namespace {

namespace fs = std::filesystem;
using rig::Key;
using rig::ScreenSession;

// Built from the path the compiler was given for this source. If that path is relative, the
// fixture is found only when the tests run from the directory the compiler ran in.
const fs::path fixtures = fs::path(__FILE__).parent_path() / "play_fixtures";

// The whole body for castle.json: uids padded to five columns, exit lines indented by seven
// blanks. Several tests compare against it, so a change to the fixture's rooms or exits has to be
// repeated here.
const std::vector<std::string> castleList = {
    "0    Great Hall (A vaulted hall. ...)",
    "       north \u00bb Armoury",
    "       oak door \u00bb Armoury",
    "1    Armoury (Racks of rusty swords. ...)",
    "       south \u00bb Great Hall",
};

void editCastle(ScreenSession& s) {
    // copy_file throws if the target already exists, so this can run once per session directory.
    fs::copy_file(fixtures / "castle.json", s.dir() / "castle.json");
    s.line("load castle");
    s.line("create");
}

// Loads the world with these rooms and exits (JSON objects, one per line)
// and opens the room editor on its first room.
void editWorld(ScreenSession& s, const std::vector<std::string>& rooms, const std::vector<std::string>& exits) {
    std::ofstream file(s.dir() / "world.json");
    // The comma after the last element of an array, and the one before the closing brace, are not
    // strict JSON; the tests count on the loader accepting them.
    file << "{\"rooms\":[\n";
    for (const std::string& room : rooms) file << room << ",\n";
    file << "],\"exits\":[\n";
    for (const std::string& exit : exits) file << exit << ",\n";
    file << "],}\n";
    // Closing flushes the stream; without it `load world` could read a file whose end is still in
    // the buffer.
    file.close();
    s.line("load world");
    s.line("create");
}

// Rooms 1 to n named "room 1" to "room n", with nothing to say about them.
std::vector<std::string> numberedRooms(int n) {
    // No description is given, which is why roomLine ends with an empty "( ...)".
    std::vector<std::string> rooms;
    for (int i = 1; i <= n; ++i)
        rooms.push_back("{\"uid\":" + std::to_string(i) + ",\"names\":[\"room " + std::to_string(i) +
                        "\"],\"hasLight\":true}");
    return rooms;
}

// Mirrors a list line for short uids: 7 gives "7", four blanks, then "room 7 ( ...)". A five-digit
// uid would leave no blank before the name and a longer one would be cut by resize, so keep to
// four digits.
std::string roomLine(int uid) {
    std::string line = std::to_string(uid);
    line.resize(5, ' ');
    return line + "room " + std::to_string(uid) + " ( ...)";
}

// Body lines of the list over numberedRooms from room `first` on.
std::vector<std::string> roomsFrom(int first, int n) {
    // `n` is the number of the last room, not a count: roomsFrom(10, 30) gives 21 lines.
    std::vector<std::string> lines;
    for (int i = first; i <= n; ++i) lines.push_back(roomLine(i));
    return lines;
}

TEST(RoomListScreen, GoListsEveryRoomWithTheExitsThatLeadOnAtTwoSizes) {
    for (auto [rows, cols] : {std::pair{24, 80}, std::pair{30, 100}}) {
        ScreenSession s(rows, cols);
        editCastle(s);
        s.line("go");
        EXPECT_EQ(s.row(0), screentest::headerRow(cols, "Room List", "[#/New](Name):"));
        screentest::expectStyled(s, 0, 0, "Room List", COLOR_WHITE, COLOR_RED, true);
        // The prompt is 14 characters wide and centred, so it starts at column 33 of 80 and 43 of
        // 100.
        screentest::expectStyled(s, 0, (cols - 14) / 2, "[#/New](Name):", COLOR_WHITE, COLOR_RED, true);
        // A blank in the header's colours at the last column shows that the bar reaches the right
        // edge.
        screentest::expectStyled(s, 0, cols - 1, " ", COLOR_WHITE, COLOR_RED, false);
        screentest::expectBody(s, castleList);
        screentest::expectStyled(s, 1, 0, castleList[0], COLOR_WHITE, COLOR_BLACK, false);
        screentest::expectStyled(s, 2, 0, castleList[1], COLOR_WHITE, COLOR_BLACK, false);
        EXPECT_EQ(screentest::messageLine(s), "");
        EXPECT_EQ(s.row(rows - 1), ">");
        EXPECT_EQ(s.cursor(), (rig::Position{rows - 1, 1}));
    }
}

TEST(RoomListScreen, AddExitNamesTheExitInTheHeaderAtTwoSizes) {
    for (auto [rows, cols] : {std::pair{24, 80}, std::pair{30, 100}}) {
        ScreenSession s(rows, cols);
        s.line("create");
        s.line("add exit north");
        const std::string crumbs = "Start Room \u00bb north \u00bb [#/New](Name):";
        EXPECT_EQ(s.row(0), screentest::headerRow(cols, "Exit Room List", crumbs));
        screentest::expectStyled(s, 0, 0, "Exit Room List", COLOR_WHITE, COLOR_RED, true);
        const int column = (cols - 35) / 2;
        screentest::expectStyled(s, 0, column, "Start Room", COLOR_WHITE, COLOR_RED, false);
        screentest::expectStyled(s, 0, column + 10, " \u00bb north \u00bb ", COLOR_WHITE, COLOR_RED, true);
        screentest::expectStyled(s, 0, column + 21, "[#/New](Name):", COLOR_WHITE, COLOR_RED, false);
        // The new exit leads nowhere yet, so it has no line.
        screentest::expectBody(s, {"0    Start Room ( ...)"});
    }
}

// A 5-digit uid widens the uid column so that it never runs into the name.
TEST(RoomListScreen, RoomLinesShowThirtyCharactersAndOnlyExitsThatLeadSomewhere) {
    ScreenSession s(24, 80);
    editWorld(s,
              {"{\"uid\":0,\"names\":[\"Hall\"],\"description\":\"\",\"exits\":[10,11,99,12,]}",
               "{\"uid\":1,\"names\":[\"Tower\"],\"description\":\"Spiral stairs climb past windows to the top.\"}",
               "{\"uid\":2,\"names\":[\"Crypt\"],\"description\":\"" + std::string(28, 'x') +
                   "\u00e9\u00e9yy\"}",
               "{\"uid\":12345,\"names\":[\"Vault\",\"Strongroom\"],\"description\":\"100% dark\"}"},
              {"{\"uid\":10,\"parent\":0,\"names\":[\"up\",\"stairs\"],\"room\":1}",
               "{\"uid\":11,\"parent\":0,\"names\":[\"down\"]}",
               "{\"uid\":12,\"parent\":0,\"names\":[\"trapdoor\"],\"room\":2}"});
    s.line("go");
    screentest::expectBody(s, {
                                  "0     Hall ( ...)",
                                  "       up \u00bb Tower",
                                  "       trapdoor \u00bb Crypt",
                                  "1     Tower (Spiral stairs climb past windo ...)",
                                  "2     Crypt (" + std::string(28, 'x') + "\u00e9\u00e9 ...)",
                                  "12345 Vault (100% dark ...)",
                              });
}

TEST(RoomListScreen, RepliesToLinesThatChooseNothing) {
    // 4294967296 is 2^32: squeezed into 32 bits it would become 0, the uid of the Great Hall, and
    // choose a room instead of failing. "12a" and "0x1" are not taken as numbers, so they get the
    // reply for an unknown word.
    const struct {
        const char* line;
        const char* reply;
    } cases[] = {
        {"99", "Id not found"},
        {"-1", "Id not found"},
        {"4294967296", "Id not found"},
        {"12a", "What are you doing, dave?"},
        {"0x1", "What are you doing, dave?"},
        {"new", "Provide a room name"},
        {"New", "Provide a room name"},
        {"dance", "What are you doing, dave?"},
    };
    ScreenSession s(24, 80);
    editCastle(s);
    s.line("go");
    s.press(Key::Enter);
    EXPECT_EQ(screentest::messageLine(s), "What are you doing, dave?");
    for (const auto& c : cases) {
        s.line(c.line);
        EXPECT_EQ(screentest::messageLine(s), c.reply) << c.line;
        screentest::expectBody(s, castleList);
    }
    // After `new`, a known word, the empty line changes nothing and the earlier reply stays,
    // unlike the Enter pressed right after opening the list.
    s.line("new");
    s.press(Key::Enter);
    EXPECT_EQ(screentest::messageLine(s), "Provide a room name");
}

TEST(RoomListScreen, AnEmptyLineIsAnsweredByTheLastWordLookedUpNotByAUid) {
    ScreenSession s(24, 80);
    editCastle(s);
    s.line("go");
    s.line("dance");
    s.line("99");
    EXPECT_EQ(screentest::messageLine(s), "Id not found");
    s.press(Key::Enter);
    EXPECT_EQ(screentest::messageLine(s), "What are you doing, dave?") << "the uid line leaves the flag unset";
    s.line("new");
    s.line("99");
    s.press(Key::Enter);
    EXPECT_EQ(screentest::messageLine(s), "Id not found") << "after a known word the empty line does nothing";
}

TEST(RoomListScreen, OnlyThePageWordsAsTypedMoveThePane) {
    ScreenSession s(24, 80);
    editWorld(s, numberedRooms(30), {});
    s.line("go");
    for (const char* line : {"PAGE_DOWN", "Page_Down", "page_down please"}) {
        s.line(line);
        EXPECT_EQ(screentest::messageLine(s), "What are you doing, dave?") << line;
        screentest::expectBody(s, roomsFrom(1, 21));
    }
    // Moves the pane by one line, not by a page: the first room shown goes from 1 to 2.
    s.line("page_down");
    screentest::expectBody(s, roomsFrom(2, 22));
}

TEST(RoomListScreen, AUidChoosesItsRoomEvenOffThePageAndExitChoosesNothing) {
    ScreenSession s(24, 80);  // 21 body rows for 30 rooms
    editWorld(s, numberedRooms(30), {});
    s.line("go");
    screentest::expectBody(s, roomsFrom(1, 21));
    // Room 30 is below the 21 visible rows, yet its uid is accepted.
    s.line("30");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "room 30"));
    s.line("go");
    // The pane moves one line per key and stops once the last line shows.
    for (int i = 0; i < 12; ++i) s.press(Key::PageDown);
    screentest::expectBody(s, roomsFrom(10, 30));
    // Nine steps reach the end (30 lines less 21 rows), so three of the twelve presses did
    // nothing. A single PageUp moves the pane at once, which shows that the surplus was not
    // counted.
    s.press(Key::PageUp);
    screentest::expectBody(s, roomsFrom(9, 29));
    // A leading plus sign still reads as uid 1.
    s.line("+1");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "room 1"));
    s.line("go");
    s.press(Key::Escape);
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "room 1"));
    EXPECT_EQ(screentest::messageLine(s), "");
    s.line("go");
    // Room 5 exists, so the header would change to it if the word after `exit` were taken as a
    // choice.
    s.line("exit 5");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "room 1"));
}

TEST(RoomListScreen, PagingAndGrowingFollowExitLinesToTheEndOfALongList) {
    ScreenSession s(24, 80);  // 21 body rows for 15 rooms, each with an exit line
    std::vector<std::string> rooms, exits, lines;
    for (int i = 1; i <= 15; ++i) {
        const int exit = 100 + i;
        // Each room leads to the next and the last one back to the first: 14 gives 15, 15 gives 1.
        const int next = i % 15 + 1;
        rooms.push_back("{\"uid\":" + std::to_string(i) + ",\"names\":[\"room " + std::to_string(i) +
                        "\"],\"exits\":[" + std::to_string(exit) + ",]}");
        exits.push_back("{\"uid\":" + std::to_string(exit) + ",\"parent\":" + std::to_string(i) +
                        ",\"names\":[\"on\"],\"room\":" + std::to_string(next) + "}");
        lines.push_back(roomLine(i));
        lines.push_back("       on \u00bb room " + std::to_string(next));
    }
    editWorld(s, rooms, exits);
    s.line("go");
    for (int i = 0; i < 12; ++i) s.press(Key::PageDown);
    // 30 lines less 21 rows leave 9 as the furthest start. Index 9 is the exit line of room 5, so
    // a page may begin in the middle of a room's lines.
    screentest::expectBody(s, std::vector<std::string>(lines.begin() + 9, lines.end()));
    // Taller, the pane scrolls back just far enough to fill the rows.
    s.resize(30, 80);
    screentest::expectBody(s, std::vector<std::string>(lines.begin() + 3, lines.end()));
}

// A line that is no uid of the list chooses the one room that carries it as
// a whole name; a uid comes first, and a command word stays a command.
TEST(RoomListScreen, ANameChoosesTheOneRoomThatCarriesIt) {
    // The names are picked to collide: room 5 is called "2", which is also a uid, two rooms differ
    // only in the case of "cellar", and rooms 6 and 7 begin with command words.
    const std::vector<std::string> world = {
        "{\"uid\":1,\"names\":[\"Hall\",\"Great Hall\"]}", "{\"uid\":2,\"names\":[\"Cellar\"]}",
        "{\"uid\":3,\"names\":[\"cellar\"]}",              "{\"uid\":4,\"names\":[\"1984\"]}",
        "{\"uid\":5,\"names\":[\"2\"]}",                   "{\"uid\":6,\"names\":[\"Exit\"]}",
        "{\"uid\":7,\"names\":[\"New Wing\"]}",
    };
    // Order matters for the last two rows: "new wing" makes a room called "wing" and moves the
    // editor there, and "exit" then closes the list with the editor still on it.
    const struct {
        const char* line;
        const char* room;   // the room the editor then shows, or none
        const char* reply;  // otherwise, with the list still open
    } cases[] = {
        {"great HALL", "Hall", ""},
        {"Great   Hall", "Hall", ""},
        {"1984", "1984", ""},
        {"4", "1984", ""},
        {"2", "Cellar", ""},
        {"CELLAR", nullptr, "More than one has that name; type the uid of the one you mean."},
        {"attic", nullptr, "What are you doing, dave?"},
        {"1985", nullptr, "Id not found"},
        {"new wing", "wing", ""},
        {"exit", "wing", ""},
    };
    ScreenSession s(24, 80);
    editWorld(s, world, {});
    for (const auto& c : cases) {
        s.line("go");
        s.line(c.line);
        if (c.room) {
            EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", c.room)) << c.line;
            EXPECT_EQ(screentest::messageLine(s), c.reply) << c.line;
            continue;
        }
        EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room List", "[#/New](Name):")) << c.line;
        EXPECT_EQ(screentest::messageLine(s), c.reply) << c.line;
        // The list is still open after a failed line; choosing uid 1 returns to the room editor,
        // where the next `go` is understood.
        s.line("1");
    }
}

TEST(RoomListScreen, NewMakesTheExitsDestination) {
    ScreenSession s(24, 80);
    s.line("create");
    s.line("add exit north");
    // The doubled blank is deliberate: the room ends up as "Cold Cellar".
    s.line("new Cold  Cellar");
    s.line("exit");  // the exit editor
    EXPECT_EQ(screentest::messageLine(s), "");
    EXPECT_EQ(s.row(7), "  north \u00bb Cold Cellar");
    s.line("go");
    // The new room has uid 2, not 1, and typing `new` was enough to make it the destination of the
    // north exit.
    screentest::expectBody(s, {"0    Start Room ( ...)", "       north \u00bb Cold Cellar", "2    Cold Cellar ( ...)"});
    s.line("2");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "Cold Cellar"));
}

TEST(RoomListScreen, ResizeRedrawsInFullAtTheNewSize) {
    ScreenSession s(24, 80);
    editCastle(s);
    s.line("add exit west");
    s.line("dance");
    const std::string crumbs = "Great Hall \u00bb west \u00bb [#/New](Name):";
    // Grows, shrinks and returns to the first size. Even 10 rows leave 7 for the body, enough for
    // the five lines of castleList; the new west exit adds none while it leads nowhere.
    for (auto [rows, cols] : {std::pair{30, 100}, std::pair{10, 50}, std::pair{24, 80}}) {
        s.resize(rows, cols);
        EXPECT_EQ(s.row(0), screentest::headerRow(cols, "Exit Room List", crumbs)) << cols;
        screentest::expectStyled(s, 0, cols - 1, " ", COLOR_WHITE, COLOR_RED, false);
        screentest::expectBody(s, castleList);
        // The reply to "dance" was showing before the first resize and does not survive it.
        EXPECT_EQ(screentest::messageLine(s), "") << cols;
        EXPECT_EQ(s.row(rows - 1), ">");
    }
    s.line("1");
    s.line("exit");  // the exit editor
    EXPECT_EQ(s.row(11), "  west \u00bb Armoury");
}

}  // namespace
