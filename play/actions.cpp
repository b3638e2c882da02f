#include "play/actions.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "world/containers.h"
#include "world/lookup.h"
#include "world/registry.h"

namespace {

using ObjectList = std::vector<DungeonObject*>;

// Only the word is lowered, so the choices must be given in lower case.
bool isOneOf(const std::string& word, std::initializer_list<const char*> choices) {
    const std::string lowered = toLowerCopy(word);
    return std::any_of(choices.begin(), choices.end(),
                       [&](const char* c) { return lowered == c; });
}

WordList slice(const WordList& words, size_t first, size_t last) {
    return WordList(words.begin() + static_cast<std::ptrdiff_t>(first),
                    words.begin() + static_cast<std::ptrdiff_t>(last));
}

std::string joined(const WordList& words) { return joinWords(words, 0, ' '); }

// The object whose action or trigger holds the effect; null when the chain
// of parents does not lead to one (a hand-written file can break it).
DungeonObject* ownerObject(const DungeonEffect& effect) {
    const DungeonEntity* holder = effect.parent;
    if (!holder || (holder->kind != KindAction && holder->kind != KindTrigger)) return nullptr;
    DungeonEntity* owner = holder->parent;
    if (!owner || owner->kind != KindObject) return nullptr;
    return static_cast<DungeonObject*>(owner);
}

// Without a list to look in, a carried owner is looked for in the inventory
// and any other in the current room.
ObjectList* defaultRoot(PlayState& state, bool held) {
    if (held) return state.player ? &state.player->inventory : nullptr;
    return state.currentRoom ? &state.currentRoom->objects : nullptr;
}

// The container under `root` whose contents `list` is; null for `root` itself.
const DungeonObject* containerOf(const ObjectList& root, const ObjectList* list) {
    if (list == &root) return nullptr;
    for (const DungeonObject* o : gatherObjects(root))
        if (&o->contents == list) return o;
    return nullptr;
}

// The effects of one action performed or one trigger fired, applied in turn.
// Once a transform has taken the owner out of a list, the later transforms of
// the same firing find it nowhere; they join the list it left.
struct Firing {
    ObjectList* root = nullptr;
    const DungeonObject* owner = nullptr;
    ObjectList* ownerList = nullptr;
};

void transform(const DungeonEffect& effect, Firing& firing) {
    DungeonObject* owner = ownerObject(effect);
    if (!owner || !firing.root) return;
    ObjectList* list = findHoldingList(*firing.root, owner);
    if (list)
        removeFromList(*list, owner);
    else if (owner == firing.owner && firing.ownerList)
        list = firing.ownerList;
    else
        return;  // out of reach: appending anyway would add the same objects on every use
    firing.owner = owner;
    firing.ownerList = list;
    // A transform that would end up inside itself would make containment loop.
    const DungeonObject* container = containerOf(*firing.root, list);
    for (DungeonObject* t : effect.transforms)
        if (t && !isWithin(container, t)) list->push_back(t);
}

void applyInFiring(PlayState& state, const DungeonEffect& effect, Firing& firing) {
    if (effect.type == EffectHeal && state.player) heal(*state.player, effect.magnitude);
    if (effect.type == EffectTransform) transform(effect, firing);
}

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

// Performs the action when the object carries one of that name.
bool perform(PlayState& state, const std::string& key, DungeonObject* object, bool held) {
    if (!object) return false;
    DungeonAction* action = findByName(key, object->actions);
    if (!action || (!held && action->needToHold)) return false;
    Firing firing{defaultRoot(state, held)};
    for (const DungeonEntity* e : action->effects)
        if (e && e->kind == KindEffect) applyInFiring(state, static_cast<const DungeonEffect&>(*e), firing);
    state.say(action->output);
    return true;
}

}  // namespace

WordList dropFillerWords(const WordList& words) {
    WordList kept;
    for (const std::string& w : words)
        if (!isOneOf(w, {"a", "the", "my"})) kept.push_back(w);
    return kept;
}

std::pair<std::string, std::string> splitPhrase(const WordList& words) {
    for (size_t i = 0; i < words.size(); ++i) {
        const WordList before = slice(words, 0, i);
        const WordList after = slice(words, i + 1, words.size());
        // Here the object follows the word, so the halves swap: "goblin with sword" gives
        // ("sword", "goblin"), the same pair as "sword at goblin".
        if (isOneOf(words[i], {"with", "using"})) return {joined(after), joined(before)};
        if (isOneOf(words[i], {"on", "at", "toward"})) return {joined(before), joined(after)};
    }
    return {};
}

int runAction(PlayState& state, const std::string& key, const std::string& phrase) {
    const WordList words = dropFillerWords(splitWords(phrase));
    if (words.empty()) {
        state.say("I don't understand.");
        return 0;
    }
    auto [objectPhrase, targetPhrase] = splitPhrase(words);
    if (objectPhrase.empty() && targetPhrase.empty()) objectPhrase = joined(words);
    if (perform(state, key, findObjectDeep(state.player->inventory, objectPhrase), true)) return 1;
    if (perform(state, key, findObjectDeep(state.currentRoom->objects, objectPhrase), false)) return 1;
    state.say("Your attempt amounts to nothing.");
    return 0;
}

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
        Firing firing{where ? where : defaultRoot(state, held)};
        for (const DungeonEffect* effect : trigger->effects)
            if (effect) applyInFiring(state, *effect, firing);
    }
}

void applyEffect(PlayState& state, const DungeonEffect& effect, bool held, ObjectList* where) {
    Firing firing{where ? where : defaultRoot(state, held)};
    applyInFiring(state, effect, firing);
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
