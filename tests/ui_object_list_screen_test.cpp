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

const fs::path fixtures = fs::path(__FILE__).parent_path() / "play_fixtures";

// Loads a world of one room and the given objects (uid, name), then opens the
// object list from the room editor.
void openListOver(ScreenSession& s, const std::vector<std::pair<int, std::string>>& things) {
    std::ofstream file(s.dir() / "things.json");
    file << "{\"rooms\":[{\"uid\":0,\"names\":[\"Hall\"],\"description\":\"\",\"hasLight\":true},],\n\"objects\":[\n";
    for (const auto& [uid, name] : things)
        file << "{\"uid\":" << uid << ",\"parent\":0,\"names\":[\"" << name << "\"],\"canTake\":true},\n";
    file << "],}\n";
    file.close();
    s.line("load things");
    s.line("create");
    s.line("edit object");
}

// Objects 1 to n named "thing 1" to "thing n", uid i for thing i.
std::vector<std::pair<int, std::string>> numberedThings(int n) {
    std::vector<std::pair<int, std::string>> things;
    for (int i = 1; i <= n; ++i) things.emplace_back(i, "thing " + std::to_string(i));
    return things;
}

std::string entry(int uid, const std::string& name, size_t nameColumn = 5) {
    std::string row = std::to_string(uid);
    row.resize(nameColumn, ' ');
    return row + name;
}

// The body of the list over numberedThings: a blank first row, things
// `first` to `last`, and the hint on the last body row when more follow.
std::vector<std::string> pageOfThings(const ScreenSession& s, int first, int last, bool more) {
    std::vector<std::string> lines = {""};
    for (int i = first; i <= last; ++i) lines.push_back(entry(i, "thing " + std::to_string(i)));
    if (more) {
        lines.resize(static_cast<size_t>(s.rows() - 4));
        lines.push_back(std::string(static_cast<size_t>(s.cols() - 15) / 2, ' ') + "PgDown For More");
    }
    return lines;
}

TEST(ObjectListScreen, ListsEveryObjectWithItsUidAtTwoSizes) {
    for (auto [rows, cols] : {std::pair{24, 80}, std::pair{30, 100}}) {
        ScreenSession s(rows, cols);
        fs::copy_file(fixtures / "castle.json", s.dir() / "castle.json");
        s.line("load castle");
        s.line("create");
        s.line("edit object");
        EXPECT_EQ(s.row(0), screentest::headerRow(cols, "Object List", "[#/New](Name):"));
        screentest::expectStyled(s, 0, 0, "Object List", COLOR_WHITE, COLOR_RED, true);
        screentest::expectStyled(s, 0, (cols - 14) / 2, "[#/New](Name):", COLOR_WHITE, COLOR_RED, true);
        screentest::expectStyled(s, 0, cols - 1, " ", COLOR_WHITE, COLOR_RED, false);
        // The coin inside the chest is listed too: the list is the whole world.
        screentest::expectBody(s, {"", "2    lamp (in Great Hall)", "3    chest (in Great Hall)", "4    coin (in chest)"});
        screentest::expectStyled(s, 2, 0, "2", COLOR_WHITE, COLOR_BLACK, true);
        screentest::expectStyled(s, 2, 5, "lamp", COLOR_WHITE, COLOR_BLACK, false);
        screentest::expectStyled(s, 4, 0, "4", COLOR_WHITE, COLOR_BLACK, true);
        screentest::expectStyled(s, 4, 5, "coin", COLOR_WHITE, COLOR_BLACK, false);
        EXPECT_EQ(screentest::messageLine(s), "");
        EXPECT_EQ(s.row(rows - 1), ">");
        EXPECT_EQ(s.cursor(), (rig::Position{rows - 1, 1}));
    }
}

TEST(ObjectListScreen, PagesThreeEntriesAtATime) {
    ScreenSession s(24, 80);
    openListOver(s, numberedThings(30));
    screentest::expectBody(s, pageOfThings(s, 1, 19, true));
    screentest::expectStyled(s, 21, 32, "PgDown For More", COLOR_WHITE, COLOR_BLACK, false);
    s.press(Key::PageUp);
    screentest::expectBody(s, pageOfThings(s, 1, 19, true));
    s.line("dance");
    s.press(Key::PageDown);
    screentest::expectBody(s, pageOfThings(s, 4, 22, true));
    EXPECT_EQ(screentest::messageLine(s), "") << "a page key redraws in full";
    s.line("PAGE_DOWN");
    s.press(Key::PageDown);
    screentest::expectBody(s, pageOfThings(s, 10, 28, true));
    // The last step leaves nothing below: no hint, and no further step.
    s.press(Key::PageDown);
    screentest::expectBody(s, pageOfThings(s, 13, 30, false));
    s.press(Key::PageDown);
    screentest::expectBody(s, pageOfThings(s, 13, 30, false));
    for (int i = 0; i < 5; ++i) s.press(Key::PageUp);
    screentest::expectBody(s, pageOfThings(s, 1, 19, true));
    EXPECT_EQ(screentest::messageLine(s), "");
}

