/*
 * Drives the exit editor as a user does: command lines are typed into a headless curses terminal,
 * and the rows, colours, cursor and message line are compared. Each screen test works in sessions
 * of its own, reaches the editor through a helper or its own commands, and sends lines whose order
 * matters, since later expectations rest on earlier changes. The header is row 0, so entry i of a
 * body list is screen row i + 1; the message line is the last row but one and the prompt the last.
 * One test runs the editor directly on a world built in code.
 */
#include <curses.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor/exit_editor.h"
#include "rig/headless_terminal.h"
#include "screen_expect.h"
#include "terminal_rig.h"
#include "world/registry.h"

namespace {

namespace fs = std::filesystem;
using rig::Key;
using rig::ScreenSession;

// Fixtures are found beside this source file. __FILE__ is the path the compiler was given, so if
// that is relative, the tests must run from the directory it is relative to.
const fs::path testDir = fs::path(__FILE__).parent_path();

// The room editor on the castle's Great Hall, whose exits are north and the
// oak door, both to the Armoury.
void editCastle(ScreenSession& s) {
    // The copy must come before "load castle", which finds the file by its bare name in the
    // session's own directory. Working on a copy also keeps the fixture unchanged when a test
    // saves "castle".
    fs::copy_file(testDir / "play_fixtures" / "castle.json", s.dir() / "castle.json");
    s.line("load castle");
    s.line("create");
}

// A new exit north from the start room that leads nowhere, in the exit
// editor: the room list is left without a choice.
void editExitToNowhere(ScreenSession& s) {
    // "add exit" goes to the room list first. Leaving the list returns to the room editor and
    // keeps the new exit without a destination, so the exit has to be opened again by name.
    s.line("create");
    s.line("add exit north");
    s.line("exit");
    s.line("edit exit north");
}

// The values come from castle.json, so a change to that fixture must be made here too. The list
// ends at Door because the five door lines show only when Door is Yes.
const std::vector<std::string> castleNorth = {
    "[Add/Del/Set](Name):north",
    "[Set](TravelText):You walk north.",
    "[Set/Edit](Room):Armoury",
    "[Set](Door)[T/F]:No",
};

// Index i here is screen row i + 1, which is where the row numbers 5 to 9 for the door lines in
// the tests come from. The door starts shut, so a test that walks through it in play has to open
// it first.
const std::vector<std::string> oakDoor = {
    "[Add/Del/Set](Name):oak door",
    "[Set](TravelText):You pass the door.",
    "[Set/Edit](Room):Armoury",
    "[Set](Door)[T/F]:Yes",
    "[Set](Open)[T/F]:No",
    "[Set](Desc/OpenText):The oak door stands open.",
    "[Set](ClosedText):The oak door is shut.",
    "[Set](OpeningText):The door swings open.",
    "[Set](ClosingText):The door shuts.",
};

const std::vector<std::string> northToNowhere = {
    "[Add/Del/Set](Name):north",
    "[Set](TravelText):",
    "[Set/Edit](Room):(nowhere)",
    "[Set](Door)[T/F]:No",
};

TEST(ExitEditorScreen, LayoutAndColoursAtTwoSizes) {
    // Two sizes show that the header is centred, and the prompt placed, from the real size and not
    // from 24 by 80.
    for (auto [rows, cols] : {std::pair{24, 80}, std::pair{30, 100}}) {
        ScreenSession s(rows, cols);
        editCastle(s);
        s.line("edit exit north");
        EXPECT_EQ(s.row(0), screentest::breadcrumbRow(cols, "Exit", "Great Hall", "north", "Armoury"));
        screentest::expectStyled(s, 0, 0, "Exit", COLOR_WHITE, COLOR_RED, true);
        // Only the middle crumb, with both its separators, is bold.
        const int centred = (cols - 28) / 2;
        // The 28 is the width of the three crumbs together: 10 for "Great Hall", 11 for the middle
        // one with its separators and 7 for "Armoury". At 80 columns they start at 26, 36 and 47,
        // which is also where the offsets 10 and 21 come from.
        screentest::expectStyled(s, 0, centred, "Great Hall", COLOR_WHITE, COLOR_RED, false);
        screentest::expectStyled(s, 0, centred + 10, " \u00bb north \u00bb ", COLOR_WHITE, COLOR_RED, true);
        screentest::expectStyled(s, 0, centred + 21, "Armoury", COLOR_WHITE, COLOR_RED, false);
        // The last column holds no text, so its red background shows that the bar is painted
        // across the full width.
        screentest::expectStyled(s, 0, cols - 1, " ", COLOR_WHITE, COLOR_RED, false);
        screentest::expectBody(s, castleNorth);
        // The body keeps the terminal's plain colours, those of the empty
        // message line.
        const rig::Cell plain = s.cell(rows - 2, 0);
        // Entry r is drawn on row r + 1, below the header. The colours are compared with a cell of
        // the empty message line, so the test does not depend on which colours the terminal calls
        // plain.
        for (int r = 0; r < 4; ++r)
            screentest::expectStyled(s, r + 1, 0, castleNorth[static_cast<size_t>(r)], plain.foreground,
                                     plain.background, false);
        EXPECT_EQ(screentest::messageLine(s), "");
        EXPECT_EQ(s.row(rows - 1), ">");
        // The cursor waits in column 1, straight after the ">" in column 0.
        EXPECT_EQ(s.cursor(), (rig::Position{rows - 1, 1}));
    }
}

TEST(ExitEditorScreen, OnlyADoorShowsTheFiveDoorLines) {
    ScreenSession s(24, 80);
    editCastle(s);
    s.line("edit exit oak door");
    screentest::expectBody(s, oakDoor);
    s.line("exit");

    // The same detour through the room list as in editExitToNowhere, this time for an exit with no
    // text at all, so the labels must show with nothing after them.
    s.line("add exit west");
    s.line("exit");
    s.line("edit exit west");
    screentest::expectBody(s, {"[Add/Del/Set](Name):west", "[Set](TravelText):", "[Set/Edit](Room):(nowhere)",
                               "[Set](Door)[T/F]:No"});
    // A new exit starts open.
    s.line("set door yes");
    // Turning Door on uncovers all five lines at once: Open is already Yes without having been
    // set, and the four texts are empty.
    screentest::expectBody(s, {"[Add/Del/Set](Name):west", "[Set](TravelText):", "[Set/Edit](Room):(nowhere)",
                               "[Set](Door)[T/F]:Yes", "[Set](Open)[T/F]:Yes", "[Set](Desc/OpenText):",
                               "[Set](ClosedText):", "[Set](OpeningText):", "[Set](ClosingText):"});
    EXPECT_EQ(screentest::messageLine(s), "");
}

TEST(ExitEditorScreen, SetChangesTheFieldsAndRedraws) {
    // The rows run in order on one exit and build on each other. "set door yes" comes first
    // because rows 5 to 9 exist only for a door. "desc" and "opentext" write the same field, the
    // double space in "It is  shut." becomes one, and "set door f yes" reads only the first word
    // of the value, so the door is off again at the end.
    const struct {
        const char* line;
        int row;
        const char* shown;
    } cases[] = {
        {"set door yes", 4, "[Set](Door)[T/F]:Yes"},
        {"set traveltext You walk north.", 2, "[Set](TravelText):You walk north."},
        {"set desc A heavy oak door", 6, "[Set](Desc/OpenText):A heavy oak door"},
        {"set opentext An open arch", 6, "[Set](Desc/OpenText):An open arch"},
        {"SET ClosedText It is  shut.", 7, "[Set](ClosedText):It is shut."},
        {"set openingtext It creaks open.", 8, "[Set](OpeningText):It creaks open."},
        {"set closingtext It slams.", 9, "[Set](ClosingText):It slams."},
        {"set open no", 5, "[Set](Open)[T/F]:No"},
        {"set open T", 5, "[Set](Open)[T/F]:Yes"},
        {"set open n", 5, "[Set](Open)[T/F]:No"},
        {"set DOOR true", 4, "[Set](Door)[T/F]:Yes"},
        {"set door f yes", 4, "[Set](Door)[T/F]:No"},
    };
    ScreenSession s(24, 80);
    editExitToNowhere(s);
    for (const auto& c : cases) {
        s.line(c.line);
        EXPECT_EQ(s.row(c.row), c.shown) << c.line;
        EXPECT_EQ(screentest::messageLine(s), "") << c.line;
    }
    // Not a door: the door lines are hidden, yet "open" still sets the flag.
    screentest::expectBody(s, {"[Add/Del/Set](Name):north", "[Set](TravelText):You walk north.",
                               "[Set/Edit](Room):(nowhere)", "[Set](Door)[T/F]:No"});
    // The last value given to Open while its line was visible was No, from "set open n". Finding
    // Yes on row 5 once the door is back shows that the hidden field took the change, and row 6
    // shows that the open text outlived the switch.
    s.line("set open yes");
    s.line("set door yes");
    EXPECT_EQ(s.row(5), "[Set](Open)[T/F]:Yes");
    EXPECT_EQ(s.row(6), "[Set](Desc/OpenText):An open arch");
}

TEST(ExitEditorScreen, RepliesToLinesItCannotCarryOut) {
    // The order of the table matters for the empty replies: "del colour blue" follows "You can't."
    // and "del room" follows the reply to "dance", so an empty message line means that a message
    // was really cleared. "del name north" is refused while north is the exit's only name.
    const struct {
        const char* line;
        const char* reply;
    } cases[] = {
        {"set", "What do you want to set?"},
        {"set name", "Please supply the value directly in the command"},
        {"set room", "Please supply the value directly in the command"},
        {"set door", "Please supply the value directly in the command"},
        {"set colour red", "I don't know how to set that"},
        {"set distance 3", "I don't know how to set that"},
        {"edit", "What do you want to edit?"},
        {"edit name", "Please supply the value directly in the command"},
        {"edit door", "I don't know how to edit that"},
        {"add", "What do you want to add?"},
        {"add name", "Provide a name to add please."},
        {"add colour blue", "I don't know how to add that"},
        {"del", "What do you want to delete?"},
        {"del name", "Provide a name to delete."},
        {"del name north", "You can't."},
        // Any other kind redraws, which empties the message line.
        {"del colour blue", ""},
        {"dance", "What are you doing, dave?"},
        {"del room", ""},
        {"page_left", "What are you doing, dave?"},
    };
    ScreenSession s(24, 80);
    editCastle(s);
    s.line("edit exit north");
    for (const auto& c : cases) {
        s.line(c.line);
        EXPECT_EQ(screentest::messageLine(s), c.reply) << c.line;
        // Whatever the reply, the exit must be as it was: none of these lines may change a field.
        screentest::expectBody(s, castleNorth);
    }
    // An empty line after a known word leaves the message as it was.
    s.line("set colour red");
    s.press(Key::Enter);
    EXPECT_EQ(screentest::messageLine(s), "I don't know how to set that");
}

TEST(ExitEditorScreen, NamesChangeTheNameLineTheHeaderAndTheRoomsExitLine) {
    // Each row starts from the names the one before it left. "set name" and "edit name" replace
    // just the first name, which is also the one in the header: "North Gate,gate" becomes
    // "Arch,gate". "del name N" removes "n", so case is ignored, and deleting a name the exit
    // lacks is refused.
    const struct {
        const char* line;
        const char* names;
        const char* header;
        const char* reply;
    } cases[] = {
        {"set name North Gate", "North Gate", "North Gate", ""},
        {"add name n", "North Gate,n", "North Gate", ""},
        {"add name gate", "North Gate,n,gate", "North Gate", ""},
        {"del name N", "North Gate,gate", "North Gate", ""},
        {"del name south", "North Gate,gate", "North Gate", "You can't."},
        {"edit name Arch", "Arch,gate", "Arch", ""},
    };
    ScreenSession s(24, 80);
    editCastle(s);
    s.line("edit exit north");
    for (const auto& c : cases) {
        s.line(c.line);
        EXPECT_EQ(s.row(1), std::string("[Add/Del/Set](Name):") + c.names) << c.line;
        EXPECT_EQ(s.row(0), screentest::breadcrumbRow(80, "Exit", "Great Hall", c.header, "Armoury")) << c.line;
        EXPECT_EQ(screentest::messageLine(s), c.reply) << c.line;
    }
    s.line("exit");
    // The room editor lists the exit by its first name alone; "gate" does not show here but still
    // works with "go".
    EXPECT_EQ(s.row(9), "  Arch \u00bb Armoury");
    // The player now goes through it by its new names.
    s.line("go gate");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "Armoury"));
}

