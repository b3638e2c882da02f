// The signals that end the program from outside: SIGHUP (the terminal went
// away) and SIGTERM (the program is told to end).
#pragma once

#include <functional>

// From here on the first such signal ends the program at its next key read,
// between two commands, with the world whole: the terminal is given back, the
// steps that ready the world run (innermost first), then the last words, and
// the program ends by that signal. A second one before it has ended ends it
// at once from the handler: `cutShort` runs there, so it must be
// async-signal-safe, and the terminal is given back. A signal ignored when
// the program started (nohup) stays ignored. SIGXFSZ is ignored, so
// that a write past the file-size limit fails ("File too large") instead of
// ending the program.
void handleEndSignals(std::function<void()> lastWords, void (*cutShort)() noexcept);

// Called where the program waits for a key: ends it there when a signal
// asked it to end.
void endIfSignalled();

// Ends the program as SIGTERM would, for a failure no screen could survive
// (memory ran out even for saying so): the terminal is given back, `why` goes
// to standard error, the world is readied and the last words run.
[[noreturn]] void endAfterFailure(const char* why) noexcept;

// While it lives, a step that readies the world for the last words, such as
// a visit putting down what the player carries.
class BeforeLastWords {
public:
    explicit BeforeLastWords(std::function<void()> step);
    ~BeforeLastWords();
    BeforeLastWords(const BeforeLastWords&) = delete;
    BeforeLastWords& operator=(const BeforeLastWords&) = delete;

private:
    std::function<void()> step_;
};
