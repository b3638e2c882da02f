/*
 * Tests the check screen, which lists what is wrong with a world, opens the editor of anything
 * named by its uid, and deletes what lies nowhere. Most tests write a small troubled world into
 * the session's directory, load it, open the room editor and type "check" there. The expected
 * findings are kept in list order, so a test can drop the one it repaired and compare the rest.
 * Repairs, deletions and undo are judged by the list as it is found again afterwards.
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

const char* const header = "[#/Del #](Uid):";

// A hall with an exit to nowhere and one north to a dark cellar; a coin and
// a rat that lie nowhere; nothing gives light. The room editor on the hall.
void editTroubledWorld(ScreenSession& s, const std::string& extraObjects = "") {
    // Extra objects go in right after the coin, so each must end with its own comma. The coin and
    // the rat lie nowhere because no room lists them and they name no parent.
    std::ofstream file(s.dir() / "w.json");
    file << "{\"rooms\":[\n"
            "{\"uid\":0,\"names\":[\"Hall\"],\"hasLight\":true,\"exits\":[10,11,]},\n"
            "{\"uid\":1,\"names\":[\"Cellar\"],\"hasLight\":false,\"exits\":[12,]},\n"
            "],\"exits\":[\n"
            "{\"uid\":10,\"parent\":0,\"names\":[\"east\"]},\n"
            "{\"uid\":11,\"parent\":0,\"names\":[\"north\"],\"room\":1},\n"
            "{\"uid\":12,\"parent\":1,\"names\":[\"south\"],\"room\":0},\n"
            "],\"objects\":[{\"uid\":2,\"names\":[\"coin\"]},"
         << extraObjects
         << "],\"creatures\":[{\"uid\":4,\"names\":[\"rat\"]},],}\n";
    // The stream lives until the function ends, so without closing it here the load could find
    // text still waiting in its buffer.
    file.close();
    s.line("load w");
    s.line("create");
}

// In the order the screen lists them, which the tests use by index: 0 the exit, 1 the dark room, 2
// the coin, 3 the rat.
const std::vector<std::string> troubles = {
    "Exit east (uid 10) in Room Hall (uid 0) leads nowhere.",
    "Room Cellar (uid 1) is dark, and nothing in the world gives light.",
    "Object coin (uid 2) lies nowhere; del and its uid delete it.",
    "Creature rat (uid 4) lies nowhere; del and its uid delete it.",
};

TEST(CheckScreen, ListsTheFindingsUnderItsHeaderAtTwoSizes) {
    for (auto [rows, cols] : {std::pair{24, 80}, std::pair{30, 100}}) {
        ScreenSession s(rows, cols);
        editTroubledWorld(s);
        s.line("check");
        EXPECT_EQ(s.row(0), screentest::headerRow(cols, "Check", header));
        screentest::expectStyled(s, 0, 0, "Check", COLOR_WHITE, COLOR_RED, true);
        screentest::expectBody(s, troubles);
        screentest::expectStyled(s, 1, 0, troubles[0], COLOR_WHITE, COLOR_BLACK, false);
        EXPECT_EQ(s.row(rows - 1), ">");
    }
}

// A uid opens the editor of its entity, and the list is found afresh when
// that editor closes.
TEST(CheckScreen, AUidOpensTheEditorOfItsEntity) {
    ScreenSession s(24, 80);
    editTroubledWorld(s);
    s.line("check");
    // The place is empty for the coin and the rat, as they lie nowhere, while the exit names its
    // room. Each uid belongs to a different kind of entity, so four different editors open.
    const struct {
        const char* uid;
        std::string header;
    } cases[] = {
        {"10", screentest::breadcrumbRow(80, "Exit", "Hall", "east", "(nowhere)")},
        {"2", screentest::breadcrumbRow(80, "Object", "", "coin", "empty")},
        {"4", screentest::breadcrumbRow(80, "Creature", "", "rat", "")},
        {"1", screentest::headerRow(80, "Room", "Cellar")},
    };
    for (const auto& c : cases) {
        s.line(c.uid);
        EXPECT_EQ(s.row(0), c.header) << c.uid;
        s.line("exit");
        // Leaving the editor leads back to the list, not to the room editor the check was started
        // from.
        EXPECT_EQ(s.row(0), screentest::headerRow(80, "Check", header)) << c.uid;
    }
    // A negative number is looked up like any other uid and simply not found.
    for (const char* unknown : {"99", "-1"}) {
        s.line(unknown);
        EXPECT_EQ(screentest::messageLine(s), "Id not found") << unknown;
    }
    // Fixed in its editor, a finding goes from the list.
    s.line("1");
    // Lighting the Cellar settles the second finding, so the list closes up around it.
    s.line("set light yes");
    s.line("exit");
    screentest::expectBody(s, {troubles[0], troubles[2], troubles[3]});
}

TEST(CheckScreen, DelDeletesOnlyWhatLiesNowhereAndUndoBringsItBack) {
    // Things that have a place (exit 10, room 0), a uid that does not exist and a name in place of
    // a uid share one refusal, and the list stays as it was.
    const struct {
        const char* line;
        const char* reply;
    } refusals[] = {
        {"del", "Delete what? Type del and the uid of something that lies nowhere."},
        {"del 10", "Only what lies nowhere can be deleted here."},
        {"del 0", "Only what lies nowhere can be deleted here."},
        {"del 99", "Only what lies nowhere can be deleted here."},
        {"del coin", "Only what lies nowhere can be deleted here."},
    };
    ScreenSession s(24, 80);
    editTroubledWorld(s);
    s.line("check");
    for (const auto& r : refusals) {
        s.line(r.line);
        EXPECT_EQ(screentest::messageLine(s), r.reply) << r.line;
        screentest::expectBody(s, troubles);
    }
    s.line("del 2");
    screentest::expectBody(s, {troubles[0], troubles[1], troubles[3]});
    // The undo is typed on the check screen itself, and its reply repeats the line it took back.
    // The coin returns to its old place in the list.
    s.line("undo");
    EXPECT_EQ(screentest::messageLine(s), "Undone: del 2.");
    screentest::expectBody(s, troubles);
    s.line("del 2");
    s.line("del 4");
    // Gives the east exit somewhere to lead. With both strays deleted and the Cellar lit below,
    // the last finding goes.
    s.line("10");
    s.line("set room x");
    s.line("1");
    s.line("exit");
    s.line("1");
    s.line("set light yes");
    s.line("exit");
    // An empty list still shows one line of its own.
    screentest::expectBody(s, {"Nothing to fix."});
}

TEST(CheckScreen, ALongListPagesOneLineAtATime) {
    std::string coins;
    // Thirty coins with uids 100 to 129, listed after the coin with uid 2 and before the rat.
    for (int uid = 100; uid < 130; ++uid) coins += "{\"uid\":" + std::to_string(uid) + ",\"names\":[\"coin\"]},";
    ScreenSession s(24, 80);
    editTroubledWorld(s, coins);
    s.line("check");
    // The body fills rows 1 to 21. Two findings and the first coin take rows 1 to 3, so uid 100 is
    // on row 4 and uid 117 on row 21.
    EXPECT_EQ(s.row(21), "Object coin (uid 117) lies nowhere; del and its uid delete it.");
    // Two presses move the list by two lines: uid 119 comes to the bottom row and the first coin
    // to the top.
    s.press(Key::PageDown);
    s.press(Key::PageDown);
    EXPECT_EQ(s.row(1), troubles[2]);
    EXPECT_EQ(s.row(21), "Object coin (uid 119) lies nowhere; del and its uid delete it.");
    s.press(Key::PageUp);
    EXPECT_EQ(s.row(1), troubles[1]);
}

// A room that an editor further out shows cannot be deleted from an editor
// the check opened.
TEST(CheckScreen, ARoomOpenFurtherOutCannotBeDeleted) {
    ScreenSession s(24, 80);
    editTroubledWorld(s);
    // The outer room editor now shows the Cellar, and the check opens a second room editor, on the
    // Hall, inside it.
    s.line("go north");
    s.line("check");
    s.line("0");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "Hall"));
    s.line("del room Cellar");
    EXPECT_EQ(screentest::messageLine(s), "That is open in another editor.");
    // The Hall's exit still leads to the Cellar, so the refusal left the world untouched.
    EXPECT_EQ(s.row(8), "  north \u00bb Cellar");
}

// One of every kind of finding, in the order of the list; a finding wider
// than the screen goes on onto an indented row.
TEST(CheckScreen, ShowsEveryKindOfFinding) {
    ScreenSession s(24, 80);
    std::ofstream file(s.dir() / "all.json");
    // One entity can cause two findings: the trapdoor leads out of the Attic, but no exit leads
    // in, so the room is unreachable and its door has no other side. "north" and "North" clash
    // because names are compared without regard to case. The rat is a creature but not an evil
    // one, so the Evil trigger still has nothing to wait for.
    file << "{\"rooms\":[\n"
            "{\"uid\":0,\"names\":[\"Hall\"],\"hasLight\":true,\"exits\":[10,11,13,],\"objects\":[5,6,]},\n"
            "{\"uid\":1,\"names\":[\"Cellar\"],\"hasLight\":false,\"exits\":[12,]},\n"
            "{\"uid\":3,\"names\":[\"Attic\"],\"hasLight\":true,\"exits\":[14,]},\n"
            "],\"exits\":[\n"
            "{\"uid\":10,\"parent\":0,\"names\":[\"east\"]},\n"
            "{\"uid\":11,\"parent\":0,\"names\":[\"north\"],\"room\":1},\n"
            "{\"uid\":13,\"parent\":0,\"names\":[\"North\"],\"room\":1},\n"
            "{\"uid\":12,\"parent\":1,\"names\":[\"south\"],\"room\":0},\n"
            "{\"uid\":14,\"parent\":3,\"names\":[\"trapdoor\"],\"isDoor\":true,\"room\":0},\n"
            "],\"objects\":[\n"
            "{\"uid\":2,\"names\":[\"coin\"]},\n"
            "{\"uid\":5,\"parent\":0,\"names\":[\"\"]},\n"
            "{\"uid\":6,\"parent\":0,\"names\":[\"egg\"],\"triggers\":[20,]},\n"
            "],\"triggers\":[\n"
            "{\"uid\":20,\"parent\":6,\"type\":1},\n"
            "{\"uid\":21,\"type\":2},\n"
            "],\"creatures\":[{\"uid\":4,\"names\":[\"rat\"]},],}\n";
    file.close();
    s.line("load all");
    s.line("create");
    s.line("check");
    // Ten findings on twelve rows, as two of them wrap. They are grouped by kind and not sorted by
    // uid: the trigger with uid 21 comes before the one with uid 20.
    screentest::expectBody(s, {
                                  "Exit east (uid 10) in Room Hall (uid 0) leads nowhere.",
                                  "Room Attic (uid 3) cannot be reached from the start room.",
                                  "Exit trapdoor (uid 14) in Room Attic (uid 3) is a door without another side.",
                                  "Room Cellar (uid 1) is dark, and nothing in the world gives light.",
                                  "Object coin (uid 2) lies nowhere; del and its uid delete it.",
                                  "Creature rat (uid 4) lies nowhere; del and its uid delete it.",
                                  "Object (uid 5) has no name.",
                                  "Exit North (uid 13) in Room Hall (uid 0) shares the name North with Exit north",
                                  "  (uid 11); play takes only one of them.",
                                  "Age trigger (uid 21) is on no object, so nothing ages to fire it.",
                                  "Evil trigger (uid 20) on Object egg (uid 6) waits for an evil creature, and the",
                                  "  world holds none.",
                              });
}

}  // namespace