TEST(ExitEditorScreen, EditRoomCarriesOnInTheDestinationAndExitStays) {
    // Commands are matched without regard to case, and words after them are ignored, as "EDIT Room
    // and more" and "Exit now" show.
    const struct {
        const char* leave;  // nullptr: the Escape key
        const char* room;
    } cases[] = {
        {"edit room", "Armoury"},
        {"EDIT Room and more", "Armoury"},
        {"exit", "Great Hall"},
        {"Exit now", "Great Hall"},
        {nullptr, "Great Hall"},
    };
    // Each case leaves the exit editor, so each needs a new session to start from the same place.
    for (const auto& c : cases) {
        ScreenSession s(24, 80);
        editCastle(s);
        s.line("edit exit north");
        if (c.leave)
            s.line(c.leave);
        else
            s.press(Key::Escape);
        // A std::string must not be built from a null pointer, so the Escape case gets a name of
        // its own for the failure messages.
        const std::string leave = c.leave ? c.leave : "Escape";
        EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", c.room)) << leave;
        EXPECT_EQ(s.row(1), std::string("[Set](Name):") + c.room) << leave;
        EXPECT_EQ(screentest::messageLine(s), "") << leave;
    }
}

TEST(ExitEditorScreen, AnExitToNowhereShowsItAndEditRoomStaysInTheRoom) {
    ScreenSession s(24, 80);
    editExitToNowhere(s);
    EXPECT_EQ(s.row(0), screentest::breadcrumbRow(80, "Exit", "Start Room", "north", "(nowhere)"));
    screentest::expectBody(s, northToNowhere);
    // With no destination to go on to, "edit room" acts like "exit" and returns to the room the
    // exit was opened from.
    s.line("edit room");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "Start Room"));
    EXPECT_EQ(s.row(7), "  north \u00bb (nowhere)");
    EXPECT_EQ(screentest::messageLine(s), "");
}

