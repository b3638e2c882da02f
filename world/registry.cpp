/*
 * Holds the world's entities in one list per kind and one list of all, hands out uids, and
 * destroys entities together with what depends on them. Destruction first collects the doomed set,
 * then takes it out of the registries and the survivors' references, and only then hands the
 * entities to the journal, which keeps or frees them. Creation and destruction record their steps
 * while a change is open, so both can be undone. The player stands apart, owned through
 * `currentPlayer`.
 */
#include "world/registry.h"

#include "world/changes.h"
#include "world/journal.h"

std::vector<DungeonRoom*> rooms;
std::vector<DungeonObject*> objects;
std::vector<DungeonCreature*> creatures;
std::vector<DungeonExit*> exits;
std::vector<DungeonAction*> actions;
std::vector<DungeonEffect*> effects;
std::vector<DungeonTrigger*> triggers;
// Registered entities stand here as well as in the list of their kind. clearWorld deletes through
// this list alone, so an entity must not be in it twice.
std::vector<DungeonEntity*> entities;

DungeonRoom* startRoom = nullptr;
int32_t nextUid = 0;
DungeonPlayer* currentPlayer = nullptr;

namespace {

// The registries own every entity, so the world is freed when the process
// ends however it ends. Defined after the registries, it is destroyed before
// them.
struct WorldOwner {
    WorldOwner() = default;
    WorldOwner(const WorldOwner&) = delete;
    WorldOwner& operator=(const WorldOwner&) = delete;
    ~WorldOwner() { clearWorld(); }
} worldOwner;

}  // namespace

int32_t followingUid(int32_t uid) {
    // The addition is unsigned because signed overflow is undefined; INT32_MAX is followed by
    // INT32_MIN. If the result is noUid, one more step passes over it.
    const auto next = static_cast<int32_t>(static_cast<uint32_t>(uid) + 1u);
    return next == noUid ? followingUid(next) : next;
}

int32_t allocateUid() {
    // The counter can be assigned from elsewhere, so it may hold noUid itself. Normally a counter
    // of 7 hands out 7 and is left at 8. Going through setField lets undo put the counter back.
    if (nextUid == noUid) setField(nextUid, followingUid(nextUid));
    const int32_t uid = nextUid;
    setField(nextUid, followingUid(uid));
    return uid;
}

namespace {

// The registry of the entity's kind; null for the player, which joins none.
template <class Visit>
void withOwnRegistry(DungeonEntity* entity, Visit&& visit) {
    // The casts rely on `kind` matching the real type, as the constructors set it. Each case
    // passes a differently typed list, so the visitor has to be generic.
    switch (entity->kind) {
        case KindRoom: visit(rooms, static_cast<DungeonRoom*>(entity)); break;
        case KindObject: visit(objects, static_cast<DungeonObject*>(entity)); break;
        case KindCreature: visit(creatures, static_cast<DungeonCreature*>(entity)); break;
        case KindExit: visit(exits, static_cast<DungeonExit*>(entity)); break;
        case KindAction: visit(actions, static_cast<DungeonAction*>(entity)); break;
        case KindTrigger: visit(triggers, static_cast<DungeonTrigger*>(entity)); break;
        case KindEffect: visit(effects, static_cast<DungeonEffect*>(entity)); break;
        default: break;
    }
}

template <class T>
void eraseLast(std::vector<T*>& list, const DungeonEntity* entity) {
    // Searched from the back because new entities are appended, so the one being undone is
    // normally found at once.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (*it == entity) {
            // A reverse iterator's base lies one place past its element, hence the step before
            // taking it. For the last of three entries, the base is the end, and after the step it
            // is place 2.
            list.erase(std::next(it).base());
            return;
        }
    }
}

// A new entity joined the world; undone, it leaves it again (and is freed
// when the change can no longer be made again).
class CreateEntry final : public JournalEntry {
public:
    explicit CreateEntry(DungeonEntity* entity) : entity_(entity) {}
    ~CreateEntry() override {
        // Once undone, the entity is in no registry and this entry is its only owner. While
        // applied, the world owns it.
        if (!applied_) delete entity_;
    }
    void undo() override {
        withOwnRegistry(entity_, [&](auto& registry, auto*) { eraseLast(registry, entity_); });
        eraseLast(entities, entity_);
        applied_ = false;
    }
    void redo() override {
        // Redo runs the steps in their first order, so the back of the list is again the place the
        // entity had.
        withOwnRegistry(entity_, [](auto& registry, auto* typed) { registry.push_back(typed); });
        entities.push_back(entity_);
        applied_ = true;
    }
    void removedByUndo(std::vector<const DungeonEntity*>& out) const override { out.push_back(entity_); }

private:
    DungeonEntity* entity_;
    bool applied_ = true;
};

}  // namespace

