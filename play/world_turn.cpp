#include "play/world_turn.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <utility>

#include "play/effects.h"
#include "world/containers.h"
#include "world/registry.h"

namespace {

using ObjectList = std::vector<DungeonObject*>;

bool triggerHolds(const PlayState& state, const DungeonTrigger& trigger, const DungeonObject& object) {
    if (trigger.type == TriggerEvil) return evilNearby(state.currentRoom, trigger.magnitude);
    return object.age > trigger.magnitude;
}

void growOlder(DungeonObject& o) {
    if (o.age < INT32_MAX) ++o.age;
}

// One object a world turn visits, with the top-level list it was gathered
// from.
struct TurnVisit {
    DungeonObject* object;
    bool held;
    ObjectList* root;
};

void gatherVisits(std::vector<TurnVisit>& visits, ObjectList& root, bool held) {
    for (DungeonObject* o : gatherObjects(root)) visits.push_back({o, held, &root});
}

bool hasEvil(const DungeonRoom& room) {
    return std::any_of(room.creatures.begin(), room.creatures.end(),
                       [](const DungeonCreature* c) { return c && c->alignment < 0; });
}

}  // namespace

void worldTurn(PlayState& state) {
    // Everything is gathered before the first trigger runs, so nothing a
    // trigger does may change which objects this turn visits.
    std::vector<TurnVisit> visits;
    visits.reserve(objects.size());
    if (state.player) gatherVisits(visits, state.player->inventory, true);
    for (DungeonRoom* room : rooms)
        if (room) gatherVisits(visits, room->objects, false);
    for (const TurnVisit& visit : visits) {
        growOlder(*visit.object);
        fireTriggers(state, *visit.object, visit.held, visit.root);
    }
}

void fireTriggers(PlayState& state, DungeonObject& object, bool held, ObjectList* where) {
    if (object.triggers.empty()) return;
    // A copy, so the loop stays sound whatever the effects move around.
    const std::vector<DungeonTrigger*> watching = object.triggers;
    for (const DungeonTrigger* trigger : watching) {
        if (!trigger) continue;
        // Proximity has no condition at play, and a type from outside the
        // table is treated the same way.
        if (trigger->type != TriggerEvil && trigger->type != TriggerAge) {
            state.say("unhandled trigger type");
            continue;
        }
        if (!triggerHolds(state, *trigger, object)) continue;
        state.say(trigger->output);
        Firing firing(state, held, where);
        for (const DungeonEffect* effect : trigger->effects)
            if (effect) firing.apply(*effect);
    }
}

bool evilNearby(const DungeonRoom* room, int depth) {
    if (!room) return false;
    // Breadth first: a room is first reached by its shortest way, so
    // searching it again from farther away could not change the answer.
    std::unordered_set<const DungeonRoom*> reached{room};
    std::vector<const DungeonRoom*> frontier{room};
    for (int step = 0; !frontier.empty(); ++step) {
        for (const DungeonRoom* r : frontier)
            if (hasEvil(*r)) return true;
        if (step >= depth) return false;
        std::vector<const DungeonRoom*> next;
        for (const DungeonRoom* r : frontier)
            for (const DungeonExit* e : r->exits)
                if (e && e->room && reached.insert(e->room).second) next.push_back(e->room);
        frontier = std::move(next);
    }
    return false;
}