TEST(ExitEditorScreen, SetRoomChoosesTheDestinationInTheRoomList) {
    ScreenSession s(24, 80);
    editCastle(s);
    s.line("edit exit north");
    s.line("set room x");
    // In the room list the last crumb is no longer the destination but the prompt for what may be
    // typed: an id, or "new" and a name.
    EXPECT_EQ(s.row(0), screentest::breadcrumbRow(80, "Exit Room List", "Great Hall", "north", "[#/New](Name):"));
    EXPECT_EQ(s.row(1), "0    Great Hall (A vaulted hall. ...)");
    // An unknown id leaves the list open with a message, so the Escape below has only the list to
    // close.
    s.line("99");
    EXPECT_EQ(screentest::messageLine(s), "Id not found");
    s.press(Key::Escape);  // leaves the room list, not the exit editor
    EXPECT_EQ(s.row(0), screentest::breadcrumbRow(80, "Exit", "Great Hall", "north", "Armoury"));
    screentest::expectBody(s, castleNorth);
    EXPECT_EQ(screentest::messageLine(s), "");

    // Word 2 is needed but not used.
    s.line("set ROOM 1");
    // Room 0 is the Great Hall itself, so an exit may lead back into its own room.
    s.line("0");
    EXPECT_EQ(s.row(0), screentest::breadcrumbRow(80, "Exit", "Great Hall", "north", "Great Hall"));
    EXPECT_EQ(s.row(3), "[Set/Edit](Room):Great Hall");
    EXPECT_EQ(screentest::messageLine(s), "");

    s.line("set room x");
    // "new" makes the room and chooses it in one step; no id has to be typed afterwards.
    s.line("new Wine Cellar");
    EXPECT_EQ(s.row(0), screentest::breadcrumbRow(80, "Exit", "Great Hall", "north", "Wine Cellar"));
    EXPECT_EQ(s.row(3), "[Set/Edit](Room):Wine Cellar");
    s.line("edit room");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "Wine Cellar"));
    EXPECT_EQ(s.row(1), "[Set](Name):Wine Cellar");
}

