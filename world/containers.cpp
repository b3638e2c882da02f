#include "world/containers.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "world/lookup.h"

namespace {

using ObjectList = std::vector<DungeonObject*>;

// A list being walked, the position of the next entry to look at, and
// whether it has been offered to the walk's callback yet (the list the walk
// started from needs no offer).
struct Frame {
    ObjectList* list;
    size_t next;
    bool offered;
};

// Down to this depth the gathering's path is searched along its stack, which
// costs less than a set for the few levels of an ordinary world.
constexpr size_t pathScanDepth = 16;

// Whether a walk goes onto the tops of objects as well as into them.
enum class Tops { Skip, Walk };

// Walks the containers below `root` depth first, in list order, offering a
// container's contents to `enter` before walking into them; `enter` returns
// true to stop. A list is entered once: a search that found nothing in it the
// first time would find nothing there again. Only open containers are
// entered when `openOnly` is set. With `tops`, what lies on top of an object
// is walked too (open or closed), after what lies inside it.
template <class Enter>
void walkContainers(ObjectList& root, bool openOnly, Enter&& enter, Tops tops = Tops::Skip) {
    std::unordered_set<const ObjectList*> entered;
    std::vector<Frame> stack{{&root, 0, true}};
    auto push = [&](ObjectList& level) {
        if (!level.empty() && entered.insert(&level).second) stack.push_back({&level, 0, false});
    };
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (!top.offered) {
            top.offered = true;
            if (enter(*top.list)) return;
            continue;
        }
        if (top.next == top.list->size()) {
            stack.pop_back();
            continue;
        }
        DungeonObject* o = (*top.list)[top.next++];
        if (!o) continue;
        // The last pushed is walked first: the inside before the top.
        if (tops == Tops::Walk) push(o->ontops);
        if (!openOnly || o->isOpen) push(o->contents);
    }
}

bool holds(const ObjectList& list, const DungeonObject* target) {
    return std::find(list.begin(), list.end(), target) != list.end();
}

ObjectPlace locate(ObjectList& list, const std::string& query, int* outIndex, Tops tops) {
    ObjectPlace place;
    auto search = [&](ObjectList& candidates) {
        if (DungeonObject* o = findByName(query, candidates, outIndex)) place = {o, &candidates};
        return place.object != nullptr;
    };
    if (!search(list)) walkContainers(list, true, search, tops);
    return place;
}

}  // namespace

ObjectPlace locateObjectDeep(ObjectList& list, const std::string& query, int* outIndex) {
    return locate(list, query, outIndex, Tops::Skip);
}

DungeonObject* findObjectDeep(ObjectList& list, const std::string& query, int* outIndex) {
    return locateObjectDeep(list, query, outIndex).object;
}

DungeonObject* findObjectAnywhere(const ObjectList& list, const std::string& query) {
    std::unordered_set<const DungeonObject*> seen;
    ObjectList level;
    for (DungeonObject* o : list)
        if (o && seen.insert(o).second) level.push_back(o);
    while (!level.empty()) {
        if (DungeonObject* found = findByName(query, level)) return found;
        ObjectList below;
        for (const DungeonObject* o : level)
            for (const ObjectList* held : {&o->contents, &o->ontops})
                for (DungeonObject* h : *held)
                    if (h && seen.insert(h).second) below.push_back(h);
        level = std::move(below);
    }
    return nullptr;
}

size_t gatheringLimit(const World& world) {
    constexpr size_t smallest = 16384;
    return std::max(smallest, 4 * world.objects.size());
}

bool ObjectGatherer::onPath(const DungeonObject* container) const {
    const size_t scanned = std::min(stack_.size(), pathScanDepth);
    for (size_t i = 1; i < scanned; ++i)
        if (stack_[i].container == container) return true;
    return stack_.size() > pathScanDepth && deepPath_.count(container) > 0;
}

void ObjectGatherer::enter(const ObjectList& contents, const DungeonObject* container) {
    if (stack_.size() >= pathScanDepth) deepPath_.insert(container);
    stack_.push_back({&contents, 0, container});
}

void ObjectGatherer::leave() {
    if (stack_.size() > pathScanDepth) deepPath_.erase(stack_.back().container);
    stack_.pop_back();
}

void ObjectGatherer::gather(const ObjectList& list, ObjectList& into) {
    const size_t start = into.size();
    const size_t limit = gatheringLimit(world_);
    auto append = [&](const ObjectList& level) {
        for (DungeonObject* o : level) {
            if (!o) continue;
            into.push_back(o);
            // Each object's contents are looked at next; asking for them all
            // now lets them arrive together instead of one after another.
            __builtin_prefetch(&o->contents);
        }
        return into.size() - start >= limit;
    };
    if (append(list)) return;
    stack_.clear();
    deepPath_.clear();
    stack_.push_back({&list, 0, nullptr});
    while (!stack_.empty()) {
        Frame& top = stack_.back();
        if (top.next == top.list->size()) {
            leave();
            continue;
        }
        const DungeonObject* o = (*top.list)[top.next++];
        // A container is walked into at each of its places, but never again
        // below itself: that is where a containment loop would begin.
        if (!o || o->contents.empty() || onPath(o)) continue;
        if (append(o->contents)) return;
        enter(o->contents, o);
    }
}

ObjectList* findHoldingList(ObjectList& list, const DungeonObject* target) {
    if (!target) return nullptr;
    if (holds(list, target)) return &list;
    ObjectList* holder = nullptr;
    walkContainers(
        list, false,
        [&](ObjectList& level) {
            if (holds(level, target)) holder = &level;
            return holder != nullptr;
        },
        Tops::Walk);
    return holder;
}

