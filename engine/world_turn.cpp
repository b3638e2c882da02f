#include "engine/world_turn.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/conditions.h"
#include "engine/effects.h"
#include "world/containers.h"
#include "world/journal.h"
#include "world/pointer_table.h"
#include "world/registry.h"

namespace {

using ObjectList = std::vector<DungeonObject*>;

// True when `wanted` holds for the room or one at most `depth` exits away.
// Breadth first: a room is first reached by its shortest way, so searching it
// again from farther away could not change the answer.
template <class Wanted>
bool anyRoomWithin(const DungeonRoom* room, int depth, Wanted&& wanted) {
    if (!room) return false;
    std::unordered_set<const DungeonRoom*> reached{room};
    std::vector<const DungeonRoom*> frontier{room};
    for (int step = 0; !frontier.empty(); ++step) {
        for (const DungeonRoom* r : frontier)
            if (wanted(*r)) return true;
        if (step >= depth) return false;
        std::vector<const DungeonRoom*> next;
        for (const DungeonRoom* r : frontier)
            for (const DungeonExit* e : r->exits)
                if (e && e->room && reached.insert(e->room).second) next.push_back(e->room);
        frontier = std::move(next);
    }
    return false;
}

bool isKnownTriggerType(int32_t type) {
    return type == TriggerProximity || type == TriggerEvil || type == TriggerAge || type == TriggerEveryTurn;
}

bool hasEvil(const DungeonRoom& room) {
    return std::any_of(room.creatures.begin(), room.creatures.end(),
                       [](const DungeonCreature* c) { return c && c->alignment < 0; });
}

// What lies around the player in one turn, worked out once for each distance
// asked: nothing a trigger's effects do moves a room, an exit or a creature,
// so every trigger of the turn sees the same.
class Surroundings {
public:
    explicit Surroundings(const DungeonRoom* here) : here_(here) {}

    bool evilWithin(int depth) {
        const auto known = evil_.find(depth);
        if (known != evil_.end()) return known->second;
        return evil_[depth] = evilNearby(here_, depth);
    }

    // Whether the objects are those of a room at most `depth` exits away.
    bool roomWithin(const ObjectList* roomObjects, int depth) {
        auto known = near_.find(depth);
        if (known == near_.end()) {
            std::unordered_set<const ObjectList*> near;
            anyRoomWithin(here_, depth, [&](const DungeonRoom& r) {
                near.insert(&r.objects);
                return false;
            });
            known = near_.emplace(depth, std::move(near)).first;
        }
        return known->second.count(roomObjects) != 0;
    }

    // Whether the object lies within reach under the list (a room's objects
    // or the inventory). What lies within reach of a list is gathered once,
    // when first asked, and again after a firing that moved things.
    bool reaches(ObjectList& root, const DungeonObject& object) {
        auto known = reach_.find(&root);
        if (known == reach_.end()) {
            const ObjectList within = gatherWithinReach(root);
            known = reach_.emplace(&root, PointerTable<bool>(within.size())).first;
            for (const DungeonObject* o : within) known->second.at(o);
        }
        return known->second.contains(&object);
    }
    void thingsMoved() { reach_.clear(); }

private:
    const DungeonRoom* here_;
    std::unordered_map<int, bool> evil_;
    std::unordered_map<int, std::unordered_set<const ObjectList*>> near_;
    std::unordered_map<const ObjectList*, PointerTable<bool>> reach_;
};

// A transform moves objects, and an attack that defeats a creature leaves
// what it held lying in the room.
bool movesThings(const DungeonTrigger& trigger) {
    return std::any_of(trigger.effects.begin(), trigger.effects.end(), [](const DungeonEffect* e) {
        return e && (e->type == EffectTransform || e->type == EffectAttack);
    });
}

// Near an object the player carries; when the trigger needs no holding, also
// near one within reach in their room or in a room their room leads to by at
// most `magnitude` exits (counted from the player's room, as for Evil).
bool playerIsNear(const PlayState& state, Surroundings& around, const DungeonTrigger& trigger,
                  const DungeonObject& object, bool held, ObjectList* where) {
    if (held || trigger.needToHold) return held;
    ObjectList* root = where ? where : state.currentRoom ? &state.currentRoom->objects : nullptr;
    if (!root) return false;
    return around.roomWithin(root, trigger.magnitude) && around.reaches(*root, object);
}

bool triggerHolds(const PlayState& state, Surroundings& around, const DungeonTrigger& trigger,
                  const DungeonObject& object, bool held, ObjectList* where) {
    if (trigger.type == TriggerProximity) return playerIsNear(state, around, trigger, object, held, where);
    if (trigger.type == TriggerEvil) return around.evilWithin(trigger.magnitude);
    if (trigger.type == TriggerEveryTurn) return true;
    return object.age > trigger.magnitude;
}

// Kept out of the turn's loop over every object, which runs faster with the
// registers to itself.
[[gnu::noinline]] void fireTriggersAround(PlayState& state, TransformPlaces& places, Surroundings& around,
                                          DungeonObject& object, bool held, ObjectList* where) {
    // By place, not by a copy: nothing at play changes an object's triggers.
    for (size_t i = 0; i < object.triggers.size(); ++i) {
        const DungeonTrigger* trigger = object.triggers[i];
        // The world falls silent around a fallen player, and once the game
        // is won or lost.
        if (visitIsOver(state)) return;
        if (!trigger) continue;
        if (!isKnownTriggerType(trigger->type)) {
            state.say("unhandled trigger type");
            continue;
        }
        if (!triggerHolds(state, around, *trigger, object, held, where)) continue;
        if (!conditionsHold(state, trigger->conditions)) continue;
        // A trigger with nothing to say adds no empty line.
        if (!trigger->output.empty()) state.say(trigger->output);
        Firing firing(state, places, held, where);
        for (const DungeonEffect* effect : trigger->effects)
            if (effect) firing.apply(*effect);
        if (movesThings(*trigger)) around.thingsMoved();
    }
}

// Every object one world turn visits, in the order it visits them, from
// the world as it stands.
template <class Each>
void forEachVisited(const World& world, DungeonPlayer* player, Each&& each) {
    ObjectGatherer gatherer(world);
    ObjectList gathered;
    const auto gatherFrom = [&](const ObjectList& root) {
        gathered.clear();
        gatherer.gather(root, gathered);
        for (DungeonObject* o : gathered) each(*o);
    };
    if (player) gatherFrom(player->inventory);
    for (const DungeonRoom* room : world.rooms)
        if (room) gatherFrom(room->objects);
}

// The ages a world turn added, recorded as one step of the command's change
// without a step for each object: taking it back finds the same objects
// again, as the world is then as it was when the turn gathered them, and
// makes each one turn younger, but for those that had no older age to reach.
class AgingEntry final : public JournalEntry {
public:
    AgingEntry(const World& world, DungeonPlayer* player) : world_(world), player_(player) {}

