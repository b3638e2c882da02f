// What a command handler hands the loop once it has changed the model. The
// loop alone draws and hands the terminal over, so a handler never does.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/screen.h"

class Outcome {
public:
    // What to do once an opened screen has closed, given what it handed back.
    using Continuation = std::function<Outcome(const ScreenResult&)>;

    // A reply for the message line; nothing is redrawn. An empty reply leaves
    // the message line as it is.
    static Outcome reply(std::string message);
    // The screen shows something new: it is redrawn in full, then the
    // message, if any, is shown.
    static Outcome changed(std::string message = {});
    // The loop closes the screen's windows, runs the other screen, and goes
    // on with `then` (a full redraw when there is none).
    static Outcome open(std::unique_ptr<Screen> screen, Continuation then = {});
    // The message is shown at once, before `then` does the slow part; for
    // work that makes the user wait.
    static Outcome notice(std::string message, std::function<Outcome()> then);
    // The screen closes, handing the result to the one that opened it.
    static Outcome close(ScreenResult result = {});

    enum class Kind { Reply, Changed, Open, Notice, Close };
    Kind kind() const { return kind_; }
    const std::string& message() const { return message_; }
    // For an opening outcome: the screen, handed over once.
    std::unique_ptr<Screen> takeScreen() { return std::move(screen_); }
    // What comes after the opened screen or after the notice.
    Outcome resume(const ScreenResult& result) const;
    const ScreenResult& result() const { return result_; }

private:
    explicit Outcome(Kind kind) : kind_(kind) {}

    Kind kind_;
    std::string message_;
    std::unique_ptr<Screen> screen_;
    Continuation then_;
    ScreenResult result_;
};
