#include "engine/play_state.h"

#include <algorithm>

#include "world/containers.h"
#include "world/journal.h"

namespace {

// Those that lay in more than one place leave every place, and lie in one
// from now on.
void takeOutOfEveryPlace(PlayState& state, const std::vector<DungeonObject*>& doubled) {
    if (doubled.empty()) return;
    PlaceIndex(state.world, state.player, doubled).takeOutOfEveryPlace(state.world, doubled);
    for (const DungeonObject* o : doubled) state.notePlacedOnce(o);
}

}  // namespace

void PlayState::noteVisited(const DungeonRoom* room) {
    if (visitedRooms.insert(room).second && changes) changes->visited.push_back(room);
}

void PlayState::noteTaken(const DungeonExit* exit, DungeonRoom* from) {
    if (takenExits.emplace(exit, from).second && changes) changes->taken.push_back(exit);
}

void PlayState::notePlacedOnce(const DungeonObject* object) {
    if (placedTwice.erase(object) != 0 && changes) changes->placedOnce.push_back(object);
}

void moveObject(PlayState& state, DungeonObject* object, std::vector<DungeonObject*>& from,
                std::vector<DungeonObject*>& to) {
    // What moves is no longer worn.
    setField(state.world, object->isWorn, false);
    if (state.placedTwice.count(object)) {
        // Room is made before anything moves, so a failure to find memory
        // leaves the object where it lay.
        if (to.size() == to.capacity()) to.reserve(std::max<size_t>(8, to.size() * 2));
        takeOutOfEveryPlace(state, {object});
        appendToList(state.world, to, object);
        return;
    }
    const auto at = std::find(from.begin(), from.end(), object);
    if (at == from.end())
        appendToList(state.world, to, object);
    else
        moveToList(state.world, from, static_cast<size_t>(at - from.begin()), to);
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
    }
    to.reserve(to.size() + moving.size());
    takeOutOfEveryPlace(state, doubled);
    setField(state.world, from, {});
    for (DungeonObject* o : moving) {
        setField(state.world, o->isWorn, false);
        appendToList(state.world, to, o);
    }
}