TEST(ExitEditorScreen, AddExitOpensTheEditorOnTheChosenDestination) {
    ScreenSession s(24, 80);
    s.line("create");
    s.line("add exit down");
    // Choosing a destination opens the exit editor straight away, unlike leaving the list without
    // a choice, which ends in the room editor.
    s.line("new Cellar");
    EXPECT_EQ(s.row(0), screentest::breadcrumbRow(80, "Exit", "Start Room", "down", "Cellar"));
    screentest::expectBody(s, {"[Add/Del/Set](Name):down", "[Set](TravelText):", "[Set/Edit](Room):Cellar",
                               "[Set](Door)[T/F]:No"});
    s.line("set traveltext You climb down.");
    s.line("edit room");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "Cellar"));
    // A bare "go" takes its room from the next line. Id 0 is the Start Room, where the exit line
    // shows that the destination was kept.
    s.line("go");
    s.line("0");
    EXPECT_EQ(s.row(7), "  down \u00bb Cellar");
}

TEST(ExitEditorScreen, ResizeRedrawsInFullAtTheNewSize) {
    ScreenSession s(24, 80);
    editCastle(s);
    s.line("edit exit oak door");
    // The unknown word leaves a message on the screen, so the empty message line after the first
    // resize shows that the redraw clears it.
    s.line("dance");
    // Twelve rows are just enough for a door: a header, nine fields, the message line and the
    // prompt. Only the name line is compared here because the Desc/OpenText line needs 46 columns
    // and one size has 40; the whole body is compared once the width is 80 again.
    for (auto [rows, cols] : {std::pair{30, 100}, std::pair{12, 40}, std::pair{24, 80}}) {
        s.resize(rows, cols);
        EXPECT_EQ(s.row(0), screentest::breadcrumbRow(cols, "Exit", "Great Hall", "oak door", "Armoury")) << cols;
        screentest::expectStyled(s, 0, cols - 1, " ", COLOR_WHITE, COLOR_RED, false);
        EXPECT_EQ(s.row(1), oakDoor[0]) << cols;
        EXPECT_EQ(screentest::messageLine(s), "") << cols;
        EXPECT_EQ(s.row(rows - 1), ">");
    }
    screentest::expectBody(s, oakDoor);
    // Too small for the windows: nothing is drawn, and the editor still leaves.
    s.resize(2, 80);
    // Typed while nothing can be drawn, so its effect is only seen after the terminal has grown
    // again.
    s.line("edit room");
    s.resize(24, 80);
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "Armoury"));
}

