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

void moveObjects(PlayState& state, const std::vector<ObjectPlace>& moving, std::vector<DungeonObject*>& to) {
    std::vector<DungeonObject*> doubled;
    // Each list left, with what leaves it, in the order first met.
    std::vector<std::pair<std::vector<DungeonObject*>*, std::unordered_set<const DungeonObject*>>> leaving;
    std::unordered_map<const std::vector<DungeonObject*>*, size_t> leavingAt;
    for (const auto& [o, from] : moving) {
        if (state.placedTwice.count(o)) {
            doubled.push_back(o);
            continue;
        }
        const auto [at, first] = leavingAt.try_emplace(from, leaving.size());
        if (first) leaving.emplace_back(from, std::unordered_set<const DungeonObject*>{});
        leaving[at->second].second.insert(o);
    }
    // Room is made before anything moves, so a failure to find memory leaves
    // everything where it lay.
    to.reserve(to.size() + moving.size());
    makeRoomForSteps(state.world, leaving.size() + 2 * moving.size());
    takeOutOfEveryPlace(state, doubled);
    for (auto& [list, leavingIt] : leaving)
        removeFromListIf(state.world, *list, [&](const DungeonObject* o) { return leavingIt.count(o) > 0; });
    for (const ObjectPlace& place : moving) {
        setField(state.world, place.object->isWorn, false);
        appendToList(state.world, to, place.object);
    }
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
