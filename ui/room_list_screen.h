// The room picker: every room with its uid and the exits that lead on from
// it; the user picks one by uid, makes a new one with "new NAME", or leaves
// with "exit". Opened for an exit, its header names the exit whose
// destination is being chosen.
#pragma once

#include <vector>

#include "ui/command_screen.h"
#include "world/entity.h"

class RoomListScreen : public CommandScreen {
public:
    // The chosen or newly made room, or nullptr when the user left.
    DungeonRoom* run(std::vector<DungeonRoom*> offered, DungeonExit* exit);

private:
    void draw() override;
    void fillCommandMap() override;
    bool interceptLine(const WordList& words) override;

    std::string handleNew(const WordList& words);
    std::string handleExit(const WordList& words);

    std::vector<DungeonRoom*> rooms_;
    DungeonExit* exit_ = nullptr;
    DungeonRoom* chosen_ = nullptr;
};
