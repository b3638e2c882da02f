// The room list: every room with its uid and the exits that lead on from it.
// Opened for an exit, its header names the exit whose destination is being
// chosen.
#pragma once

#include "editor/picker_screen.h"

class RoomListScreen : public PickerScreen<DungeonRoom> {
public:
    RoomListScreen(std::vector<DungeonRoom*> offered, const DungeonExit* exit);

private:
    void draw() override;

    const DungeonExit* exit_;
};
