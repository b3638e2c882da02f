// Undo and redo of every kind of change an editor makes: after undo the world
// saves to the bytes it saved to before the change, after redo to those it
// saved to after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/action_editor.h"
#include "editor/creature_editor.h"
#include "editor/effect_editor.h"
#include "editor/exit_editor.h"
#include "editor/object_editor.h"
#include "editor/room_editor.h"
#include "editor/trigger_editor.h"
#include "persist/load.h"
#include "persist/save.h"
#include "tests/world_fixture.h"
#include "world/journal.h"
#include "world/lookup.h"

namespace {

// A hall with a lamp (rub: heal), a chest holding a coin with an age trigger,
// a troll and a door; the lamp's second action brings a ghost that lies
// nowhere else.
const char* const undoWorld = R"({
"rooms":[{"uid":0,"names":["Hall"],"description":"A hall.","hasLight":true,"objects":[2,3,],"creatures":[5,],"exits":[10,],},
         {"uid":1,"names":["Cellar"],"hasLight":false,"objects":[],"creatures":[],"exits":[],}],
"objects":[{"uid":2,"parent":0,"names":["lamp"],"actions":[20,21,],"canTake":true},
           {"uid":3,"parent":0,"names":["chest"],"canOpen":true,"contents":[4,],"triggers":[40,],"canTake":true},
           {"uid":4,"parent":3,"names":["coin"],"canTake":true},
           {"uid":6,"parent":21,"names":["ghost"],"canTake":true}],
"creatures":[{"uid":5,"parent":0,"names":["troll"],"hitpoints":50,"alignment":-2}],
"exits":[{"uid":10,"parent":0,"names":["oak door"],"isDoor":true,"isOpen":false,"room":1}],
"actions":[{"uid":20,"parent":2,"names":["rub"],"needToHold":true,"effects":[30,]},
           {"uid":21,"parent":2,"names":["summon"],"needToHold":true,"effects":[31,]}],
"effects":[{"uid":30,"parent":20,"type":0,"magnitude":10},
           {"uid":31,"parent":21,"type":3,"transforms":[6,]},
           {"uid":32,"parent":40,"type":2}],
"triggers":[{"uid":40,"parent":3,"magnitude":2,"effects":[32,]}],
}
)";

// Gives null when no entity in the list bears the uid. The deletion test compares against that
// null, while editorNamed dereferences the result, so the uids it asks for have to exist in
// undoWorld.
template <class T>
T* withUid(const std::vector<T*>& list, int32_t uid) {
    return findByUid(list, uid);
}

// The editor field is a key for editorNamed, and the line is typed to that editor as an author
// would type it.
struct UndoCase {
    const char* editor;
    const char* line;
};

class Undo : public WorldTest {
protected:
    // Tests also call this in mid-run to start a new case. The history is emptied after the load,
    // so the first change a test makes is the oldest one undo can reach.
    void SetUp() override {
        WorldTest::SetUp();
        ASSERT_TRUE(loadText(world, undoWorld, "w.json").ok);
        forgetHistory(world);
    }

    // The entity behind each name is fixed, and the lines in the case table are written for it:
    // "object" is the chest, so "del contents coin" has a coin to delete, and "effect" is 31, so
    // "del object ghost" finds the ghost.
    std::unique_ptr<CommandScreen> editorNamed(const std::string& name) {
        if (name == "room") return std::make_unique<RoomEditor>(authoring, *withUid(world.rooms, 0));
        if (name == "object") return std::make_unique<ObjectEditor>(authoring, *withUid(world.objects, 3));
        if (name == "creature") return std::make_unique<CreatureEditor>(authoring, *withUid(world.creatures, 5));
        if (name == "exit") return std::make_unique<ExitEditor>(authoring, *withUid(world.exits, 10));
        if (name == "action") return std::make_unique<ActionEditor>(authoring, *withUid(world.actions, 20));
        if (name == "trigger") return std::make_unique<TriggerEditor>(authoring, *withUid(world.triggers, 40));
        // Any name not matched above ends here, so a misspelt key in a case yields the effect
        // editor instead of a failure.
        return std::make_unique<EffectEditor>(authoring, *withUid(world.effects, 31));
    }

    // The editors of a test share this one object, and with it one history: a change made in the
    // room editor can be undone from the box's editor. The world belongs to the base class, so it
    // is built first and outlives it.
    Authoring authoring{world};
};

