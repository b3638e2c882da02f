#include "persist/load_arena.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <new>

namespace {

// What json-parser allocates holds nothing aligned more strictly than its
// values are; packing them no wider keeps the tree, and the pages it
// touches, small.
constexpr size_t parserAlignment = alignof(json_value);

// Fresh pages from the system are zero, and the arena never hands out a byte
// twice, so json-parser's requests for zeroed memory cost nothing extra.
void* allocateForParser(size_t bytes, int, void* arena) noexcept {
    try {
        return static_cast<LoadArena*>(arena)->take(bytes > 0 ? bytes : 1, parserAlignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void freeForParser(void*, void*) noexcept {}

constexpr size_t smallestBlock = size_t{1} << 16;

}  // namespace

LoadArena::LoadArena(size_t firstBlockBytes) : nextBlockBytes_(std::max(firstBlockBytes, smallestBlock)) {}

LoadArena::~LoadArena() {
    for (const Block& block : blocks_) munmap(block.base, block.bytes);
}

json_settings LoadArena::parserSettings() {
    json_settings settings{};
    settings.mem_alloc = allocateForParser;
    settings.mem_free = freeForParser;
    settings.user_data = this;
    return settings;
}

void LoadArena::addBlock(size_t atLeast) {
    const size_t bytes = std::max(nextBlockBytes_, atLeast);
    // Until the block is had, whichever step fails.
    ranOut_ = true;
    blocks_.reserve(blocks_.size() + 1);
    void* base = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) throw std::bad_alloc();
    ranOut_ = false;
    blocks_.push_back({base, bytes});
    next_ = static_cast<char*>(base);
    end_ = next_ + bytes;
    populated_ = next_;
    nextBlockBytes_ = bytes * 2;
}

// A system without the request just takes the faults as the pages are
// first written.
void LoadArena::populateAhead() {
    constexpr size_t step = size_t{4} << 20;
    static const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    auto* from = reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(populated_) & ~(pageSize - 1));
    char* to = static_cast<size_t>(end_ - next_) > step ? next_ + step : end_;
    madvise(from, static_cast<size_t>(to - from), MADV_POPULATE_WRITE);
    populated_ = to;
}
