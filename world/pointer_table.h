// A table from entities to a value of the caller's, in one flat array, for
// walks over the whole world that ask about millions of entities: no
// allocation per entry, and a lookup reads one or two cache lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

template <class Value>
class PointerTable {
public:
    explicit PointerTable(size_t expected = 0) { rehash(slotsFor(expected)); }

    // The value kept for the entity, made as Value{} when it is new; `isNew`,
    // when given, says which. The entity must not be null. The reference
    // holds until the next call of `at`.
    Value& at(const void* key, bool* isNew = nullptr) {
        if (2 * (size_ + 1) > slots_.size()) rehash(2 * slots_.size());
        Slot& slot = slots_[place(key)];
        const bool made = slot.key == nullptr;
        if (made) {
            slot.key = key;
            ++size_;
        }
        if (isNew) *isNew = made;
        return slot.value;
    }

    // Null when the entity has no value here (and for null).
    const Value* find(const void* key) const {
        if (key == nullptr) return nullptr;
        const Slot& slot = slots_[place(key)];
        return slot.key == nullptr ? nullptr : &slot.value;
    }

    bool contains(const void* key) const { return find(key) != nullptr; }
    size_t size() const { return size_; }

private:
    struct Slot {
        const void* key = nullptr;
        Value value{};
    };

    static size_t slotsFor(size_t expected) {
        size_t slots = 16;
        while (slots < 2 * expected) slots *= 2;
        return slots;
    }

    // The slot that holds the key, or the empty one where it would go.
    size_t place(const void* key) const {
        // Entities are allocated apart, so the low bits of their addresses
        // say little; a multiplication spreads them over the high bits.
        const auto mixed = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key)) * 0x9E3779B97F4A7C15ull;
        size_t at = static_cast<size_t>(mixed >> shift_);
        while (slots_[at].key != nullptr && slots_[at].key != key) at = (at + 1) & (slots_.size() - 1);
        return at;
    }

    void rehash(size_t slots) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(slots, Slot{});
        shift_ = 64;
        for (size_t n = slots; n > 1; n /= 2) --shift_;
        for (Slot& slot : old)
            if (slot.key != nullptr) slots_[place(slot.key)] = std::move(slot);
    }

    std::vector<Slot> slots_;
    size_t size_ = 0;
    unsigned shift_ = 64;
};