TEST(ExitEditorScreen, AnExitWhoseRoomsWereNotInTheFileShowsNoRoomAndNowhere) {
    ScreenSession s(24, 80);
    fs::copy_file(testDir / "editor_fixtures" / "dangling_links.json", s.dir() / "dangling_links.json");
    s.line("load dangling_links");
    s.line("create");
    s.line("edit exit down");
    // The exit's own room is missing as well as its destination, so the first crumb is empty while
    // the last reads "(nowhere)".
    EXPECT_EQ(s.row(0), screentest::breadcrumbRow(80, "Exit", "", "down", "(nowhere)"));
    EXPECT_EQ(s.row(3), "[Set/Edit](Room):(nowhere)");
    EXPECT_EQ(s.row(5), "[Set](Open)[T/F]:Yes");
    s.line("edit room");
    // The way back does not depend on the exit's own link to its room, which is missing: the
    // editor returns to Cave, where it was opened.
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "Cave"));
}

// The rig's terminal shows curses' plain colours as white on black, so
// whether the body has a colour of its own is read back from curses itself.
TEST(ExitEditorBody, HasNoColourOfItsOwn) {
    // The terminal has to be set up before the editor runs, since the editor draws through curses.
    rig::HeadlessTerminal terminal(24, 80);
    World world;
    Authoring authoring(world);
    auto* north = createEntity<DungeonExit>(world);
    north->addName("north");
    // The keyboard is at end of file: it leaves at once.
    EXPECT_EQ(ExitEditor(authoring, *north).run().entity, nullptr);
    // curscr is curses' record of what it last put on the terminal. Row 1 is the name line, the
    // first row below the coloured header.
    const auto cell = rig::HeadlessTerminal::cellAt(curscr, 1, 0);
    // Colour number -1 is how curses reports the terminal's own default.
    EXPECT_EQ(cell.foreground, -1);
    EXPECT_EQ(cell.background, -1);
    // Shows that the cell read above belongs to a drawn body line and not to an empty screen,
    // which would have plain colours too.
    EXPECT_EQ(rig::HeadlessTerminal::rowText(curscr, 1), "[Add/Del/Set](Name):north");
}

