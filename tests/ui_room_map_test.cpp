// The map's layout and drawing without a terminal: where rooms stand, what
// lies between them and what is listed, read back as the rows of the page.
#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <string>
#include <vector>

#include "tests/world_fixture.h"
#include "ui/map_page.h"
#include "ui/room_map.h"

namespace {

using Rows = std::vector<std::string>;

// Rooms and exits draw their uids from one counter, and the boxes show the uid. In the corridor
// case Middle is 0, West End 1, the two exits between them 2 and 3, and so East End 4. The order
// of calls in a case thus decides the digits in its drawing.
DungeonRoom* room(World& world, const char* name) { return named<DungeonRoom>(world, {name}); }

// Makes an exit and sets both links: its parent is the room it leaves, and that room's exits list
// holds it. The list under the map shows a room's exits in the order of these calls. A null `to`
// makes an exit that leads nowhere.
DungeonExit* way(World& world, DungeonRoom* from, const char* name, DungeonRoom* to) {
    DungeonExit* e = named<DungeonExit>(world, {name});
    e->parent = from;
    e->room = to;
    from->exits.push_back(e);
    return e;
}

// Makes one side of a door; a door seen from both rooms takes a second call with the rooms
// swapped. In ASCII a closed door draws as # in the link and an open one as an apostrophe.
DungeonExit* door(World& world, DungeonRoom* from, const char* name, DungeonRoom* to, bool open) {
    DungeonExit* e = way(world, from, name, to);
    e->isDoor = true;
    e->isOpen = open;
    return e;
}

// Both ways between two rooms.
void link(World& world, DungeonRoom* a, const char* there, DungeonRoom* b, const char* back) {
    way(world, a, there, b);
    way(world, b, back, a);
}

// Adds a UTF-8 locale to the world fixture, because the widths of names and the glyphs that
// terminalGlyphs picks depend on it. The locale is set after the base set-up and put back before
// the base tear-down.
class RoomMap : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        std::setlocale(LC_ALL, "C.UTF-8");
    }
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        WorldTest::TearDown();
    }

    // The page's rows, trailing blanks and trailing empty rows removed.
    static Rows page(DungeonRoom* centre, int rows, int cols, GridCell focus = {},
                     const MapGlyphs& glyphs = asciiGlyphs, const MapKnowledge& knowledge = MapKnowledge()) {
        // With the default focus the view stands on the centre room, and the default knowledge
        // leaves rooms and exits unhidden.
        const MapPage composed = composeMapPage(*centre, focus, rows, cols, knowledge, glyphs);
        Rows out;
        for (int r = 0; r < composed.canvas.rows(); ++r) out.push_back(composed.canvas.rowText(r));
        while (!out.empty() && out.back().empty()) out.pop_back();
        // Empty rows at the top stay in, so an expectation also fixes the height at which the map
        // stands.
        return out;
    }
};

// Each case is centred on the room it returns, in ASCII.
struct DrawingCase {
    const char* what;
    // A function rather than a finished room, so that nothing is built until the world has been
    // cleared for the case.
    std::function<DungeonRoom*(World&)> build;
    // The height of the whole page: lines listed under the map come out of it and leave the map
    // fewer rows.
    int rows;
    int cols;
    Rows expected;
};

