#include "play/play_input.h"

#include <climits>

PlayInput::Then PlayInput::handle(const Input& input) {
    if (session_.ended() != VisitEnd::None) return leave();
    switch (input.kind) {
        case InputKind::Escape:
            return leave();
        case InputKind::PageUp:
            if (scrollBack_ < INT_MAX) ++scrollBack_;
            return Then::Draw;
        case InputKind::PageDown:
            if (scrollBack_ > 0) --scrollBack_;
            return Then::Draw;
        case InputKind::Resize:
            return Then::Resize;
        case InputKind::Line:
            scrollBack_ = 0;
            return session_.command(input.text).mapAsked ? Then::ShowMap : Then::Draw;
    }
    return Then::Draw;
}

PlayInput::Then PlayInput::leave() {
    session_.end();
    return Then::Leave;
}
