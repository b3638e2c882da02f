// Memory for what a load needs only while it runs: json-parser's tree and the
// loader's own indexes. It is taken from the system in a few large blocks and
// handed back whole when the load ends, so the millions of small pieces a
// large file parses into never pass through the C library's heap, where
// freeing them would leave the next allocation to sort them out.
#pragma once

#include <json.h>

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <vector>

class LoadArena : public std::pmr::memory_resource {
public:
    // The first block holds `firstBlockBytes`; each further one twice the last.
    explicit LoadArena(size_t firstBlockBytes);
    ~LoadArena() override;
    LoadArena(const LoadArena&) = delete;
    LoadArena& operator=(const LoadArena&) = delete;

    // json-parser's default settings, with its memory taken from this arena.
    json_settings parserSettings();

    // Whether the system refused the arena a block (json-parser then just
    // fails).
    bool ranOut() const { return ranOut_; }

    // What allocate does, without the call through the memory resource.
    void* take(size_t bytes, size_t alignment) {
        auto* start = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(next_) + alignment - 1) &
                                              ~(std::uintptr_t{alignment} - 1));
        if (next_ == nullptr || start > end_ || static_cast<size_t>(end_ - start) < bytes) {
            addBlock(bytes + alignment);
            return take(bytes, alignment);
        }
        next_ = start + bytes;
        if (next_ > populated_) populateAhead();
        return start;
    }

private:
    void* do_allocate(size_t bytes, size_t alignment) override { return take(bytes, alignment); }
    // Nothing is given back before the arena goes.
    void do_deallocate(void*, size_t, size_t) override {}
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    void addBlock(size_t atLeast);
    // Asks for the pages the arena is about to fill in one go, which costs
    // the system less than one fault per page.
    void populateAhead();

    struct Block {
        void* base;
        size_t bytes;
    };
    std::vector<Block> blocks_;
    char* next_ = nullptr;
    char* end_ = nullptr;
    char* populated_ = nullptr;
    size_t nextBlockBytes_;
    bool ranOut_ = false;
};
