// What one input does in play, apart from the terminal: a line goes to the
// visit, the page keys scroll the log, Escape leaves. The play screen reads
// the input and draws what follows.
#pragma once

#include "engine/play_session.h"
#include "ui/input.h"

class PlayInput {
public:
    // What the screen does next.
    enum class Then { Draw, Resize, ShowMap, Leave };

    // With `asksBeforeLeaving` (a visit that is the whole program), leaving
    // a game that has moved on since it was last saved or restored asks
    // first, and only leaving again at once leaves; a terminal that went away
    // leaves without a word.
    explicit PlayInput(PlaySession& session, bool asksBeforeLeaving = false)
        : session_(session), asksBeforeLeaving_(asksBeforeLeaving) {}

    // A line sent brings the log back to its newest message. Once the visit
    // has ended, any input leaves, and a line that leaves it ("quit")
    // leaves at once. Leaving ends the visit.
    Then handle(const Input& input);

    // Screen lines the log view is scrolled back from the newest.
    int scrollBack() const { return scrollBack_; }

private:
    Then leave();

    PlaySession& session_;
    bool asksBeforeLeaving_;
    // The last input asked whether to leave.
    bool asked_ = false;
    int scrollBack_ = 0;
};
