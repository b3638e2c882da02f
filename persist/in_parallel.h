// Work over a long list shared out among a few threads.
#pragma once

#include <cstddef>
#include <functional>

using RangeWork = std::function<void(size_t begin, size_t end)>;

// Calls `work` on ranges that together cover [0, count) once, each on a
// thread of its own, up to `workers` of them with the calling thread among
// them, and returns once every range is done. A range whose thread cannot be
// started is done on the calling thread. What a range throws is thrown here
// (the first range's first), after all have ended.
void inParallel(size_t count, unsigned workers, const RangeWork& work);

// The cores this process may run on (those its affinity allows), at least one.
unsigned usableCores();

// Whether the process runs under a limit on its address space (ulimit -v).
// Each thread takes address space of its own, a stack and an arena of the C
// library's heap, which one thread alone would not need.
bool addressSpaceLimited();
