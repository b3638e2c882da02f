// What every screen does when a step inside it fails: the step is abandoned,
// the world and the program carry on, and the user is told.
#pragma once

#include <new>

#include "text/wording.h"
#include "ui/end_signals.h"

// Runs the step; when it failed (threw), the reply that tells the user:
// outOfMemoryReply when memory ran out, somethingWentWrongReply otherwise.
// Null when it ran through.
template <class Step>
const char* failureOf(Step&& step) noexcept {
    try {
        step();
        return nullptr;
    } catch (const std::bad_alloc&) {
        return outOfMemoryReply;
    } catch (...) {
        return somethingWentWrongReply;
    }
}

// Runs the step; false when it failed.
template <class Step>
bool survived(Step&& step) noexcept {
    return failureOf(step) == nullptr;
}

// One round of a screen's loop (drawing, reading a key or a line, carrying
// it out). A round that fails is abandoned and `recover` shows the reply;
// where even that fails the screen cannot go on, and the program ends as a
// signal would end it (endAfterFailure).
template <class Round, class Recover>
void roundOrRecover(Round&& round, Recover&& recover) noexcept {
    const char* failure = failureOf(round);
    if (failure && !survived([&] { recover(failure); })) endAfterFailure(failure);
}
