/*
 * Maps each input to the screen's next step, keeping the scroll position and whether the last
 * input raised the leaving question.
 */
#include "play/play_input.h"

#include <climits>
#include <utility>

#include "text/wording.h"
#include "ui/keys.h"

PlayInput::Then PlayInput::handle(const Input& input) {
    if (session_.ended() != VisitEnd::None) return leave();
    // Clearing the flag on every input means only the very next Escape confirms: Escape, a page
    // key, then Escape asks again.
    const bool answersQuestion = std::exchange(asked_, false);
    switch (input.kind) {
        case InputKind::Escape:
            if (asksBeforeLeaving_ && !answersQuestion && !terminalLost() && session_.progressUnkept()) {
                session_.state().say(unkeptProgressQuestion);
                asked_ = true;
                return Then::Draw;
            }
            return leave();
        case InputKind::PageUp:
            if (scrollBack_ < INT_MAX) ++scrollBack_;
            return Then::Draw;
        case InputKind::PageDown:
            if (scrollBack_ > 0) --scrollBack_;
            return Then::Draw;
        case InputKind::Resize:
            return Then::Resize;
        case InputKind::Line: {
            scrollBack_ = 0;
            const PlayResult result = session_.command(input.text);
            // Other endings fall through to a redraw or the map, so the closing messages can be
            // shown; the next input then leaves through the check at the top.
            if (result.end == VisitEnd::Left) return leave();
            return result.mapAsked ? Then::ShowMap : Then::Draw;
        }
    }
    return Then::Draw;
}

PlayInput::Then PlayInput::leave() {
    session_.end();
    return Then::Leave;
}
