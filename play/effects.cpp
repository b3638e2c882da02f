#include "play/effects.h"

#include <algorithm>

#include "world/containers.h"
#include "world/lookup.h"

namespace {

using ObjectList = std::vector<DungeonObject*>;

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

}  // namespace

Firing::Firing(PlayState& state, bool held, ObjectList* where)
    : state_(state), root_(where ? where : defaultRoot(state, held)) {}

void Firing::apply(const DungeonEffect& effect) {
    if (effect.type == EffectHeal && state_.player) heal(*state_.player, effect.magnitude);
    if (effect.type == EffectTransform) transform(effect);
}

void Firing::transform(const DungeonEffect& effect) {
    DungeonObject* owner = ownerObject(effect);
    if (!owner || !root_) return;
    ObjectList* list = findHoldingList(*root_, owner);
    if (list)
        removeFromList(*list, owner);
    else if (owner == owner_ && ownerList_)
        list = ownerList_;
    else
        return;  // out of reach: appending anyway would add the same objects on every use
    owner_ = owner;
    ownerList_ = list;
    // A transform that would end up inside itself would make containment loop.
    const DungeonObject* container = containerOf(*root_, list);
    std::vector<DungeonObject*> arriving;
    for (DungeonObject* t : effect.transforms)
        if (t && !isWithin(container, t) && std::find(arriving.begin(), arriving.end(), t) == arriving.end())
            arriving.push_back(t);
    // Each object lies in one place: it leaves wherever it was.
    takeOutOfEveryPlace(arriving, state_.player);
    list->insert(list->end(), arriving.begin(), arriving.end());
}

void applyEffect(PlayState& state, const DungeonEffect& effect, bool held, ObjectList* where) {
    Firing(state, held, where).apply(effect);
}
