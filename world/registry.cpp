#include "world/registry.h"

#include "world/changes.h"
#include "world/fields.h"
#include "world/journal.h"

int32_t followingUid(int32_t uid) {
    // The addition is unsigned because signed overflow is undefined; INT32_MAX is followed by
    // INT32_MIN. If the result is noUid, one more step passes over it.
    const auto next = static_cast<int32_t>(static_cast<uint32_t>(uid) + 1u);
    return next == noUid ? followingUid(next) : next;
}

int32_t allocateUid(World& world) {
    if (world.nextUid == noUid) setField(world, world.nextUid, followingUid(world.nextUid));
    const int32_t uid = world.nextUid;
    setField(world, world.nextUid, followingUid(uid));
    return uid;
}

namespace {

// Hands `visit` the registry of the entity's kind and the entity as that
// kind; the player joins none.
template <class Visit>
void withOwnRegistry(World& world, DungeonEntity* entity, Visit&& visit) {
    forEachRegistry([&](auto registry, EntityKind kind) {
        if (entity->kind != kind) return;
        auto& list = world.*registry;
        visit(list, static_cast<typename std::remove_reference_t<decltype(list)>::value_type>(entity));
    });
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
    CreateEntry(World& world, DungeonEntity* entity) : world_(world), entity_(entity) {}
    ~CreateEntry() override {
        if (!applied_) delete entity_;
    }
    void undo() override {
        withOwnRegistry(world_, entity_, [&](auto& registry, auto*) { eraseLast(registry, entity_); });
        eraseLast(world_.entities, entity_);
        applied_ = false;
    }
    void redo() override {
        withOwnRegistry(world_, entity_, [](auto& registry, auto* typed) { registry.push_back(typed); });
        world_.entities.push_back(entity_);
        applied_ = true;
    }
    void removedByUndo(std::vector<const DungeonEntity*>& out) const override { out.push_back(entity_); }

private:
    World& world_;
    DungeonEntity* entity_;
    bool applied_ = true;
};

}  // namespace

void registerEntity(World& world, DungeonEntity* entity) {
    if (entity->kind == KindPlayer) return;
    noteWorldChanged(world);
    withOwnRegistry(world, entity, [](auto& registry, auto* typed) { registry.push_back(typed); });
    world.entities.push_back(entity);
    if (recordingChange(world)) recordEntry(world, std::make_unique<CreateEntry>(world, entity));
}

// The player takes a uid like every entity but joins no registry.
DungeonPlayer* startNewPlayer(World& world) {
    auto player = std::make_unique<DungeonPlayer>();
    player->uid = allocateUid(world);
    delete world.currentPlayer;
    world.currentPlayer = player.release();
    return world.currentPlayer;
}

namespace {

// The player a new one replaced, kept while the change that made the new
// one could be taken back; whichever of the two is not the current player
// when the step is forgotten is freed with it.
class PlayerEntry final : public JournalEntry {
public:
    PlayerEntry(World& world, DungeonPlayer* before, DungeonPlayer* after)
        : world_(world), before_(before), after_(after) {}
    ~PlayerEntry() override { delete (applied_ ? before_ : after_); }
    void undo() override {
        world_.currentPlayer = before_;
        applied_ = false;
    }
    void redo() override {
        world_.currentPlayer = after_;
        applied_ = true;
    }

private:
    World& world_;
    DungeonPlayer* before_;
    DungeonPlayer* after_;
    bool applied_ = true;
};

}  // namespace

DungeonPlayer* startNewPlayerIn(World& world, JournalChange& change) {
    auto player = std::make_unique<DungeonPlayer>();
    const int32_t uidBefore = world.nextUid;
    int32_t uid = uidBefore == noUid ? followingUid(uidBefore) : uidBefore;
    auto counted = std::make_unique<FieldEntry<int32_t>>(world.nextUid, uidBefore, followingUid(uid));
    auto replaced = std::make_unique<PlayerEntry>(world, world.currentPlayer, player.get());
    change.steps.reserve(change.steps.size() + 2);
    player->uid = uid;
    world.nextUid = followingUid(uid);
    world.currentPlayer = player.release();
    change.steps.push_back(std::move(counted));
    change.steps.push_back(std::move(replaced));
    return world.currentPlayer;
}

