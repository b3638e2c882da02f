#include "world/registry.h"

#include "world/changes.h"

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
    const auto next = static_cast<int32_t>(static_cast<uint32_t>(uid) + 1u);
    return next == noUid ? followingUid(next) : next;
}

int32_t allocateUid() {
    if (nextUid == noUid) nextUid = followingUid(nextUid);
    const int32_t uid = nextUid;
    nextUid = followingUid(uid);
    return uid;
}

void registerEntity(DungeonEntity* entity) {
    noteWorldChanged();
    switch (entity->kind) {
        case KindRoom: rooms.push_back(static_cast<DungeonRoom*>(entity)); break;
        case KindObject: objects.push_back(static_cast<DungeonObject*>(entity)); break;
        case KindCreature: creatures.push_back(static_cast<DungeonCreature*>(entity)); break;
        case KindExit: exits.push_back(static_cast<DungeonExit*>(entity)); break;
        case KindAction: actions.push_back(static_cast<DungeonAction*>(entity)); break;
        case KindTrigger: triggers.push_back(static_cast<DungeonTrigger*>(entity)); break;
        case KindEffect: effects.push_back(static_cast<DungeonEffect*>(entity)); break;
        default: return;  // the player joins no registry
    }
    entities.push_back(entity);
}

DungeonPlayer* startNewPlayer() {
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

// The entity and everything it holds, at any depth, each once.
EntitySet collectDoomed(DungeonEntity* root) {
    EntitySet doomed{root};
    std::vector<DungeonEntity*> pending{root};
    while (!pending.empty()) {
        DungeonEntity* e = pending.back();
        pending.pop_back();
        forEachHeldList(*e, [&](auto& list) {
            for (DungeonEntity* held : list) {
                // A file may link anything into an action's effects; only
                // effects belong to it.
                if (!held || (e->kind == KindAction && held->kind != KindEffect)) continue;
                if (doomed.insert(held).second) pending.push_back(held);
            }
        });
    }
    return doomed;
}

template <class T>
void eraseDoomed(std::vector<T*>& list, const EntitySet& doomed) {
    std::erase_if(list, [&](T* e) { return e && doomed.count(e); });
}

void forgetDoomed(DungeonEntity& e, const EntitySet& doomed) {
    forEachList(e, [&](auto& list) { eraseDoomed(list, doomed); });
    if (doomed.count(e.parent)) e.parent = nullptr;
    if (e.kind == KindExit) {
        auto& exit = static_cast<DungeonExit&>(e);
        if (doomed.count(exit.room)) exit.room = nullptr;
    }
}

}  // namespace

std::unordered_set<const DungeonEntity*> destroyedWith(DungeonEntity* entity) {
    if (!entity) return {};
    return collectDoomed(entity);
}

void destroyEntity(DungeonEntity* entity) {
    if (entity) noteWorldChanged();
    if (!entity) return;
    const EntitySet doomed = collectDoomed(entity);
    eraseDoomed(rooms, doomed);
    eraseDoomed(objects, doomed);
    eraseDoomed(creatures, doomed);
    eraseDoomed(exits, doomed);
    eraseDoomed(actions, doomed);
    eraseDoomed(effects, doomed);
    eraseDoomed(triggers, doomed);
    eraseDoomed(entities, doomed);
    for (DungeonEntity* e : entities)
        if (e) forgetDoomed(*e, doomed);
    if (currentPlayer) forgetDoomed(*currentPlayer, doomed);
    if (doomed.count(startRoom)) startRoom = nullptr;
    if (doomed.count(currentPlayer)) currentPlayer = nullptr;
    for (const DungeonEntity* e : doomed) delete e;
}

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
    noteWorldKept();
}
