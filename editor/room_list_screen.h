// The room list: every room with its uid and the exits that lead on from it.
// Opened for an exit, its header names the exit whose destination is being
// chosen.
#pragma once

#include "editor/picker_screen.h"

class RoomListScreen : public PickerScreen<DungeonRoom> {
public:
    // Offers every room of the world.
    RoomListScreen(World& world, const DungeonExit* exit);

private:
    void draw() override;
    bool page(InputKind key) override;

    // Makes the pane lines up to `count` of them, or all there are: enough
    // to show the rows from the scroll offset and to know whether one more
    // follows, whatever the size of the world.
    void extendPane(size_t count);
    size_t rowsShown() const;

    const DungeonExit* exit_;
    // Where the next pane line comes from: the room, and the next of its
    // exits once its own line is made.
    size_t nextRoom_ = 0;
    size_t nextExit_ = 0;
    bool roomLineMade_ = false;
    size_t uidWidth_ = 0;
};