// A box is 14 columns by 3 rows, with gaps of 4 columns and 2 rows, so neighbours start 18 columns
// and 5 rows apart. The centre box starts at column cols / 2 - 6, which is 24 for 60 columns and
// 19 for 50. At 50 columns the eastern neighbour therefore starts at 37 and loses its right border
// to the edge.
const DrawingCase drawingCases[] = {
    {"a straight corridor",
     [](World& world) {
         DungeonRoom* b = room(world, "Middle");
         link(world, room(world, "West End"), "east", b, "west");
         // Single letters count as directions like the full words, so this places East End just as
         // "east" and "west" would.
         link(world, b, "E", room(world, "East End"), "W");
         return b;
     },
     5, 60,
     {"",
      "      +1-----------+    +0-----------+    +4-----------+",
      "      |  West End  |----|   Middle   |----|  East End  |",
      "      +------------+    +------------+    +------------+"}},
    {"a ring of four",
     [](World& world) {
         DungeonRoom* a = room(world, "Hall");
         DungeonRoom* b = room(world, "Study");
         DungeonRoom* c = room(world, "Garden");
         DungeonRoom* d = room(world, "Yard");
         link(world, a, "east", b, "west");
         link(world, b, "south", c, "north");
         link(world, c, "west", d, "east");
         // Closes the ring. Yard lies west of Garden and south of Hall; both lead to the same
         // cell, so one box serves both links and nothing is listed.
         link(world, d, "north", a, "south");
         return a;
     },
     13, 50,
     {"", "", "", "", "",
      "                   +0-----------+    +1-----------",
      "                   |    Hall    |----|   Study",
      "                   +------------+    +------------",
      "                         |                 |",
      "                         |                 |",
      "                   +3-----------+    +2-----------",
      "                   |    Yard    |----|   Garden",
      "                   +------------+    +------------"}},
    {"diagonals, crossing, one of them one way",
     [](World& world) {
         DungeonRoom* a = room(world, "NW");
         DungeonRoom* b = room(world, "NE");
         DungeonRoom* c = room(world, "SW");
         DungeonRoom* d = room(world, "SE");
         link(world, a, "east", b, "west");
         link(world, a, "south", c, "north");
         way(world, b, "south", d);
         // The two diagonals cross in the gap between the four boxes and swap columns from one row
         // to the next. Southeast has a way back and ends plainly; southwest has none and ends in
         // v.
         link(world, a, "southeast", d, "northwest");
         way(world, b, "southwest", c);
         return a;
     },
     13, 50,
     {"", "", "", "", "",
      "                   +0-----------+    +1-----------",
      "                   |     NW     |----|     NE",
      "                   +------------+    +------------",
      R"(                         |        \/       |)",
      R"(                         |        v\       v)",
      "                   +2-----------+    +3-----------",
      "                   |     SW     |    |     SE",
      "                   +------------+    +------------"}},
    {"a diagonal, and one whose room stands elsewhere",
     [](World& world) {
         DungeonRoom* a = room(world, "Low");
         DungeonRoom* b = room(world, "High");
         DungeonRoom* d = room(world, "Right");
         link(world, a, "northeast", b, "sw");
         way(world, a, "e", d);
         // Right stands at (1, 0), so its northwest is (0, -1), but High already stands at (1,
         // -1). The exit gets a stub at Right's corner and a line in the list that tells where it
         // leads.
         way(world, d, "nw", b);
         return a;
     },
     13, 50,
     {"                                     +1-----------",
      "                                     |    High",
      "                                     +------------",
      "                                   /",
      R"(                                  /\)",
      "                   +0-----------+    +2-----------",
      "                   |    Low     |--->|   Right",
      "                   +------------+    +------------",
      "", "", "", "",
      "Right: nw » High"}},
    {"marks for up, down, in and out",
     [](World& world) {
         DungeonRoom* a = room(world, "Landing");
         // These four directions have no place on a flat grid, so their rooms are not drawn. The
         // lower border marks them in the order U, D, I, O, while the list keeps the order of the
         // exits, with out before in. Four listed lines leave 9 of the 13 rows to the map, so the
         // box starts at row 3 instead of 5.
         way(world, a, "up", room(world, "Attic"));
         way(world, a, "D", room(world, "Cellar"));
         way(world, a, "out", room(world, "Street"));
         way(world, a, "in", room(world, "Closet"));
         return a;
     },
     13, 50,
     {"", "", "",
      "                   +0-----------+",
      "                   |  Landing   |",
      "                   +UDIO--------+",
      "", "", "",
      "Landing: up » Attic",
      "Landing: D » Cellar",
      "Landing: out » Street",
      "Landing: in » Closet"}},
    {"one-way exits",
     [](World& world) {
         DungeonRoom* a = room(world, "Top");
         DungeonRoom* b = room(world, "Slide");
         DungeonRoom* c = room(world, "Pit");
         way(world, a, "east", b);
         // Together with Top's south exit this makes a link that goes both ways, so it carries no
         // arrow, although the two were made apart. The exits east and southwest have no partner
         // and get one.
         way(world, c, "north", a);
         way(world, a, "south", c);
         way(world, b, "sw", c);
         return a;
     },
     13, 50,
     {"", "", "", "", "",
      "                   +0-----------+    +1-----------",
      "                   |    Top     |--->|   Slide",
      "                   +------------+    +------------",
      "                         |         /",
      "                         |        v",
      "                   +2-----------+",
      "                   |    Pit     |",
      "                   +------------+"}},
    {"doors closed and open",
     [](World& world) {
         DungeonRoom* a = room(world, "Hall");
         DungeonRoom* b = room(world, "Vault");
         DungeonRoom* c = room(world, "Porch");
         // One side being a door is enough: Vault's way back is a plain exit, and the link still
         // shows #.
         door(world, a, "east", b, false);
         way(world, b, "west", a);
         door(world, a, "south", c, true);
         // Both sides are doors here, yet the link carries a single mark.
         door(world, c, "north", a, true);
         return a;
     },
     13, 50,
     {"", "", "", "", "",
      "                   +0-----------+    +1-----------",
      "                   |    Hall    |-#--|   Vault",
      "                   +------------+    +------------",
      "                         '",
      "                         |",
      "                   +2-----------+",
      "                   |   Porch    |",
      "                   +------------+"}},
    {"two rooms claiming one place",
     [](World& world) {
         DungeonRoom* a = room(world, "Square");
         DungeonRoom* c = room(world, "Tower");
         link(world, a, "east", room(world, "Inn"), "west");
         link(world, a, "north", c, "south");
         // Southeast of Tower is (1, 0), where Inn, a direct neighbour of the centre, already
         // stands. Well gets no box, and its exit is listed instead. No stub is drawn there, where
         // it would read as a way to Inn.
         way(world, c, "southeast", room(world, "Well"));
         return a;
     },
     13, 50,
     {"                   +1-----------+",
      "                   |   Tower    |",
      "                   +------------+",
      "                         |",
      "                         |",
      "                   +0-----------+    +2-----------",
      "                   |   Square   |----|    Inn",
      "                   +------------+    +------------",
      "", "", "", "",
      "Tower: southeast » Well"}},
    {"a non-compass exit, a room reached only by one, a way to nowhere",
     [](World& world) {
         DungeonRoom* a = room(world, "Hall");
         DungeonRoom* b = room(world, "Cellar");
         DungeonRoom* c = room(world, "Crypt");
         DungeonRoom* d = room(world, "Tunnel");
         way(world, a, "oak door", b);
         // Cellar is not on the map, since "oak door" gives no direction, so this exit is neither
         // drawn nor listed. Crypt still appears, by way of Tunnel's north exit.
         way(world, b, "trapdoor", c);
         way(world, a, "east", d);
         way(world, d, "north", c);
         // An exit without a target gets a stub with no arrow and the words (nowhere) in the list.
         way(world, a, "south", nullptr);
         return a;
     },
     13, 50,
     {"                                     |   Crypt",
      "                                     +------------",
      "                                           ^",
      "                                           |",
      "                   +0-----------+    +3-----------",
      "                   |    Hall    |--->|   Tunnel",
      "                   +------------+    +------------",
      "                         |",
      "", "", "",
      "Hall: oak door » Cellar",
      "Hall: south » (nowhere)"}},
    {"names wider than a box, UTF-8 and wide",
     [](World& world) {
         DungeonRoom* a = room(world, "The Great Hall of Kings");
         way(world, a, "e", room(world, "Äpfelkammer"));
         way(world, a, "s", room(world, "漢字の部屋です"));
         // A box has 12 columns for the name. Six of the seven wide characters fill them exactly;
         // after the leading a, five reach 11 and a sixth would need 13, so it is left out whole.
         way(world, a, "se", room(world, "a漢字の部屋です"));
         return a;
     },
     13, 50,
     {"", "", "", "", "",
      "                   +0-----------+    +1-----------",
      "                   |The Great Ha|--->|Äpfelkammer",
      "                   +------------+    +------------",
      R"(                         |        \)",
      "                         v         v",
      "                   +3-----------+    +5-----------",
      "                   |漢字の部屋で|    |a漢字の部屋",
      "                   +------------+    +------------"}},
};

