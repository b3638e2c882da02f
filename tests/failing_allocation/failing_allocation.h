// Allocations that fail on demand, for tests of what a program does when
// memory runs out. Linked into a test program, it replaces the global
// operator new and delete (every form) with ones that count each allocation
// and throw std::bad_alloc (or, for the nothrow forms, give null) for those
// asked to fail.
#pragma once

#include <cstddef>

namespace failing_allocation {

// Allocations made so far by every thread of the process.
size_t count();

// Makes `howMany` allocations fail, beginning with the one `after` more
// allocations from now (0: the very next one).
void failSoon(size_t after, size_t howMany = 1);

// Allocations fail no more.
void stop();

// Allocations that were made to fail so far.
size_t failed();

}  // namespace failing_allocation