    // An object met at the oldest age there is, which stayed there.
    void stayedAt(DungeonObject& o) { stayed_.push_back(&o); }

    void undo() override {
        forEachVisited(world_, player_, [](DungeonObject& o) { --o.age; });
        for (DungeonObject* o : stayed_) ++o->age;
    }
    void redo() override {
        forEachVisited(world_, player_, [](DungeonObject& o) {
            if (o.age < INT32_MAX) ++o.age;
        });
    }

private:
    const World& world_;
    DungeonPlayer* player_;
    std::vector<DungeonObject*> stayed_;
};

void growOlder(DungeonObject& o, AgingEntry* aging) {
    if (o.age < INT32_MAX)
        ++o.age;
    else if (aging)
        aging->stayedAt(o);
}

// The objects a world turn visits, gathered a top-level list (the
// inventory or a room's objects) at a time into one buffer used again for
// every list. An object without triggers is aged as soon as it is gathered:
// no trigger or effect reads the age of any object but its own, so nothing
// can tell, and the turn need not come back to it. Those with triggers are
// kept, with the list they were gathered from, to be aged and fired in order
// once everything is gathered.
class TurnVisits {
public:
    TurnVisits(const World& world, AgingEntry* aging) : gatherer_(world), aging_(aging) {}

    void gather(ObjectList& root, bool held) {
        gathered_.clear();
        gatherer_.gather(root, gathered_);
        for (DungeonObject* o : gathered_) {
            if (o->triggers.empty())
                growOlder(*o, aging_);
            else
                visits_.push_back({o, &root, held});
        }
    }

    template <class Visit>
    void forEach(Visit&& visit) const {
        for (size_t i = 0; i < visits_.size(); ++i) {
            // The objects lie all over memory; asking for the next ones
            // early lets them arrive while this one is visited.
            if (i + lookAhead < visits_.size()) {
                const DungeonObject* ahead = visits_[i + lookAhead].object;
                __builtin_prefetch(&ahead->age);
                __builtin_prefetch(&ahead->triggers);
            }
            // Nearer, whose list of triggers has arrived by now: its first
            // trigger.
            if (i + lookAhead / 2 < visits_.size()) {
                const std::vector<DungeonTrigger*>& triggers = visits_[i + lookAhead / 2].object->triggers;
                if (!triggers.empty()) __builtin_prefetch(triggers.front());
            }
            visit(*visits_[i].object, visits_[i].held, visits_[i].root);
        }
    }

    AgingEntry* aging() const { return aging_; }

private:
    static constexpr size_t lookAhead = 8;

    struct Visit {
        DungeonObject* object;
        ObjectList* root;
        bool held;
    };
    ObjectGatherer gatherer_;
    AgingEntry* aging_;
    ObjectList gathered_;
    std::vector<Visit> visits_;
};

}  // namespace

void worldTurn(PlayState& state) {
    // Everything is gathered before the first trigger runs, so nothing a
    // trigger does may change which objects this turn visits.
    // The ages are recorded before anything a trigger does, so that they are
    // taken back after it.
    AgingEntry* aging = nullptr;
    if (recordingChange(state.world)) {
        auto entry = std::make_unique<AgingEntry>(state.world, state.player);
        aging = entry.get();
        recordEntry(state.world, std::move(entry));
    }
    TurnVisits visits(state.world, aging);
    if (state.player) visits.gather(state.player->inventory, true);
    for (DungeonRoom* room : state.world.rooms)
        if (room) visits.gather(room->objects, false);
    Surroundings around(state.currentRoom);
    TransformPlaces places(state.world, state.player);
    visits.forEach([&](DungeonObject& object, bool held, ObjectList* root) {
        growOlder(object, visits.aging());
        fireTriggersAround(state, places, around, object, held, root);
    });
}

bool evilNearby(const DungeonRoom* room, int depth) { return anyRoomWithin(room, depth, hasEvil); }
