// A visit on the display in use: the play screen on the full screen, lines in
// the line mode.
#pragma once

#include <memory>

#include "engine/play_session.h"
#include "ui/screen.h"

class Visit : public Screen {
public:
    // How the visit ended once it has run.
    virtual VisitEnd ended() const = 0;
};

// A visit from the room by the player. With `asksBeforeLeaving` (a visit that
// is the whole program), leaving after a turn was played asks first.
std::unique_ptr<Visit> visitFrom(World& world, DungeonRoom& start, DungeonPlayer& player,
                                 bool asksBeforeLeaving = false);
