#include "engine/effects.h"

#include <algorithm>
#include <cstdint>

#include "engine/conditions.h"
#include "engine/describe.h"
#include "engine/doors.h"
#include "text/wording.h"
#include "world/containers.h"
#include "world/journal.h"
#include "world/lookup.h"
#include "world/places.h"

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
    eraseFirstFromList(state.world, room.creatures, &creature);
    places.forget();
}

}  // namespace

bool hasFallen(const PlayState& state) { return state.player && state.player->hitpoints <= 0; }

bool visitIsOver(const PlayState& state) { return visitEnd(state) != VisitEnd::None; }

VisitEnd visitEnd(const PlayState& state) {
    if (state.ending != VisitEnd::None) return state.ending;
    return hasFallen(state) ? VisitEnd::Fell : VisitEnd::None;
}

PlaceIndex& TransformPlaces::index() {
    if (!index_) index_.emplace(world_, player_);
    return *index_;
}

Firing::Firing(PlayState& state, TransformPlaces& places, bool held, ObjectList* where)
    : state_(state), places_(places), root_(where ? where : defaultRoot(state, held)) {}

void Firing::aimAt(DungeonEntity* target) {
    aimedAt_ = target;
    target_ = target && target->kind == KindCreature ? static_cast<DungeonCreature*>(target) : nullptr;
}

void Firing::apply(const DungeonEffect& effect) {
    // Nothing brings a fallen player back, nor goes on around them or after
    // the game is over.
    if (visitIsOver(state_)) return;
    if (!conditionsHold(state_, effect.conditions, {aimedAt_})) return;
    if (effect.type == EffectHeal && state_.player) {
        const int32_t before = state_.player->hitpoints;
        heal(*state_.player, effect.magnitude);
        fieldChanged(state_.world, state_.player->hitpoints, before);
    }
    if (effect.type == EffectDamage) damage(effect);
    if (effect.type == EffectAttack) attack(effect);
    if (effect.type == EffectTransform) transform(effect);
    if (effect.type > EffectTransform) applyNewer(effect);
}

void Firing::applyNewer(const DungeonEffect& effect) {
    if (!effect.output.empty()) state_.say(effect.output);
    switch (effect.type) {
        case EffectAdd:
        case EffectSet: return count(effect);
        case EffectMove:
        case EffectMoveOnto:
        case EffectBring:
        case EffectRemove: return moveObjects(effect);
        case EffectMovePlayer: return movePlayer(effect);
        case EffectLight: return setLight(effect, true);
        case EffectDarken: return setLight(effect, false);
        case EffectOpen: return setDoorState(effect, &DungeonObject::isOpen, setDoorOpen, true);
        case EffectClose: return setDoorState(effect, &DungeonObject::isOpen, setDoorOpen, false);
        case EffectLock: return setDoorState(effect, &DungeonObject::isLocked, setDoorLocked, true);
        case EffectUnlock: return setDoorState(effect, &DungeonObject::isLocked, setDoorLocked, false);
        case EffectWin: state_.ending = VisitEnd::Won; return;
        case EffectLose: state_.ending = VisitEnd::Lost; return;
        default: return;
    }
}

void Firing::count(const DungeonEffect& effect) {
    DungeonEntity* target = effect.target;
    if (!target || target->kind != KindCounter) return;
    int32_t& value = static_cast<DungeonCounter*>(target)->value;
    // Widened so that no magnitude from a file can overflow.
    const int64_t counted = effect.type == EffectAdd ? int64_t{value} + effect.magnitude : int64_t{effect.magnitude};
    setField(state_.world, value, static_cast<int32_t>(std::clamp<int64_t>(counted, INT32_MIN, INT32_MAX)));
}

void Firing::moveObjects(const DungeonEffect& effect) {
    DungeonEntity* target = effect.target;
    auto* holder = target && target->kind == KindObject ? static_cast<DungeonObject*>(target) : nullptr;
    switch (effect.type) {
        case EffectBring:
            if (state_.player) place(effect.transforms, &state_.player->inventory, nullptr);
            return;
        case EffectRemove: return place(effect.transforms, nullptr, nullptr);
        case EffectMoveOnto:
            if (holder) place(effect.transforms, &holder->ontops, holder);
            return;
        default: break;
    }
    if (holder) return place(effect.transforms, &holder->contents, holder);
    if (target && target->kind == KindRoom)
        return place(effect.transforms, &static_cast<DungeonRoom*>(target)->objects, nullptr);
    if (target && target->kind == KindCreature)
        place(effect.transforms, &static_cast<DungeonCreature*>(target)->objects, nullptr);
}

void Firing::place(const std::vector<DungeonObject*>& objects, ObjectList* into, const DungeonObject* container) {
    std::vector<DungeonObject*> moving;
    for (DungeonObject* o : objects)
        if (o && !isWithin(container, o) && std::find(moving.begin(), moving.end(), o) == moving.end())
            moving.push_back(o);
    if (moving.empty()) return;
    PlaceIndex& places = places_.index();
    places.takeOutOfEveryPlace(state_.world, moving);
    for (DungeonObject* o : moving) {
        state_.notePlacedOnce(o);
        setField(state_.world, o->isWorn, false);
        if (!into) continue;
        appendToList(state_.world, *into, o);
        places.placedIn(o, *into);
    }
}

// The player arrives as through an exit: the room is described.
void Firing::movePlayer(const DungeonEffect& effect) {
    DungeonEntity* target = effect.target;
    if (!target || target->kind != KindRoom) return;
    auto* room = static_cast<DungeonRoom*>(target);
    state_.currentRoom = room;
    state_.noteVisited(room);
    describeRoom(state_);
}

void Firing::setLight(const DungeonEffect& effect, bool lit) {
    if (effect.target && effect.target->kind == KindRoom)
        setField(state_.world, static_cast<DungeonRoom*>(effect.target)->hasLight, lit);
}

// On an object its flag; on an exit the door's, with its other side.
void Firing::setDoorState(const DungeonEffect& effect, bool DungeonObject::*flag,
                          void (*setDoor)(World&, DungeonExit&, const DungeonRoom*, bool), bool value) {
    DungeonEntity* target = effect.target;
    if (target && target->kind == KindObject) setField(state_.world, static_cast<DungeonObject*>(target)->*flag, value);
    if (target && target->kind == KindExit) {
        auto& door = static_cast<DungeonExit&>(*target);
        setDoor(state_.world, door, roomHoldingExit(state_.world, door), value);
    }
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
        eraseFirstFromList(state_.world, *list, owner);
        places.takenFrom(owner, *list);
    } else if (owner == owner_ && ownerList_)
        list = ownerList_;
    else
        return;  // out of reach: appending anyway would add the same objects on every use
    owner_ = owner;
    ownerList_ = list;
    // A transform that would end up inside itself would make containment
    // loop; each object lies in one place: it leaves wherever it was.
    place(effect.transforms, list, findHolder(*root_, list));
}