// Each case is compared at four points: changed, undone, redone and undone again. Comparing the
// whole saved text catches a lost parent, a changed order in a list or a leftover entity without
// naming them one by one.
TEST_F(Undo, EveryKindOfChangeIsTakenBackAndMadeAgainExactly) {
    const UndoCase cases[] = {
        {"room", "set name Great Hall"},   {"room", "set desc Stone walls."}, {"room", "set light no"},
        {"room", "add object box"},        {"room", "add creature rat"},      {"room", "add exit north"},
        {"room", "del object chest"},      {"room", "del object lamp"},       {"room", "del creature troll"},
        {"room", "del exit oak door"},     {"object", "add name box"},        {"object", "set name box"},
        {"object", "set openable no"},     {"object", "set durability 7"},    {"object", "add contents key"},
        {"object", "add ontop cup"},       {"object", "add action open"},     {"object", "add trigger"},
        {"object", "del contents coin"},   {"object", "del trigger 1"},       {"creature", "set hitpoints 5"},
        {"creature", "add name ogre"},     {"exit", "set door no"},           {"exit", "set closedtext Shut."},
        {"exit", "set name gate"},         {"action", "set output Hi."},      {"action", "set held no"},
        {"action", "add effect heal"},     {"action", "del effect 1"},        {"trigger", "set type age"},
        {"trigger", "set magnitude 9"},    {"trigger", "add effect transform"}, {"trigger", "del effect 1"},
        {"effect", "set type heal"},       {"effect", "add object chick"},    {"effect", "del object ghost"},
    };
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(std::string(c.editor) + ": " + c.line);
        // Loads the world anew, so that "del object lamp" still finds a lamp after an earlier case
        // has deleted the chest, and no step of an earlier case is left to undo.
        SetUp();
        const std::string before = saveText(world);
        // The uid counter is compared apart from the saved text: a thing added and then taken back
        // must not leave the counter advanced.
        const int32_t uidBefore = world.nextUid;
        auto editor = editorNamed(c.editor);
        // The Outcome is dropped at once. After a line such as "add object box" it may hold the
        // new thing's editor, and undo is refused while an open editor shows what it would remove.
        editor->respond(c.line);
        const std::string after = saveText(world);
        // Stops a case that tests nothing: had the editor refused the line, the world would equal
        // its saved state before and after undo alike. The assertion ends the whole test, not just
        // this case.
        ASSERT_NE(after, before) << "the line changes the world";
        // A line that ends in a full stop is named without a second one.
        const std::string line = c.line;
        // "add exit north" is expected back as "add exit north.", while "set desc Stone walls."
        // keeps its single stop.
        const std::string named = line.back() == '.' ? line : line + ".";
        const Outcome undone = editor->respond("undo");
        EXPECT_EQ(undone.message(), "Undone: " + named);
        EXPECT_EQ(saveText(world), before);
        EXPECT_EQ(world.nextUid, uidBefore);
        EXPECT_EQ(editor->respond("redo").message(), "Redone: " + named);
        EXPECT_EQ(saveText(world), after);
        // Undoing once more shows that a redone change is again a full step, not one that can be
        // taken back only the first time.
        editor->respond("undo");
        EXPECT_EQ(saveText(world), before);
    }
}

// Three saved texts mark the path: the loaded world, the world renamed, and the world renamed
// without its chest. Undo walks them newest first and redo in the order they were made.
TEST_F(Undo, StepsBackThroughTheHistoryAndANewChangeDropsWhatCouldBeRedone) {
    RoomEditor editor(authoring, *withUid(world.rooms, 0));
    const std::string first = saveText(world);
    editor.respond("set name One");
    const std::string second = saveText(world);
    editor.respond("del object chest");
    const std::string third = saveText(world);
    EXPECT_EQ(editor.respond("undo").message(), "Undone: del object chest.");
    EXPECT_EQ(saveText(world), second);
    EXPECT_EQ(editor.respond("undo").message(), "Undone: set name One.");
    EXPECT_EQ(saveText(world), first);
    EXPECT_EQ(editor.respond("undo").message(), "Nothing to undo.");
    editor.respond("redo");
    editor.respond("redo");
    EXPECT_EQ(saveText(world), third);
    EXPECT_EQ(editor.respond("redo").message(), "Nothing to redo.");
    // Takes back the deletion only, leaving it ready to be redone; the light change that follows
    // must drop it. The history then holds the new name and the light, which is why two undos lead
    // back to the first text.
    editor.respond("undo");
    editor.respond("set light no");
    EXPECT_EQ(editor.respond("redo").message(), "Nothing to redo.");
    editor.respond("undo");
    editor.respond("undo");
    EXPECT_EQ(saveText(world), first);
}

