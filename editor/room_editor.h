// The root of the editors: one room's name, description and light, the
// objects, creatures and exits it holds, and "go" to carry on in another room.
#pragma once

#include "ui/command_screen.h"
#include "world/entity.h"

class RoomEditor : public CommandScreen {
public:
    void run(DungeonRoom& room);

private:
    void draw() override;
    void fillCommandMap() override;

    std::string handleEdit(const WordList& words);
    std::string handleSet(const WordList& words);
    std::string handleAdd(const WordList& words);
    std::string handleDel(const WordList& words);
    std::string handleGo(const WordList& words);
    std::string handleExit(const WordList& words);

    std::string editObject(const WordList& words);
    std::string editCreature(const WordList& words);
    std::string editExit(const WordList& words);
    std::string addExit(DungeonExit& exit);
    void editObjectFromList();
    // Carries on in the room, unless it is none.
    void moveTo(DungeonRoom* room);
    // Leaves the terminal to a nested screen or to a full redraw.
    void closeScreen();
    std::string redrawn() override;

    DungeonRoom* room_ = nullptr;
};

// The main menu's "create": edits the start room, making it first when there
// is none.
void editStartRoom();
