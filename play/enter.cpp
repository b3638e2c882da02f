#include "play/enter.h"

#include "play/play_screen.h"
#include "ui/window.h"
#include "world/registry.h"

bool enterDungeon(WINDOW* messageLine) {
    if (!startRoom) {
        showMessage(messageLine, noStartRoomReply);
        return false;
    }
    PlayScreen screen;
    screen.run(startRoom, startNewPlayer());
    return true;
}
