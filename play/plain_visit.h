// A visit in the line mode: the room's description, then for each command
// the lines of what it made happen, each message as plain lines without its
// markup. The command itself is not printed again: the prompt's line shows it.
#pragma once

#include "engine/play_session.h"
#include "play/play_input.h"
#include "play/visit.h"

class PlainVisit : public Visit {
public:
    PlainVisit(World& world, DungeonRoom& start, DungeonPlayer& player, bool asksBeforeLeaving);

    ScreenResult run() override;

private:
    // Prints the log's messages from `first` on.
    void printFrom(size_t first);
    void printMap();

    DungeonRoom& start_;
    DungeonPlayer& player_;
    PlayInput input_;
};
