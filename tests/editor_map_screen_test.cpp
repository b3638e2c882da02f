// The map as the author meets it in the room editor and the player in play,
// drawn from the shipped farmhouse.
#include <curses.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "screen_expect.h"
#include "terminal_rig.h"

namespace {

namespace fs = std::filesystem;
using rig::Key;
using rig::ScreenSession;
using Lines = std::vector<std::string>;

const fs::path farmhouse = fs::path(__FILE__).parent_path().parent_path() / "examples" / "farmhouse.json";

void loadFarmhouse(ScreenSession& s) {
    fs::copy_file(farmhouse, s.dir() / "farmhouse.json");
    s.line("load farmhouse");
}

// The room editor on the farmyard, its map open.
void openMap(ScreenSession& s) {
    loadFarmhouse(s);
    s.line("create");
    s.line("map");
}

// `count` empty lines, then the lines.
Lines after(size_t count, const Lines& lines) {
    Lines out(count, "");
    out.insert(out.end(), lines.begin(), lines.end());
    return out;
}

const Lines farmyardAt80 = after(4, {
    "                                  ┌2───────────┐",
    "                                  │  Kitchen   │",
    "                                  └────────────┘",
    "                                        │",
    "                                        │",
    "                                  ┌0───────────┐    ┌4───────────┐",
    "                                  │  Farmyard  │────│  Henhouse  │",
    "                                  └────────────┘    └────────────┘",
    "", "", "", "", "", "", "", "",
    "Kitchen: trapdoor » Cellar",
});

TEST(RoomMapScreen, ShowsTheFarmhouseAroundTheRoomBeingEdited) {
    ScreenSession s(24, 80);
    openMap(s);
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Map", "Farmyard"));
    screentest::expectStyled(s, 0, 0, "Map", COLOR_WHITE, COLOR_RED, true);
    screentest::expectBody(s, farmyardAt80);
    // The room being edited is marked; the rest keeps the body's plain
    // colours, as the room editor's own body does.
    for (int col = 35; col < 47; ++col) EXPECT_TRUE(s.cell(11, col).reverse) << col;
    EXPECT_FALSE(s.cell(11, 53).reverse);
    EXPECT_EQ(s.cell(10, 34).foreground, s.cell(22, 0).foreground);
    EXPECT_EQ(s.cell(10, 34).background, s.cell(22, 0).background);
    EXPECT_EQ(s.row(23), ">");
}

TEST(RoomMapScreen, StaysReadableAt40By20) {
    ScreenSession s(20, 40);
    openMap(s);
    screentest::expectBody(s, after(2, {
        "              ┌2───────────┐",
        "              │  Kitchen   │",
        "              └────────────┘",
        "                    │",
        "                    │",
        "              ┌0───────────┐    ┌4──────",
        "              │  Farmyard  │────│  Henho",
        "              └────────────┘    └───────",
        "", "", "", "", "", "",
        "Kitchen: trapdoor » Cellar",
    }));
}

TEST(RoomMapScreen, ArrowAndPageKeysMoveTheViewWhileALineIsTyped) {
    ScreenSession s(24, 80);
    openMap(s);
    s.type("hen");
    s.press(Key::Right);
    EXPECT_EQ(s.row(11), "                │  Farmyard  │────│  Henhouse  │");
    s.press(Key::Up);
    EXPECT_EQ(s.row(11), "                │  Kitchen   │");
    // The page keys move a page of boxes, four rows of them at this size,
    // and the typed text stays as it was.
    s.press(Key::PageUp);
    screentest::expectBody(s, {});
    EXPECT_EQ(s.row(23), ">hen");
    s.press(Key::PageDown);
    s.press(Key::Down);
    s.press(Key::Left);
    screentest::expectBody(s, farmyardAt80);
    s.line("house");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "Henhouse"));
}

TEST(RoomMapScreen, ChoosingARoomReturnsToTheRoomEditorThere) {
    const struct {
        const char* line;
        const char* room;
    } choices[] = {
        {"4", "Henhouse"},          // a uid
        {"KITCHEN", "Kitchen"},     // a name, in any letter case
        {"cellar", "Cellar"},       // a room the map only lists
        {"go east", "Henhouse"},    // an exit of the room being edited
    };
    for (const auto& choice : choices) {
        ScreenSession s(24, 80);
        openMap(s);
        s.line(choice.line);
        EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", choice.room)) << choice.line;
        EXPECT_EQ(s.row(1), std::string("[Set](Name):") + choice.room) << choice.line;
    }
}