TEST_F(RoomMap, DrawsEachCase) {
    for (const DrawingCase& c : drawingCases) {
        // The cases share one world. Clearing it also makes the uids start from 0 again, which the
        // digits in the expected boxes rely on.
        clearWorld(world);
        EXPECT_EQ(page(c.build(world), c.rows, c.cols), c.expected) << c.what;
    }
}

TEST_F(RoomMap, DrawsWithBoxCharactersInUtf8AndAsciiElsewhere) {
    DungeonRoom* a = room(world, "Hall");
    door(world, a, "s", room(world, "Cellar"), false);
    EXPECT_EQ(page(a, 13, 20, {}, boxDrawingGlyphs),
              (Rows{"", "", "", "", "", "    ┌0───────────┐", "    │    Hall    │", "    └────────────┘", "          #",
                    "          v", "    ┌1───────────┐", "    │   Cellar   │", "    └────────────┘"}));
    // Compares addresses: terminalGlyphs must return one of the two shared sets, chosen by the
    // locale at the time of the call.
    EXPECT_EQ(&terminalGlyphs(), &boxDrawingGlyphs);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(&terminalGlyphs(), &asciiGlyphs);
}

// At 40 columns the centre box starts at column 14, so its name field is columns 15 to 26 of row
// 2. The blanks around "Hall" are marked with it; the borders and Study are not.
TEST_F(RoomMap, MarksTheNameOfTheCentreRoomOnly) {
    DungeonRoom* a = room(world, "Hall");
    link(world, a, "east", room(world, "Study"), "west");
    const MapPage composed = composeMapPage(*a, {}, 5, 40, MapKnowledge(), asciiGlyphs);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 40; ++c)
            EXPECT_EQ(composed.canvas.at(r, c).marked, r == 2 && c >= 15 && c < 27) << r << "," << c;
}

