// The tests an author gives actions, effects, triggers, exits and
// descriptions, answered at play.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/play_state.h"

// What a test may ask about beyond the world: what the action being done is
// aimed at (none outside an action).
struct ConditionContext {
    const DungeonEntity* target = nullptr;
};

// Whether the test holds, negation included. A test that names nothing, or
// the wrong kind of thing, cannot be answered and never holds.
bool conditionHolds(PlayState& state, const DungeonCondition& condition, const ConditionContext& context = {});
// Whether every test of the list holds; true for none. Entries a file could
// not link, and entries that are not conditions, are passed over.
bool conditionsHold(PlayState& state, const std::vector<DungeonCondition*>& conditions,
                    const ConditionContext& context = {});

// The number compared as the comparison says: =, < or >.
bool compareNumbers(int64_t value, int32_t comparison, int64_t number);

// Whether the object lies among what is within reach of the list (its
// objects, what is inside the open ones and on top of any, at any depth).
bool isWithinReachOf(std::vector<DungeonObject*>& list, const DungeonObject& object);

// Whether the object is in the player's hands, or inside or on top of what
// they carry, at any depth.
bool isCarried(const PlayState& state, const DungeonObject& object);
