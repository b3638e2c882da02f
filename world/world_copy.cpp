/*
 * Clones the registered entities and puts the clones in place of the real world for as long as a
 * CopiedWorld lives. The constructor first clones each entity and indexes the clone by its
 * original's address, then translates the pointers in clones and registries through that index. A
 * swap then puts the copy in the globals and parks the real world in the held WorldCopy. The
 * destructor swaps back and frees the copy as play left it.
 */
#include "world/world_copy.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "world/changes.h"
#include "world/registry.h"

namespace {

// From each entity of the world to its copy. Open addressing on the
// pointers: a copy of a large world looks up every reference once, and a
// node-based map would spend most of the copy on its own nodes.
class CopyIndex {
public:
    // The slot count is a power of two, so mask_ can wrap a probe, and at least twice `count`, so
    // find meets an empty slot to stop at: 100 entities give 256 slots, none give 16. The table
    // does not grow, so `count` must cover all entries added.
    explicit CopyIndex(size_t count) {
        size_t slots = 16;
        while (slots < count * 2) slots *= 2;
        slots_.assign(slots, {nullptr, nullptr});
        mask_ = slots - 1;
    }

    void add(const DungeonEntity* original, DungeonEntity* copy) {
        size_t i = slotOf(original);
        while (slots_[i].first) i = (i + 1) & mask_;
        slots_[i] = {original, copy};
    }

    // Null matches the first empty slot, whose value is null too, so it gives the same answer as
    // an unknown address.
    DungeonEntity* find(const DungeonEntity* original) const {
        for (size_t i = slotOf(original);; i = (i + 1) & mask_) {
            if (slots_[i].first == original) return slots_[i].second;
            if (!slots_[i].first) return nullptr;
        }
    }

private:
    // Allocated addresses tend to share their low bits; the multiplication carries their
    // differences upward, and the shift takes the slot from there.
    size_t slotOf(const DungeonEntity* e) const {
        auto bits = reinterpret_cast<uintptr_t>(e);
        bits ^= bits >> 17;
        bits *= 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(bits >> 20) & mask_;
    }

    std::vector<std::pair<const DungeonEntity*, DungeonEntity*>> slots_;
    size_t mask_ = 0;
};

}  // namespace

// The registries and globals of one world, swapped in and out whole.
class WorldCopy {
public:
    std::vector<DungeonRoom*> rooms;
    std::vector<DungeonObject*> objects;
    std::vector<DungeonCreature*> creatures;
    std::vector<DungeonExit*> exits;
    std::vector<DungeonAction*> actions;
    std::vector<DungeonEffect*> effects;
    std::vector<DungeonTrigger*> triggers;
    std::vector<DungeonEntity*> entities;
    DungeonRoom* startRoom = nullptr;
    int32_t nextUid = 0;
    DungeonPlayer* currentPlayer = nullptr;
    bool changed = false;
    // Keyed by the real world's entities and left out of the swap, so copyOf can translate
    // originals while the copy is in the globals.
    CopyIndex copies{0};

    // A second call undoes the first. Nested CopiedWorlds must therefore end in reverse order of
    // creation.
    void swapWithGlobals() {
        std::swap(rooms, ::rooms);
        std::swap(objects, ::objects);
        std::swap(creatures, ::creatures);
        std::swap(exits, ::exits);
        std::swap(actions, ::actions);
        std::swap(effects, ::effects);
        std::swap(triggers, ::triggers);
        std::swap(entities, ::entities);
        std::swap(startRoom, ::startRoom);
        std::swap(nextUid, ::nextUid);
        std::swap(currentPlayer, ::currentPlayer);
        // Read before the calls below overwrite the mark.
        const bool globalChanged = worldChanged();
        if (changed)
            noteWorldChanged();
        else
            noteWorldKept();
        changed = globalChanged;
    }
};

namespace {

// Copying through the base type would lose the derived fields, so the kind picks the constructor.
// An unlisted kind gives null and is left out of the copy.
DungeonEntity* cloneOf(const DungeonEntity& e) {
    switch (e.kind) {
        case KindRoom: return new DungeonRoom(static_cast<const DungeonRoom&>(e));
        case KindObject: return new DungeonObject(static_cast<const DungeonObject&>(e));
        case KindCreature: return new DungeonCreature(static_cast<const DungeonCreature&>(e));
        case KindExit: return new DungeonExit(static_cast<const DungeonExit&>(e));
        case KindAction: return new DungeonAction(static_cast<const DungeonAction&>(e));
        case KindTrigger: return new DungeonTrigger(static_cast<const DungeonTrigger&>(e));
        case KindEffect: return new DungeonEffect(static_cast<const DungeonEffect&>(e));
        default: return nullptr;
    }
}

class Remap {
public:
    explicit Remap(const CopyIndex& copies) : copies_(copies) {}

