// What every command screen takes: "help", "save" and "room". The program is
// driven in a pseudo-terminal; what help must list is read from the screens'
// own command tables, made here on the same world.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "editor/action_editor.h"
#include "editor/check_screen.h"
#include "editor/condition_editor.h"
#include "editor/counter_editor.h"
#include "editor/creature_editor.h"
#include "editor/description_editor.h"
#include "editor/effect_editor.h"
#include "editor/exit_editor.h"
#include "editor/object_editor.h"
#include "editor/object_list_screen.h"
#include "editor/room_editor.h"
#include "editor/room_list_screen.h"
#include "editor/room_map_screen.h"
#include "editor/trigger_editor.h"
#include "editor/world_editor.h"
#include "file_text.h"
#include "persist/load.h"
#include "screen_expect.h"
#include "terminal_rig.h"
#include "text/wording.h"
#include "world/lookup.h"
#include "world/registry.h"

namespace {

namespace fs = std::filesystem;
using rig::ScreenSession;

const fs::path manor = fs::path(__FILE__).parent_path() / "editor_fixtures" / "manor.json";

// The program started on the manor (a hall with a chest, a table, a lamp
// whose action transforms, a troll, a way north and a trapdoor; a cellar, a
// garden and two attics).
class OnManor {
public:
    explicit OnManor(int rows = 30, int cols = 120)
        : session(rows, cols, {"manor"}, [](const fs::path& dir) { fs::copy_file(manor, dir / "manor.json"); }) {}
    ScreenSession session;
};

template <class T>
T& withUid(const World& world, int32_t uid) {
    return *static_cast<T*>(findByUid(world.entities, uid));
}

// A screen, the lines that reach it from the main menu, and the same screen
// made in this process on the manor.
struct ScreenCase {
    const char* name;
    std::vector<std::string> reach;
    std::function<std::unique_ptr<CommandScreen>(Authoring&)> make;
};

const std::vector<ScreenCase>& screens() {
    static const std::vector<ScreenCase> cases = {
        {"main menu", {}, [](Authoring& a) { return std::make_unique<MainMenu>(a.world); }},
        {"room editor", {"create"},
         [](Authoring& a) { return std::make_unique<RoomEditor>(a, *a.world.startRoom, RoomEditor::Place::Root); }},
        {"object editor", {"create", "edit object chest"},
         [](Authoring& a) { return std::make_unique<ObjectEditor>(a, withUid<DungeonObject>(a.world, 10)); }},
        {"creature editor", {"create", "edit creature troll"},
         [](Authoring& a) { return std::make_unique<CreatureEditor>(a, withUid<DungeonCreature>(a.world, 30)); }},
        {"exit editor", {"create", "edit exit north"},
         [](Authoring& a) { return std::make_unique<ExitEditor>(a, withUid<DungeonExit>(a.world, 40)); }},
        {"action editor", {"create", "edit object lamp", "edit action rub"},
         [](Authoring& a) { return std::make_unique<ActionEditor>(a, withUid<DungeonAction>(a.world, 50)); }},
        {"trigger editor", {"create", "edit object lamp", "edit trigger 1"},
         [](Authoring& a) { return std::make_unique<TriggerEditor>(a, withUid<DungeonTrigger>(a.world, 60)); }},
        {"effect editor", {"create", "edit object lamp", "edit action rub", "edit effect 1"},
         [](Authoring& a) { return std::make_unique<EffectEditor>(a, withUid<DungeonEffect>(a.world, 70)); }},
        {"check", {"create", "check"}, [](Authoring& a) { return std::make_unique<CheckScreen>(a); }},
        {"condition editor", {"create", "edit object lamp", "edit action rub", "add condition"},
         [](Authoring& a) { return std::make_unique<ConditionEditor>(a, *createEntity<DungeonCondition>(a.world)); }},
        {"variant editor", {"create", "edit object lamp", "add variant"},
         [](Authoring& a) {
             return std::make_unique<DescriptionEditor>(a, *createEntity<DungeonDescription>(a.world));
         }},
        {"world editor", {"create", "world"}, [](Authoring& a) { return std::make_unique<WorldEditor>(a); }},
        {"counter editor", {"create", "world", "add counter score"},
         [](Authoring& a) { return std::make_unique<CounterEditor>(a, *createEntity<DungeonCounter>(a.world)); }},
        {"object list", {"create", "edit object"},
         [](Authoring& a) { return std::make_unique<ObjectListScreen>(a.world); }},
        {"room list", {"create", "go"}, [](Authoring& a) { return std::make_unique<RoomListScreen>(a.world, nullptr); }},
        {"exit room list", {"create", "edit exit north", "set room x"},
         [](Authoring& a) {
             return std::make_unique<RoomListScreen>(a.world, &withUid<DungeonExit>(a.world, 40));
         }},
        {"map", {"create", "map"},
         [](Authoring& a) { return std::make_unique<RoomMapScreen>(a.world, *a.world.startRoom); }},
    };
    return cases;
}

class EveryScreen : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(loadWorld(world, manor.string()).ok); }

    World world;
    Authoring authoring{world};
};

