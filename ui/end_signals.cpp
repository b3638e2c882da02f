#include "ui/end_signals.h"

#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <initializer_list>
#include <vector>

#include "ui/failure.h"
#include "ui/terminal.h"

namespace {

enum Phase : sig_atomic_t { Running, EndAsked, Ending };

volatile sig_atomic_t phase = Running;
volatile sig_atomic_t endingSignal = 0;
void (*cutShortStep)() noexcept = nullptr;
std::function<void()> lastWordsStep;
std::vector<const std::function<void()>*> readyingSteps;

// Ends the process by the signal, as it would have ended without a handler.
[[noreturn]] void endBy(int signal) noexcept {
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    sigaction(signal, &plain, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    _exit(128 + signal);
}

void onEndSignal(int signal) {
    if (phase == Running) {
        endingSignal = signal;
        phase = EndAsked;
        // Should the signal have come just before a key read began, the
        // alarm interrupts that read.
        alarm(1);
        return;
    }
    if (cutShortStep != nullptr) cutShortStep();
    giveTerminalBackFromHandler();
    endBy(signal);
}

void onAlarm(int) {
    if (phase == EndAsked) alarm(1);
}

// Without SA_RESTART, so that the signal interrupts a waiting key read and
// the read returns to see it.
void install(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGHUP);
    sigaddset(&action.sa_mask, SIGTERM);
    sigaction(signal, &action, nullptr);
}

// A signal that whoever started the program ignores (as nohup does SIGHUP)
// stays ignored.
bool ignoredFromTheStart(int signal) {
    struct sigaction current {};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

// Standard error takes the words as they are: no memory is needed to say them.
void sayOnStandardError(const char* text) noexcept {
    for (size_t done = 0, length = std::strlen(text); done < length;) {
        const ssize_t n = write(STDERR_FILENO, text + done, length - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

// The terminal back, the reason said, the world readied, the last words
// said, and the end.
[[noreturn]] void endNow(int signal, const char* why) noexcept {
    phase = Ending;
    alarm(0);
    survived(stopTerminal);
    if (why != nullptr) {
        sayOnStandardError("vorlenth: ");
        sayOnStandardError(why);
        sayOnStandardError("\n");
    }
    for (auto step = readyingSteps.rbegin(); step != readyingSteps.rend(); ++step) survived(**step);
    if (lastWordsStep) survived(lastWordsStep);
    endBy(signal);
}

}  // namespace

void handleEndSignals(std::function<void()> lastWords, void (*cutShort)() noexcept) {
    lastWordsStep = std::move(lastWords);
    cutShortStep = cutShort;
    signal(SIGXFSZ, SIG_IGN);
    install(SIGALRM, onAlarm);
    for (int ending : {SIGHUP, SIGTERM})
        if (!ignoredFromTheStart(ending)) install(ending, onEndSignal);
}

void endIfSignalled() {
    if (phase == EndAsked) endNow(endingSignal, nullptr);
}

void endAfterFailure(const char* why) noexcept {
    // A failure while the program is ending already leaves it to end.
    if (phase == Ending) endBy(endingSignal != 0 ? endingSignal : SIGTERM);
    endNow(SIGTERM, why);
}

BeforeLastWords::BeforeLastWords(std::function<void()> step) : step_(std::move(step)) {
    readyingSteps.push_back(&step_);
}

BeforeLastWords::~BeforeLastWords() { readyingSteps.pop_back(); }