TEST_F(Undo, ALineThatChangesNothingIsNoStep) {
    RoomEditor editor(authoring, *withUid(world.rooms, 0));
    editor.respond("set name Cave");
    // Each line fails to be a change in its own way: a name already set, a value that is neither
    // yes nor no, an unknown command, a missing object, and a walk that edits nothing.
    for (const char* line : {"set name Cave", "set light maybe", "dance", "del object nothing", "go oak door"})
        editor.respond(line);
    EXPECT_EQ(editor.respond("undo").message(), "Undone: set name Cave.");
    EXPECT_EQ(editor.respond("undo").message(), "Nothing to undo.");
}

// Every object lies somewhere or waits in an effect that would bring it.
bool everyObjectIsListed(const World& world) {
    // Collects what the lists point at, wherever they are kept. The check runs from world.objects
    // towards the lists, so it finds an object that no list names, not a list entry without an
    // object.
    std::vector<const DungeonEntity*> listed;
    const auto add = [&](const std::vector<DungeonObject*>& list) {
        listed.insert(listed.end(), list.begin(), list.end());
    };
    for (const DungeonRoom* r : world.rooms) add(r->objects);
    for (const DungeonObject* o : world.objects) {
        add(o->contents);
        add(o->ontops);
    }
    for (const DungeonCreature* c : world.creatures) add(c->objects);
    // Counting transforms is what lets the ghost pass in the freshly loaded world, where effect 31
    // alone lists it.
    for (const DungeonEffect* e : world.effects) add(e->transforms);
    for (const DungeonObject* o : world.objects)
        if (std::find(listed.begin(), listed.end(), o) == listed.end()) return false;
    return true;
}

// The cases cut the same chain at three heights: the lamp, its summon action, and the effect
// inside that action. Whichever goes, the ghost loses its one listing and has to go too.
TEST_F(Undo, DeletingWhatWouldBringAnObjectDestroysAnObjectOnlyItWouldBring) {
    const struct {
        // A factory rather than a finished editor, because the entity must be looked up after
        // SetUp has loaded the world again; one built with the table would refer to the world
        // before that.
        std::function<std::unique_ptr<CommandScreen>()> editor;
        const char* line;
    } cases[] = {
        {[this] { return std::make_unique<RoomEditor>(authoring, *withUid(world.rooms, 0)); }, "del object lamp"},
        {[this] { return std::make_unique<ObjectEditor>(authoring, *withUid(world.objects, 2)); }, "del action summon"},
        {[this] { return std::make_unique<ActionEditor>(authoring, *withUid(world.actions, 21)); }, "del effect 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        SetUp();
        c.editor()->respond(c.line);
        EXPECT_EQ(withUid(world.objects, 6), nullptr) << "the ghost goes with what would bring it";
        EXPECT_TRUE(everyObjectIsListed(world));
    }
    // A ghost that also lies in a room stays.
    SetUp();
    // Only the room's list is touched, not the ghost's parent, so being listed elsewhere must be
    // enough to keep it.
    withUid(world.rooms, 1)->objects.push_back(withUid(world.objects, 6));
    ActionEditor(authoring, *withUid(world.actions, 21)).respond("del effect 1");
    EXPECT_NE(withUid(world.objects, 6), nullptr);
}

// An undo would free what an open editor shows: it waits until that editor
// is left.
TEST_F(Undo, NeverRemovesWhatAnOpenEditorShows) {
    RoomEditor room(authoring, *withUid(world.rooms, 0));
    Outcome opened = room.respond("add object box");
    ASSERT_EQ(opened.kind(), Outcome::Kind::Open);
    // The new object is appended to the room's list, so the last entry is the box.
    DungeonObject* box = withUid(world.rooms, 0)->objects.back();
    {
        ObjectEditor boxEditor(authoring, *box);
        EXPECT_EQ(boxEditor.respond("undo").message(), "That would remove what an open editor shows; leave it first.");
        EXPECT_EQ(withUid(world.rooms, 0)->objects.back(), box);
    }
    // Replacing the Outcome lets go of the editor it may still hold for the box; the undo that
    // follows has to find no open editor on it.
    opened = Outcome::reply("");
    EXPECT_EQ(room.respond("undo").message(), "Undone: add object box.");
    room.respond("redo");
    // The box is looked up again after undo and redo instead of using the earlier pointer, which
    // may no longer be valid.
    ObjectEditor again(authoring, *withUid(world.rooms, 0)->objects.back());
    again.respond("add contents pea");
    // Taking back the pea is allowed, since no open editor shows it. The step beneath it is the
    // box itself, which this editor shows, so the next undo is refused.
    again.respond("undo");
    EXPECT_EQ(again.respond("undo").message(), "That would remove what an open editor shows; leave it first.");
}

}  // namespace
