/*
 * Drives the creature editor in a terminal of a chosen size, typing lines as a user would and
 * comparing the rows, colours and message line that follow. Row 0 is the header, rows 1 to 4 show
 * the names, description, hitpoints and alignment, and the last row is the prompt. Where a test
 * has a table of lines, they are typed into one session, so an entry can depend on those before
 * it. The last test runs the editor in this process instead, to read the colours from curses.
 */
#include <curses.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/creature_editor.h"
#include "editor/editing.h"
#include "rig/headless_terminal.h"
#include "screen_expect.h"
#include "terminal_rig.h"
#include "world/registry.h"

namespace {

namespace fs = std::filesystem;
using rig::Key;
using rig::ScreenSession;

// Built from this source file's own path, so the sources must still be where they were compiled
// when the test runs.
const fs::path fixtures = fs::path(__FILE__).parent_path() / "editor_fixtures";

// A new creature named troll in the start room, in the creature editor.
void editNewTroll(ScreenSession& s) {
    // Adding a creature in the room editor opens the creature's own editor at once, so the next
    // line typed goes to the troll.
    s.line("create");
    s.line("add creature troll");
}

// The body of a creature nobody has changed: the entry at index i belongs on row i + 1.
const std::vector<std::string> newTroll = {
    "[Add/Del/Set](Name):troll",
    "[Edit](Desc):",
    "[Set](Hitpoints):100",
    "[Set](Alignment):0",
};

TEST(CreatureEditorScreen, LayoutAndColoursAtTwoSizes) {
    for (auto [rows, cols] : {std::pair{24, 80}, std::pair{30, 100}}) {
        ScreenSession s(rows, cols);
        editNewTroll(s);
        EXPECT_EQ(s.row(0), screentest::breadcrumbRow(cols, "Creature", "Start Room", "troll", ""));
        screentest::expectStyled(s, 0, 0, "Creature", COLOR_WHITE, COLOR_RED, true);
        // Only the middle crumb, with both its separators, is bold.
        const int centred = (cols - 21) / 2;
        // The middle text is 21 cells wide: 10 for the room, 3 for each separator and 5 for troll.
        // At 80 columns it starts at (80 - 21) / 2 = 29 and its bold part at 39; at 100 columns
        // these are 39 and 49.
        screentest::expectStyled(s, 0, centred, "Start Room", COLOR_WHITE, COLOR_RED, false);
        screentest::expectStyled(s, 0, centred + 10, " \u00bb troll \u00bb ", COLOR_WHITE, COLOR_RED, true);
        // The last cell lies beyond the text, so it shows that the red bar fills the whole width.
        screentest::expectStyled(s, 0, cols - 1, " ", COLOR_WHITE, COLOR_RED, false);
        screentest::expectBody(s, newTroll);
        for (int r = 0; r < 4; ++r)
            screentest::expectStyled(s, r + 1, 0, newTroll[static_cast<size_t>(r)], COLOR_WHITE, COLOR_BLACK,
                                     false);
        EXPECT_EQ(screentest::messageLine(s), "");
        EXPECT_EQ(s.row(rows - 1), ">");
        // The cursor waits in column 1, just right of the prompt character.
        EXPECT_EQ(s.cursor(), (rig::Position{rows - 1, 1}));
    }
}

// None of these lines may change the creature, so the whole body is compared after each. The order
// of the table matters for the empty replies: each comes after a line that left a message, so an
// empty message line proves that the screen was redrawn.
TEST(CreatureEditorScreen, RepliesToLinesItCannotCarryOut) {
    const struct {
        const char* line;
        const char* reply;
    } cases[] = {
        {"set", "What do you want to set?"},
        {"set name", "Please supply the value directly in the command"},
        {"set hitpoints", "Please supply the value directly in the command"},
        {"set colour red", "I don't know how to set that"},
        {"edit", "What do you want to edit?"},
        {"edit name", "Please supply the value directly in the command"},
        {"edit hitpoints 5", "I don't know how to edit that"},
        {"add", "What do you want to add?"},
        {"add name", "Provide a name to add please."},
        {"add colour", "I don't know how to add that"},
        {"add colour red", "I don't know how to add that"},
        {"del", "What do you want to delete?"},
        {"del name", "Provide a name to delete."},
        {"del name troll", "You can't."},
        // Any other kind redraws, which empties the message line.
        {"del hitpoints", ""},
        {"dance", "What are you doing, dave?"},
        {"del colour blue", ""},
        {"page_left", "What are you doing, dave?"},
    };
    ScreenSession s(24, 80);
    editNewTroll(s);
    for (const auto& c : cases) {
        s.line(c.line);
        EXPECT_EQ(screentest::messageLine(s), c.reply) << c.line;
        screentest::expectBody(s, newTroll);
    }
    // An empty line after a known word leaves the message as it was.
    s.line("set colour red");
    s.press(Key::Enter);
    EXPECT_EQ(screentest::messageLine(s), "I don't know how to set that");
}

// Each entry lists both values, so a line that sets one also shows that the other stayed. Reading
// stops at the first character that is not part of the number: 40hp gives 40 and +7 gives 7. A
// word with no digits at its start, or a number beyond 32 bits such as 99999999999, is refused and
// the old value stays, while -2147483648, the lowest 32-bit value, is still taken.
TEST(CreatureEditorScreen, HitpointsAndAlignmentTakeTheNumberAtTheStartOfTheWord) {
    const struct {
        const char* line;
        const char* hitpoints;
        const char* alignment;
        const char* reply;
    } cases[] = {
        {"set hitpoints 25", "25", "0", ""},
        {"set alignment -10", "25", "-10", ""},
        {"set hitpoints 40hp", "40", "-10", ""},
        {"set hitpoints many", "40", "-10", badNumberReply},
        {"set hitpoints 99999999999", "40", "-10", badNumberReply},
        {"set alignment 99999999999", "40", "-10", badNumberReply},
        {"set alignment evil", "40", "-10", badNumberReply},
        {"SET Alignment +7 points", "40", "7", ""},
        {"set hitpoints -2147483648", "-2147483648", "7", ""},
    };
    ScreenSession s(24, 80);
    editNewTroll(s);
    for (const auto& c : cases) {
        s.line(c.line);
        EXPECT_EQ(s.row(3), std::string("[Set](Hitpoints):") + c.hitpoints) << c.line;
        EXPECT_EQ(s.row(4), std::string("[Set](Alignment):") + c.alignment) << c.line;
        EXPECT_EQ(screentest::messageLine(s), c.reply) << c.line;
    }
    // The values are the creature's: they are there when it is opened again.
    s.line("exit");
    s.line("edit creature troll");
    EXPECT_EQ(s.row(3), "[Set](Hitpoints):-2147483648");
    EXPECT_EQ(s.row(4), "[Set](Alignment):7");
}

// The first name is the one in the header. Both set and edit replace only that one, add appends at
// the end, and del finds a name in any case. Deleting the first name moves the next one up: from
// Grumpy Troll,cave troll only cave troll is left and becomes the header. The last remaining name
// cannot be deleted, so a creature is not left without one.
TEST(CreatureEditorScreen, NamesChangeTheNameLineAndTheHeader) {
    const struct {
        const char* line;
        const char* names;
        const char* header;
        const char* reply;
    } cases[] = {
        {"set name Troll", "Troll", "Troll", ""},
        {"add name ogre", "Troll,ogre", "Troll", ""},
        {"add name cave troll", "Troll,ogre,cave troll", "Troll", ""},
        {"del name OGRE", "Troll,cave troll", "Troll", ""},
        {"del name goblin", "Troll,cave troll", "Troll", "You can't."},
        {"edit name Grumpy Troll", "Grumpy Troll,cave troll", "Grumpy Troll", ""},
        {"del name grumpy troll", "cave troll", "cave troll", ""},
        {"del name cave troll", "cave troll", "cave troll", "You can't."},
    };
    ScreenSession s(24, 80);
    editNewTroll(s);
    for (const auto& c : cases) {
        s.line(c.line);
        EXPECT_EQ(s.row(1), std::string("[Add/Del/Set](Name):") + c.names) << c.line;
        EXPECT_EQ(s.row(0), screentest::breadcrumbRow(80, "Creature", "Start Room", c.header, "")) << c.line;
        EXPECT_EQ(screentest::messageLine(s), c.reply) << c.line;
    }
    s.line("exit");
    // Back in the room editor the creature is listed by its first remaining name, not by the one
    // it was added with.
    EXPECT_EQ(s.row(6), "  cave troll");
}

// The cut keeps 20 letters fewer than the terminal has columns: 80 of them at 100 columns and 60
// at 80. With the 13 cells of the label and the 3 dots, that makes rows of 96 and 76 cells. The
// text is 50 a's and then 50 b's, so a cut at the wrong place changes how many b's show.
TEST(CreatureEditorScreen, LongDescriptionsAreShortenedToTheTerminalWidth) {
    // Wide enough to type a 100-character description.
    ScreenSession s(24, 130);
    editNewTroll(s);
    const std::string hundred = std::string(50, 'a') + std::string(50, 'b');
    s.line("set desc " + hundred);
    EXPECT_EQ(s.row(2), "[Edit](Desc):" + hundred);
    s.resize(24, 100);
    EXPECT_EQ(s.row(2), "[Edit](Desc):" + hundred.substr(0, 80) + "...");
    s.resize(24, 80);
    EXPECT_EQ(s.row(2), "[Edit](Desc):" + hundred.substr(0, 60) + "...");
    s.line("set description A grumpy troll.");
    EXPECT_EQ(s.row(2), "[Edit](Desc):A grumpy troll.");
}

TEST(CreatureEditorScreen, ResizeRedrawsInFullAtTheNewSize) {
    ScreenSession s(24, 80);
    editNewTroll(s);
    // Leaves a message on the screen, so that the empty message line after the first resize proves
    // the redraw.
    s.line("dance");
    for (auto [rows, cols] : {std::pair{30, 100}, std::pair{10, 40}, std::pair{24, 80}}) {
        s.resize(rows, cols);
        EXPECT_EQ(s.row(0), screentest::breadcrumbRow(cols, "Creature", "Start Room", "troll", "")) << cols;
        screentest::expectStyled(s, 0, cols - 1, " ", COLOR_WHITE, COLOR_RED, false);
        screentest::expectBody(s, newTroll);
        EXPECT_EQ(screentest::messageLine(s), "") << cols;
        EXPECT_EQ(s.row(rows - 1), ">");
    }
    // Too small for the windows: nothing is drawn, and the editor still leaves.
    s.resize(2, 80);
    s.line("exit");
    // Growing the terminal again shows the room, so the exit typed while nothing could be drawn
    // was carried out.
    s.resize(24, 80);
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "Start Room"));
    EXPECT_EQ(s.row(6), "  troll");
}

