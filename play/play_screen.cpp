#include "play/play_screen.h"

#include <string>

#include "play/message_log.h"
#include "play/visit_map_screen.h"
#include "text/wording.h"
#include "ui/color.h"
#include "ui/draw.h"
#include "ui/failure.h"
#include "ui/keys.h"
#include "text/text_width.h"
#include "ui/window.h"

namespace {

constexpr int turnCountOffset = 10;

WINDOW* makeErasedWindow(int rows, int cols, int y, int x) {
    WINDOW* window = makeWindow(rows, cols, y, x);
    eraseWindow(window);
    return window;
}

}  // namespace

PlayScreen::PlayScreen(World& world, DungeonRoom& start, DungeonPlayer& player, bool asksBeforeLeaving)
    : Visit(world), start_(start), player_(player), input_(session_, asksBeforeLeaving) {}

PlayScreen::~PlayScreen() { deletePlayWindows(); }

ScreenResult PlayScreen::run() {
    createPlayWindows();
    session_.begin(&start_, &player_);
    {
        const EndingPutsDown putDown(session_);
        bool visiting = true;
        while (visiting) {
            roundOrRecover(
                [&] {
                    drawHeader();
                    drawLog();
                    if (session_.ended() != VisitEnd::None) {
                        awaitAnyKey();
                        visiting = false;
                        return;
                    }
                    visiting = carryOut(input_.handle(reader.read(inputWindow, ">")));
                },
                [&](const char* reply) { session_.state().say(reply); });
        }
    }
    deletePlayWindows();
    clearWindow(stdscr);
    return {};
}

bool PlayScreen::carryOut(PlayInput::Then then) {
    switch (then) {
        case PlayInput::Then::Leave:
            return false;
        case PlayInput::Then::Resize:
            resize();
            break;
        case PlayInput::Then::ShowMap:
            showMap();
            break;
        case PlayInput::Then::Draw:
            break;
    }
    return true;
}

// Keys typed before the ending showed were meant for play, and the rest of
// what came with the key that ends it (the "ook" of a "look") for no one:
// neither reaches the screen that comes next.
void PlayScreen::awaitAnyKey() {
    dropWaitingKeys(inputWindow);
    for (;;) {
        eraseWindow(inputWindow);
        writeAt(inputWindow, 0, 0, visitOverHint);
        refreshWindow(inputWindow);
        // A resize is no key pressed: the screen is drawn again at the new size.
        if (readKey(inputWindow) != KEY_RESIZE) break;
        resize();
        drawHeader();
        drawLog();
    }
    dropWaitingKeys(inputWindow);
}

void PlayScreen::createPlayWindows() {
    // Only the new windows are drawn into, so the old ones can go.
    deletePlayWindows();
    headerWindow = makeErasedWindow(1, COLS, 0, 0);
    inputWindow = makeErasedWindow(1, COLS, LINES - 1, 0);
    const int logRows = LINES - 2 == 0 ? 1 : LINES - 2;
    logWindow = makeErasedWindow(logRows, COLS, 1, 0);
    refreshWindow(stdscr);
    refreshWindow(headerWindow);
    refreshWindow(inputWindow);
    refreshWindow(logWindow);
}

void PlayScreen::resize() {
    adoptTerminalSize();
    createPlayWindows();
}

void PlayScreen::showMap() {
    VisitMapScreen map(session_.state());
    const char* failure = failureOf([&] { map.run(); });
    // The map took the whole terminal, perhaps at another size.
    createPlayWindows();
    if (failure) session_.state().say(failure);
}

void PlayScreen::drawHeader() {
    moveCursor(headerWindow, 0, 0);
    clearToEol(headerWindow);
    setBackground(headerWindow, colorPair(COLOR_BLACK, COLOR_WHITE));
    writeAt(headerWindow, 0, 0, "Vorlenth");
    const PlayState& state = session_.state();
    const std::string name = state.currentRoom ? state.currentRoom->getName() : std::string();
    // A name wider than the terminal gets a column past the edge: not drawn.
    const unsigned column = centredColumn(static_cast<unsigned>(COLS), cellWidth(name));
    if (column < static_cast<unsigned>(COLS)) writeAt(headerWindow, 0, static_cast<int>(column), name);
    writeAt(headerWindow, 0, COLS - turnCountOffset, std::to_string(state.turnCount));
    refreshWindow(headerWindow);
}

void PlayScreen::drawLog() {
    clearWindow(logWindow);
    logLayout.draw(logWindow, input_.scrollBack(), session_.state().messageLog);
    refreshWindow(logWindow);
}

void PlayScreen::deletePlayWindows() {
    deleteWindow(inputWindow);
    deleteWindow(logWindow);
    deleteWindow(headerWindow);
}
