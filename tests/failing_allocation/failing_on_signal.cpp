// Linked into a build of the program for tests: SIGUSR2 makes the next
// allocations fail, as many as $VORLENTH_FAILING_ALLOCATIONS says (one when
// it is not set), so that a test can choose the moment from outside.
#include <signal.h>

#include <cstdlib>

#include "failing_allocation.h"

namespace {

size_t howMany = 1;

void onSignal(int) { failing_allocation::failSoon(0, howMany); }

struct Arming {
    Arming() {
        if (const char* count = std::getenv("VORLENTH_FAILING_ALLOCATIONS")) howMany = std::strtoul(count, nullptr, 10);
        struct sigaction action {};
        action.sa_handler = onSignal;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        sigaction(SIGUSR2, &action, nullptr);
    }
} arming;

}  // namespace
