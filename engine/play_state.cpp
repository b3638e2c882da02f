#include "engine/play_state.h"

#include <algorithm>

#include "world/containers.h"
#include "world/lookup.h"

namespace {

// Those that lay in more than one place leave every place, and lie in one
// from now on.
void takeOutOfEveryPlace(PlayState& state, const std::vector<DungeonObject*>& doubled) {
    if (doubled.empty()) return;
    PlaceIndex(state.world, state.player, doubled).takeOutOfEveryPlace(doubled);
    for (const DungeonObject* o : doubled) state.placedTwice.erase(o);
}

}  // namespace

void moveObject(PlayState& state, DungeonObject* object, std::vector<DungeonObject*>& from,
                std::vector<DungeonObject*>& to) {
    // Room is made before anything moves, so a failure to find memory leaves
    // the object where it lay.
    if (to.size() == to.capacity()) to.reserve(std::max<size_t>(8, to.size() * 2));
    if (state.placedTwice.count(object))
        takeOutOfEveryPlace(state, {object});
    else
        removeFromList(from, object);
    object->isWorn = false;
    to.push_back(object);
}

void moveEveryObject(PlayState& state, std::vector<DungeonObject*>& from, std::vector<DungeonObject*>& to) {
    std::vector<DungeonObject*> moving;
    std::vector<DungeonObject*> doubled;
    for (DungeonObject* o : from) {
        if (!o) continue;
        if (state.placedTwice.count(o)) {
            if (std::find(doubled.begin(), doubled.end(), o) != doubled.end()) continue;
            doubled.push_back(o);
        }
        moving.push_back(o);
        o->isWorn = false;
    }
    to.reserve(to.size() + moving.size());
    takeOutOfEveryPlace(state, doubled);
    from.clear();
    to.insert(to.end(), moving.begin(), moving.end());
}
