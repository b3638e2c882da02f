// The screen of a visit: a header with the room and the turn count, the
// message log, and the command line.
#pragma once

#include <curses.h>

#include "play/play_session.h"
#include "ui/line_reader.h"

class PlayScreen : public PlaySession {
public:
    PlayScreen() = default;
    PlayScreen(const PlayScreen&) = delete;
    PlayScreen& operator=(const PlayScreen&) = delete;
    ~PlayScreen() override;

    // Runs one visit from the start room until the player leaves.
    void run(DungeonRoom* start, DungeonPlayer* player);
    // Makes the header, input and log windows at the current terminal size.
    void createPlayWindows();

protected:
    void resize() override;

private:
    void drawHeader();
    void drawLog();
    void deletePlayWindows();

    WINDOW* headerWindow = nullptr;
    WINDOW* inputWindow = nullptr;
    WINDOW* logWindow = nullptr;
    LineReader reader;
};