TEST(ObjectListScreen, RepliesToLinesThatChooseNothing) {
    const struct {
        const char* line;
        const char* reply;
    } cases[] = {
        {"99", "Id not found"},
        {"-3", "Id not found"},
        {"2147483648", "Id not found"},
        {"99999999999999999999", "Id not found"},
        {"12a", "What are you doing, dave?"},
        {"1.5", "What are you doing, dave?"},
        {"-", "What are you doing, dave?"},
        {"new", "Provide an object name"},
        {"NEW", "Provide an object name"},
        {"dance", "What are you doing, dave?"},
    };
    ScreenSession s(24, 80);
    openListOver(s, numberedThings(3));
    // An empty line is answered until a line is understood.
    s.press(Key::Enter);
    EXPECT_EQ(screentest::messageLine(s), "What are you doing, dave?");
    for (const auto& c : cases) {
        s.line(c.line);
        EXPECT_EQ(screentest::messageLine(s), c.reply) << c.line;
        screentest::expectBody(s, pageOfThings(s, 1, 3, false));
    }
    s.line("new");
    s.press(Key::Enter);
    EXPECT_EQ(screentest::messageLine(s), "Provide an object name");
}

// The saved text of the entity with this uid (objects hold no braces).
std::string savedEntity(const std::string& saved, int uid) {
    const size_t start = saved.find("{\"uid\":" + std::to_string(uid) + ",");
    if (start == std::string::npos) return "";
    return saved.substr(start, saved.find('}', start) - start);
}

// In the object editor that the list opened: adds an action, goes back to
// the menu and saves. Which object holds the action shows the choice.
std::string markChoiceAndSave(ScreenSession& s) {
    s.line("add action zap");
    s.line("exit");
    s.line("exit");
    EXPECT_EQ(s.row(0), screentest::headerRow(s.cols(), "Room", "Hall"));
    s.line("exit");
    s.line("save w");
    return readFile(s.dir() / "w.json");
}

bool holdsAnAction(const std::string& saved, int uid) {
    const std::string entity = savedEntity(saved, uid);
    return !entity.empty() && entity.find("\"actions\":[]") == std::string::npos;
}

TEST(ObjectListScreen, AUidChoosesItsObjectEvenOffThePage) {
    for (const char* typed : {"30", "+30", "030"}) {
        ScreenSession s(24, 80);
        openListOver(s, numberedThings(30));
        s.line(typed);
        const std::string saved = markChoiceAndSave(s);
        EXPECT_TRUE(holdsAnAction(saved, 30)) << typed << "\n" << saved;
        EXPECT_FALSE(holdsAnAction(saved, 29)) << typed << "\n" << saved;
    }
}

TEST(ObjectListScreen, ANameChoosesTheOneObjectThatCarriesIt) {
    const struct {
        const char* line;
        int chosen;         // the uid whose object editor opens, or 0
        const char* reply;  // otherwise, with the list still open
    } cases[] = {
        {"BRASS key", 1, ""},
        {"12", 3, ""},
        {"key", 0, "More than one has that name; type the uid of the one you mean."},
        {"spoon", 0, "What are you doing, dave?"},
    };
    for (const auto& c : cases) {
        ScreenSession s(24, 80);
        openListOver(s, {{1, "brass key"}, {2, "key"}, {3, "12"}, {4, "Key"}});
        s.line(c.line);
        if (c.chosen == 0) {
            EXPECT_EQ(screentest::messageLine(s), c.reply) << c.line;
            EXPECT_EQ(s.row(0), screentest::headerRow(80, "Object List", "[#/New](Name):")) << c.line;
            continue;
        }
        const std::string saved = markChoiceAndSave(s);
        EXPECT_TRUE(holdsAnAction(saved, c.chosen)) << c.line << "\n" << saved;
    }
}