bool isWordEnd(char c) { return c == ' ' || c == ':' || c == '|' || c == ','; }

TEST_F(EveryScreen, HelpHasALineForEveryCommandOfTheTable) {
    for (const ScreenCase& c : screens()) {
        const auto screen = c.make(authoring);
        const std::vector<std::string> lines = screen->helpLines();
        const std::vector<std::string> words = screen->commandWords();
        for (const std::string& word : words) {
            const bool told = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
                return line.size() > word.size() && line.compare(0, word.size(), word) == 0 &&
                       isWordEnd(line[word.size()]);
            });
            EXPECT_TRUE(told) << c.name << ": " << word;
        }
        for (const char* word : {"help", "exit", "save"})
            EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << c.name << ": " << word;
    }
}

// The help stands over the body, under the screen's own header, until the
// screen is drawn again for something else.
TEST_F(EveryScreen, HelpShowsTheLinesOnTheScreen) {
    for (const ScreenCase& c : screens()) {
        SCOPED_TRACE(c.name);
        OnManor run;
        ScreenSession& s = run.session;
        for (const std::string& line : c.reach) s.line(line);
        const std::string header = s.row(0);
        s.line("help");
        const std::vector<std::string> lines = c.make(authoring)->helpLines();
        // The menu's body begins on the first row; every other screen has a
        // header there.
        const int first = c.reach.empty() ? 0 : 1;
        if (first == 1) {
            EXPECT_EQ(s.row(0), header);
        }
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(s.row(first + static_cast<int>(i)), lines[i]) << s.screenDump();
        EXPECT_EQ(s.row(first + static_cast<int>(lines.size())), "");
    }
}

TEST(HelpScreen, PageKeysScrollItAndAResizeKeepsIt) {
    OnManor run(10, 80);
    ScreenSession& s = run.session;
    s.line("create");
    s.line("help");
    EXPECT_EQ(s.row(1), "set name|desc TEXT, set light yes|no; set start: the game starts in this room");
    s.press(rig::Key::PageDown);
    EXPECT_EQ(s.row(1), "edit desc, edit object|creature|exit NAME: the text editor, or that one's editor");
    s.press(rig::Key::PageUp);
    s.resize(12, 80);
    EXPECT_EQ(s.row(1), "set name|desc TEXT, set light yes|no; set start: the game starts in this room");
    // The next change draws the room again.
    s.line("set light yes");
    EXPECT_EQ(s.row(1), "[Set](Name):Hall");
}

// "save" alone writes to the file the world came from and says so; "save
// NAME" as at the menu; the screen stays.
TEST(SaveScreen, EveryScreenSavesAndStays) {
    for (const ScreenCase& c : screens()) {
        SCOPED_TRACE(c.name);
        OnManor run;
        ScreenSession& s = run.session;
        for (const std::string& line : c.reach) s.line(line);
        s.line("set name Great Hall");  // a change, where the screen takes one
        const std::string header = s.row(0);
        s.line("save");
        EXPECT_EQ(screentest::messageLine(s), c.reach.empty() ? saveWhereReply : "File written: manor.json");
        s.line("save copy");
        EXPECT_EQ(screentest::messageLine(s), "File written");
        EXPECT_EQ(s.row(0), header);
        if (!c.reach.empty()) {
            EXPECT_EQ(readFile(s.dir() / "copy.json"), readFile(s.dir() / "manor.json"));
        }
    }
}

