#include "world/world_copy.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "world/changes.h"
#include "world/registry.h"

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
    std::unordered_map<const DungeonEntity*, DungeonEntity*> copies;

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
        const bool globalChanged = worldChanged();
        if (changed)
            noteWorldChanged();
        else
            noteWorldKept();
        changed = globalChanged;
    }
};

namespace {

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
    explicit Remap(const std::unordered_map<const DungeonEntity*, DungeonEntity*>& copies) : copies_(copies) {}

    // A reference to something outside the world copied points nowhere.
    template <class T>
    void operator()(T*& reference) const {
        if (!reference) return;
        const auto found = copies_.find(reference);
        reference = found == copies_.end() ? nullptr : static_cast<T*>(found->second);
    }
    template <class T>
    void operator()(std::vector<T*>& list) const {
        for (T*& reference : list) (*this)(reference);
    }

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
    const std::unordered_map<const DungeonEntity*, DungeonEntity*>& copies_;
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
    copy.copies.reserve(::entities.size());
    copy.entities.reserve(::entities.size());
    for (const DungeonEntity* e : ::entities) {
        if (!e) continue;
        DungeonEntity* clone = cloneOf(*e);
        if (!clone) continue;
        copy.copies.emplace(e, clone);
        copy.entities.push_back(clone);
    }
    const Remap remap(copy.copies);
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
    copy.swapWithGlobals();
}

CopiedWorld::~CopiedWorld() {
    WorldCopy& copy = *held_;
    copy.swapWithGlobals();
    for (DungeonEntity* e : copy.entities) delete e;
    delete copy.currentPlayer;
}

DungeonRoom* CopiedWorld::copyOf(const DungeonRoom* original) const {
    const auto found = held_->copies.find(original);
    return found == held_->copies.end() ? nullptr : static_cast<DungeonRoom*>(found->second);
}
