// The root of the editors: one room's name, description and light, the
// objects, creatures and exits it holds, and "go" to carry on in another room.
#pragma once

#include <memory>
#include <optional>

#include "editor/editing.h"
#include "editor/editor_screen.h"
#include "world/entity.h"

class RoomEditor : public EditorScreen {
public:
    // The one opened from the main menu is the root of the editors, the one
    // "room" leads back to from any other; a room editor opened from the
    // check is on that way too.
    enum class Place { Root, Nested };
    RoomEditor(Authoring& authoring, DungeonRoom& room, Place place = Place::Nested);

private:
    void draw() override;
    void fillEditorCommands() override;
    std::vector<TextField> textFields() override;
    const DungeonEntity* shownEntity() const override { return room_; }
    const char* exitHelp() const override;
    Outcome backTowardsRoomEditor(const ScreenResult& result) override;

    Outcome handleEdit(const WordList& words);
    Outcome handleSet(const WordList& words);
    Outcome handleAdd(const WordList& words);
    Outcome handleDel(const WordList& words);
    Outcome handleGo(const WordList& words);
    Outcome handlePlay(const WordList& words);
    Outcome handleMap(const WordList& words);
    // Opens the dungeon check.
    Outcome handleCheck(const WordList& words);
    // Opens the world editor: counters, words for verbs, what the player starts with.
    Outcome handleWorld(const WordList& words);
    Outcome handleRoom(const WordList& words);

    Outcome editObject(const WordList& words);
    Outcome editCreature(const WordList& words);
    Outcome editExit(const WordList& words);
    Outcome addExit(DungeonExit& exit);
    Outcome deleteRoom(const WordList& words);
    // "go NAME" where no exit has the name: the room of that name, or the
    // room list when several have it.
    Outcome goToRoomNamed(const WordList& words);
    // The room list, to carry on in the room chosen there.
    Outcome chooseRoomToGo();
    // Opens the exit editor, and carries on in the room it hands back.
    Outcome openExitEditor(DungeonExit& exit);
    // Carries on in the room a closed screen handed back, unless it is none.
    Outcome moveTo(const ScreenResult& result);

    // Moves the editor to the room and marks it open there.
    void editRoom(DungeonRoom& room);

    Place place_;
    DungeonRoom* room_ = nullptr;
    std::optional<EditingScope> editing_;
};

// The main menu's "create": the room editor on the start room, which is made
// first when there is none.
std::unique_ptr<Screen> startRoomEditor(Authoring& authoring);