TEST(SaveScreen, AnEditorAsksBeforeReplacingAnotherWorldsFileAsTheMenuDoes) {
    OnManor run;
    ScreenSession& s = run.session;
    fs::copy_file(manor, s.dir() / "other.json");
    s.line("create");
    s.line("edit object lamp");
    s.line("save other");
    EXPECT_EQ(screentest::messageLine(s), "other.json already exists: save again to replace it.");
    s.line("set durability 5");
    s.line("save other");
    EXPECT_EQ(screentest::messageLine(s), "other.json already exists: save again to replace it.");
    s.line("save other");
    EXPECT_EQ(screentest::messageLine(s), "File written");
    // Saved to last, it is the file "save" alone writes to.
    s.line("save");
    EXPECT_EQ(screentest::messageLine(s), "File written: other.json");
    // An undo after the save takes back the change before it.
    s.line("undo");
    EXPECT_EQ(screentest::messageLine(s), "Undone: set durability 5.");
}

TEST(SaveScreen, ANameEndingInJsonGetsNoSecondOneAtTheMenu) {
    OnManor run;
    ScreenSession& s = run.session;
    s.line("save final.json");
    EXPECT_EQ(screentest::messageLine(s), "File written");
    EXPECT_TRUE(fs::exists(s.dir() / "final.json"));
    EXPECT_FALSE(fs::exists(s.dir() / "final.json.json"));
    s.line("new");
    s.line("load final.json");
    EXPECT_EQ(screentest::messageLine(s).rfind("Loaded final.json: ", 0), 0u);
    s.line("create");
    EXPECT_EQ(s.row(0), screentest::headerRow(120, "Room", "Hall"));
}

// "room" from any screen above the room editor closes them all and lands in
// the room editor, on the room of what the innermost one showed; "exit" then
// reaches the menu.
TEST(BackToRoomEditor, RoomLeavesEveryEditorAtOnce) {
    const struct {
        const char* what;
        std::vector<std::string> lines;  // from the room editor on the hall
        const char* room;
    } cases[] = {
        {"from the deepest editor, on an object a transform brings",
         {"edit object lamp", "edit action rub", "edit effect 1", "add object egg", "add contents yolk"}, "Hall"},
        {"from an object of another room, chosen in the object list", {"edit object", "11"}, "Cellar"},
        {"from an object a creature holds", {"edit object", "16"}, "Hall"},
        {"from the object list of an effect", {"edit object lamp", "edit action rub", "edit effect 1", "set object"},
         "Hall"},
        {"from an exit, to the room it leaves", {"edit exit trapdoor"}, "Hall"},
        {"from the room list", {"go"}, "Hall"},
        {"from the map", {"map"}, "Hall"},
        {"from an editor the check opened", {"check", "11"}, "Cellar"},
        {"from a room editor the check opened", {"check", "3"}, "Attic"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OnManor run;
        ScreenSession& s = run.session;
        s.line("create");
        for (const std::string& line : c.lines) s.line(line);
        s.line("room");
        EXPECT_EQ(s.row(0), screentest::headerRow(120, "Room", c.room)) << s.screenDump();
        s.line("exit");
        EXPECT_EQ(s.row(5), "[Create] a Dungeon") << s.screenDump();
    }
}

TEST(BackToRoomEditor, TheRoomEditorSaysWhereItIs) {
    OnManor run;
    ScreenSession& s = run.session;
    s.line("room");  // at the menu, as create
    EXPECT_EQ(s.row(0), screentest::headerRow(120, "Room", "Hall"));
    s.line("room");
    EXPECT_EQ(screentest::messageLine(s), inRoomEditorReply);
}

}  // namespace