TEST(RoomMapScreen, RepliesToLinesThatNameNoRoom) {
    ScreenSession s(24, 80);
    openMap(s);
    for (const char* line : {"attic", "99", "go up"}) {
        s.line(line);
        EXPECT_EQ(screentest::messageLine(s), "I don't see that here.") << line;
        EXPECT_EQ(s.row(0), screentest::headerRow(80, "Map", "Farmyard")) << line;
    }
}

TEST(RoomMapScreen, EscapeAndExitReturnWithoutAChange) {
    ScreenSession s(24, 80);
    openMap(s);
    s.press(Key::Right);
    s.press(Key::Escape);
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "Farmyard"));
    s.line("map");
    // The map opens again on the room, not where the view was left.
    screentest::expectBody(s, farmyardAt80);
    s.line("exit");
    EXPECT_EQ(s.row(1), "[Set](Name):Farmyard");
}

TEST(RoomMapScreen, RedrawsInFullAtTheNewSizeOnAResize) {
    ScreenSession s(24, 80);
    openMap(s);
    s.resize(30, 100);
    EXPECT_EQ(s.row(0), screentest::headerRow(100, "Map", "Farmyard"));
    EXPECT_EQ(s.row(14), "                                            │  Farmyard  │────│  Henhouse  │");
    EXPECT_EQ(s.row(27), "Kitchen: trapdoor » Cellar");
    s.resize(5, 30);
    screentest::expectBody(s, {"Too small for the map.", "and 2 more"});
    s.resize(24, 80);
    screentest::expectBody(s, farmyardAt80);
}

TEST(PlayersMapScreen, ShowsTheRoomsVisitedOnlyAndAnyKeyReturnsToTheLog) {
    ScreenSession s(24, 80);
    loadFarmhouse(s);
    s.line("enter");
    s.line("north");
    s.line("map");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Map", "Kitchen"));
    screentest::expectStyled(s, 0, 0, "Map", COLOR_BLACK, COLOR_WHITE, false);
    // The henhouse and the cellar are not visited: the exits towards them
    // are a stub and a way whose end is not told.
    for (int r = 1; r <= 22; ++r)
        EXPECT_EQ(s.row(r), after(9, {
            "                                  ┌2───────────┐",
            "                                  │  Kitchen   │",
            "                                  └────────────┘",
            "                                        │",
            "                                        │",
            "                                  ┌0───────────┐",
            "                                  │  Farmyard  │──",
            "                                  └────────────┘",
            "", "", "", "",
            "Kitchen: trapdoor » ?",
        })[static_cast<size_t>(r - 1)]) << "row " << r << "\n" << s.screenDump();
    EXPECT_TRUE(s.cell(11, 40).reverse);
    EXPECT_EQ(s.row(23), "Arrow and page keys move the map; any other key returns to the log.");
    s.type("x");
    EXPECT_EQ(s.row(0).substr(0, 8), "Vorlenth");
    EXPECT_EQ(s.row(0).substr(70), "2");
    EXPECT_EQ(s.row(22), ">map");
    // Once the cellar is entered by the trapdoor, the map tells where from.
    for (const char* line : {"open trapdoor", "trapdoor", "map"}) s.line(line);
    EXPECT_EQ(s.row(11), "                                  │   Cellar   │");
    EXPECT_EQ(s.row(21), "Cellar: up » ?");
    EXPECT_EQ(s.row(22), "Kitchen: trapdoor » Cellar");
}

// On a small terminal the rooms fall off the player's map; the arrow and
// page keys bring them back, and any other key returns to the log.
TEST(PlayersMapScreen, ArrowAndPageKeysMoveTheView) {
    ScreenSession s(9, 60);
    loadFarmhouse(s);
    s.line("enter");
    s.line("north");
    s.line("map");
    EXPECT_EQ(s.row(4), "                        │  Kitchen   │");
    EXPECT_EQ(s.row(7), "Kitchen: trapdoor » ?");
    const struct {
        Key key;
        const char* row4;
    } steps[] = {
        {Key::Down, "                        │  Farmyard  │──"},
        {Key::Right, "      │  Farmyard  │──"},
        {Key::PageUp, "      │  Kitchen   │"},
    };
    for (const auto& step : steps) {
        s.press(step.key);
        EXPECT_EQ(s.row(0), screentest::headerRow(60, "Map", "Kitchen"));
        EXPECT_EQ(s.row(4), step.row4) << s.screenDump();
    }
    s.type("x");
    EXPECT_EQ(s.row(0).substr(0, 8), "Vorlenth");
}

}  // namespace