    // A reference to something outside the world copied points nowhere.
    template <class T>
    void operator()(T*& reference) const {
        // The cast holds because cloneOf keeps the kind. In a list, a reference without a copy
        // becomes a null entry, so length and order stay the same.
        if (reference) reference = static_cast<T*>(copies_.find(reference));
    }
    template <class T>
    void operator()(std::vector<T*>& list) const {
        for (T*& reference : list) (*this)(reference);
    }

    // A pointer field not handled here would keep leading from the clone into the real world, so a
    // new one in an entity type must be added.
    void references(DungeonEntity& e) const {
        (*this)(e.parent);
        switch (e.kind) {
            case KindRoom: {
                auto& room = static_cast<DungeonRoom&>(e);
                (*this)(room.exits);
                (*this)(room.objects);
                (*this)(room.creatures);
                break;
            }
            case KindObject: {
                auto& object = static_cast<DungeonObject&>(e);
                (*this)(object.contents);
                (*this)(object.actions);
                (*this)(object.triggers);
                (*this)(object.ontops);
                break;
            }
            case KindCreature: (*this)(static_cast<DungeonCreature&>(e).objects); break;
            case KindExit: (*this)(static_cast<DungeonExit&>(e).room); break;
            case KindAction: {
                auto& action = static_cast<DungeonAction&>(e);
                (*this)(action.targets);
                (*this)(action.effects);
                break;
            }
            case KindTrigger: {
                auto& trigger = static_cast<DungeonTrigger&>(e);
                (*this)(trigger.objects);
                (*this)(trigger.rooms);
                (*this)(trigger.creatures);
                (*this)(trigger.effects);
                break;
            }
            case KindEffect: (*this)(static_cast<DungeonEffect&>(e).transforms); break;
            default: break;
        }
    }

private:
    const CopyIndex& copies_;
};

template <class T>
std::vector<T*> copiesOf(const std::vector<T*>& registry, const Remap& remap) {
    std::vector<T*> copied = registry;
    remap(copied);
    return copied;
}

}  // namespace

CopiedWorld::CopiedWorld() : held_(std::make_unique<WorldCopy>()) {
    WorldCopy& copy = *held_;
    copy.copies = CopyIndex(::entities.size());
    // With the space reserved, push_back cannot throw and lose a clone that the catch block has to
    // free.
    copy.entities.reserve(::entities.size());
    try {
        for (const DungeonEntity* e : ::entities) {
            DungeonEntity* clone = e ? cloneOf(*e) : nullptr;
            if (!clone) continue;
            copy.entities.push_back(clone);
            copy.copies.add(e, clone);
        }
    } catch (...) {
        // Out of memory half way: the world stays as it is, the copy goes.
        for (DungeonEntity* e : copy.entities) delete e;
        throw;
    }
    const Remap remap(copy.copies);
    // Needs the finished index, since an entity may refer to one that comes later in `entities`.
    for (DungeonEntity* clone : copy.entities) remap.references(*clone);
    copy.rooms = copiesOf(::rooms, remap);
    copy.objects = copiesOf(::objects, remap);
    copy.creatures = copiesOf(::creatures, remap);
    copy.exits = copiesOf(::exits, remap);
    copy.actions = copiesOf(::actions, remap);
    copy.effects = copiesOf(::effects, remap);
    copy.triggers = copiesOf(::triggers, remap);
    copy.startRoom = ::startRoom;
    remap(copy.startRoom);
    copy.nextUid = ::nextUid;
    copy.changed = false;
    // Comes last because the steps above read the real world from the globals. The held player is
    // still null, so the copy starts without one, and startNewPlayer cannot free the real player.
    copy.swapWithGlobals();
}

CopiedWorld::~CopiedWorld() {
    WorldCopy& copy = *held_;
    // Must precede the deletes: until this swap, held_ contains the real world.
    copy.swapWithGlobals();
    for (DungeonEntity* e : copy.entities) delete e;
    delete copy.currentPlayer;
}

DungeonRoom* CopiedWorld::copyOf(const DungeonRoom* original) const {
    return static_cast<DungeonRoom*>(held_->copies.find(original));
}
