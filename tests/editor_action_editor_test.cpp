/*
 * Drives the action editor through a real terminal session and checks what it draws, what it
 * answers and what it saves. Most tests start with openNewAction, type command lines, and compare
 * the body with rubLines, which builds the expected rows. Where the screen can't prove a change,
 * saveFromAction leaves the editors and returns the saved file for a text search. That search
 * depends on uids given out in order of creation: room 0, lamp 1, action 2, then effects from 3,
 * so an extra object made early in a test would shift its expected numbers.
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

const char* const crumbs = "Start Room \u00bb lamp \u00bb rub";

// The lines of the new action rub, followed by one line per effect.
std::vector<std::string> rubLines(const std::vector<std::string>& effects = {},
                                  const std::string& names = "rub", const std::string& output = "",
                                  const char* held = "Yes") {
    // These four lines fill rows 1 to 4 under the header, so Held is on row 3 and the first effect
    // on row 5.
    std::vector<std::string> lines = {"[Add/Del/Set](Name):" + names, "[Set](Output):" + output,
                                      std::string("[Set](Held):") + held, "[Add/Del/Edit #](Effect):"};
    for (const std::string& e : effects) lines.push_back("  " + e);
    return lines;
}

// The action editor on a new action rub of a new lamp in the start room.
void openNewAction(ScreenSession& s) {
    // The order fixes both the editor that is open and the uids: the room gets 0, the lamp 1 and
    // the action 2. Each line works only in the editor opened by the one before.
    s.line("create");
    s.line("add object lamp");
    s.line("add action rub");
}

// Another screen has the terminal: the action editor's header and body are gone.
void expectActionEditorLeft(const ScreenSession& s) {
    // Searching backwards from position 0 makes this a test for the prefix alone, so "Action"
    // further along the row does not count.
    EXPECT_NE(s.row(0).rfind("Action", 0), 0u) << s.screenDump();
    EXPECT_NE(s.row(1), "[Add/Del/Set](Name):rub") << s.screenDump();
}

// Leaves the action, object and room editors and saves the world as w.json.
std::string saveFromAction(ScreenSession& s) {
    for (int i = 0; i < 3; ++i) s.line("exit");
    s.line("save w");
    // The file is returned as raw text, not parsed, so callers match exact fragments, including
    // key order and the comma the program leaves after the last item of a list.
    return readFile(s.dir() / "w.json");
}

TEST(ActionEditorScreen, OpensFromTheObjectEditorAtTwoSizes) {
    for (auto [rows, cols] : {std::pair{24, 80}, std::pair{30, 100}}) {
        ScreenSession s(rows, cols);
        openNewAction(s);
        EXPECT_EQ(s.row(0), screentest::headerRow(cols, "Action", crumbs));
        screentest::expectStyled(s, 0, 0, "Action", COLOR_WHITE, COLOR_RED, true);
        // The breadcrumb is centred by whole columns: on 80 columns it starts at (80 - 23) / 2 =
        // 28, on 100 at 38. The last name begins 20 columns further on, at 48 or 58, and it alone
        // is bold.
        const int centre = (cols - 23) / 2;
        screentest::expectStyled(s, 0, centre, "Start Room \u00bb lamp \u00bb ", COLOR_WHITE, COLOR_RED, false);
        screentest::expectStyled(s, 0, centre + 20, "rub", COLOR_WHITE, COLOR_RED, true);
        // The last column holds a blank, so its colour shows that the header bar is painted to the
        // edge.
        screentest::expectStyled(s, 0, cols - 1, " ", COLOR_WHITE, COLOR_RED, false);
        const auto lines = rubLines();
        screentest::expectBody(s, lines);
        for (size_t i = 0; i < lines.size(); ++i)
            screentest::expectStyled(s, 1 + static_cast<int>(i), 0, lines[i], COLOR_WHITE, COLOR_BLACK, false);
        EXPECT_EQ(screentest::messageLine(s), "");
        EXPECT_EQ(s.row(rows - 1), ">");
        EXPECT_EQ(s.cursor(), (rig::Position{rows - 1, 1}));
    }
}

TEST(ActionEditorScreen, RepliesAndLinesThatChangeNothing) {
    // An empty reply comes with a redraw, which also clears the message before it.
    const struct {
        const char* line;
        const char* reply;
    } cases[] = {
        {"add", "What do you want to add?"},
        {"add name", "Provide a name to add please."},
        {"add colour red", ""},
        {"del", "What do you want to delete?"},
        {"del name", "Provide a name to delete."},
        {"del name rub", "You can't."},
        {"del colour", ""},
        {"set", "What do you want to set?"},
        {"set output", "Please supply the value directly in the command."},
        {"set held", "Please supply the value directly in the command."},
        {"set colour red", ""},
        {"edit", "What do you want to edit?"},
        {"edit name x", ""},
        {"del effect Heal", ""},
        {"edit effect 1", ""},
        {"dance", "What are you doing, dave?"},
        {"curses_resize", ""},
    };
    // One session serves all the cases, so order counts: "add colour red" must wipe the reply left
    // by "add name", and "curses_resize" the one left by "dance".
    ScreenSession s(24, 80);
    openNewAction(s);
    for (const auto& c : cases) {
        s.line(c.line);
        EXPECT_EQ(screentest::messageLine(s), c.reply) << c.line;
        screentest::expectBody(s, rubLines());
    }
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Action", crumbs));
}

TEST(ActionEditorScreen, NamesOutputAndHeld) {
    ScreenSession s(24, 80);
    openNewAction(s);
    s.line("add name pull");
    // Command words match in any case, and everything after "name" becomes a single name, spaces
    // included.
    s.line("ADD Name give a tug");
    screentest::expectBody(s, rubLines({}, "rub,pull,give a tug"));
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Action", crumbs)) << "the first name stays the display name";
    // Allowed now that other names exist; as the only name, rub is refused with "You can't." The
    // next name in the list moves up and becomes the display name in the header.
    s.line("del name rub");
    screentest::expectBody(s, rubLines({}, "pull,give a tug"));
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Action", "Start Room \u00bb lamp \u00bb pull"));
    // Setting a name replaces the first one and keeps the rest, so "pull,give a tug" becomes
    // "yank,give a tug".
    s.line("set name yank");
    // The two spaces typed between words arrive as one.
    s.line("set output You feel  stronger.");
    screentest::expectBody(s, rubLines({}, "yank,give a tug", "You feel stronger."));

    const struct {
        const char* line;
        const char* held;
    } helds[] = {
        {"set held no", "No"}, {"set held YES", "Yes"}, {"set held 1", "Yes"},
        {"set held t", "Yes"}, {"set held on", "Yes"},   {"SET HELD true false", "Yes"},
    };
    // A new action starts as Yes, so the first row has to turn it to No and the second has to turn
    // it back.
    for (const auto& h : helds) {
        s.line(h.line);
        EXPECT_EQ(s.row(3), std::string("[Set](Held):") + h.held) << h.line;
    }
    EXPECT_EQ(screentest::messageLine(s), "");

    const std::string saved = saveFromAction(s);
    EXPECT_NE(saved.find("{\"uid\":2,\"parent\":1,\"names\":[\"yank\",\"give a tug\"],\"needToHold\":true,"
                         "\"output\":\"You feel stronger.\""),
              std::string::npos)
        << saved;
}

TEST(ActionEditorScreen, AddEffectTakesTypeNamesInAnyCaseAndOpensTheEffectEditor) {
    const struct {
        const char* line;
        const char* type;
    } cases[] = {
        {"add effect heal", "Heal"},         {"add effect DAMAGE", "Damage"},  {"ADD EFFECT Attack", "Attack"},
        {"add effect tRaNsFoRm", "Transform"}, {"add effect fire", "Heal"},     {"add effect", "Heal"},
        {"add effect attack now", "Heal"},
    };
    // All seven effects pile up on one action, so each round also proves that the earlier ones are
    // still listed. A type that is unknown, missing or followed by another word falls back to
    // Heal.
    ScreenSession s(24, 80);
    openNewAction(s);
    std::vector<std::string> shown;
    for (const auto& c : cases) {
        s.line(c.line);
        expectActionEditorLeft(s);
        s.line("exit");
        shown.push_back(c.type);
        // Back from the effect editor, the action editor is drawn again in full.
        EXPECT_EQ(s.row(0), screentest::headerRow(80, "Action", crumbs)) << c.line;
        screentest::expectBody(s, rubLines(shown));
        // The size already counts the new effect, so the first one is looked for on row 5, right
        // below the effect heading.
        screentest::expectStyled(s, 4 + static_cast<int>(shown.size()), 0, "  " + shown.back(), COLOR_WHITE,
                                 COLOR_BLACK, false);
        EXPECT_EQ(screentest::messageLine(s), "");
    }
    // Each effect belongs to the action (uid 2) and is listed by it.
    const std::string saved = saveFromAction(s);
    // The type numbers expected in the file, in the order of the cases. For example, i = 3 is the
    // effect added as tRaNsFoRm: uid 6, type 3.
    const int types[] = {0, 1, 2, 3, 0, 0, 0};
    for (int i = 0; i < 7; ++i) {
        const std::string effect =
            "{\"uid\":" + std::to_string(3 + i) + ",\"parent\":2,\"type\":" + std::to_string(types[i]) + ",";
        EXPECT_NE(saved.find(effect), std::string::npos) << effect << "\n" << saved;
    }
    EXPECT_NE(saved.find("\"effects\":[3,4,5,6,7,8,9,]"), std::string::npos) << saved;
}

TEST(ActionEditorScreen, EffectsAreReachedAgainByTheirNumber) {
    ScreenSession s(24, 80);
    openNewAction(s);
    for (const char* type : {"heal", "damage", "transform"}) {
        s.line(std::string("add effect ") + type);
        s.line("exit");
    }
    const auto three = rubLines({"Heal", "Damage", "Transform"});
    // Words that are not a position in the list open nothing and delete nothing.
    for (const char* line : {"edit effect 0", "edit effect 4", "edit effect x", "edit effect", "edit effect -1",
                             "edit effect 1x", "edit effect 99999999999999999999999", "del effect 0",
                             "del effect 4", "del effect x", "del effect", "del effect +1", "del effect 2.0"}) {
        // Positions count from 1 and must be plain digits within the list. A sign, a trailing
        // letter, a decimal point or a number too large for an integer leaves the list as it was.
        s.line(line);
        EXPECT_EQ(screentest::messageLine(s), "") << line;
        screentest::expectBody(s, three);
    }
    // A leading zero is accepted, so "02" opens the second effect.
    for (const char* line : {"edit effect 1", "EDIT Effect 3", "edit effect 02"}) {
        s.line(line);
        expectActionEditorLeft(s);
        s.line("exit");
        EXPECT_EQ(s.row(0), screentest::headerRow(80, "Action", crumbs)) << line;
        screentest::expectBody(s, three);
    }
    // The list closes up after a deletion. Removing 2 takes out Damage (uid 4) and makes Transform
    // (uid 5) the new number 2, which the next command then deletes; words after the number are
    // ignored there.
    s.line("del effect 2");
    screentest::expectBody(s, rubLines({"Heal", "Transform"}));
    s.line("DEL EFFECT 2 and more");
    screentest::expectBody(s, rubLines({"Heal"}));
    EXPECT_EQ(screentest::messageLine(s), "");
    // The deleted effects are gone from the world, not only from the list.
    const std::string saved = saveFromAction(s);
    EXPECT_NE(saved.find("\"effects\":[3,],"), std::string::npos) << saved;
    // The opening brace ties the search to a whole record, so a uid mentioned in some list would
    // not match.
    EXPECT_EQ(saved.find("{\"uid\":4,"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("{\"uid\":5,"), std::string::npos) << saved;
}

// An action as a file can leave it: an effect of a type outside the table, a
// uid that matched nothing, and the lamp itself linked among the effects.
const char* const oddWorld =
    "{\n"
    "\"rooms\":[\n"
    "{\"uid\":0,\"names\":[\"Cellar\"],\"description\":\"\",\"hasLight\":true,"
    "\"objects\":[1,],\"creatures\":[],\"exits\":[],},\n"
    "],\n"
    "\"objects\":[\n"
    "{\"uid\":1,\"parent\":0,\"names\":[\"lamp\"],\"description\":\"\",\"durability\":100,"
    "\"mass\":1,\"size\":1,\"canOpen\":false,\"canTake\":true,\"isOpen\":false,\"isLight\":true,"
    "\"isSurface\":false,\"contents\":[],\"actions\":[2,],\"triggers\":[],\"ontops\":[],},\n"
    "],\n"
    "\"creatures\":[\n],\n"
    "\"exits\":[\n],\n"
    "\"effects\":[\n"
    "{\"uid\":3,\"parent\":2,\"type\":99,\"output\":\"\",\"magnitude\":0,\"speed\":0,\"transforms\":[],},\n"
    "{\"uid\":4,\"parent\":2,\"type\":1,\"output\":\"\",\"magnitude\":0,\"speed\":0,\"transforms\":[],},\n"
    "],\n"
    "\"triggers\":[\n],\n"
    "\"actions\":[\n"
    "{\"uid\":2,\"parent\":1,\"names\":[\"rub\"],\"needToHold\":false,\"output\":\"It glows.\","
    "\"targets\":[],\"effects\":[3,999,1,4,],},\n"
    "],\n"
    "}";

TEST(ActionEditorScreen, OnlyEffectsAreShownAndNumbered) {
    ScreenSession s(24, 80);
    // The temporary stream is closed by the end of the statement, so the file is complete before
    // "load odd" reads it.
    std::ofstream(s.dir() / "odd.json", std::ios::binary) << oddWorld;
    s.line("load odd");
    // With a world loaded, "create" opens the room that is already there, as the Cellar in the
    // header shows.
    s.line("create");
    s.line("edit object lamp");
    s.line("edit action rub");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Action", "Cellar \u00bb lamp \u00bb rub"));
    screentest::expectBody(s, rubLines({"Unknown", "Damage"}, "rub", "It glows.", "No"));
    // The action links 3, 999, 1 and 4, but only 3 and 4 are effects, so they are numbers 1 and 2.
    // There is no number 3, though the lamp stands third in the stored list; counting raw links
    // here would delete it.
    s.line("del effect 3");
    screentest::expectBody(s, rubLines({"Unknown", "Damage"}, "rub", "It glows.", "No"));
    s.line("edit effect 1");
    expectActionEditorLeft(s);
    s.line("exit");
    s.line("del effect 2");
    screentest::expectBody(s, rubLines({"Unknown"}, "rub", "It glows.", "No"));
    // The lamp is neither shown nor deleted, and stays linked where the file put it.
    const std::string saved = saveFromAction(s);
    // Deleting number 2 removed uid 4. The save also drops 999, which matches nothing, and keeps
    // the link to the lamp.
    EXPECT_NE(saved.find("\"effects\":[3,1,]"), std::string::npos) << saved;
    EXPECT_NE(saved.find("{\"uid\":1,\"parent\":0,\"names\":[\"lamp\"]"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("{\"uid\":4,"), std::string::npos) << saved;
}

TEST(ActionEditorScreen, ResizeAndPageKeysRedrawAtTheNewSize) {
    ScreenSession s(24, 80);
    openNewAction(s);
    for (int i = 0; i < 6; ++i) {
        s.line("add effect attack");
        s.line("exit");
    }
    const auto lines = rubLines(std::vector<std::string>(6, "Attack"));
    // Leaves a reply on the message line, so the first resize has something to clear.
    s.line("dance");
    for (auto [rows, cols] : {std::pair{30, 100}, std::pair{24, 80}}) {
        s.resize(rows, cols);
        EXPECT_EQ(s.row(0), screentest::headerRow(cols, "Action", crumbs)) << cols;
        screentest::expectStyled(s, 0, cols - 1, " ", COLOR_WHITE, COLOR_RED, false);
        screentest::expectBody(s, lines);
        screentest::expectStyled(s, 1, 0, lines[0], COLOR_WHITE, COLOR_BLACK, false);
        EXPECT_EQ(screentest::messageLine(s), "") << cols;
        EXPECT_EQ(s.row(rows - 1), ">");
    }
    // Ten lines in a body of seven rows: three steps down show the last line.
    s.resize(10, 80);
    // The header, message line and prompt take three of the ten rows. With ten lines in seven rows
    // the offset stops at 10 - 7 = 3, so the presses beyond the third must do nothing.
    for (int i = 0; i < 5; ++i) s.press(Key::PageDown);
    screentest::expectBody(s, std::vector<std::string>(lines.begin() + 3, lines.end()));
    // A change redraws at the same offset.
    s.line("set held no");
    // The Held line is scrolled out of sight at this offset, so the visible rows stay the same
    // even though its value changed.
    screentest::expectBody(s, std::vector<std::string>(lines.begin() + 3, lines.end()));
    // One press moves back a single line, to offset 2, which brings the changed Held line to the
    // top of the body.
    s.press(Key::PageUp);
    EXPECT_EQ(s.row(1), "[Set](Held):No");
}

// "edit output" opens the text editor on the output; a line break typed
// there is saved as the line-break byte.
TEST(ActionEditorScreen, EditOutputOpensTheTextEditor) {
    ScreenSession s(24, 80);
    openNewAction(s);
    s.line("set output The lamp glows.");
    s.line("edit output");
    EXPECT_EQ(s.row(0), screentest::textEditorHeaderRow(80, "Output For Action:rub"));
    EXPECT_EQ(s.row(1), "The lamp glows.");
    // End and Right together put the cursor behind the full stop, so Enter breaks the text after
    // it and not before.
    s.press(Key::End);
    s.press(Key::Right);
    s.press(Key::Enter);
    s.type("It hums.");
    s.press(Key::Escape);
    screentest::expectBody(s, rubLines({}, "rub", "The lamp glows.\u00acIt hums."));
    // The same break is the single byte 0xAA in the file. The escape \xAA ends here only because
    // "I" is not a hex digit; a following text that began with a letter from a to f would be read
    // as part of it.
    EXPECT_NE(saveFromAction(s).find("\"output\":\"The lamp glows.\xAAIt hums.\","), std::string::npos);
}

}  // namespace