const DungeonObject* findHolder(ObjectList& list, const ObjectList* level) {
    const DungeonObject* holder = nullptr;
    auto search = [&](const ObjectList& candidates) {
        for (const DungeonObject* o : candidates)
            if (o && (&o->contents == level || &o->ontops == level)) holder = o;
        return holder != nullptr;
    };
    if (level && level != &list && !search(list)) walkContainers(list, false, search, Tops::Walk);
    return holder;
}

ObjectPlace locateWithinReach(ObjectList& list, const std::string& query) {
    return locate(list, query, nullptr, Tops::Walk);
}

DungeonObject* findWithinReach(ObjectList& list, const std::string& query) {
    return locateWithinReach(list, query).object;
}

namespace {

// Hands `each` everything within reach of the list, with the list that holds
// it, in the order gatherWithinReach gives.
template <class Each>
void forEachWithinReach(ObjectList& list, Each&& each) {
    auto offer = [&](ObjectList& level) {
        for (DungeonObject* o : level)
            if (o) each(o, level);
        return false;
    };
    offer(list);
    walkContainers(list, true, offer, Tops::Walk);
}

// Walks `outer` and everything in its contents or on its top, each once,
// skipping what `seen` holds; stops, answering true, once `found` holds.
template <class Found>
bool walkWithin(const DungeonObject* outer, std::unordered_set<const DungeonObject*>& seen, Found&& found) {
    if (!outer || !seen.insert(outer).second) return false;
    std::vector<const DungeonObject*> pending{outer};
    while (!pending.empty()) {
        const DungeonObject* o = pending.back();
        pending.pop_back();
        if (found(o)) return true;
        for (const ObjectList* level : {&o->contents, &o->ontops})
            for (const DungeonObject* held : *level)
                if (held && seen.insert(held).second) pending.push_back(held);
    }
    return false;
}

}  // namespace

ObjectList gatherWithinReach(ObjectList& list) {
    ObjectList gathered;
    forEachWithinReach(list, [&](DungeonObject* o, ObjectList&) { gathered.push_back(o); });
    return gathered;
}

std::vector<ObjectPlace> placesWithinReach(ObjectList& list) {
    std::vector<ObjectPlace> places;
    forEachWithinReach(list, [&](DungeonObject* o, ObjectList& holding) { places.push_back({o, &holding}); });
    return places;
}

bool isWithin(const DungeonObject* inner, const DungeonObject* outer) {
    if (!inner) return false;
    std::unordered_set<const DungeonObject*> seen;
    return walkWithin(outer, seen, [&](const DungeonObject* o) { return o == inner; });
}

void addWithin(const DungeonObject* outer, std::unordered_set<const DungeonObject*>& within) {
    walkWithin(outer, within, [](const DungeonObject*) { return false; });
}

namespace {

}  // namespace

PlaceIndex::PlaceIndex(const World& world, DungeonPlayer* player) {
    for (const DungeonEffect* effect : world.effects)
        for (const DungeonObject* o : effect->transforms)
            if (o) places_.try_emplace(o);
    notePlaces(world, player);
}

PlaceIndex::PlaceIndex(const World& world, DungeonPlayer* player, const std::vector<DungeonObject*>& wanted) {
    for (const DungeonObject* o : wanted)
        if (o) places_.try_emplace(o);
    notePlaces(world, player);
}

void PlaceIndex::notePlaces(const World& world, DungeonPlayer* player) {
    if (places_.empty()) return;
    forEachPlacingList(world, player, [&](ObjectList& list, const DungeonEntity&, bool) {
        for (const DungeonObject* o : list) {
            if (!o) continue;
            const auto found = places_.find(o);
            if (found != places_.end()) found->second.push_back(&list);
        }
    });
}

std::unordered_set<const DungeonObject*> objectsPlacedMoreThanOnce(const World& world, DungeonPlayer* player) {
    // Every placing in one block, sorted so that an object placed twice
    // stands beside itself: no memory for each object, and none left
    // scattered about once it is freed.
    std::vector<const DungeonObject*> placed;
    placed.reserve(world.objects.size());
    forEachPlacingList(world, player, [&](const ObjectList& list, const DungeonEntity&, bool) {
        for (const DungeonObject* o : list)
            if (o) placed.push_back(o);
    });
    std::sort(placed.begin(), placed.end(), std::less<>());
    std::unordered_set<const DungeonObject*> again;
    for (size_t i = 1; i < placed.size(); ++i)
        if (placed[i] == placed[i - 1]) again.insert(placed[i]);
    return again;
}

void PlaceIndex::takeOutOfEveryPlace(World& world, const std::vector<DungeonObject*>& moving) {
    for (const DungeonObject* o : moving) {
        const auto found = places_.find(o);
        if (found == places_.end()) continue;
        // A list named twice for one object holds it twice.
        for (std::vector<DungeonObject*>* list : found->second) eraseFirstFromList(world, *list, o);
        found->second.clear();
    }
}

void PlaceIndex::placedIn(const DungeonObject* object, std::vector<DungeonObject*>& list) {
    const auto found = places_.find(object);
    if (found != places_.end()) found->second.push_back(&list);
}

void PlaceIndex::takenFrom(const DungeonObject* object, std::vector<DungeonObject*>& list) {
    const auto found = places_.find(object);
    if (found == places_.end()) return;
    Places& places = found->second;
    const auto at = std::find(places.begin(), places.end(), &list);
    if (at != places.end()) places.erase(at);
}
