/*
 * Splits an index range into nearly equal parts, runs them on threads and the caller, and reports
 * the first failure by range order once all are joined.
 */
#include "persist/in_parallel.h"

#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

#include "persist/signals_held.h"

void inParallel(size_t count, unsigned workers, const RangeWork& work) {
    // A count of 0 still gives one range, so work is called once with (0, 0).
    const size_t ranges = std::clamp<size_t>(workers, 1, std::max<size_t>(count, 1));
    std::vector<std::exception_ptr> failures(ranges);
    const auto doRange = [&](size_t k) {
        try {
            // Neighbours share a boundary, so nothing is skipped or repeated: 10 items in 3 ranges
            // give [0, 3), [3, 6) and [6, 10).
            work(count * k / ranges, count * (k + 1) / ranges);
        } catch (...) {
            // An exception leaving a thread's function would end the program; each range has its
            // own slot, so no lock is needed.
            failures[k] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(ranges);
    std::vector<size_t> here{0};
    // Reserved now so that push_back cannot throw while unjoined threads exist.
    here.reserve(ranges);
    {
        const SignalsHeld held;
        for (size_t k = 1; k < ranges; ++k) {
            try {
                threads.emplace_back(doRange, k);
            } catch (...) {
                // Whatever kept the thread from starting, want of memory
                // included, the calling thread does its range.
                here.push_back(k);
            }
        }
    }
    for (size_t k : here) doRange(k);
    for (std::thread& thread : threads) thread.join();
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

unsigned usableCores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return static_cast<unsigned>(std::max(CPU_COUNT(&allowed), 1));
    // More cores than the set holds: the machine's count is close enough.
    return std::max(std::thread::hardware_concurrency(), 1u);
}

bool addressSpaceLimited() {
    struct rlimit limit {};
    return getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}
