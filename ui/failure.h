// What every screen does when a step inside it fails: the step is abandoned,
// the world and the program carry on, and the user is told.
#pragma once

#include "text/wording.h"

// Runs the step; false when it failed (threw), so the caller can redraw and
// say somethingWentWrongReply.
template <class Step>
bool survived(Step&& step) noexcept {
    try {
        step();
        return true;
    } catch (...) {
        return false;
    }
}
