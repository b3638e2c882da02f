// The screen of a visit: a header with the room and the turn count, the
// message log, and the command line.
#pragma once

#include <curses.h>

#include "play/message_log.h"
#include "play/play_session.h"
#include "ui/line_reader.h"
#include "ui/screen.h"

class PlayScreen : public Screen, private PlaySession {
public:
    PlayScreen(World& world, DungeonRoom& start, DungeonPlayer& player);
    ~PlayScreen() override;

    // Runs the visit until the player leaves.
    ScreenResult run() override;

protected:
    void resize() override;
    void showMap() override;

private:
    // Makes the header, input and log windows at the current terminal size.
    void createPlayWindows();
    void drawHeader();
    void drawLog();
    // The fallen player's last look at the log, until any key.
    void awaitAnyKey();
    void deletePlayWindows();

    WINDOW* headerWindow = nullptr;
    WINDOW* inputWindow = nullptr;
    WINDOW* logWindow = nullptr;
    DungeonRoom& start_;
    DungeonPlayer& player_;
    LineReader reader;
    // Each message is laid out once, as it first shows.
    MessageLogLayout logLayout;
};