namespace {

using EntitySet = std::unordered_set<const DungeonEntity*>;

// Adds to `doomed` everything the entities pending hold, at any depth, each
// once: the entries of their lists that hold what they list, of the kind
// each list holds.
void addHeld(EntitySet& doomed, std::vector<DungeonEntity*> pending) {
    while (!pending.empty()) {
        DungeonEntity* e = pending.back();
        pending.pop_back();
        forEachLinkList(*e, [&](const auto& list, EntityKind holds) {
            if (holds == KindNone) return;
            for (DungeonEntity* held : list) {
                if (!held || held->kind != holds) continue;
                if (doomed.insert(held).second) pending.push_back(held);
            }
        });
    }
}

// The objects that doomed effects would bring and that nothing outside the
// doomed lists or holds: with the effects gone, nothing could reach them.
std::vector<DungeonEntity*> orphanedTransforms(const World& world, const EntitySet& doomed) {
    EntitySet candidates;
    for (const DungeonEntity* e : doomed)
        if (e->kind == KindEffect)
            for (DungeonObject* o : static_cast<const DungeonEffect*>(e)->transforms)
                if (o && !doomed.count(o)) candidates.insert(o);
    if (candidates.empty()) return {};
    const auto dropListed = [&](DungeonEntity& e) {
        if (doomed.count(&e)) return;
        forEachLinkList(e, [&](const auto& list, EntityKind) {
            for (const DungeonEntity* listed : list)
                if (listed) candidates.erase(listed);
        });
    };
    for (DungeonEntity* e : world.entities)
        if (e) dropListed(*e);
    if (world.currentPlayer) dropListed(*world.currentPlayer);
    std::vector<DungeonEntity*> orphans;
    for (const DungeonEntity* o : candidates) orphans.push_back(const_cast<DungeonEntity*>(o));
    return orphans;
}

// The entity, everything it holds at any depth, and the objects only its
// effects would bring (with what they hold), each once.
EntitySet collectDoomed(const World& world, DungeonEntity* root) {
    EntitySet doomed{root};
    addHeld(doomed, {root});
    for (;;) {
        std::vector<DungeonEntity*> orphans = orphanedTransforms(world, doomed);
        if (orphans.empty()) return doomed;
        doomed.insert(orphans.begin(), orphans.end());
        addHeld(doomed, std::move(orphans));
    }
}

template <class T>
void eraseDoomed(World& world, std::vector<T*>& list, const EntitySet& doomed) {
    removeFromListIf(world, list, [&](T* e) { return e && doomed.count(e); });
}

// Every reference and every list of references of the entity lets go of
// the doomed.
void forgetDoomed(World& world, DungeonEntity& e, const EntitySet& doomed) {
    asItsKind(e, [&]<class T>(T& typed) {
        forEachField<T>([&](const auto& field) {
            using F = std::remove_cvref_t<decltype(field)>;
            auto& value = field.of(typed);
            if constexpr (F::type == FieldType::LinkList) eraseDoomed(world, value, doomed);
            if constexpr (F::type == FieldType::Link)
                if (doomed.count(value)) setField(world, value, static_cast<typename F::Type>(nullptr));
        });
    });
}

}  // namespace

std::unordered_set<const DungeonEntity*> destroyedWith(const World& world, DungeonEntity* entity) {
    if (!entity) return {};
    return collectDoomed(world, entity);
}

void destroyEntity(World& world, DungeonEntity* entity) {
    if (!entity) return;
    noteWorldChanged(world);
    const EntitySet doomed = collectDoomed(world, entity);
    forEachRegistry([&](auto registry, EntityKind) { eraseDoomed(world, world.*registry, doomed); });
    eraseDoomed(world, world.entities, doomed);
    for (DungeonEntity* e : world.entities)
        if (e) forgetDoomed(world, *e, doomed);
    if (world.currentPlayer) forgetDoomed(world, *world.currentPlayer, doomed);
    if (doomed.count(world.startRoom)) setField<DungeonRoom*>(world, world.startRoom, nullptr);
    std::vector<DungeonEntity*> retired;
    retired.reserve(doomed.size());
    for (const DungeonEntity* e : doomed) retired.push_back(const_cast<DungeonEntity*>(e));
    retireEntities(world, std::move(retired));
}

bool listedOutside(const World& world, DungeonEntity* entity) {
    if (!entity) return false;
    const EntitySet doomed = collectDoomed(world, entity);
    const auto listsDoomed = [&](DungeonEntity& e) {
        if (doomed.count(&e)) return false;
        bool found = false;
        forEachLinkList(e, [&](const auto& list, EntityKind) {
            for (const DungeonEntity* listed : list)
                if (listed && doomed.count(listed)) found = true;
        });
        return found;
    };
    for (DungeonEntity* e : world.entities)
        if (e && listsDoomed(*e)) return true;
    return world.currentPlayer && listsDoomed(*world.currentPlayer);
}
