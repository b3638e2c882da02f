/*
 * Answers one test at a time against the live play state, and a list of tests as their
 * conjunction. conditionsHold passes each linked condition to conditionHolds, which takes a raw
 * yes or no from answer and applies the negation afterwards. A separate flag, answered, travels
 * beside that yes or no, so that a test with no usable subject fails whether negated or not.
 * Nothing is cached here, so a change made by one effect is seen by the conditions of the next.
 */
#include "engine/conditions.h"

#include <algorithm>

#include "engine/describe.h"
#include "world/containers.h"

namespace {

// The kind tag is checked before the cast, so a null entity or another kind gives null and callers
// can test and use the result in one step.
template <class T>
const T* as(const DungeonEntity* entity, EntityKind kind) {
    return entity && entity->kind == kind ? static_cast<const T*>(entity) : nullptr;
}

// The list's own objects are looked at before anything is walked into.
bool anyHolds(const std::vector<DungeonObject*>& list, const DungeonObject& object) {
    if (std::find(list.begin(), list.end(), &object) != list.end()) return true;
    // Whether a container is open is not asked, unlike in isWithinReachOf: a coin in a closed bag
    // still counts as held. Objects with nothing in or on them are skipped to spare the walk.
    return std::any_of(list.begin(), list.end(), [&](const DungeonObject* o) {
        return o && (!o->contents.empty() || !o->ontops.empty()) && isWithin(&object, o);
    });
}

// In a room at any depth, through containers and surfaces; inside or on top
// of an object; in a creature's hands.
bool liesIn(const DungeonObject& object, const DungeonEntity* place) {
    if (const auto* room = as<DungeonRoom>(place, KindRoom)) return anyHolds(room->objects, object);
    if (const auto* holder = as<DungeonObject>(place, KindObject))
        return holder != &object && isWithin(&object, holder);
    if (const auto* creature = as<DungeonCreature>(place, KindCreature)) return anyHolds(creature->objects, object);
    return false;
}

// Either the inventory or the current room is enough; light plays no part.
bool withinReach(PlayState& state, const DungeonObject& object) {
    if (state.player && isWithinReachOf(state.player->inventory, object)) return true;
    return state.currentRoom && isWithinReachOf(state.currentRoom->objects, object);
}

bool isOpen(const DungeonEntity* thing, bool& answered) {
    answered = true;
    // An exit without a door counts as open whatever its flag says, so a negated open test on it
    // fails.
    if (const auto* exit = as<DungeonExit>(thing, KindExit)) return !exit->isDoor || exit->isOpen;
    if (const auto* object = as<DungeonObject>(thing, KindObject)) return object->isOpen;
    answered = false;
    return false;
}

bool isLocked(const DungeonEntity* thing, bool& answered) {
    answered = true;
    if (const auto* exit = as<DungeonExit>(thing, KindExit)) return exit->isLocked;
    if (const auto* object = as<DungeonObject>(thing, KindObject)) return object->isLocked;
    answered = false;
    return false;
}

// The test's own answer; `answered` is false when it cannot be given.
bool answer(PlayState& state, const DungeonCondition& c, const ConditionContext& context, bool& answered) {
    answered = true;
    const DungeonObject* object = as<DungeonObject>(c.subject, KindObject);
    const DungeonRoom* room = as<DungeonRoom>(c.subject, KindRoom);
    const DungeonCreature* creature = as<DungeonCreature>(c.subject, KindCreature);
    switch (c.type) {
        case ConditionCarried:
            if (object) return isCarried(state, *object);
            break;
        case ConditionWorn:
            if (object) return object->isWorn && isCarried(state, *object);
            break;
        case ConditionLiesIn:
            if (object && c.place) return liesIn(*object, c.place);
            break;
        case ConditionWithinReach:
            if (object) return withinReach(state, *object);
            break;
        case ConditionPlayerIn:
            if (room) return state.currentRoom == room;
            break;
        case ConditionLit:
            // What the player carries lights the room they stand in; for another room null is
            // passed, which leaves the inventory out.
            if (room) return roomIsLit(*room, room == state.currentRoom ? state.player : nullptr);
            break;
        case ConditionOpen: return isOpen(c.subject, answered);
        case ConditionLocked: return isLocked(c.subject, answered);
        case ConditionCreatureHere:
            if (creature && state.currentRoom) {
                const auto& here = state.currentRoom->creatures;
                return std::find(here.begin(), here.end(), creature) != here.end();
            }
            break;
        case ConditionDefeated:
            // Zero already counts as defeated, the same threshold at which an attack removes the
            // creature from its room.
            if (creature) return creature->hitpoints <= 0;
            break;
        case ConditionCounter:
            if (const auto* counter = as<DungeonCounter>(c.subject, KindCounter))
                return compareNumbers(counter->value, c.comparison, c.number);
            break;
        case ConditionTurns: return compareNumbers(state.turnCount, c.comparison, c.number);
        case ConditionTarget:
            // With no target in the context this is an answered no, so the negated test holds.
            if (c.subject) return context.target == c.subject;
            break;
        default: break;
    }
    // Reached by each case that broke out for want of what it needs, and by unknown types.
    answered = false;
    return false;
}

}  // namespace

bool isWithinReachOf(std::vector<DungeonObject*>& list, const DungeonObject& object) {
    const std::vector<DungeonObject*> reach = gatherWithinReach(list);
    return std::find(reach.begin(), reach.end(), &object) != reach.end();
}

// Any comparison other than less or greater is taken as equality.
bool compareNumbers(int64_t value, int32_t comparison, int64_t number) {
    if (comparison == CompareLess) return value < number;
    if (comparison == CompareGreater) return value > number;
    return value == number;
}

bool isCarried(const PlayState& state, const DungeonObject& object) {
    return state.player && anyHolds(state.player->inventory, object);
}

bool conditionHolds(PlayState& state, const DungeonCondition& condition, const ConditionContext& context) {
    bool answered = false;
    const bool yes = answer(state, condition, context, answered);
    // Worn, negated, on an unworn object: yes is false, negated is true, so it holds. On a room,
    // answered is false and it fails.
    return answered && yes != condition.negated;
}

bool conditionsHold(PlayState& state, const std::vector<DungeonCondition*>& conditions,
                    const ConditionContext& context) {
    for (const DungeonCondition* c : conditions)
        if (c && c->kind == KindCondition && !conditionHolds(state, *c, context)) return false;
    return true;
}
