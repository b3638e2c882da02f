// A visit on the display in use: the play screen on the full screen, lines in
// the line mode.
#pragma once

#include <memory>

#include "engine/play_session.h"
#include "play/disk_game_files.h"
#include "ui/end_signals.h"
#include "ui/screen.h"

class Visit : public Screen {
public:
    // How the visit ended once it has run.
    VisitEnd ended() const { return session_.ended(); }
    // The visit itself, whose games and transcripts go to files beside the
    // dungeons.
    PlaySession& session() { return session_; }

protected:
    explicit Visit(World& world) : session_(world, &files_) {}

    // While it lives, however the visit ends, what the player carries stays
    // in the world: a signal that ends the program mid-visit included, before
    // the world is rescued.
    class EndingPutsDown {
    public:
        explicit EndingPutsDown(PlaySession& session) : end_{session}, signalled_([&session] { session.end(); }) {}

    private:
        struct End {
            PlaySession& session;
            ~End() { session.end(); }
        } end_;
        BeforeLastWords signalled_;
    };

    DiskGameFiles files_;
    PlaySession session_;
};

// A visit from the room by the player. With `asksBeforeLeaving` (a visit that
// is the whole program), leaving after a turn was played asks first.
std::unique_ptr<Visit> visitFrom(World& world, DungeonRoom& start, DungeonPlayer& player,
                                 bool asksBeforeLeaving = false);