void registerEntity(DungeonEntity* entity) {
    // Leaves before noteWorldChanged, so a player passed here does not mark the world as changed.
    if (entity->kind == KindPlayer) return;
    noteWorldChanged();
    withOwnRegistry(entity, [](auto& registry, auto* typed) { registry.push_back(typed); });
    entities.push_back(entity);
    // Recorded after both insertions, because the entry starts out as applied.
    if (recordingChange()) recordEntry(std::make_unique<CreateEntry>(entity));
}

DungeonPlayer* startNewPlayer() {
    // The old player is freed at once and never reaches the journal, so undo cannot bring it back.
    delete currentPlayer;
    currentPlayer = new DungeonPlayer();
    return currentPlayer;
}

namespace {

using EntitySet = std::unordered_set<const DungeonEntity*>;

// Calls visit on every list through which the entity holds what goes with it
// when it is destroyed.
template <class Visit>
void forEachHeldList(DungeonEntity& e, Visit&& visit) {
    // What is left out here is only referred to: an action's targets, the objects, rooms and
    // creatures of a trigger, an effect's transforms. An exit's `room` is not held either, so
    // destroying an exit leaves the room it leads to.
    switch (e.kind) {
        case KindRoom: {
            auto& room = static_cast<DungeonRoom&>(e);
            visit(room.objects);
            visit(room.creatures);
            visit(room.exits);
            break;
        }
        case KindObject: {
            auto& object = static_cast<DungeonObject&>(e);
            visit(object.contents);
            visit(object.ontops);
            visit(object.actions);
            visit(object.triggers);
            break;
        }
        case KindCreature: visit(static_cast<DungeonCreature&>(e).objects); break;
        case KindAction: visit(static_cast<DungeonAction&>(e).effects); break;
        case KindTrigger: visit(static_cast<DungeonTrigger&>(e).effects); break;
        default: break;
    }
}

// Calls visit on every list of references the entity has, held or not.
template <class Visit>
void forEachList(DungeonEntity& e, Visit&& visit) {
    forEachHeldList(e, visit);
    switch (e.kind) {
        case KindAction: visit(static_cast<DungeonAction&>(e).targets); break;
        case KindTrigger: {
            auto& trigger = static_cast<DungeonTrigger&>(e);
            visit(trigger.objects);
            visit(trigger.rooms);
            visit(trigger.creatures);
            break;
        }
        case KindEffect: visit(static_cast<DungeonEffect&>(e).transforms); break;
        case KindPlayer: visit(static_cast<DungeonPlayer&>(e).inventory); break;
        default: break;
    }
}

// Adds to `doomed` everything the entities pending hold, at any depth, each
// once.
void addHeld(EntitySet& doomed, std::vector<DungeonEntity*> pending) {
    while (!pending.empty()) {
        DungeonEntity* e = pending.back();
        pending.pop_back();
        forEachHeldList(*e, [&](auto& list) {
            for (DungeonEntity* held : list) {
                // A file may link anything into an action's effects; only
                // effects belong to it.
                if (!held || (e->kind == KindAction && held->kind != KindEffect)) continue;
                // Only a first insertion queues the entity, so the loop ends even when two
                // containers list each other.
                if (doomed.insert(held).second) pending.push_back(held);
            }
        });
    }
}

// The objects that doomed effects would bring and that nothing outside the
// doomed lists or holds: with the effects gone, nothing could reach them.
std::vector<DungeonEntity*> orphanedTransforms(const EntitySet& doomed) {
    EntitySet candidates;
    for (const DungeonEntity* e : doomed)
        if (e->kind == KindEffect)
            for (DungeonObject* o : static_cast<const DungeonEffect*>(e)->transforms)
                if (o && !doomed.count(o)) candidates.insert(o);
    if (candidates.empty()) return {};
    // Strikes out candidates that a survivor still lists. A candidate counts as a survivor here:
    // if an effect brings A and B and A contains B, only A is returned, and addHeld then adds B
    // through A.
    const auto dropListed = [&](DungeonEntity& e) {
        if (doomed.count(&e)) return;
        forEachList(e, [&](const auto& list) {
            for (const DungeonEntity* listed : list)
                if (listed) candidates.erase(listed);
        });
    };
    for (DungeonEntity* e : entities)
        if (e) dropListed(*e);
    if (currentPlayer) dropListed(*currentPlayer);
    std::vector<DungeonEntity*> orphans;
    for (const DungeonEntity* o : candidates) orphans.push_back(const_cast<DungeonEntity*>(o));
    return orphans;
}

// The entity, everything it holds at any depth, and the objects only its
// effects would bring (with what they hold), each once.
EntitySet collectDoomed(DungeonEntity* root) {
    EntitySet doomed{root};
    addHeld(doomed, {root});
    // Newly doomed objects can hold effects that bring further objects, so the search repeats
    // until a pass finds none. It ends because each further pass adds at least one entity that was
    // not yet doomed.
    for (;;) {
        std::vector<DungeonEntity*> orphans = orphanedTransforms(doomed);
        if (orphans.empty()) return doomed;
        doomed.insert(orphans.begin(), orphans.end());
        addHeld(doomed, std::move(orphans));
    }
}

template <class T>
void eraseDoomed(std::vector<T*>& list, const EntitySet& doomed) {
    // Null entries stay in the list. While a change is open, the removal is recorded with the
    // places the entries held.
    removeFromListIf(list, [&](T* e) { return e && doomed.count(e); });
}

void forgetDoomed(DungeonEntity& e, const EntitySet& doomed) {
    forEachList(e, [&](auto& list) { eraseDoomed(list, doomed); });
    // The set never contains null, so a parent that is already null is left alone. The type is
    // spelled out because nullptr would make T deduce differently for the two arguments.
    if (doomed.count(e.parent)) setField<DungeonEntity*>(e.parent, nullptr);
    if (e.kind == KindExit) {
        auto& exit = static_cast<DungeonExit&>(e);
        if (doomed.count(exit.room)) setField<DungeonRoom*>(exit.room, nullptr);
    }
}

}  // namespace

