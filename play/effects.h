// What effects do at play: a heal heals the player, a transform puts its
// objects in the place of the object that owns the effect, and the other
// types do nothing.
#pragma once

#include <vector>

#include "play/play_state.h"

// The effects of one action performed or one trigger fired, applied in turn.
// Once a transform has taken the owner out of a list, the later transforms of
// the same firing find it nowhere; they join the list it left.
class Firing {
public:
    // A transform looks for the owner anywhere under `where`, the top-level
    // list the owner was found under (the inventory or a room's objects); when
    // that is null, under the inventory when `held` and under the current
    // room's objects otherwise.
    Firing(PlayState& state, bool held, std::vector<DungeonObject*>* where = nullptr);

    void apply(const DungeonEffect& effect);

private:
    void transform(const DungeonEffect& effect);

    PlayState& state_;
    std::vector<DungeonObject*>* root_;
    const DungeonObject* owner_ = nullptr;
    std::vector<DungeonObject*>* ownerList_ = nullptr;
};

// One effect, as a firing of its own. A transform takes the effect's owner
// object out of the list that holds it, anywhere under the list chosen as for
// Firing, and appends the transform objects to that same list. When the
// owner is not there, or the effect has no owner object at all, nothing
// happens.
void applyEffect(PlayState& state, const DungeonEffect& effect, bool held,
                 std::vector<DungeonObject*>* where = nullptr);