TEST_F(RoomMap, MovingTheViewShowsWhatLiesBeyondAndCutsAtTheEdges) {
    DungeonRoom* a = room(world, "Start");
    DungeonRoom* b = room(world, "漢字の部屋");
    link(world, a, "north", b, "south");
    link(world, b, "east", room(world, "Far East"), "west");
    // One cell north and east: the wide name is cut at the left edge, a
    // character half in view leaving a blank.
    EXPECT_EQ(page(a, 8, 28, {1, -1}),
              (Rows{"", "", "", "---+    +4-----------+", "屋 |----|  Far East  |", "---+    +------------+"}));
    // Far East starts at 26 / 2 - 6 = 7 and its western neighbour at 7 - 18 = -11. The last wide
    // character of that name would cover columns -1 and 0, so column 0 stays blank. At 28 columns
    // all this lies one further right and the character fits at 0 and 1.
    EXPECT_EQ(page(a, 8, 26, {1, -1}),
              (Rows{"", "", "", "--+    +4-----------+", "  |----|  Far East  |", "--+    +------------+"}));
}

// A uid cut short would name another room: at an edge of the view it shows
// whole or not at all.
TEST_F(RoomMap, AUidAtTheEdgeShowsWholeOrNotAtAll) {
    DungeonRoom* a = room(world, "Start");
    // Uids of two digits are needed to see a cut: the next two rooms get 25 and 26.
    world.nextUid = 25;
    DungeonRoom* west = room(world, "Far West");
    DungeonRoom* east = room(world, "Far East");
    link(world, west, "east", a, "west");
    link(world, a, "east", east, "west");
    // Cut at the left, 25 would read 5; at the right, 26 would read 2.
    EXPECT_EQ(page(a, 5, 44), (Rows{"", "-----------+    +0-----------+    +26-------",
                                    " Far West  |----|   Start    |----|  Far Eas",
                                    "-----------+    +------------+    +---------"}));
    // Far East starts at column 26, which leaves one column after the corner. 26 needs two, so the
    // plain border shows there.
    EXPECT_EQ(page(a, 5, 28)[1], "---+    +0-----------+    +-");
}