// The set includes the entity itself, and nothing is changed, so a caller can ask before
// destroying.
std::unordered_set<const DungeonEntity*> destroyedWith(DungeonEntity* entity) {
    if (!entity) return {};
    return collectDoomed(entity);
}

void destroyEntity(DungeonEntity* entity) {
    if (!entity) return;
    noteWorldChanged();
    // Must come before anything is erased, since the set is found by following the very lists that
    // are emptied below.
    const EntitySet doomed = collectDoomed(entity);
    eraseDoomed(rooms, doomed);
    eraseDoomed(objects, doomed);
    eraseDoomed(creatures, doomed);
    eraseDoomed(exits, doomed);
    eraseDoomed(actions, doomed);
    eraseDoomed(effects, doomed);
    eraseDoomed(triggers, doomed);
    eraseDoomed(entities, doomed);
    // `entities` now has only survivors, so the doomed entities keep their own lists and parents.
    // An undo therefore brings back a container with its contents still in it.
    for (DungeonEntity* e : entities)
        if (e) forgetDoomed(*e, doomed);
    if (currentPlayer) forgetDoomed(*currentPlayer, doomed);
    if (doomed.count(startRoom)) setField<DungeonRoom*>(startRoom, nullptr);
    std::vector<DungeonEntity*> retired;
    retired.reserve(doomed.size());
    for (const DungeonEntity* e : doomed) retired.push_back(const_cast<DungeonEntity*>(e));
    // Comes last because outside a recorded change the entities are freed right here, when no
    // registry or survivor's list may still point to them.
    retireEntities(std::move(retired));
}

// Tells whether anything that would survive lists the entity or something destroyed with it. A
// room that contains the entity counts too. Only lists are searched: a `parent`, an exit's `room`
// and `startRoom` are not.
bool listedOutside(DungeonEntity* entity) {
    if (!entity) return false;
    const EntitySet doomed = collectDoomed(entity);
    const auto listsDoomed = [&](DungeonEntity& e) {
        if (doomed.count(&e)) return false;
        bool found = false;
        forEachList(e, [&](const auto& list) {
            for (const DungeonEntity* listed : list)
                if (listed && doomed.count(listed)) found = true;
        });
        return found;
    };
    for (DungeonEntity* e : entities)
        if (e && listsDoomed(*e)) return true;
    return currentPlayer && listsDoomed(*currentPlayer);
}

void clearWorld() {
    // The lists per kind point to the same entities and are only cleared, as deleting through them
    // too would free each entity twice.
    for (DungeonEntity* e : entities) delete e;
    rooms.clear();
    objects.clear();
    creatures.clear();
    exits.clear();
    actions.clear();
    effects.clear();
    triggers.clear();
    entities.clear();
    delete currentPlayer;
    currentPlayer = nullptr;
    startRoom = nullptr;
    nextUid = 0;
    // Frees the entities that only the history still owns, those destroyed or whose creation was
    // undone. They had already left `entities`, so the loop above did not delete them.
    forgetHistory();
    noteWorldKept();
}