TEST(CreatureEditorScreen, LeavingListsTheCreatureInItsRoom) {
    // Escape and the typed word must end in the same place. The typed form also shows that case
    // and the words after exit do not matter.
    for (const bool escape : {false, true}) {
        ScreenSession s(24, 80);
        editNewTroll(s);
        if (escape)
            s.press(Key::Escape);
        else
            s.line("EXIT now");
        EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "Start Room"));
        EXPECT_EQ(s.row(5), "[Add/Del/Edit](Creature):");
        EXPECT_EQ(s.row(6), "  troll");
        EXPECT_EQ(screentest::messageLine(s), "");
    }
}

TEST(CreatureEditorScreen, ACreatureWhoseRoomWasNotInTheFileShowsAnEmptyFirstCrumb) {
    ScreenSession s(24, 80);
    // The load command looks in the session's own directory, so the file has to be there before
    // the line is typed.
    fs::copy_file(fixtures / "dangling_links.json", s.dir() / "dangling_links.json");
    s.line("load dangling_links");
    s.line("create");
    s.line("edit creature grendel");
    EXPECT_EQ(s.row(0), screentest::breadcrumbRow(80, "Creature", "", "Grendel", ""));
    screentest::expectBody(s, {"[Add/Del/Set](Name):Grendel", "[Edit](Desc):Lurks.", "[Set](Hitpoints):7",
                               "[Set](Alignment):-3"});
    // Having no room to name in the header must not stop the creature from being changed.
    s.line("set hitpoints 8");
    EXPECT_EQ(s.row(3), "[Set](Hitpoints):8");
}

// The rig's terminal shows curses' plain colours as white on black too, so
// the colour the body is drawn in is read back from curses itself.
TEST(CreatureEditorBody, IsDrawnWhiteOnBlack) {
    // Curses has to be running before the editor draws, so the terminal is made first.
    rig::HeadlessTerminal terminal(24, 80);
    World world;
    Authoring authoring(world);
    auto* troll = createEntity<DungeonCreature>(world);
    troll->addName("troll");
    CreatureEditor(authoring, *troll).run();  // the keyboard is at end of file: it leaves at once
    // The label [Add/Del/Set](Name): is 20 characters long, so column 0 checks the label and
    // column 20 the first letter of the name.
    for (int col : {0, 20}) {
        const auto cell = rig::HeadlessTerminal::cellAt(curscr, 1, col);
        EXPECT_EQ(cell.foreground, COLOR_WHITE) << col;
        EXPECT_EQ(cell.background, COLOR_BLACK) << col;
    }
    EXPECT_EQ(rig::HeadlessTerminal::rowText(curscr, 1), "[Add/Del/Set](Name):troll");
}

}  // namespace