// A door whose other side has another name still leads both ways; with two
// doors back it has no one other side, and the arrow stays.
TEST_F(RoomMap, ADoorLeadsBackByItsOtherSideWhateverItsName) {
    DungeonRoom* a = room(world, "Hall");
    DungeonRoom* b = room(world, "Tower");
    door(world, a, "north", b, true);
    // "hatch" is no direction, but it is the one door from Tower back to Hall, so it pairs with
    // the north door and the link has no arrow. It is still listed, since the drawing can't show
    // its name.
    door(world, b, "hatch", a, true);
    const Rows bothWays{"              +1-----------+",
                        "              |   Tower    |",
                        "              +------------+",
                        "                    '",
                        "                    |",
                        "              +0-----------+",
                        "              |    Hall    |",
                        "              +------------+",
                        "", "", "", "",
                        "Tower: hatch \u00bb Hall"};
    EXPECT_EQ(page(a, 13, 40), bothWays);
    // A second door back leaves no single partner for the north door, so the arrow appears. The
    // list grows to two lines, which leaves the map 11 rows and moves the boxes up by one.
    door(world, b, "rope", a, true);
    const Rows oneWay{"              |   Tower    |",
                      "              +------------+",
                      "                    ^",
                      "                    '",
                      "              +0-----------+",
                      "              |    Hall    |",
                      "              +------------+",
                      "", "", "", "",
                      "Tower: hatch \u00bb Hall",
                      "Tower: rope \u00bb Hall"};
    EXPECT_EQ(page(a, 13, 40), oneWay);
}

TEST_F(RoomMap, TooSmallForOneBoxSaysSoAndListsTheCentresExits) {
    DungeonRoom* a = room(world, "Hall");
    way(world, a, "north", room(world, "Study"));
    way(world, a, "trapdoor", nullptr);
    // A box needs three rows. With two, the message takes the first, and the single line left
    // counts both exits instead of naming one.
    EXPECT_EQ(page(a, 2, 80), (Rows{"Too small for the map.", "and 2 more"}));
    // 13 columns are one short of a box. Lines are cut to the width, so "Hall: north » Study" ends
    // after the arrow.
    EXPECT_EQ(page(a, 24, 13), (Rows{"Too small for", "Hall: north »", "Hall: trapdoo"}));
    EXPECT_EQ(page(a, 1, 80), (Rows{"Too small for the map."}));
    // A page without rows or columns must still compose, to nothing at all.
    EXPECT_EQ(page(a, 0, 0), Rows{});
}

TEST_F(RoomMap, ListThatDoesNotFitSaysHowManyMore) {
    DungeonRoom* a = room(world, "Landing");
    for (const char* name : {"up", "down", "in", "out"}) way(world, a, name, room(world, "Elsewhere"));
    const Rows shown = page(a, 10, 50);
    // The count takes up a line of the list itself: of three lines two name exits, and the other
    // two of the four are counted.
    EXPECT_EQ(Rows(shown.end() - 3, shown.end()),
              (Rows{"Landing: up » Elsewhere", "Landing: down » Elsewhere", "and 2 more"}));
}