TEST(ObjectListScreen, NewMakesANamedObjectAndExitChoosesNothing) {
    ScreenSession s(24, 80);
    openListOver(s, numberedThings(2));
    s.line("New  Brass  Key");
    // The new object is edited where it is: in no room, but in the world.
    s.line("exit");
    screentest::expectBody(s, {"[Set](Name):Hall", "[Edit](Desc):", "[Set](Light)[T/F]:T",
                               "[Add/Del/Edit](Object):", "[Add/Del/Edit](Creature):", "[Add/Del/Edit](Exit):", "[Go](Exit/Blank):"});
    s.line("edit object");
    screentest::expectBody(s, {"", entry(1, "thing 1"), entry(2, "thing 2"), entry(3, "Brass Key")});
    s.line("exit");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "Hall"));
    EXPECT_EQ(screentest::messageLine(s), "");
    s.line("edit object");
    s.press(Key::Escape);
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "Hall"));
    s.line("edit object");
    s.line("EXIT now");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Room", "Hall"));
}

TEST(ObjectListScreen, TheNameColumnWidensForTheWidestUidOfTheWholeList) {
    ScreenSession s(12, 80);  // seven entries to a page
    std::vector<std::pair<int, std::string>> things = numberedThings(7);
    things.emplace_back(123456, "vault");
    things.emplace_back(-42, "shadow");
    openListOver(s, things);
    // The same column on every page, so the names do not jump while paging.
    screentest::expectBody(s, {"", entry(1, "thing 1", 7), entry(2, "thing 2", 7), entry(3, "thing 3", 7),
                               entry(4, "thing 4", 7), entry(5, "thing 5", 7), entry(6, "thing 6", 7),
                               entry(7, "thing 7", 7), "                                PgDown For More"});
    s.press(Key::PageDown);
    screentest::expectBody(s, {"", entry(4, "thing 4", 7), entry(5, "thing 5", 7), entry(6, "thing 6", 7),
                               entry(7, "thing 7", 7), entry(123456, "vault", 7), entry(-42, "shadow", 7)});
    screentest::expectStyled(s, 6, 0, "123456", COLOR_WHITE, COLOR_BLACK, true);
    screentest::expectStyled(s, 6, 6, " ", rig::defaultColour, rig::defaultColour, false);
    screentest::expectStyled(s, 7, 0, "-42", COLOR_WHITE, COLOR_BLACK, true);
    s.line("-42");
    EXPECT_TRUE(holdsAnAction(markChoiceAndSave(s), -42));
}

TEST(ObjectListScreen, ResizeRedrawsTheCurrentPageAtTheNewSize) {
    ScreenSession s(24, 80);
    openListOver(s, numberedThings(30));
    s.press(Key::PageDown);
    s.press(Key::PageDown);
    s.line("dance");
    const struct {
        int rows, cols;
        int first, last;
        bool more;
    } steps[] = {
        {30, 100, 7, 30, false},  // 25 rows from entry 7 reach the end
        {40, 60, 1, 30, false},   // all of them fit: the list goes back to the top
        {12, 40, 1, 7, true},
        {24, 80, 1, 19, true},
    };
    for (const auto& step : steps) {
        s.resize(step.rows, step.cols);
        EXPECT_EQ(s.row(0), screentest::headerRow(step.cols, "Object List", "[#/New](Name):")) << step.cols;
        screentest::expectBody(s, pageOfThings(s, step.first, step.last, step.more));
        EXPECT_EQ(screentest::messageLine(s), "");
        EXPECT_EQ(s.row(step.rows - 1), ">");
    }
    s.press(Key::PageDown);
    screentest::expectBody(s, pageOfThings(s, 4, 22, true));
    // Too small for the windows: nothing is drawn, and a uid still chooses.
    s.resize(3, 80);
    s.press(Key::PageDown);
    s.line("5");
    s.resize(24, 80);
    EXPECT_TRUE(holdsAnAction(markChoiceAndSave(s), 5));
}

// Each object is listed with where it lies: in a room or a container, on a
// surface, held by a creature; one that lies nowhere with its name alone.
// Play moves things without a trace in their parents, and the list still
// finds them.
TEST(ObjectListScreen, SaysWhereEachObjectLies) {
    ScreenSession s(24, 80);
    fs::copy_file(fs::path(__FILE__).parent_path() / "editor_fixtures" / "manor.json", s.dir() / "manor.json");
    s.line("load manor");
    for (const char* line : {"enter", "take cup", "north", "drop cup"}) s.line(line);
    s.press(Key::Escape);
    s.line("create");
    s.line("edit object");
    screentest::expectBody(s, {
        "",
        "10   chest (in Hall)",
        "11   barrel (in Cellar)",
        "12   table (in Hall)",
        "13   coin (in chest)",
        "14   lamp (in Hall)",
        "15   cup (in Garden)",
        "16   sword (held by troll)",
        "17   ghost",
        "18   chick",
        "20   statue (in Hall)",
    });
}

}  // namespace
