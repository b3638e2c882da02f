// What effects do at play: a heal heals the player and a damage wounds them,
// an attack wounds the creature it is aimed at, and a transform puts its
// objects in the place of the object that owns the effect. The newer types
// count, move things and the player, light and darken rooms, open, close,
// lock and unlock, and win or lose the game. An effect whose conditions do
// not hold when its turn comes is skipped.
#pragma once

#include <optional>
#include <vector>

#include "engine/play_state.h"
#include "world/containers.h"

// The player has fallen at 0 hitpoints or below: no effect applies any more,
// and the visit ends once they have seen it.
bool hasFallen(const PlayState& state);
// The player has fallen, or the game was won or lost: nothing more happens.
bool visitIsOver(const PlayState& state);
// How the visit ended, if it has.
VisitEnd visitEnd(const PlayState& state);

// Where the objects transforms bring lie, for one world turn or one action:
// worked out when its first transform needs it, and afresh after anything
// else has moved objects.
class TransformPlaces {
public:
    TransformPlaces(const World& world, DungeonPlayer* player) : world_(world), player_(player) {}

    PlaceIndex& index();
    // Things moved outside a transform.
    void forget() { index_.reset(); }

private:
    const World& world_;
    DungeonPlayer* player_;
    std::optional<PlaceIndex> index_;
};

// The effects of one action performed or one trigger fired, applied in turn.
// Once a transform has taken the owner out of a list, the later transforms of
// the same firing find it nowhere; they join the list it left.
class Firing {
public:
    // A transform looks for the owner anywhere under `where`, the top-level
    // list the owner was found under (the inventory or a room's objects); when
    // that is null, under the inventory when `held` and under the current
    // room's objects otherwise.
    Firing(PlayState& state, TransformPlaces& places, bool held, std::vector<DungeonObject*>* where = nullptr);

    // What the firing is aimed at, which conditions may ask about; when it is
    // a creature, the firing's attacks wound it. None by default, and an
    // attack without a creature changes nothing.
    void aimAt(DungeonEntity* target);
    // A transform takes the owner object out of the list that holds it and
    // appends the transform objects to that same list; when the owner is not
    // there, or the effect has no owner object at all, nothing happens.
    void apply(const DungeonEffect& effect);

private:
    // The player loses the magnitude in hitpoints; one of 0 or below does
    // nothing.
    void damage(const DungeonEffect& effect);
    // The target loses the magnitude in hitpoints when it is in the player's
    // room; at 0 or below it is defeated.
    void attack(const DungeonEffect& effect);
    void transform(const DungeonEffect& effect);
    // The newer types; each says the effect's output first.
    void applyNewer(const DungeonEffect& effect);
    void count(const DungeonEffect& effect);
    void moveObjects(const DungeonEffect& effect);
    void movePlayer(const DungeonEffect& effect);
    void setLight(const DungeonEffect& effect, bool lit);
    void setDoorState(const DungeonEffect& effect, bool DungeonObject::*flag,
                      void (*setDoor)(World&, DungeonExit&, const DungeonRoom*, bool), bool value);
    // The objects leave wherever they lay and are appended to the list, or
    // lie nowhere when there is none; an object that would end up inside
    // itself stays where it is.
    void place(const std::vector<DungeonObject*>& objects, std::vector<DungeonObject*>* into,
               const DungeonObject* container);

    PlayState& state_;
    TransformPlaces& places_;
    DungeonEntity* aimedAt_ = nullptr;
    DungeonCreature* target_ = nullptr;
    std::vector<DungeonObject*>* root_;
    const DungeonObject* owner_ = nullptr;
    std::vector<DungeonObject*>* ownerList_ = nullptr;
};
