/*
 * Builds each kind of outcome with just the fields it needs, and lets resume() run the step that
 * comes next.
 */
#include "ui/outcome.h"

Outcome Outcome::reply(std::string message) {
    Outcome outcome(Kind::Reply);
    outcome.message_ = std::move(message);
    return outcome;
}

Outcome Outcome::changed(std::string message) {
    Outcome outcome(Kind::Changed);
    outcome.message_ = std::move(message);
    return outcome;
}

Outcome Outcome::open(std::unique_ptr<Screen> screen, Continuation then) {
    Outcome outcome(Kind::Open);
    outcome.screen_ = std::move(screen);
    outcome.then_ = std::move(then);
    return outcome;
}

Outcome Outcome::notice(std::string message, std::function<Outcome()> then) {
    Outcome outcome(Kind::Notice);
    outcome.message_ = std::move(message);
    // A notice has no screen result to pass on, so the wrapper ignores its argument. `then` must
    // be callable: the wrapper itself never counts as empty, so resume() would not fall back to
    // changed().
    outcome.then_ = [then = std::move(then)](const ScreenResult&) { return then(); };
    return outcome;
}

Outcome Outcome::close(ScreenResult result) {
    Outcome outcome(Kind::Close);
    outcome.result_ = std::move(result);
    return outcome;
}

Outcome Outcome::resume(const ScreenResult& result) const {
    return then_ ? then_(result) : changed();
}