// Each text of the door opens in the text editor, titled with the text and
// the exit's name; what is typed there shows on the field's line.
TEST(ExitEditorScreen, EditOpensEachTextInTheTextEditor) {
    // The "desc" row must follow "opentext": both edit the same text, so it finds the "Now " typed
    // the first time already there.
    const struct {
        const char* line;
        const char* heading;
        const char* original;
        int row;
        const char* label;
    } cases[] = {
        {"edit traveltext", "Travel Text For Exit:oak door", "You pass the door.", 2, "[Set](TravelText):"},
        {"edit opentext", "Open Text For Exit:oak door", "The oak door stands open.", 6, "[Set](Desc/OpenText):"},
        {"edit desc", "Open Text For Exit:oak door", "Now The oak door stands open.", 6, "[Set](Desc/OpenText):"},
        {"EDIT ClosedText", "Closed Text For Exit:oak door", "The oak door is shut.", 7, "[Set](ClosedText):"},
        {"edit openingtext", "Opening Text For Exit:oak door", "The door swings open.", 8, "[Set](OpeningText):"},
        {"edit closingtext", "Closing Text For Exit:oak door", "The door shuts.", 9, "[Set](ClosingText):"},
    };
    ScreenSession s(24, 80);
    editCastle(s);
    s.line("edit exit oak door");
    for (const auto& c : cases) {
        s.line(c.line);
        EXPECT_EQ(s.row(0), screentest::textEditorHeaderRow(80, c.heading)) << c.line;
        EXPECT_EQ(s.row(1), c.original) << c.line;
        // The text editor opens with the cursor at the start, so this goes in front of the text.
        // Escape closes the editor and keeps what was typed; it does not cancel.
        s.type("Now ");
        s.press(Key::Escape);
        EXPECT_EQ(s.row(c.row), std::string(c.label) + "Now " + c.original) << c.line;
    }
}

