/*
 * Types commands into the trigger editor in a terminal session and checks the header, body and
 * message row that result. The editor is reached through two others, room and then object, and
 * saving means leaving all three again. The expected body is built from a set of field values
 * whose defaults are those of a new trigger, so a test states just what it changed. Saved files
 * are searched for what this screen does not show, such as uids and stored type numbers. Lines
 * within a test act on what the lines before them left.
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

std::string crumbs(const std::string& type = "Proximity") { return "Start Room \u00bb lamp \u00bb " + type; }

// Holds the texts as the body shows them and not as they are stored: held is "Yes" or "No", and
// the magnitude is a string. The defaults must match what the program gives a new trigger, since
// tests compare against them unchanged.
struct TriggerFields {
    std::string type = "Proximity";
    std::string output;
    std::string held = "Yes";
    std::string magnitude = "1";
    std::vector<std::string> effects;
};

std::vector<std::string> triggerLines(const TriggerFields& f = {}) {
    std::vector<std::string> lines = {"[Set](Type):" + f.type, "[Set](Output):" + f.output,
                                      "[Set](Held):" + f.held, "[Set](Magnitude)[#]:" + f.magnitude,
                                      "[Add/Del/Edit #](Effect):"};
    for (const std::string& e : f.effects) lines.push_back("  " + e);
    return lines;
}

// The trigger editor on a new trigger of a new lamp in the start room.
void openNewTrigger(ScreenSession& s) {
    s.line("create");
    s.line("add object lamp");
    s.line("add trigger");
}

// Another screen has the terminal: the trigger editor's header and body are gone.
void expectTriggerEditorLeft(const ScreenSession& s) {
    // rfind with start 0 finds its text at the very beginning of the row or not at all, so this
    // fails only if the row still starts that way.
    EXPECT_NE(s.row(0).rfind("Trigger", 0), 0u) << s.screenDump();
    EXPECT_NE(s.row(1).rfind("[Set](Type):", 0), 0u) << s.screenDump();
}

// Leaves the trigger, object and room editors and saves the world as w.json.
std::string saveFromTrigger(ScreenSession& s) {
    for (int i = 0; i < 3; ++i) s.line("exit");
    s.line("save w");
    return readFile(s.dir() / "w.json");
}

TEST(TriggerEditorScreen, OpensOnANewTriggerAtTwoSizes) {
    for (auto [rows, cols] : {std::pair{24, 80}, std::pair{30, 100}}) {
        ScreenSession s(rows, cols);
        openNewTrigger(s);
        EXPECT_EQ(s.row(0), screentest::headerRow(cols, "Trigger", crumbs()));
        screentest::expectStyled(s, 0, 0, "Trigger", COLOR_WHITE, COLOR_RED, true);
        // The whole text is 29 characters and its front part, which is not bold, 20: 10 for the
        // room, 4 for the lamp and two separators of 3. At 80 columns it starts at 25, so the bold
        // type starts at 45.
        const int centre = (cols - 29) / 2;
        screentest::expectStyled(s, 0, centre, "Start Room \u00bb lamp \u00bb ", COLOR_WHITE, COLOR_RED, false);
        screentest::expectStyled(s, 0, centre + 20, "Proximity", COLOR_WHITE, COLOR_RED, true);
        screentest::expectStyled(s, 0, cols - 1, " ", COLOR_WHITE, COLOR_RED, false);
        screentest::expectBody(s, triggerLines());
        // The body keeps the terminal's plain colours.
        for (int col : {0, 5, cols - 1}) {
            const rig::Cell cell = s.cell(1, col);
            EXPECT_FALSE(cell.bold);
            EXPECT_EQ(cell.foreground, s.cell(rows - 2, 0).foreground);
            EXPECT_EQ(cell.background, s.cell(rows - 2, 0).background);
        }
        EXPECT_EQ(screentest::messageLine(s), "");
        EXPECT_EQ(s.row(rows - 1), ">");
        EXPECT_EQ(s.cursor(), (rig::Position{rows - 1, 1}));
    }
}

TEST(TriggerEditorScreen, RepliesAndLinesThatChangeNothing) {
    const std::string badNumber = "That needs a whole number from -2147483648 to 2147483647.";
    // An empty reply comes with a redraw, which also clears the message before it.
    const struct {
        std::string line;
        std::string reply;
    } cases[] = {
        {"add", "What do you want to add?"},
        {"add name x", ""},
        {"del", "What do you want to delete?"},
        {"del name x", ""},
        {"set", "What do you want to set?"},
        {"set type", "Please supply the value directly in the command."},
        {"set magnitude", "Please supply the value directly in the command."},
        {"set magnitude many", badNumber},
        {"set colour red", ""},
        {"set magnitude 2147483648", badNumber},
        {"set magnitude -2147483649", badNumber},
        {"set magnitude -", badNumber},
        {"set type dragon", ""},
        {"set type evil now", ""},
        {"edit", "What do you want to edit?"},
        {"edit type", ""},
        {"del effect Heal", ""},
        {"edit effect 1", ""},
        {"dance", "What are you doing, dave?"},
        {"page_left", "What are you doing, dave?"},
    };
    ScreenSession s(24, 80);
    openNewTrigger(s);
    // The trigger starts with magnitude 1 and type Proximity, so a bad value that was stored,
    // wrapped or limited to the range would show in the body. One step past either end of the
    // range is refused, and "evil now" is taken as one unknown type.
    for (const auto& c : cases) {
        s.line(c.line);
        EXPECT_EQ(screentest::messageLine(s), c.reply) << c.line;
        screentest::expectBody(s, triggerLines());
    }
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Trigger", crumbs()));
}

TEST(TriggerEditorScreen, SetChangesTypeOutputHeldAndMagnitude) {
    ScreenSession s(24, 80);
    openNewTrigger(s);
    const struct {
        const char* line;
        const char* type;
    } types[] = {
        {"set type evil", "Evil"}, {"set type AGE", "Age"},       {"set type dragon", "Age"},
        {"SET TYPE EVIL", "Evil"}, {"set type Proximity", "Proximity"}, {"set type age", "Age"},
    };
    // An unknown type leaves the one set before it, which is why "dragon" expects Age; the rows
    // cannot be reordered freely.
    for (const auto& t : types) {
        s.line(t.line);
        EXPECT_EQ(s.row(1), std::string("[Set](Type):") + t.type) << t.line;
        EXPECT_EQ(s.row(0), screentest::headerRow(80, "Trigger", crumbs(t.type))) << t.line;
    }
    const struct {
        const char* line;
        const char* magnitude;
    } magnitudes[] = {
        {"set magnitude 3", "3"},
        {"set magnitude -2", "-2"},
        {"set magnitude 5x", "5"},
        {"set magnitude many", "5"},
        {"SET MAGNITUDE +7 9", "7"},
        {"set magnitude 2147483647", "2147483647"},
        {"set magnitude 99999999999", "2147483647"},
        {"set magnitude -2147483648", "-2147483648"},
    };
    // The number is read up to the first character that does not belong to it: "5x" gives 5 and
    // "+7 9" gives 7. Where no number fits, the value from the row before stays, so "many" still
    // shows 5 and 99999999999 still shows 2147483647.
    for (const auto& m : magnitudes) {
        s.line(m.line);
        EXPECT_EQ(s.row(4), std::string("[Set](Magnitude)[#]:") + m.magnitude) << m.line;
    }
    const struct {
        const char* line;
        const char* held;
    } helds[] = {
        {"set held false", "No"}, {"set held Y", "Yes"}, {"set held 1", "Yes"},
        {"set held true", "Yes"}, {"set held on", "Yes"}, {"set held n", "No"},
    };
    // "1" and "on" are neither yes nor no and keep the Yes already there.
    for (const auto& h : helds) {
        s.line(h.line);
        EXPECT_EQ(s.row(3), std::string("[Set](Held):") + h.held) << h.line;
    }
    // The two blanks between "lamp" and "flickers" come out as one, as the expected text below has
    // it.
    s.line("set output The lamp  flickers.");
    TriggerFields f;
    f.type = "Age";
    f.output = "The lamp flickers.";
    f.held = "No";
    f.magnitude = "-2147483648";
    screentest::expectBody(s, triggerLines(f));
    EXPECT_EQ(screentest::messageLine(s), "");
    const std::string saved = saveFromTrigger(s);
    // The uids follow the order of making: room 0, lamp 1, trigger 2. Age is stored as the number
    // 2, and a held of No as needToHold false.
    EXPECT_NE(saved.find("{\"uid\":2,\"parent\":1,\"type\":2,\"needToHold\":false,\"output\":\"The lamp flickers.\","
                         "\"magnitude\":-2147483648,"),
              std::string::npos)
        << saved;
}

TEST(TriggerEditorScreen, EffectsAreAddedByTypeNameAndReachedAgainByTheirNumber) {
    ScreenSession s(24, 80);
    openNewTrigger(s);
    const struct {
        const char* line;
        const char* type;
    } adds[] = {
        {"add effect TRANSFORM", "Transform"}, {"add effect fire", "Heal"}, {"Add Effect attack", "Attack"},
        {"add effect", "Heal"},
    };
    TriggerFields f;
    for (const auto& a : adds) {
        // A type name that is unknown or left out gives Heal and still opens another screen on the
        // new effect.
        s.line(a.line);
        expectTriggerEditorLeft(s);
        s.line("exit");
        f.effects.push_back(a.type);
        // Back from the effect editor, the trigger editor is drawn again in full.
        EXPECT_EQ(s.row(0), screentest::headerRow(80, "Trigger", crumbs())) << a.line;
        screentest::expectBody(s, triggerLines(f));
    }
    // Effects are numbered from 1, and four were just added, so 0, 5 and -1 fall outside. Such
    // lines change nothing and leave no message.
    for (const char* line : {"edit effect 0", "edit effect 5", "edit effect x", "edit effect", "del effect 0",
                             "del effect 5", "del effect x", "del effect", "del effect -1"}) {
        s.line(line);
        EXPECT_EQ(screentest::messageLine(s), "") << line;
        screentest::expectBody(s, triggerLines(f));
    }
    s.line("edit effect 4");
    expectTriggerEditorLeft(s);
    s.line("exit");
    screentest::expectBody(s, triggerLines(f));
    // Numbers close up after a deletion: without Transform the list is Heal, Attack, Heal, so
    // number 2 is now Attack.
    s.line("del effect 1");
    s.line("DEL EFFECT 2");
    f.effects = {"Heal", "Heal"};
    screentest::expectBody(s, triggerLines(f));
    EXPECT_EQ(screentest::messageLine(s), "");
    // The effects left belong to the trigger (uid 2); the deleted ones are gone.
    const std::string saved = saveFromTrigger(s);
    // The four effects were made as uids 3 to 6. Deleting the first and third leaves 4 and 6,
    // which keep their uids instead of being renumbered.
    EXPECT_NE(saved.find("\"effects\":[4,6,],"), std::string::npos) << saved;
    EXPECT_NE(saved.find("{\"uid\":4,\"parent\":2,\"type\":0,"), std::string::npos) << saved;
    EXPECT_NE(saved.find("{\"uid\":6,\"parent\":2,\"type\":0,"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("{\"uid\":3,"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("{\"uid\":5,"), std::string::npos) << saved;
}

TEST(TriggerEditorScreen, ResizeAndPageKeysRedrawAtTheNewSize) {
    ScreenSession s(24, 80);
    openNewTrigger(s);
    s.line("set type evil");
    for (int i = 0; i < 5; ++i) {
        s.line("add effect damage");
        s.line("exit");
    }
    TriggerFields f;
    f.type = "Evil";
    f.effects.assign(5, "Damage");
    const auto lines = triggerLines(f);
    s.line("dance");
    for (auto [rows, cols] : {std::pair{30, 100}, std::pair{24, 80}}) {
        s.resize(rows, cols);
        EXPECT_EQ(s.row(0), screentest::headerRow(cols, "Trigger", crumbs("Evil"))) << cols;
        screentest::expectStyled(s, 0, cols - 1, " ", COLOR_WHITE, COLOR_RED, false);
        screentest::expectBody(s, lines);
        EXPECT_EQ(screentest::messageLine(s), "") << cols;
        EXPECT_EQ(s.row(rows - 1), ">");
    }
    // Ten lines in a body of seven rows: three steps down show the last line.
    s.resize(10, 80);
    for (int i = 0; i < 5; ++i) s.press(Key::PageDown);
    screentest::expectBody(s, std::vector<std::string>(lines.begin() + 3, lines.end()));
    // A change redraws at the same offset.
    s.line("set magnitude 4");
    // Offset 3 puts the magnitude, fourth in the list, in the top row.
    std::vector<std::string> shown(lines.begin() + 3, lines.end());
    shown[0] = "[Set](Magnitude)[#]:4";
    screentest::expectBody(s, shown);
}

// "edit output" opens the text editor on the output; a line break typed
// there is saved as the line-break byte.
TEST(TriggerEditorScreen, EditOutputOpensTheTextEditor) {
    ScreenSession s(24, 80);
    openNewTrigger(s);
    // Set away from the default, so that the text editor's header is seen to name the trigger's
    // current type.
    s.line("set type age");
    s.line("set output The lamp glows.");
    s.line("edit output");
    EXPECT_EQ(s.row(0), screentest::textEditorHeaderRow(80, "Output For Trigger:Age"));
    EXPECT_EQ(s.row(1), "The lamp glows.");
    // Together End and Right put the cursor behind the full stop, so the break goes after it.
    s.press(Key::End);
    s.press(Key::Right);
    s.press(Key::Enter);
    s.type("It hums.");
    s.press(Key::Escape);
    TriggerFields fields;
    fields.type = "Age";
    fields.output = "The lamp glows.\u00acIt hums.";
    screentest::expectBody(s, triggerLines(fields));
    // In the file the break is the single byte 0xAA, where the screen shows a sign of its own. The
    // hex escape ends at the "I", which is no hex digit; text starting with a letter from A to F
    // would be read as part of it.
    EXPECT_NE(saveFromTrigger(s).find("\"output\":\"The lamp glows.\xAAIt hums.\","), std::string::npos);
}

}  // namespace
