// Holding off the signals from outside for the steps in a scope.
#pragma once

#include <signal.h>

#include <initializer_list>

// Holds off every signal from outside while the steps in its scope run, so
// that only SIGKILL can stop them half way; faults still arrive. A thread
// started meanwhile keeps them held for good, leaving them to the thread
// whose handlers rescue the world.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t held;
        sigfillset(&held);
        for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT, SIGSYS}) sigdelset(&held, fault);
        pthread_sigmask(SIG_BLOCK, &held, &previous_);
    }
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t previous_;
};
