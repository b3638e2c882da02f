/*
 * Tests the effect editor in two ways. The screen tests type lines into a running session, reach
 * the editor through a room, an object and an action, and read back rows, replies and the saved
 * file. The fixture further down links a world by hand and runs the editor on it in this process,
 * for states the editors cannot produce, and then checks the world's own lists as well as the
 * screen. Much of it concerns the objects a Transform effect lists: when deleting one only takes
 * it off the list, when it destroys the object, and when it is refused.
 */
#include <curses.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/editing.h"
#include "editor/effect_editor.h"
#include "rig/headless_terminal.h"
#include "screen_expect.h"
#include "terminal_rig.h"
#include "tests/world_fixture.h"

namespace {

using rig::ScreenSession;

// The space at the end matters to the colour check, which looks at cells; comparisons of whole
// rows use the trimmed text below.
const std::string typeMenu = "| Heal | Damage | Attack | Transform | ";
// Rows end where their last visible character does.
const std::string typeMenuRow = "| Heal | Damage | Attack | Transform |";
const std::string typeMenuRow2 = "| Add | Set | Move | Move onto | Bring | Remove | Move player |";
const std::string typeMenuRow3 = "| Light | Darken | Open | Close | Lock | Unlock | Win | Lose |";

// The effect editor on a new effect of the action crack of an egg lying in
// the start room (uids: room 0, egg 1, crack 2, effect 3), of the type named
// or else the default.
void editNewEffect(ScreenSession& s, const std::string& type = "") {
    // Each add opens the editor of what it made, so the next line goes to that one: the egg is
    // added in the room, crack in the egg and the effect in crack.
    s.line("create");
    s.line("add object egg");
    s.line("add action crack");
    s.line(type.empty() ? "add effect" : "add effect " + type);
}

// The header names the object, the action and then the effect's type, so it has to change whenever
// the type does.
std::string header(int cols, const std::string& type) {
    return screentest::headerRow(cols, "Effect", "egg \u00bb crack \u00bb " + type);
}

std::string readFile(const std::filesystem::path& path) {
    // A file that cannot be opened gives an empty string. A search for text that must be absent
    // would then pass, so it proves something only beside a search for text that must be present.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(EffectEditorScreen, ANewEffectShowsItsTypeAndMagnitudeAtTwoSizes) {
    for (auto [rows, cols] : {std::pair{24, 80}, std::pair{30, 100}}) {
        ScreenSession s(rows, cols);
        editNewEffect(s);
        EXPECT_EQ(s.row(0), header(cols, "Heal"));
        // Width is counted in cells because » takes two bytes in UTF-8 but one column. The text is
        // 3 + 3 + 5 + 3 + 4 = 18 cells wide, so at 80 columns it starts at 31, and the bold type
        // name 14 cells later at 45.
        const int centre = (cols - static_cast<int>(screentest::cells("egg \u00bb crack \u00bb Heal"))) / 2;
        screentest::expectStyled(s, 0, 0, "Effect", COLOR_WHITE, COLOR_RED, true);
        screentest::expectStyled(s, 0, centre, "egg \u00bb crack \u00bb ", COLOR_WHITE, COLOR_RED, false);
        screentest::expectStyled(s, 0, centre + 14, "Heal", COLOR_WHITE, COLOR_RED, true);
        screentest::expectStyled(s, 0, cols - 1, " ", COLOR_WHITE, COLOR_RED, false);
        screentest::expectBody(s, {typeMenuRow, typeMenuRow2, typeMenuRow3, "[Set](Type):Heal", "[Set](Magnitude)[#]:0"});
        screentest::expectStyled(s, 1, 0, typeMenu, COLOR_WHITE, COLOR_BLACK, false);
        screentest::expectStyled(s, 5, 0, "[Set](Magnitude)[#]:0", COLOR_WHITE, COLOR_BLACK, false);
        EXPECT_EQ(screentest::messageLine(s), "");
        EXPECT_EQ(s.row(rows - 1), ">");
        EXPECT_EQ(s.cursor(), (rig::Position{rows - 1, 1}));
    }
}

// The replies are compared to the letter: here the one asking for a value ends in a period, which
// the creature editor's does not. A type name has to match the whole rest of the line, so heal
// damage is ignored just like fire. The number 2147483648 is one more than 32 bits can hold, and a
// lone minus sign has no digits, so both are refused.
TEST(EffectEditorScreen, RepliesToLinesItCannotCarryOutAndRedrawsForWordsItIgnores) {
    const struct {
        const char* line;
        const char* reply;
    } cases[] = {
        {"add", "What do you want to add?"},
        {"edit", "What do you want to edit?"},
        {"edit object", "Which object do you want to edit?"},
        {"EDIT OBJECT chick", "I don't see that here."},
        {"set", "What do you want to set?"},
        {"set magnitude", "Please supply the value directly in the command."},
        {"set type", "Please supply the value directly in the command."},
        {"set magnitude heavy", badNumberReply},
        {"set magnitude 2147483648", badNumberReply},
        {"set magnitude -", badNumberReply},
        {"del", "What do you want to delete?"},
        {"del object", "Which object do you want to delete?"},
        {"del object chick", "I don't see that here."},
        {"dance", "What are you doing, dave?"},
        // A full redraw clears the message and changes nothing.
        {"add colour red", ""},
        {"edit colour", ""},
        {"set colour red", ""},
        {"set type fire", ""},
        {"set type heal damage", ""},
        {"del colour", ""},
    };
    ScreenSession s(24, 80);
    editNewEffect(s);
    // A magnitude other than the default of 0, so that a refused line which reset the value would
    // show.
    s.line("set magnitude 5");
    for (const auto& c : cases) {
        // Puts a known message on the screen before each case, so an empty reply can only come
        // from a redraw.
        s.line("dance");
        s.line(c.line);
        EXPECT_EQ(screentest::messageLine(s), c.reply) << c.line;
        EXPECT_EQ(s.row(0), header(80, "Heal")) << c.line;
        screentest::expectBody(s, {typeMenuRow, typeMenuRow2, typeMenuRow3, "[Set](Type):Heal", "[Set](Magnitude)[#]:5"});
    }
}

// The entries build on each other and show that one magnitude is shared by the types. The 25 set
// under Heal is still there under Damage, and the 12 set under Attack comes back under Heal after
// Transform has hidden it. An unknown type such as fire leaves the type and its fields as they
// were.
TEST(EffectEditorScreen, TypeNamesInAnyCaseChooseWhichFieldsShow) {
    const struct {
        const char* line;
        const char* type;
        std::vector<std::string> fields;  // the lines after the type line
    } cases[] = {
        {"set magnitude 25", "Heal", {"[Set](Magnitude)[#]:25"}},
        {"SET TYPE DAMAGE", "Damage", {"[Set](Magnitude)[#]:25"}},
        {"set Magnitude -7x", "Damage", {"[Set](Magnitude)[#]:-7"}},
        {"set type Attack", "Attack", {"[Set](Magnitude)[#]:-7"}},
        {"set magnitude +12", "Attack", {"[Set](Magnitude)[#]:12"}},
        {"set type TransForm", "Transform", {"[Set/Add/Del/Edit](Object):"}},
        {"set type fire", "Transform", {"[Set/Add/Del/Edit](Object):"}},
        {"set type hEAL", "Heal", {"[Set](Magnitude)[#]:12"}},
    };
    ScreenSession s(24, 80);
    editNewEffect(s);
    for (const auto& c : cases) {
        s.line(c.line);
        EXPECT_EQ(s.row(0), header(80, c.type)) << c.line;
        std::vector<std::string> body = {typeMenuRow, typeMenuRow2, typeMenuRow3, std::string("[Set](Type):") + c.type};
        // The three menu rows and the type line are the same for each type; only what follows them
        // depends on it.
        body.insert(body.end(), c.fields.begin(), c.fields.end());
        screentest::expectBody(s, body);
        EXPECT_EQ(screentest::messageLine(s), "") << c.line;
    }
}

TEST(EffectEditorScreen, AddedObjectsAreEditedListedAndDeletedFromTheWorld) {
    ScreenSession s(24, 80);
    editNewEffect(s, "transform");
    s.line("ADD Object chick");
    // The new object belongs to the action that holds the effect.
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Object", "crack \u00bb chick \u00bb empty"));
    EXPECT_EQ(s.row(1), "[Add/Del/Set](Name):chick");
    s.line("add name hatchling");
    s.line("exit");
    s.line("add object golden feather");
    s.line("exit");
    // An object added without a name still takes a row in the list, but with nothing visible on
    // it, hence the empty last entry in the expected body.
    s.line("add object");
    s.line("exit");
    screentest::expectBody(s, {typeMenuRow, typeMenuRow2, typeMenuRow3, "[Set](Type):Transform", "[Set/Add/Del/Edit](Object):", "  chick",
                               "  golden feather", ""});
    // The object is found by its second name and in another case, though the list shows only its
    // first.
    s.line("edit object HATCHLING");
    EXPECT_EQ(s.row(1), "[Add/Del/Set](Name):chick,hatchling");
    s.line("set durability 7");
    s.line("exit");
    EXPECT_EQ(s.row(0), header(80, "Transform"));
    EXPECT_EQ(screentest::messageLine(s), "");
    // Hidden by another type, still kept.
    s.line("set type attack");
    screentest::expectBody(s, {typeMenuRow, typeMenuRow2, typeMenuRow3, "[Set](Type):Attack", "[Set](Magnitude)[#]:0"});
    s.line("set type transform");
    s.line("del object golden feather");
    EXPECT_EQ(screentest::messageLine(s), "");
    screentest::expectBody(s,
                           {typeMenuRow, typeMenuRow2, typeMenuRow3, "[Set](Type):Transform", "[Set/Add/Del/Edit](Object):", "  chick", ""});

    // Four exits lead from the effect editor through the action, object and room editors to the
    // main menu.
    for (int i = 0; i < 4; ++i) s.line("exit");
    s.line("save w");
    const std::string saved = readFile(s.dir() / "w.json");
    // The new objects belong to the action that holds the effect.
    EXPECT_NE(saved.find("{\"uid\":4,\"parent\":2,\"names\":[\"chick\",\"hatchling\"],\"description\":\"\","
                         "\"durability\":7"),
              std::string::npos)
        << saved;
    EXPECT_EQ(saved.find("feather"), std::string::npos) << "a deleted object goes from the world";
    // The chick has uid 4, the feather 5 and the unnamed object 6. With the feather deleted, 4 and
    // 6 remain, and the comma before the bracket is part of how the file is written.
    EXPECT_NE(saved.find("\"transforms\":[4,6,]"), std::string::npos) << saved;
}

TEST(EffectEditorScreen, SetObjectWithoutAChoiceRepliesOnTheRedrawnEditor) {
    ScreenSession s(24, 80);
    editNewEffect(s, "transform");
    // The picker opens even though a word follows object; the word chooses nothing by itself.
    s.line("set object lamp");
    s.line("exit");  // leaves the picker
    EXPECT_EQ(screentest::messageLine(s), "ERROR GOT BAD INFO BACK FROM THE OBJECT LIST");
    EXPECT_EQ(s.row(0), header(80, "Transform"));
    screentest::expectBody(s, {typeMenuRow, typeMenuRow2, typeMenuRow3, "[Set](Type):Transform", "[Set/Add/Del/Edit](Object):"});
    // Choosing the type the effect already has must leave the header and the empty list as they
    // were.
    s.line("set type transform");
    EXPECT_EQ(s.row(0), header(80, "Transform"));
    screentest::expectBody(s, {typeMenuRow, typeMenuRow2, typeMenuRow3, "[Set](Type):Transform", "[Set/Add/Del/Edit](Object):"});
}

TEST(EffectEditorScreen, PickedObjectsAreListedAndDeletingOneThatLiesInTheRoomKeepsIt) {
    ScreenSession s(24, 80);
    s.line("create");
    s.line("add object lamp");  // uid 1
    s.line("exit");
    // The create typed in here reaches a room editor that is already open, and the egg still goes
    // into the same room as the lamp.
    editNewEffect(s, "transform");  // egg 2, crack 3, effect 4
    s.line("set object");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Object List", "[#/New](Name):"));
    EXPECT_EQ(s.row(2), "1    lamp (in Start Room)");
    s.line("1");
    s.line("set object");
    // Makes a new object from within the picker and puts it on the list, without opening an editor
    // for it: the next set object already goes to the effect editor.
    s.line("new Brass Key");
    s.line("set object");
    // Picks the lamp a second time. The list takes duplicates, and both stay in the order they
    // were picked.
    s.line("1");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Effect", "egg \u00bb crack \u00bb Transform"));
    screentest::expectBody(s, {typeMenuRow, typeMenuRow2, typeMenuRow3, "[Set](Type):Transform", "[Set/Add/Del/Edit](Object):", "  lamp",
                               "  Brass Key", "  lamp"});
    // Each del takes one lamp off the list, so two are needed. The object itself survives both
    // because the room still holds it.
    s.line("del object lamp");
    s.line("del object lamp");
    s.line("del object brass key");
    EXPECT_EQ(screentest::messageLine(s), "");
    screentest::expectBody(s, {typeMenuRow, typeMenuRow2, typeMenuRow3, "[Set](Type):Transform", "[Set/Add/Del/Edit](Object):"});

    // Three exits lead back to the room editor, whose list of objects starts on row 5.
    for (int i = 0; i < 3; ++i) s.line("exit");
    EXPECT_EQ(s.row(5), "  lamp") << "the lamp still lies in the room\n" << s.screenDump();
    EXPECT_EQ(s.row(6), "  egg");
    s.line("exit");
    s.line("save w");
    const std::string saved = readFile(s.dir() / "w.json");
    EXPECT_NE(saved.find("\"names\":[\"lamp\"]"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("Brass Key"), std::string::npos) << "listed nowhere else, so destroyed";
}

TEST(EffectEditorScreen, AnOwnerListedInItsOwnEffectIsOnlyTakenOffTheList) {
    ScreenSession s(24, 80);
    editNewEffect(s, "transform");
    s.line("set object");
    s.line("1");  // the egg itself
    // Opens a second editor on the egg, above the effect editor that was itself reached through
    // the egg.
    s.line("edit object egg");
    EXPECT_EQ(s.row(0), screentest::headerRow(80, "Object", "Start Room \u00bb egg \u00bb empty"));
    // Deleting crack would destroy the effect whose editor is still open underneath, so it is
    // refused.
    s.line("del action crack");
    EXPECT_EQ(screentest::messageLine(s), openElsewhereReply);
    s.line("exit");
    EXPECT_EQ(s.row(0), header(80, "Transform"));
    // The egg already lies in the room, though its own editor is still open
    // under this one, so it only leaves the list.
    s.line("del object egg");
    EXPECT_EQ(screentest::messageLine(s), "");
    screentest::expectBody(s, {typeMenuRow, typeMenuRow2, typeMenuRow3, "[Set](Type):Transform", "[Set/Add/Del/Edit](Object):"});
    s.line("exit");
    s.line("exit");
    s.line("exit");
    EXPECT_EQ(s.row(4), "[Add/Del/Edit](Object):");
    EXPECT_EQ(s.row(5), "  egg");
}

TEST(EffectEditorScreen, ResizeRedrawsInFullAndExitReturnsToTheActionEditor) {
    ScreenSession s(24, 80);
    editNewEffect(s);
    s.line("set type damage");
    // Leaves a message that the first resize has to clear.
    s.line("dance");
    for (auto [rows, cols] : {std::pair{30, 100}, std::pair{10, 40}}) {
        s.resize(rows, cols);
        EXPECT_EQ(s.row(0), header(cols, "Damage")) << cols;
        // The menu's lines take as many rows as the width needs.
        std::vector<std::string> body = {typeMenuRow, typeMenuRow2, typeMenuRow3};
        // Menu lines break only between entries. The first four entries of the second line take 32
        // cells, and Bring would make it exactly 40, which already goes to the next row. The five
        // menu rows and two fields then fill rows 1 to 7, which leaves rows 8 and 9 of the 10 for
        // the message and the prompt.
        if (cols == 40)
            body = {typeMenuRow, "| Add | Set | Move | Move onto |", "| Bring | Remove | Move player |",
                    "| Light | Darken | Open | Close |", "| Lock | Unlock | Win | Lose |"};
        body.insert(body.end(), {"[Set](Type):Damage", "[Set](Magnitude)[#]:0"});
        screentest::expectBody(s, body);
        EXPECT_EQ(screentest::messageLine(s), "") << cols;
        EXPECT_EQ(s.row(rows - 1), ">");
    }
    s.line("EXIT");
    EXPECT_NE(s.row(0), header(40, "Damage"));
    s.line("exit");  // the action editor
    s.line("exit");  // the object editor
    EXPECT_EQ(s.row(0), screentest::headerRow(40, "Room", "Start Room"));
}

// Worlds a user cannot build in the editors (a file's type outside the table,
// null entries, objects shared with a room) driven through the editor itself.
class EffectEditorOnAWorld : public WorldTest {
protected:
    // These initialisers use the world of the base fixture, which is constructed before the
    // members declared here.
    DungeonRoom* hall = named<DungeonRoom>({"Hall"});
    DungeonObject* egg = object("egg");
    DungeonAction* crack = named<DungeonAction>({"crack"});
    DungeonEffect* effect = createEntity<DungeonEffect>(world);
    Authoring authoring{world};
    std::vector<std::string> screen;

    void SetUp() override {
        // Each link is made in both directions, in the holder's list and in the parent pointer.
        // Tests then break one of them to get the state they need.
        hall->objects = {egg};
        egg->parent = hall;
        egg->actions = {crack};
        crack->parent = egg;
        crack->effects = {effect};
        effect->parent = crack;
        effect->type = EffectTransform;
    }

    // Runs the editor with the lines typed; the keyboard then ends, which
    // leaves it. `screen` keeps what the terminal showed last.
    void edit(const std::string& lines) {
        // The rows are copied while the terminal still exists, since curscr is valid only as long
        // as curses runs. Each call starts a new editor on the same effect, so changes to the
        // world carry over to the next call but messages do not.
        rig::HeadlessTerminal terminal(24, 80, lines);
        EffectEditor(authoring, *effect).run();
        screen.clear();
        for (int r = 0; r < 24; ++r) screen.push_back(rig::HeadlessTerminal::rowText(curscr, r));
    }
};

TEST_F(EffectEditorOnAWorld, ATypeOutsideTheTableAndNullEntriesShowWithoutFailing) {
    DungeonObject* chick = object("chick");
    effect->transforms = {nullptr, chick, nullptr};
    effect->type = 99;
    effect->magnitude = 5;
    // Unknown is only the label shown for a type outside the table, not a name that can be set, so
    // the type stays 99. Such a type shows neither a magnitude nor an object list, which leaves
    // row 5 empty.
    edit("set type unknown\nedit object chick\nexit\n");
    EXPECT_EQ(screen[0], screentest::headerRow(80, "Effect", "egg \u00bb crack \u00bb Unknown"));
    EXPECT_EQ(screen[1], typeMenuRow);
    EXPECT_EQ(screen[4], "[Set](Type):Unknown");
    EXPECT_EQ(screen[5], "");
    EXPECT_EQ(effect->type, 99);

    // A loaded effect may belong to nothing.
    effect->parent = nullptr;
    edit("set type transform\ndel object chick\n");
    // Without a parent the object and action names are empty, but both separators stay.
    EXPECT_EQ(screen[0], screentest::headerRow(80, "Effect", " \u00bb  \u00bb Transform"));
    EXPECT_EQ(screen[5], "[Set/Add/Del/Edit](Object):");
    EXPECT_EQ(screen[6], "");
    // Only the chick leaves the list. The null entries on both sides of it stay, though they take
    // no row on the screen.
    EXPECT_EQ(effect->transforms, (std::vector<DungeonObject*>{nullptr, nullptr}));
    EXPECT_EQ(world.objects, (std::vector<DungeonObject*>{egg}));
}

// The list starts as lamp, chick, feather, chick, egg. The lamp and the egg also lie in the hall,
// so they only leave the list. The first chick goes but the second entry keeps the object alive,
// and the feather, listed nowhere else, is destroyed. That leaves one chick.
TEST_F(EffectEditorOnAWorld, DeletingDestroysOnlyObjectsListedNowhereElse) {
    DungeonObject* lamp = object("lamp");
    DungeonObject* chick = object("chick");
    DungeonObject* feather = object("feather");
    hall->objects.push_back(lamp);
    effect->transforms = {lamp, chick, feather, chick, egg};
    edit("del object lamp\ndel object chick\ndel object feather\ndel object egg\n");
    EXPECT_EQ(screen[22], "");
    EXPECT_EQ(effect->transforms, std::vector<DungeonObject*>{chick});
    EXPECT_EQ(world.objects, (std::vector<DungeonObject*>{egg, lamp, chick}));
    EXPECT_EQ(hall->objects, (std::vector<DungeonObject*>{egg, lamp}));

    // This was the last place that listed the chick, so now the object is destroyed too.
    edit("del object chick\n");
    EXPECT_TRUE(effect->transforms.empty());
    EXPECT_EQ(world.objects, (std::vector<DungeonObject*>{egg, lamp}));
}

TEST_F(EffectEditorOnAWorld, AnObjectWhoseDestructionWouldTakeThisEffectStaysListed) {
    DungeonObject* chick = object("chick");
    // With the hall emptied, the effect's list is the only one holding the egg, so deleting it
    // there would destroy it. The egg owns crack and crack owns the effect being edited, so the
    // editor refuses and the list keeps its order and its duplicate.
    hall->objects.clear();
    effect->transforms = {chick, egg, chick};
    edit("del object egg\n");
    EXPECT_EQ(screen[22], openElsewhereReply);
    EXPECT_EQ(effect->transforms, (std::vector<DungeonObject*>{chick, egg, chick}));
    EXPECT_EQ(world.objects, (std::vector<DungeonObject*>{egg, chick}));
}

}  // namespace