// A line break typed in the text editor stays the line-break byte: the
// field line shows it as the description lines do, the file keeps the byte,
// and play breaks the line there.
TEST(ExitEditorScreen, ALineBreakInATextIsKeptAndBreaksTheLineInPlay) {
    ScreenSession s(24, 80);
    editCastle(s);
    s.line("edit exit oak door");
    // In play a shut door stops the player, and the travel text would not be printed.
    s.line("set open yes");
    s.line("edit traveltext");
    // The break has to come after the final full stop, and End followed by Right puts the cursor
    // there.
    s.press(Key::End);
    s.press(Key::Right);
    s.press(Key::Enter);
    s.type("Oil hangs in the air.");
    s.press(Key::Escape);
    EXPECT_EQ(s.row(2), "[Set](TravelText):You pass the door.\u00acOil hangs in the air.");
    // One "exit" closes the exit editor and one the room editor; saving is done from the prompt
    // outside both.
    s.line("exit");
    s.line("exit");
    s.line("save castle");
    // Binary mode and a plain string keep the bytes as they are in the file, so the break can be
    // looked for as a single byte.
    std::ifstream saved(s.dir() / "castle.json", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    // The hex escape ends at the "O" because that is not a hex digit. A second sentence starting
    // with A to F would be read as part of the escape.
    EXPECT_NE(text.find("\"travelText\":\"You pass the door.\xAAOil hangs in the air.\","), std::string::npos);
    s.line("enter");
    s.line("oak door");
    // Row 22 holds the newest line of the log, so the travel text takes the two rows above it,
    // split at the break.
    EXPECT_EQ(s.row(20), "You pass the door.");
    EXPECT_EQ(s.row(21), "Oil hangs in the air.");
    EXPECT_EQ(s.row(22), "Racks of rusty swords.");
}

// A text longer than the line is shortened to fit it.
TEST(ExitEditorScreen, ALongTextIsShortenedOnItsLine) {
    ScreenSession s(24, 80);
    editCastle(s);
    s.line("edit exit north");
    const std::string text(100, 'w');
    s.line("set traveltext " + text);
    // The label takes 18 columns, 59 letters follow and the dots take 3, which makes exactly 80.
    // The next field stays on its own row, so the long text does not wrap.
    EXPECT_EQ(s.row(2), "[Set](TravelText):" + text.substr(0, 59) + "...");
    EXPECT_EQ(s.row(3), "[Set/Edit](Room):Armoury");
}

// "add back NAME" makes the other side of the door in its destination; in
// play the two sides then open and close together.
TEST(ExitEditorScreen, AddBackMakesTheOtherSideWhichPlayKeepsInStep) {
    ScreenSession s(24, 80);
    editCastle(s);
    s.line("edit exit oak door");
    // A door with a name of its own has no obvious opposite, so without a name nothing is added
    // and the reply asks for one.
    s.line("add back");
    EXPECT_EQ(screentest::messageLine(s), "Name the way back: add back NAME.");
    s.line("add back Oak Door");
    EXPECT_EQ(screentest::messageLine(s), "Added Oak Door in Armoury, leading back to Great Hall.");
    screentest::expectBody(s, oakDoor);
    s.line("exit");
    s.line("go north");
    EXPECT_EQ(s.row(7), "  south \u00bb Great Hall");
    EXPECT_EQ(s.row(8), "  Oak Door \u00bb Great Hall");
    s.line("edit exit oak door");
    // The way back starts as a copy of this side's door, with its state and its four door texts;
    // only the name, travel text and destination differ.
    std::vector<std::string> otherSide = oakDoor;
    otherSide[0] = "[Add/Del/Set](Name):Oak Door";
    otherSide[1] = "[Set](TravelText):";  // the way back says nothing of this way's passing
    otherSide[2] = "[Set/Edit](Room):Great Hall";
    screentest::expectBody(s, otherSide);
    s.line("exit");
    s.line("exit");
    s.line("enter");
    // An arrival ends with the state of the room's doors.
    const struct {
        // The steps cross the door both ways. Shut from the Armoury in the third step, it is found
        // shut in the Great Hall in the fourth and stops the player in the fifth; opened there in
        // the sixth, it stands open in the Armoury in the seventh.
        const char* line;
        const char* said;  // the newest line of the log
    } steps[] = {
        {"open oak door", "The door swings open."},
        {"oak door", "The oak door stands open."},
        {"close oak door", "The door shuts."},
        {"south", "The oak door is shut."},
        {"oak door", "The oak door is shut."},
        {"open oak door", "The door swings open."},
        {"north", "The oak door stands open."},
        {"oak door", "The oak door stands open."},
    };
    for (const auto& step : steps) {
        s.line(step.line);
        EXPECT_EQ(s.row(22), step.said) << step.line << "\n" << s.screenDump();
    }
}

TEST(ExitEditorScreen, AddBackNeedsADestination) {
    ScreenSession s(24, 80);
    editExitToNowhere(s);
    // A name is given, so the refusal comes from the missing destination and not from a missing
    // name.
    s.line("add back south");
    EXPECT_EQ(screentest::messageLine(s), "That way leads nowhere.");
    screentest::expectBody(s, northToNowhere);
}

}  // namespace
