/*
 * Numbers every allocation and fails those whose number falls in a window from firstFailing up to,
 * but not including, endOfFailing. All forms of operator new pass through allocate(), the throwing
 * ones by way of allocateOrThrow(). The control functions just move the window or read the
 * counters, using atomics alone, so failSoon() can be called from a signal handler.
 */
#include "failing_allocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialised, so allocations made by other static constructors before main are already
// counted correctly.
std::atomic<size_t> made{0};
std::atomic<size_t> firstFailing{SIZE_MAX};
std::atomic<size_t> endOfFailing{SIZE_MAX};
std::atomic<size_t> failures{0};

// Null for an allocation that is to fail.
void* allocate(size_t bytes, size_t alignment) noexcept {
    const size_t number = made.fetch_add(1);
    if (number >= firstFailing.load() && number < endOfFailing.load()) {
        failures.fetch_add(1);
        return nullptr;
    }
    // malloc(0) may return null, which would be taken for a failure.
    if (bytes == 0) bytes = 1;
    if (alignment <= alignof(std::max_align_t)) return std::malloc(bytes);
    // aligned_alloc wants a multiple of the alignment: 100 bytes aligned to 64 become 128.
    return std::aligned_alloc(alignment, (bytes + alignment - 1) / alignment * alignment);
}

void* allocateOrThrow(size_t bytes, size_t alignment) {
    void* memory = allocate(bytes, alignment);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

}  // namespace

namespace failing_allocation {

size_t count() { return made.load(); }

// With 10 made, after 2 and howMany 3, numbers 12, 13 and 14 fail. The end is stored first, so
// that from the stopped state the window opens already bounded.
void failSoon(size_t after, size_t howMany) {
    const size_t first = made.load() + after;
    endOfFailing.store(first + howMany);
    firstFailing.store(first);
}

// The start moves first, which empties the window; the other order would briefly leave it without
// an end.
void stop() {
    firstFailing.store(SIZE_MAX);
    endOfFailing.store(SIZE_MAX);
}

size_t failed() { return failures.load(); }

}  // namespace failing_allocation

void* operator new(size_t bytes) { return allocateOrThrow(bytes, 0); }
void* operator new[](size_t bytes) { return allocateOrThrow(bytes, 0); }
void* operator new(size_t bytes, std::align_val_t alignment) {
    return allocateOrThrow(bytes, static_cast<size_t>(alignment));
}
void* operator new[](size_t bytes, std::align_val_t alignment) {
    return allocateOrThrow(bytes, static_cast<size_t>(alignment));
}
void* operator new(size_t bytes, const std::nothrow_t&) noexcept { return allocate(bytes, 0); }
void* operator new[](size_t bytes, const std::nothrow_t&) noexcept { return allocate(bytes, 0); }
void* operator new(size_t bytes, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocate(bytes, static_cast<size_t>(alignment));
}
void* operator new[](size_t bytes, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocate(bytes, static_cast<size_t>(alignment));
}

// malloc and aligned_alloc memory both go back through free, so every form of delete is alike.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
