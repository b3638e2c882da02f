// The player's map: the rooms visited in this visit and the exits seen
// there, centred on the player's room. Rooms never visited are never shown,
// and an exit not taken yet shows no more than where it points. The arrow
// and page keys move the view; any other key returns to the log.
#pragma once

#include <curses.h>

#include "engine/play_state.h"
#include "ui/room_map.h"
#include "ui/line_mode.h"
#include "ui/screen.h"

// What the player knows: the rooms visited and the exits taken.
class VisitKnowledge : public MapKnowledge {
public:
    explicit VisitKnowledge(const PlayState& state) : state_(state) {}
    bool knowsRoom(const DungeonRoom& room) const override { return state_.visitedRooms.count(&room) != 0; }
    bool knowsWay(const DungeonExit& exit) const override { return state_.takenExits.count(&exit) != 0; }
    // The exits taken are few, so they are searched for those into a room.
    std::vector<WayIn> waysInto(const DungeonRoom& room) const override;

private:
    const PlayState& state_;
};

class VisitMapScreen : public Screen {
public:
    explicit VisitMapScreen(const PlayState& state);
    ~VisitMapScreen() override;

    ScreenResult run() override;

private:
    // Fresh windows at the current size: a header, the map, and a hint on
    // the last row.
    void draw();
    void drawMap();
    void deleteWindows();
    // The line mode's map: its header and page, printed.
    void printPage(LineMode& lines) const;

    const PlayState& state_;
    VisitKnowledge knowledge_;
    // The cell in the middle of the view, which the arrow and page keys move.
    GridCell focus_;
    WINDOW* header_ = nullptr;
    WINDOW* body_ = nullptr;
    WINDOW* hint_ = nullptr;
};
