// Two worlds in one process share nothing: what is made, loaded, changed,
// undone or emptied in one leaves the other exactly as it was.
#include <gtest/gtest.h>

#include <string>

#include "editor/room_editor.h"
#include "persist/load.h"
#include "persist/save.h"
#include "world/changes.h"
#include "world/registry.h"
#include "world/world.h"

namespace {

// Everything of a world that anything could change.
struct Seen {
    // Comparing the whole save catches a changed name or link even where every count below stays
    // equal.
    std::string text;
    size_t entities;
    int32_t nextUid;
    bool unsavedWork;
    size_t changesToUndo;
    // Compared by address, so a player put in place of the old one shows too.
    DungeonPlayer* player;
    bool operator==(const Seen&) const = default;
};

Seen seen(const World& world) {
    return {saveText(world),     world.entities.size(),     world.nextUid,
            worldChanged(world), world.journal.done.size(), world.currentPlayer};
}

// The castle and the cottage both number a room 0, so a lookup by uid shared between worlds would
// mix them up.
const char* const castle =
    R"({"rooms":[{"uid":0,"names":["Keep"],"objects":[1]}],"objects":[{"uid":1,"names":["sword"]}]})";
const char* const cottage = R"({"rooms":[{"uid":0,"names":["Kitchen"]}]})";

TEST(TwoWorlds, WhatOneDoesTheOtherNeverSees) {
    World first;
    World second;
    ASSERT_TRUE(loadText(second, castle, "castle.json").ok);
    startNewPlayer(second);
    // Taken after the load and the new player, since both of those change the second world itself.
    const Seen secondBefore = seen(second);

    ASSERT_TRUE(loadText(first, cottage, "cottage.json").ok);
    EXPECT_EQ(seen(second), secondBefore) << "a load into the other world";
    createEntity<DungeonObject>(first)->setName("cup");
    startNewPlayer(first);
    EXPECT_EQ(seen(second), secondBefore) << "entities and a player made in the other world";

    Authoring authoring(first);
    RoomEditor editor(authoring, *first.startRoom);
    editor.respond("add object pan");
    editor.respond("set name Scullery");
    // Two commands, two steps: the cup and the player, made directly above, left none.
    EXPECT_EQ(first.journal.done.size(), 2u);
    EXPECT_EQ(editor.respond("undo").message(), "Undone: set name Scullery.");
    EXPECT_EQ(editor.respond("redo").message(), "Redone: set name Scullery.");
    EXPECT_EQ(seen(second), secondBefore) << "changes made, undone and redone in the other world";
    // The first world still holds steps to undo here, so a shared journal would return one of them
    // instead of nothing.
    EXPECT_EQ(undoChange(second), std::nullopt);

    clearWorld(first);
    EXPECT_EQ(seen(second), secondBefore) << "the other world emptied";
    // Read through the pointer, after the first world's entities are gone.
    EXPECT_EQ(second.startRoom->getName(), "Keep");
}

}  // namespace
