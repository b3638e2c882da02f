// The screen of a visit: a header with the room and the turn count, the
// message log, and the command line. The visit itself is the engine's; the
// screen draws what it says.
#pragma once

#include <curses.h>

#include "engine/play_session.h"
#include "play/message_log.h"
#include "play/play_input.h"
#include "play/visit.h"
#include "ui/line_reader.h"

class PlayScreen : public Visit {
public:
    PlayScreen(World& world, DungeonRoom& start, DungeonPlayer& player, bool asksBeforeLeaving = false);
    ~PlayScreen() override;

    // Runs the visit until the player leaves.
    ScreenResult run() override;

private:
    // Carries out what an input asked for; false once the visit is left.
    bool carryOut(PlayInput::Then then);
    // Makes the header, input and log windows at the current terminal size.
    void createPlayWindows();
    // The terminal changed size: the windows are made again.
    void resize();
    // The map of where the player has been, until any key.
    void showMap();
    void drawHeader();
    void drawLog();
    // The last look at the log once the visit has ended (a fall, a win, a
    // loss), until any key; keys that came before it or with it are dropped.
    void awaitAnyKey();
    void deletePlayWindows();

    WINDOW* headerWindow = nullptr;
    WINDOW* inputWindow = nullptr;
    WINDOW* logWindow = nullptr;
    DungeonRoom& start_;
    DungeonPlayer& player_;
    PlayInput input_;
    LineReader reader;
    // Each message is laid out once, as it first shows.
    MessageLogLayout logLayout;
};