TEST_F(RoomMap, LaysOutOnlyWhatLiesWithinReachOfTheView) {
    std::vector<DungeonRoom*> corridor{room(world, "Room 0")};
    for (int i = 1; i < 10000; ++i) {
        corridor.push_back(room(world, ("Room " + std::to_string(i)).c_str()));
        link(world, corridor[corridor.size() - 2], "east", corridor.back(), "west");
    }
    // The bounds are the first column and row and the last column and row, ends included. The
    // corridor runs east from column 0, so columns 0 to 3 hold four of its 10000 rooms.
    const RoomMapLayout layout = layOutRooms(*corridor.front(), {-1, -1, 3, 1}, MapKnowledge());
    EXPECT_EQ(layout.cellOf.size(), 4u);
    EXPECT_EQ(layout.roomIn({3, 0}), corridor[3]);
    // Far along the corridor, the view still lays out the way there only.
    const MapPage far = composeMapPage(*corridor.front(), {500, 0}, 5, 40, MapKnowledge(), asciiGlyphs);
    // Room 500 has the centre box at column 14. Its neighbours start at -4 and 32, so both names
    // are cut by the edges.
    EXPECT_EQ(far.canvas.rowText(2), "oom 499  |----|  Room 500  |----|  Room");
    // The rooms of the page are those with a box in view, not the ones the layout passed on its
    // way there.
    EXPECT_EQ(far.rooms, (std::vector<DungeonRoom*>{corridor[499], corridor[500], corridor[501]}));
}

// What a player has seen: two rooms visited, the way between them taken one
// way only.
class Seen : public MapKnowledge {
public:
    // Matched by address, so two rooms with the same name stay apart.
    std::vector<const DungeonRoom*> rooms;
    // Each entry pairs the room that was left with the exit taken. It says nothing about the exit
    // leading back, which is an object of its own.
    std::vector<WayIn> taken;

    bool knowsRoom(const DungeonRoom& room) const override {
        return std::find(rooms.begin(), rooms.end(), &room) != rooms.end();
    }
    bool knowsWay(const DungeonExit& exit) const override {
        for (const WayIn& way : taken)
            if (way.exit == &exit) return true;
        return false;
    }
    // Searches by where a taken exit leads. This lets the map place the room a player came from
    // while the exit back to it is still untaken.
    std::vector<WayIn> waysInto(const DungeonRoom& room) const override {
        std::vector<WayIn> in;
        for (const WayIn& way : taken)
            if (way.exit->room == &room) in.push_back(way);
        return in;
    }
};

TEST_F(RoomMap, APlayersMapShowsOnlyWhatWasSeen) {
    DungeonRoom* yard = room(world, "Yard");
    DungeonRoom* kitchen = room(world, "Kitchen");
    DungeonRoom* cellar = room(world, "Cellar");
    DungeonExit* north = way(world, yard, "north", kitchen);
    way(world, kitchen, "south", yard);
    way(world, yard, "east", room(world, "Barn"));
    DungeonExit* trapdoor = way(world, kitchen, "trapdoor", cellar);
    way(world, kitchen, "west", room(world, "Pantry"));
    // Left out of the taken ways below, so the cellar's page lists its target as "?", although the
    // kitchen it leads to has been visited.
    way(world, cellar, "up", kitchen);
    Seen seen;
    // All three rooms are visited but just two exits taken. Yard's east, Kitchen's south and west
    // and Cellar's up stay unknown, and the pages below differ from a full map because of them.
    seen.rooms = {yard, kitchen, cellar};
    seen.taken = {{yard, north}, {kitchen, trapdoor}};
    // From the kitchen the yard is found back along the way taken into it;
    // the way back is not taken yet, so no arrow says there is none. The
    // barn and the pantry are never named, their exits only stubs.
    EXPECT_EQ(page(kitchen, 13, 50, {}, asciiGlyphs, seen),
              (Rows{"", "", "", "", "",
                    "                   +1-----------+",
                    "                 --|  Kitchen   |",
                    "                   +------------+",
                    "                         |",
                    "                         |",
                    "                   +0-----------+",
                    "                   |    Yard    |--",
                    "Kitchen: trapdoor » Cellar"}));
    // The cellar, reached by the trapdoor alone, tells where it was entered.
    EXPECT_EQ(page(cellar, 10, 50, {}, asciiGlyphs, seen),
              (Rows{"", "", "",
                    "                   +2-----------+",
                    "                   |   Cellar   |",
                    "                   +U-----------+",
                    "", "",
                    "Cellar: up » ?",
                    "Kitchen: trapdoor » Cellar"}));
}

}  // namespace
