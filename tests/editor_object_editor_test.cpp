/*
 * Drives the object editor through a scripted terminal session: command lines go in, and screen
 * rows, the message line, colours and saved JSON are compared with exact text. Each test starts
 * its own session and reaches the editor in one of two ways, by adding a new object to the start
 * room or by loading a small world from a file. Helpers build the expected body as a list of
 * lines, and entry n of that list is drawn on row n + 1, since row 0 is the header. Steps within a
 * test share one session, so each works on the state the step before it left, and every nested
 * editor that was opened must be left again before a line reaches the one beneath.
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

// The same reply serves for a word with no leading number and for a number outside the signed
// 32-bit range; in both cases the old value must stay.
const char* const badNumber = "That needs a whole number from -2147483648 to 2147483647.";

// The lines of a new object's editor, its name put in.
std::vector<std::string> newObject(const std::string& name) {
    // These ten lines fill rows 1 to 10, so Durability is row 8 and Light is row 10. There are no
    // Contents or OnTop headings because a new object is neither openable, open nor a surface,
    // while the Action and Trigger headings show even with nothing under them.
    return {"[Add/Del/Set](Name):" + name,
            "[Edit](Desc):",
            "[Set](Openable)[T/F]:No",
            "[Set](Open)[T/F]:No",
            "[Set](Surface)[T/F]No",
            "[Add/Del/Edit](Action):",
            "[Add/Del/Edit](Trigger):",
            "[Set](Durability):100",
            "[Set](Takeable)[T/F]:Yes",
            "[Set](Light)[T/F]:No"};
}

// The object editor on a new object in the start room.
void editNewObject(ScreenSession& s, const std::string& name) {
    // The room editor has to be open first, since it is the one that takes "add object". That line
    // makes the object and goes straight into its editor, so callers can type object commands at
    // once and need two exits to get back out.
    s.line("create");
    s.line("add object " + name);
}

// The separator is one column wide on screen but takes two bytes in UTF-8, so column sums have to
// count characters and not the length of this string.
std::string crumbs(const std::string& parent, const std::string& object, const std::string& contents) {
    return parent + " \u00bb " + object + " \u00bb " + contents;
}

// The width is read from the session at the time of the call, so the same check holds after a
// resize. The contents crumb is "empty", the name of the one object held, or the first name
// followed by " ..." when there are more.
void expectHeader(const ScreenSession& s, const std::string& parent, const std::string& object,
                  const std::string& contents) {
    EXPECT_EQ(s.row(0), screentest::headerRow(s.cols(), "Object", crumbs(parent, object, contents)))
        << s.screenDump();
}

// A world loaded from a file: a bench whose lists hold uids that match
// nothing (98, 97, 96, 95), and a saw that, as only a file can make it,
// holds the bench it lies in.
const char* const workshopJson = R"({
"rooms":[
{"uid":0,"names":["Workshop"],"description":"","hasLight":true,"objects":[1,],"creatures":[],"exits":[],},
],
"objects":[
{"uid":1,"parent":0,"names":["bench"],"description":"","durability":100,"mass":1,"size":1,"canOpen":false,"canTake":true,"isOpen":true,"isLight":false,"isSurface":true,"contents":[98,2,],"actions":[97,5,],"triggers":[6,96,7,],"ontops":[95,],},
{"uid":2,"parent":1,"names":["saw"],"description":"","durability":100,"mass":1,"size":1,"canOpen":false,"canTake":true,"isOpen":false,"isLight":false,"isSurface":false,"contents":[1,],"actions":[],"triggers":[],"ontops":[],},
],
"creatures":[],
"exits":[],
"effects":[],
"triggers":[
{"uid":6,"parent":1,"type":1,"needToHold":true,"output":"","magnitude":1,"objects":[],"rooms":[],"creatures":[],"effects":[],},
{"uid":7,"parent":1,"type":2,"needToHold":true,"output":"","magnitude":1,"objects":[],"rooms":[],"creatures":[],"effects":[],},
],
"actions":[
{"uid":5,"parent":1,"names":["plane","smooth"],"needToHold":true,"output":"","targets":[],"effects":[],},
],
}
)";

// The stream is a temporary, so the file is flushed and closed at the end of this statement,
// before the load command reads it. It must lie in the session's directory, and the command names
// it without its extension.
void editWorkshopBench(ScreenSession& s) {
    std::ofstream(s.dir() / "workshop.json") << workshopJson;
    s.line("load workshop");
    s.line("create");
    s.line("edit object bench");
}

// Contents is listed although the bench cannot be opened, because it is open. OnTop has a heading
// but no entry, since its one uid, 95, matches nothing. The trigger names are a parameter because
// tests delete from that list; types 1 and 2 in the file show as Evil and Age.
std::vector<std::string> benchLines(const std::vector<std::string>& triggers) {
    std::vector<std::string> lines = {"[Add/Del/Set](Name):bench",
                                      "[Edit](Desc):",
                                      "[Set](Openable)[T/F]:No",
                                      "[Set](Open)[T/F]:Yes",
                                      "[Add/Del/Edit](Contents):",
                                      "  saw",
                                      "[Set](Surface)[T/F]Yes",
                                      "[Add/Del/Edit](OnTop):",
                                      "[Add/Del/Edit](Action):",
                                      "  plane",
                                      "[Add/Del/Edit](Trigger):"};
    for (const std::string& t : triggers) lines.push_back("  " + t);
    for (const char* tail : {"[Set](Durability):100", "[Set](Takeable)[T/F]:Yes", "[Set](Light)[T/F]:No"})
        lines.push_back(tail);
    return lines;
}

// The saved object of that uid, as one line of the file.
std::string savedObject(const std::string& saved, int uid) {
    // The comma after the number is part of the search text, so uid 1 does not match uid 10.
    // Rooms, actions and triggers are found the same way, as they share one run of uids with
    // objects.
    const std::string start = "{\"uid\":" + std::to_string(uid) + ",";
    const size_t at = saved.find(start);
    // A missing uid gives an empty string, so a later search in it fails the test instead of
    // reading some other record. If no newline follows the record, the oversized length makes
    // substr stop at the end of the text.
    if (at == std::string::npos) return "";
    return saved.substr(at, saved.find('\n', at) - at);
}

TEST(ObjectEditorScreen, LayoutAndColoursAtTwoSizes) {
    for (auto [rows, cols] : {std::pair{24, 80}, std::pair{30, 100}}) {
        ScreenSession s(rows, cols);
        editNewObject(s, "chest");
        expectHeader(s, "Start Room", "chest", "empty");
        screentest::expectStyled(s, 0, 0, "Object", COLOR_WHITE, COLOR_RED, true);
        // Only the middle crumb, with its separators, is bold.
        const int first = (cols - 26) / 2;
        screentest::expectStyled(s, 0, first, "Start Room", COLOR_WHITE, COLOR_RED, false);
        screentest::expectStyled(s, 0, first + 10, " \u00bb chest \u00bb ", COLOR_WHITE, COLOR_RED, true);
        screentest::expectStyled(s, 0, first + 21, "empty", COLOR_WHITE, COLOR_RED, false);
        // The last column is blank but must still carry the header's colours, which shows that the
        // bar is painted across the full width and not just behind its text.
        screentest::expectStyled(s, 0, cols - 1, " ", COLOR_WHITE, COLOR_RED, false);
        screentest::expectBody(s, newObject("chest"));
        screentest::expectStyled(s, 1, 0, "[Add/Del/Set](Name):chest", COLOR_WHITE, COLOR_BLACK, false);
        screentest::expectStyled(s, 10, 0, "[Set](Light)[T/F]:No", COLOR_WHITE, COLOR_BLACK, false);
        EXPECT_EQ(screentest::messageLine(s), "");
        EXPECT_EQ(s.row(rows - 1), ">");
        EXPECT_EQ(s.cursor(), (rig::Position{rows - 1, 1}));
    }
}

TEST(ObjectEditorScreen, RepliesToLinesItCannotCarryOut) {
    // None of these lines may change the object, so they can run one after another in a single
    // session and in any order. "edit trigger Proximity" is among them because triggers are chosen
    // by number and not by name, and "del name chest" because an object keeps at least one name.
    const struct {
        const char* line;
        const char* reply;
    } cases[] = {
        {"set", "What do you want to set?"},
        {"set name", "Please supply the value directly in the command."},
        {"set mass 5", "I don't know how to set that."},
        {"edit", "What do you want to edit?"},
        {"edit name", "Please supply the value directly in the command."},
        {"edit contents", "Which object do you want to edit?"},
        {"edit contents coin", "I don't see that here."},
        {"edit ontop", "Which object do you want to edit?"},
        {"edit ontop cup", "I don't see that here."},
        {"edit action", "Which action do you want to edit?"},
        {"edit action rub", "I don't see that here."},
        {"edit trigger Proximity", "I don't know how to edit that."},
        {"edit colour", "I don't know how to edit that."},
        {"add", "What do you want to add?"},
        {"add name", "Provide a name to add please."},
        {"add action", "Provide a string to name the action."},
        {"add colour red", "I don't know how to add that"},
        {"del", "What do you want to delete?"},
        {"del name", "Provide a name to delete."},
        {"del name chest", "You can't."},
        {"del action", "Provide an alias to delete."},
        {"del action pull", "That doesn't seem to exit."},
        {"del contents", "Which object do you want to delete?"},
        {"del contents coin", "I don't see that here."},
        {"del ontop", "Which object do you want to delete?"},
        {"del ontop cup", "I don't see that here."},
        {"del trigger 1", "I don't know how to delete that"},
        {"del colour red", "I don't know how to delete that"},
        {"dance", "What are you doing, dave?"},
    };
    ScreenSession s(24, 80);
    editNewObject(s, "chest");
    for (const auto& c : cases) {
        s.line(c.line);
        EXPECT_EQ(screentest::messageLine(s), c.reply) << c.line;
        // The whole body is compared after each refusal, so a command that gives the right reply
        // but still alters a field or adds a list entry is caught.
        screentest::expectBody(s, newObject("chest"));
    }
}

TEST(ObjectEditorScreen, SetChangesEachFieldAndTheFlagsShowOrHideTheLists) {
    ScreenSession s(24, 80);
    editNewObject(s, "chest");
    // The coin goes in while the chest is neither open nor openable, so the list exists before it
    // is visible. The cup then lies on top, which is why turning the surface flag off is refused
    // until a later step deletes it.
    s.line("add contents coin");
    s.line("exit");
    s.line("set surface yes");
    s.line("add ontop cup");
    s.line("exit");
    s.line("set surface no");
    EXPECT_EQ(screentest::messageLine(s), "Remove all objects first");
    // Hidden lists keep what they hold; the flags only decide what shows.
    const struct {
        const char* line;
        std::vector<std::string> body;
    } steps[] = {
        {"SET NAME oak chest",
         {"[Add/Del/Set](Name):oak chest", "[Edit](Desc):", "[Set](Openable)[T/F]:No", "[Set](Open)[T/F]:No",
          "[Set](Surface)[T/F]Yes", "[Add/Del/Edit](OnTop):", "  cup", "[Add/Del/Edit](Action):",
          "[Add/Del/Edit](Trigger):", "[Set](Durability):100", "[Set](Takeable)[T/F]:Yes",
          "[Set](Light)[T/F]:No"}},
        {"set openable yes",
         {"[Add/Del/Set](Name):oak chest", "[Edit](Desc):", "[Set](Openable)[T/F]:Yes", "[Set](Open)[T/F]:No",
          "[Add/Del/Edit](Contents):", "  coin", "[Set](Surface)[T/F]Yes", "[Add/Del/Edit](OnTop):", "  cup",
          "[Add/Del/Edit](Action):", "[Add/Del/Edit](Trigger):", "[Set](Durability):100",
          "[Set](Takeable)[T/F]:Yes", "[Set](Light)[T/F]:No"}},
        {"set open t",
         {"[Add/Del/Set](Name):oak chest", "[Edit](Desc):", "[Set](Openable)[T/F]:Yes", "[Set](Open)[T/F]:Yes",
          "[Add/Del/Edit](Contents):", "  coin", "[Set](Surface)[T/F]Yes", "[Add/Del/Edit](OnTop):", "  cup",
          "[Add/Del/Edit](Action):", "[Add/Del/Edit](Trigger):", "[Set](Durability):100",
          "[Set](Takeable)[T/F]:Yes", "[Set](Light)[T/F]:No"}},
        {"set openable no",
         {"[Add/Del/Set](Name):oak chest", "[Edit](Desc):", "[Set](Openable)[T/F]:No", "[Set](Open)[T/F]:Yes",
          "[Add/Del/Edit](Contents):", "  coin", "[Set](Surface)[T/F]Yes", "[Add/Del/Edit](OnTop):", "  cup",
          "[Add/Del/Edit](Action):", "[Add/Del/Edit](Trigger):", "[Set](Durability):100",
          "[Set](Takeable)[T/F]:Yes", "[Set](Light)[T/F]:No"}},
        {"del ontop CUP",
         {"[Add/Del/Set](Name):oak chest", "[Edit](Desc):", "[Set](Openable)[T/F]:No", "[Set](Open)[T/F]:Yes",
          "[Add/Del/Edit](Contents):", "  coin", "[Set](Surface)[T/F]Yes", "[Add/Del/Edit](OnTop):",
          "[Add/Del/Edit](Action):", "[Add/Del/Edit](Trigger):", "[Set](Durability):100",
          "[Set](Takeable)[T/F]:Yes", "[Set](Light)[T/F]:No"}},
        {"set surface no",
         {"[Add/Del/Set](Name):oak chest", "[Edit](Desc):", "[Set](Openable)[T/F]:No", "[Set](Open)[T/F]:Yes",
          "[Add/Del/Edit](Contents):", "  coin", "[Set](Surface)[T/F]No", "[Add/Del/Edit](Action):",
          "[Add/Del/Edit](Trigger):", "[Set](Durability):100", "[Set](Takeable)[T/F]:Yes",
          "[Set](Light)[T/F]:No"}},
        {"set open no yes",
         {"[Add/Del/Set](Name):oak chest", "[Edit](Desc):", "[Set](Openable)[T/F]:No", "[Set](Open)[T/F]:No",
          "[Set](Surface)[T/F]No", "[Add/Del/Edit](Action):", "[Add/Del/Edit](Trigger):",
          "[Set](Durability):100", "[Set](Takeable)[T/F]:Yes", "[Set](Light)[T/F]:No"}},
        {"set takeable FALSE",
         {"[Add/Del/Set](Name):oak chest", "[Edit](Desc):", "[Set](Openable)[T/F]:No", "[Set](Open)[T/F]:No",
          "[Set](Surface)[T/F]No", "[Add/Del/Edit](Action):", "[Add/Del/Edit](Trigger):",
          "[Set](Durability):100", "[Set](Takeable)[T/F]:No", "[Set](Light)[T/F]:No"}},
        {"set light YES",
         {"[Add/Del/Set](Name):oak chest", "[Edit](Desc):", "[Set](Openable)[T/F]:No", "[Set](Open)[T/F]:No",
          "[Set](Surface)[T/F]No", "[Add/Del/Edit](Action):", "[Add/Del/Edit](Trigger):",
          "[Set](Durability):100", "[Set](Takeable)[T/F]:No", "[Set](Light)[T/F]:Yes"}},
    };
    for (const auto& step : steps) {
        s.line(step.line);
        EXPECT_EQ(screentest::messageLine(s), "") << step.line;
        screentest::expectBody(s, step.body);
    }
    // The coin is still named in the header even though both flags are now off and the body no
    // longer lists it.
    expectHeader(s, "Start Room", "oak chest", "coin");

    // At 80 columns a description of 60 characters is shown whole. The second one has 63, so its
    // first 60 are kept and three dots follow, which with the 13 characters of the label makes 76
    // columns.
    const std::string sixty(60, 'x');
    s.line("set desc " + sixty);
    EXPECT_EQ(s.row(2), "[Edit](Desc):" + sixty);
    s.line("set description " + sixty + "y z");
    EXPECT_EQ(s.row(2), "[Edit](Desc):" + sixty + "...");
    // With a value on the line, "edit name" renames just as "set name" does; only the bare form is
    // refused.
    s.line("edit name Iron Chest");
    EXPECT_EQ(s.row(1), "[Add/Del/Set](Name):Iron Chest");
}

TEST(ObjectEditorScreen, DurabilityTakesTheLeadingNumberOrKeepsItsValue) {
    // The cases build on each other: 12, read from "12kg", is still shown after "heavy" and after
    // a number too large to hold. The lowest value is accepted, and 2147483648, one above the
    // highest, leaves it in place.
    const struct {
        const char* word;
        const char* shown;
        const char* reply;
    } cases[] = {
        {"-5", "-5", ""},
        {"12kg", "12", ""},
        {"heavy", "12", badNumber},
        {"99999999999", "12", badNumber},
        {"-2147483648", "-2147483648", ""},
        {"+2147483648", "-2147483648", badNumber},
    };
    ScreenSession s(24, 80);
    editNewObject(s, "chest");
    for (const auto& c : cases) {
        s.line(std::string("set durability ") + c.word);
        EXPECT_EQ(s.row(8), std::string("[Set](Durability):") + c.shown) << c.word;
        EXPECT_EQ(screentest::messageLine(s), c.reply) << c.word;
    }
}

TEST(ObjectEditorScreen, NamesAreAddedAndDeletedButTheLastOneStays) {
    ScreenSession s(24, 80);
    editNewObject(s, "lamp");
    s.line("add name lantern");
    EXPECT_EQ(s.row(1), "[Add/Del/Set](Name):lamp,lantern");
    expectHeader(s, "Start Room", "lamp", "empty");
    s.line("add name old lamp");
    EXPECT_EQ(s.row(1), "[Add/Del/Set](Name):lamp,lantern,old lamp");
    // The longest name the text holds goes.
    s.line("del name old lamp");
    // "old lamp" also contains "lamp", so taking the first name that fits would have removed the
    // wrong one and left "lantern,old lamp".
    EXPECT_EQ(s.row(1), "[Add/Del/Set](Name):lamp,lantern");
    s.line("del name LAMP");
    EXPECT_EQ(s.row(1), "[Add/Del/Set](Name):lantern");
    // The header shows the first name in the list, so deleting "lamp" moves "lantern" up into the
    // crumb.
    expectHeader(s, "Start Room", "lantern", "empty");
    s.line("del name lantern");
    EXPECT_EQ(screentest::messageLine(s), "You can't.");
    EXPECT_EQ(s.row(1), "[Add/Del/Set](Name):lantern");
}

TEST(ObjectEditorScreen, ContentsAndOntopsAreEditedInNestedEditors) {
    ScreenSession s(24, 80);
    editNewObject(s, "chest");
    s.line("set openable yes");
    s.line("add contents coin");
    // The nested editor names its container first.
    expectHeader(s, "chest", "coin", "empty");
    screentest::expectBody(s, newObject("coin"));
    // Set here so that reopening the coin further down can prove that the change went to the
    // stored object and outlived its editor.
    s.line("set light yes");
    s.line("exit");
    expectHeader(s, "Start Room", "chest", "coin");
    EXPECT_EQ(s.row(5), "[Add/Del/Edit](Contents):");
    EXPECT_EQ(s.row(6), "  coin");
    s.line("add contents gem");
    s.press(Key::Escape);
    // Escape leaves the nested editor just as "exit" does, and the gem stays added. With two
    // objects inside, the crumb names the first and adds dots.
    expectHeader(s, "Start Room", "chest", "coin ...");
    EXPECT_EQ(s.row(7), "  gem");

    s.line("edit contents COIN");
    expectHeader(s, "chest", "coin", "empty");
    EXPECT_EQ(s.row(10), "[Set](Light)[T/F]:Yes");
    s.line("set name penny");
    s.line("exit");
    // The parent's list is redrawn from the object's present name, so a rename made in the nested
    // editor shows as soon as that editor closes.
    EXPECT_EQ(s.row(6), "  penny");
    s.line("del contents penny");
    expectHeader(s, "Start Room", "chest", "gem");
    EXPECT_EQ(s.row(6), "  gem");

    s.line("set surface yes");
    s.line("add ontop cup");
    expectHeader(s, "chest", "cup", "empty");
    s.line("exit");
    // The gem on row 6 pushes Surface to row 7, so the OnTop heading falls on row 8 and the cup on
    // row 9.
    EXPECT_EQ(s.row(8), "[Add/Del/Edit](OnTop):");
    EXPECT_EQ(s.row(9), "  cup");
    s.line("edit ontop cup");
    expectHeader(s, "chest", "cup", "empty");
    s.line("exit");
    EXPECT_EQ(s.row(9), "  cup");
    EXPECT_EQ(screentest::messageLine(s), "");

    // The container's own editor comes back after the room editor's.
    s.line("exit");
    EXPECT_EQ(s.row(5), "  chest");
    s.line("edit object chest");
    expectHeader(s, "Start Room", "chest", "gem");
}

TEST(ObjectEditorScreen, ActionsAndTriggersOpenTheirEditorsAndAreListed) {
    ScreenSession s(24, 80);
    editNewObject(s, "lamp");
    s.line("add action rub");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Action", crumbs("Start Room", "lamp", "rub")));
    s.line("exit");
    EXPECT_EQ(s.row(6), "[Add/Del/Edit](Action):");
    EXPECT_EQ(s.row(7), "  rub");
    // The rest of the line is the action's name, so it may hold a space, and the edit command
    // below finds it whatever its case.
    s.line("add action light up");
    s.line("exit");
    s.line("edit action LIGHT UP");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Action", crumbs("Start Room", "lamp", "light up")));
    s.line("exit");
    s.line("del action rub");
    EXPECT_EQ(s.row(7), "  light up");
    EXPECT_EQ(s.row(8), "[Add/Del/Edit](Trigger):");

    // The words after "trigger" are ignored: a new trigger starts as Proximity, and its type is
    // changed inside its own editor.
    s.line("add trigger now please");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Trigger", crumbs("Start Room", "lamp", "Proximity")));
    s.line("set type age");
    s.line("exit");
    EXPECT_EQ(s.row(9), "  Age");
    s.line("edit trigger 1");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Trigger", crumbs("Start Room", "lamp", "Age")));
    s.line("exit");
    s.line("del trigger 1");
    EXPECT_EQ(screentest::messageLine(s), "");
    std::vector<std::string> lines = newObject("lamp");
    // Index 6 comes right after the Action heading at index 5, which puts the entry on row 7.
    // Nothing is added for triggers, since the only one was just deleted.
    lines.insert(lines.begin() + 6, "  light up");
    screentest::expectBody(s, lines);
}

TEST(ObjectEditorScreen, TriggersAreReachedByTheirPlaceInTheList) {
    ScreenSession s(24, 80);
    editWorkshopBench(s);
    // Entries the file could not link are not shown and not counted.
    expectHeader(s, "Workshop", "bench", "saw");
    // The file lists triggers 6, 96 and 7. As 96 matches nothing, Evil is number 1 and Age is
    // number 2, and number 3 must be refused although the file has three entries.
    screentest::expectBody(s, benchLines({"Evil", "Age"}));
    // Places count from 1, and the whole word must be a number, so "1x" is refused here while
    // durability accepts "12kg". The very long number must be refused too and not wrap round to a
    // valid place.
    const struct {
        const char* line;
        const char* reply;
    } refused[] = {
        {"edit trigger 0", "I don't know how to edit that."},
        {"edit trigger 3", "I don't know how to edit that."},
        {"edit trigger x", "I don't know how to edit that."},
        {"edit trigger 1x", "I don't know how to edit that."},
        {"edit trigger", "I don't know how to edit that."},
        {"edit trigger 99999999999999999999999", "I don't know how to edit that."},
        {"del trigger 0", "I don't know how to delete that"},
        {"del trigger 3", "I don't know how to delete that"},
        {"del trigger x", "I don't know how to delete that"},
        {"del trigger -1", "I don't know how to delete that"},
        {"del trigger", "I don't know how to delete that"},
    };
    for (const auto& r : refused) {
        s.line(r.line);
        EXPECT_EQ(screentest::messageLine(s), r.reply) << r.line;
        screentest::expectBody(s, benchLines({"Evil", "Age"}));
    }
    s.line("edit trigger 2");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Trigger", crumbs("Workshop", "bench", "Age")));
    s.line("exit");
    screentest::expectBody(s, benchLines({"Evil", "Age"}));
    s.line("del trigger 2");
    screentest::expectBody(s, benchLines({"Evil"}));
    // One trigger is left, so the number that worked a moment ago is now past the end and must not
    // delete Evil.
    s.line("del trigger 2");
    EXPECT_EQ(screentest::messageLine(s), "I don't know how to delete that");
    // "smooth" is the second name of the action listed as "plane", so a deletion can go by either
    // name. With its line gone, the Trigger heading moves up from row 11 to row 10.
    s.line("del action smooth");
    EXPECT_EQ(s.row(10), "[Add/Del/Edit](Trigger):");
    // Unlinked entries lie on nothing, so the bench may stop being a surface.
    s.line("set surface no");
    EXPECT_EQ(screentest::messageLine(s), "");
    EXPECT_EQ(s.row(7), "[Set](Surface)[T/F]No");

    // The first exit leaves the bench and the second the room editor, as "save" is typed outside
    // both.
    s.line("exit");
    s.line("exit");
    s.line("save workshop");
    const std::string bench = savedObject(readFile(s.dir() / "workshop.json"), 1);
    // Besides the two deletions, this shows that uids 97 and 96, which matched nothing on load,
    // are not written back: trigger 6 is all that is left of the two lists.
    EXPECT_NE(bench.find("\"actions\":[],\"triggers\":[6,]"), std::string::npos) << bench;
}

TEST(ObjectEditorScreen, AnObjectOpenInAnOuterEditorIsNotDeleted) {
    ScreenSession s(24, 80);
    editWorkshopBench(s);
    s.line("edit contents saw");
    // The saw holds the bench whose editor is still open beneath, so the outer object appears here
    // as the contents of the inner one. Deleting it now would leave that outer editor working on
    // an object that is gone.
    expectHeader(s, "bench", "saw", "bench");
    s.line("del contents bench");
    EXPECT_EQ(screentest::messageLine(s), "That is open in another editor.");
    s.line("exit");
    screentest::expectBody(s, benchLines({"Evil", "Age"}));
    // The saw would take the bench it holds with it.
    s.line("del contents saw");
    EXPECT_EQ(screentest::messageLine(s), "That is open in another editor.");
    screentest::expectBody(s, benchLines({"Evil", "Age"}));
}

TEST(ObjectEditorScreen, PageKeysAndResizeRedrawThePane) {
    ScreenSession s(10, 40);  // a body of seven rows
    editNewObject(s, "chest");
    for (int i = 0; i < 5; ++i) s.press(Key::PageDown);
    const std::vector<std::string> all = newObject("chest");
    screentest::expectBody(s, std::vector<std::string>(all.begin() + 3, all.end()));
    s.line("set light yes");
    EXPECT_EQ(s.row(7), "[Set](Light)[T/F]:Yes");
    // Leaves a reply on the message line, so that the check after the resize can show it has been
    // cleared.
    s.line("dance");
    for (auto [rows, cols] : {std::pair{30, 100}, std::pair{24, 80}}) {
        s.resize(rows, cols);
        expectHeader(s, "Start Room", "chest", "empty");
        screentest::expectStyled(s, 0, cols - 1, " ", COLOR_WHITE, COLOR_RED, false);
        // Grown past the pane, the editor scrolls back so nothing is hidden.
        EXPECT_EQ(s.row(1), all[0]) << cols;
        EXPECT_EQ(screentest::messageLine(s), "") << cols;
        EXPECT_EQ(s.row(rows - 1), ">");
    }
    // The description is cut to the width at hand.
    s.line("set desc " + std::string(65, 'd'));
    EXPECT_EQ(s.row(2), "[Edit](Desc):" + std::string(60, 'd') + "...");
    // The full text comes back once there is room, so the cut is made when drawing and never
    // touches the stored description.
    s.resize(24, 100);
    EXPECT_EQ(s.row(2), "[Edit](Desc):" + std::string(65, 'd'));
}

TEST(ObjectEditorScreen, EditDescriptionComesBackAndRedraws) {
    ScreenSession s(24, 80);
    editNewObject(s, "chest");
    s.line("set desc Old and oaken.");
    s.line("dance");
    s.line("edit DESC");
    // A text editor that waits for its user is left with Escape.
    if (s.row(0).substr(0, 6) != "Object") s.press(Key::Escape);
    expectHeader(s, "Start Room", "chest", "empty");
    EXPECT_EQ(s.row(2), "[Edit](Desc):Old and oaken.");
    EXPECT_EQ(screentest::messageLine(s), "");
    s.line("exit");
    EXPECT_EQ(s.row(5), "  chest");
}

TEST(ObjectEditorScreen, WhatIsBuiltIsSaved) {
    ScreenSession s(24, 80);
    // Uids are handed out in the order things are made, across objects, actions and triggers
    // alike, so moving or adding a step here shifts the numbers expected in the file.
    editNewObject(s, "chest");  // uid 1 after the start room
    s.line("set openable yes");
    s.line("set durability 250");
    s.line("add name coffer");
    s.line("add contents coin");  // uid 2
    s.line("add contents gem");   // uid 3, inside the coin
    // Two exits are needed because the gem was added from inside the coin's editor: the first
    // leaves the gem, the second the coin, and the next line reaches the chest again.
    s.line("exit");
    s.line("exit");
    s.line("set surface yes");
    s.line("add ontop cup");  // uid 4
    s.line("exit");
    s.line("add action open");  // uid 5
    s.line("exit");
    s.line("add trigger");  // uid 6
    s.line("exit");
    s.line("exit");
    EXPECT_EQ(s.row(5), "  chest");
    s.line("exit");
    s.line("save w");
    // Row 22 is the message line of a 24-row screen, just above the prompt. Checking it first
    // separates a failed save from wrong contents in the file.
    EXPECT_EQ(s.row(22), "File written");
    const std::string saved = readFile(s.dir() / "w.json");
    EXPECT_NE(savedObject(saved, 0).find("\"objects\":[1,]"), std::string::npos) << saved;
    const std::string chest = savedObject(saved, 1);
    // Members are matched as unbroken runs of text, so their order and the comma after each uid
    // count as well as the values. The four lists together show that each new item went into the
    // right one.
    for (const char* member :
         {"\"parent\":0,\"names\":[\"chest\",\"coffer\"]", "\"durability\":250", "\"canOpen\":true",
          "\"isSurface\":true", "\"contents\":[2,],\"actions\":[5,],\"triggers\":[6,],\"ontops\":[4,]"})
        EXPECT_NE(chest.find(member), std::string::npos) << member << "\n" << chest;
    EXPECT_NE(savedObject(saved, 2).find("\"parent\":1,\"names\":[\"coin\"]"), std::string::npos) << saved;
    EXPECT_NE(savedObject(saved, 2).find("\"contents\":[3,]"), std::string::npos) << saved;
    EXPECT_NE(savedObject(saved, 3).find("\"parent\":2,\"names\":[\"gem\"]"), std::string::npos) << saved;
    EXPECT_NE(savedObject(saved, 4).find("\"parent\":1,\"names\":[\"cup\"]"), std::string::npos) << saved;
    EXPECT_NE(savedObject(saved, 5).find("\"parent\":1,\"names\":[\"open\"]"), std::string::npos) << saved;
    // A trigger left as it was made is saved with type 0, the number behind the name Proximity.
    EXPECT_NE(savedObject(saved, 6).find("\"parent\":1,\"type\":0"), std::string::npos) << saved;
}

}  // namespace
