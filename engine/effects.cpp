#include "engine/effects.h"

#include <algorithm>
#include <cstdint>

#include "text/wording.h"
#include "world/containers.h"
#include "world/journal.h"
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

// Widened so that a huge magnitude from a file cannot overflow.
void loseHitpoints(World& world, int32_t& hitpoints, int32_t amount) {
    setField(world, hitpoints, static_cast<int32_t>(std::max<int64_t>(int64_t{hitpoints} - amount, INT32_MIN)));
}

// The creature leaves the room's creatures, and what it held is left lying
// in the room.
void defeat(PlayState& state, TransformPlaces& places, DungeonCreature& creature) {
    DungeonRoom& room = *state.currentRoom;
    state.say(defeatedSentence(creature.getName()));
    moveEveryObject(state, creature.objects, room.objects);
    const auto at = std::find(room.creatures.begin(), room.creatures.end(), &creature);
    if (at != room.creatures.end())
        eraseFromList(state.world, room.creatures, static_cast<size_t>(at - room.creatures.begin()));
    places.forget();
}

}  // namespace

bool hasFallen(const PlayState& state) { return state.player && state.player->hitpoints <= 0; }

PlaceIndex& TransformPlaces::index() {
    if (!index_) index_.emplace(world_, player_);
    return *index_;
}

Firing::Firing(PlayState& state, TransformPlaces& places, bool held, ObjectList* where)
    : state_(state), places_(places), root_(where ? where : defaultRoot(state, held)) {}

void Firing::aimAt(DungeonCreature* target) { target_ = target; }

void Firing::apply(const DungeonEffect& effect) {
    // Nothing brings a fallen player back, nor goes on around them.
    if (hasFallen(state_)) return;
    if (effect.type == EffectHeal && state_.player) {
        const int32_t before = state_.player->hitpoints;
        heal(*state_.player, effect.magnitude);
        fieldChanged(state_.world, state_.player->hitpoints, before);
    }
    if (effect.type == EffectDamage) damage(effect);
    if (effect.type == EffectAttack) attack(effect);
    if (effect.type == EffectTransform) transform(effect);
}

void Firing::damage(const DungeonEffect& effect) {
    if (effect.magnitude > 0 && state_.player) loseHitpoints(state_.world, state_.player->hitpoints, effect.magnitude);
}

void Firing::attack(const DungeonEffect& effect) {
    if (effect.magnitude <= 0 || !target_ || !state_.currentRoom) return;
    const std::vector<DungeonCreature*>& here = state_.currentRoom->creatures;
    if (std::find(here.begin(), here.end(), target_) == here.end()) return;
    loseHitpoints(state_.world, target_->hitpoints, effect.magnitude);
    if (target_->hitpoints <= 0) defeat(state_, places_, *target_);
}

void Firing::transform(const DungeonEffect& effect) {
    DungeonObject* owner = ownerObject(effect);
    if (!owner || !root_) return;
    PlaceIndex& places = places_.index();
    ObjectList* list = findHoldingList(*root_, owner);
    if (list) {
        const auto at = std::find(list->begin(), list->end(), owner);
        eraseFromList(state_.world, *list, static_cast<size_t>(at - list->begin()));
        places.takenFrom(owner, *list);
    } else if (owner == owner_ && ownerList_)
        list = ownerList_;
    else
        return;  // out of reach: appending anyway would add the same objects on every use
    owner_ = owner;
    ownerList_ = list;
    // A transform that would end up inside itself would make containment loop.
    const DungeonObject* container = findHolder(*root_, list);
    std::vector<DungeonObject*> arriving;
    for (DungeonObject* t : effect.transforms)
        if (t && !isWithin(container, t) && std::find(arriving.begin(), arriving.end(), t) == arriving.end())
            arriving.push_back(t);
    // Each object lies in one place: it leaves wherever it was.
    places.takeOutOfEveryPlace(state_.world, arriving);
    for (const DungeonObject* t : arriving) state_.notePlacedOnce(t);
    for (DungeonObject* t : arriving) {
        appendToList(state_.world, *list, t);
        places.placedIn(t, *list);
    }
}
