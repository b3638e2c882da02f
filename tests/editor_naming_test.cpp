// The editors' commands that choose a thing by its name, and the way back
// that "add back" makes, driven without a terminal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/exit_editor.h"
#include "editor/room_editor.h"
#include "tests/world_fixture.h"
#include "text/wording.h"

namespace {

DungeonRoom* room(World& world, const char* name) { return named<DungeonRoom>(world, {name}); }

DungeonExit* way(World& world, DungeonRoom* from, std::initializer_list<const char*> names, DungeonRoom* to) {
    DungeonExit* e = named<DungeonExit>(world, names);
    e->parent = from;
    e->room = to;
    from->exits.push_back(e);
    return e;
}

// A hall with a way north to the garden and an exit called "cellar" that
// leads to the attic; a cellar, two rooms called Tower.
class Naming : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        hall = room(world, "Hall");
        garden = room(world, "Garden");
        cellar = room(world, "Cellar");
        attic = room(world, "Attic");
        room(world, "Tower");
        room(world, "Tower");
        world.startRoom = hall;
        way(world, hall, {"north"}, garden);
        way(world, hall, {"cellar"}, attic);
    }

    // The room a room editor is on, told by what "set desc" changes.
    DungeonRoom* roomEdited(RoomEditor& editor) {
        editor.respond("set desc here");
        for (DungeonRoom* r : world.rooms)
            if (r->description == "here") {
                r->description.clear();
                return r;
            }
        return nullptr;
    }

public:
    DungeonRoom* hall = nullptr;
    DungeonRoom* garden = nullptr;
    DungeonRoom* cellar = nullptr;
    DungeonRoom* attic = nullptr;
    Authoring authoring{world};
};

TEST_F(Naming, GoTakesAnExitFirstThenTheOneRoomOfTheName) {
    const struct {
        const char* line;
        Outcome::Kind kind;
        const char* reply;
        DungeonRoom* Naming::*lands;  // null: stays in the hall
    } cases[] = {
        {"go north", Outcome::Kind::Changed, "", &Naming::garden},
        {"go GARDEN", Outcome::Kind::Changed, "", &Naming::garden},
        {"go cellar", Outcome::Kind::Changed, "", &Naming::attic},  // the exit of that name
        {"go tower", Outcome::Kind::Open, "", nullptr},             // several: the room list
        {"go nowhere", Outcome::Kind::Reply, notHereReply, nullptr},
    };
    for (const auto& c : cases) {
        RoomEditor editor(authoring, *hall);
        const Outcome outcome = editor.respond(c.line);
        EXPECT_EQ(outcome.kind(), c.kind) << c.line;
        EXPECT_EQ(outcome.message(), c.reply) << c.line;
        EXPECT_EQ(roomEdited(editor), c.lands ? this->*c.lands : hall) << c.line;
    }
}

TEST_F(Naming, SetRoomTakesTheOneRoomOfTheNameAndElseOpensTheList) {
    DungeonExit* door = way(world, hall, {"door"}, nullptr);
    const struct {
        const char* line;
        Outcome::Kind kind;
        DungeonRoom* Naming::*leadsTo;
    } cases[] = {
        {"set room cellar", Outcome::Kind::Changed, &Naming::cellar},
        {"set room tower", Outcome::Kind::Open, &Naming::cellar},
        {"set room moon", Outcome::Kind::Open, &Naming::cellar},
        {"set room Garden", Outcome::Kind::Changed, &Naming::garden},
    };
    ExitEditor editor(authoring, *door);
    for (const auto& c : cases) {
        EXPECT_EQ(editor.respond(c.line).kind(), c.kind) << c.line;
        EXPECT_EQ(door->room, this->*c.leadsTo) << c.line;
    }
}

TEST_F(Naming, DelObjectFindsItAtAnyDepth) {
    DungeonObject* chest = container("chest", false);
    DungeonObject* box = container("box", false);
    DungeonObject* coin = object("coin");
    hall->objects.push_back(chest);
    chest->contents.push_back(box);
    box->contents.push_back(coin);
    RoomEditor editor(authoring, *hall);
    EXPECT_EQ(editor.respond("del object coin").kind(), Outcome::Kind::Changed);
    EXPECT_TRUE(box->contents.empty());
    EXPECT_EQ(world.objects.size(), 2u);
    EXPECT_EQ(editor.respond("del object coin").message(), notHereReply);
    EXPECT_EQ(editor.respond("undo").message(), "Undone: del object coin.");
    EXPECT_EQ(box->contents.size(), 1u);
}

// "add back" alone names the way back by the opposite direction, in the
// form and letter case of this exit's name, with the other form as a second
// name.
TEST_F(Naming, AddBackNamesTheWayBackByTheOppositeDirection) {
    const struct {
        std::vector<const char*> names;
        std::vector<std::string> back;
    } cases[] = {
        {{"north"}, {"south", "s"}},        {{"s"}, {"n", "north"}},
        {{"east"}, {"west", "w"}},          {{"w"}, {"e", "east"}},
        {{"northeast"}, {"southwest", "sw"}}, {{"se"}, {"nw", "northwest"}},
        {{"up"}, {"down", "d"}},            {{"d"}, {"u", "up"}},
        {{"in"}, {"out"}},                  {{"out"}, {"in"}},
        {{"North"}, {"South", "S"}},        {{"NE"}, {"SW", "SOUTHWEST"}},
        {{"oak door", "n"}, {"s", "south"}},  // the first name that is a direction
    };
    for (const auto& c : cases) {
        SetUp();
        DungeonExit* there = named<DungeonExit>({});
        for (const char* name : c.names) there->addName(name);
        there->parent = hall;
        there->room = cellar;
        hall->exits.push_back(there);
        ExitEditor editor(authoring, *there);
        const std::string reply = editor.respond("add back").message();
        ASSERT_EQ(cellar->exits.size(), 1u) << c.names.front() << ": " << reply;
        EXPECT_EQ(cellar->exits[0]->names, c.back) << c.names.front();
        EXPECT_EQ(cellar->exits[0]->room, hall);
        EXPECT_EQ(reply, wayBackMadeReply(c.back.front(), "Cellar", "Hall"));
    }
}

TEST_F(Naming, AddBackRefusesANameTheDestinationGivesAnotherExit) {
    DungeonExit* stairs = way(world, hall, {"down"}, cellar);
    stairs->isDoor = true;
    stairs->travelText = "You go down.";
    stairs->openText = "Stairs lead down.";
    way(world, cellar, {"Up"}, garden);
    ExitEditor editor(authoring, *stairs);
    EXPECT_EQ(editor.respond("add back").message(), wayBackNameTakenReply("Cellar", "up"));
    EXPECT_EQ(editor.respond("add back UP").message(), wayBackNameTakenReply("Cellar", "UP"));
    EXPECT_EQ(cellar->exits.size(), 1u);
    // A second name that another exit gives is left off.
    way(world, cellar, {"ladder"}, garden)->addName("u");
    cellar->exits[0]->names = {"hatch"};
    EXPECT_EQ(editor.respond("add back").message(), wayBackMadeReply("up", "Cellar", "Hall"));
    const DungeonExit* back = cellar->exits.back();
    EXPECT_EQ(back->names, std::vector<std::string>{"up"});
    // The door and its texts are copied; the travel text tells of this way.
    EXPECT_TRUE(back->isDoor);
    EXPECT_EQ(back->openText, "Stairs lead down.");
    EXPECT_EQ(back->travelText, "");
}

}  // namespace
