// Edits one exit: its names, where it leads, whether it is a door and the
// door's texts. Leaving with "edit room" hands the destination back, so the
// room editor can carry on there.
#pragma once

#include "ui/command_screen.h"
#include "world/entity.h"

class ExitEditor : public CommandScreen {
public:
    // The exit's destination when the user left with "edit room" (nullptr
    // when it has none), nullptr when the user left with "exit".
    DungeonRoom* run(DungeonExit& exit);

private:
    void draw() override;
    void fillCommandMap() override;
    void handleReply(const std::string& reply) override;

    std::string handleEdit(const WordList& words);
    std::string handleSet(const WordList& words);
    std::string handleAdd(const WordList& words);
    std::string handleDel(const WordList& words);
    std::string handleExit(const WordList& words);

    void chooseDestination();

    DungeonExit* exit_ = nullptr;
    DungeonRoom* result_ = nullptr;
};
