#include "world/containers.h"

#include <algorithm>
#include <unordered_set>

#include "world/lookup.h"
#include "world/registry.h"

namespace {

using ObjectList = std::vector<DungeonObject*>;

// A list being walked, the position of the next entry to look at, and the
// container whose contents it is (null for the list the walk started from).
struct Frame {
    ObjectList* list;
    size_t next;
    const DungeonObject* container;
};

// How a walk treats a container it meets again.
enum class Repeats {
    // Enter it once: a search that found nothing in it the first time would
    // find nothing there again.
    EnterOnce,
    // Enter it at every occurrence, except where it is its own ancestor on the
    // path being walked: that is where a containment loop would begin.
    EnterEach,
};

// Walks the containers below `root` depth first, in list order, offering a
// container's contents to `enter` before walking into them; `enter` returns
// true to stop. Only open containers are entered when `openOnly` is set.
template <class Enter>
void walkContainers(ObjectList& root, bool openOnly, Repeats repeats, Enter&& enter) {
    std::unordered_set<const DungeonObject*> entered;
    std::vector<Frame> stack{{&root, 0, nullptr}};
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next == top.list->size()) {
            // Leaving a container takes it off the path.
            if (repeats == Repeats::EnterEach && top.container) entered.erase(top.container);
            stack.pop_back();
            continue;
        }
        DungeonObject* o = (*top.list)[top.next++];
        if (!o || o->contents.empty() || (openOnly && !o->isOpen)) continue;
        if (!entered.insert(o).second) continue;
        if (enter(o->contents)) return;
        stack.push_back({&o->contents, 0, o});
    }
}

}  // namespace

ObjectPlace locateObjectDeep(ObjectList& list, const std::string& query, int* outIndex) {
    ObjectPlace place;
    auto search = [&](ObjectList& candidates) {
        if (DungeonObject* o = findByName(query, candidates, outIndex)) place = {o, &candidates};
        return place.object != nullptr;
    };
    if (!search(list)) walkContainers(list, true, Repeats::EnterOnce, search);
    return place;
}

DungeonObject* findObjectDeep(ObjectList& list, const std::string& query, int* outIndex) {
    return locateObjectDeep(list, query, outIndex).object;
}

DungeonObject* takeObjectDeep(ObjectList& list, const std::string& query) {
    ObjectPlace place = locateObjectDeep(list, query);
    if (place.object) removeFromList(*place.list, place.object);
    return place.object;
}

size_t gatheringLimit() {
    constexpr size_t smallest = 16384;
    return std::max(smallest, 4 * objects.size());
}

ObjectList gatherObjects(const ObjectList& list) {
    ObjectList gathered;
    const size_t limit = gatheringLimit();
    auto append = [&](const ObjectList& level) {
        for (DungeonObject* o : level)
            if (o) gathered.push_back(o);
        return gathered.size() >= limit;
    };
    append(list);
    // The walk never changes the lists; the root is taken as mutable only
    // because the walker serves the lookups too.
    walkContainers(const_cast<ObjectList&>(list), false, Repeats::EnterEach, append);
    return gathered;
}

ObjectList* findHoldingList(ObjectList& list, const DungeonObject* target) {
    auto holds = [&](const ObjectList& l) { return std::find(l.begin(), l.end(), target) != l.end(); };
    if (!target) return nullptr;
    if (holds(list)) return &list;
    ObjectList* holder = nullptr;
    walkContainers(list, false, Repeats::EnterOnce, [&](ObjectList& contents) {
        if (holds(contents)) holder = &contents;
        return holder != nullptr;
    });
    return holder;
}

bool isWithin(const DungeonObject* inner, const DungeonObject* outer) {
    if (!inner || !outer) return false;
    std::unordered_set<const DungeonObject*> seen{outer};
    std::vector<const DungeonObject*> pending{outer};
    while (!pending.empty()) {
        const DungeonObject* o = pending.back();
        pending.pop_back();
        if (o == inner) return true;
        for (const ObjectList* level : {&o->contents, &o->ontops})
            for (const DungeonObject* held : *level)
                if (held && seen.insert(held).second) pending.push_back(held);
    }
    return false;
}

void takeOutOfEveryPlace(const std::vector<DungeonObject*>& moving, DungeonPlayer* player) {
    const std::unordered_set<const DungeonObject*> leaving(moving.begin(), moving.end());
    const auto takeOut = [&](std::vector<DungeonObject*>& list) {
        std::erase_if(list, [&](const DungeonObject* o) { return o && leaving.count(o); });
    };
    for (DungeonRoom* room : rooms) takeOut(room->objects);
    for (DungeonObject* object : objects) {
        takeOut(object->contents);
        takeOut(object->ontops);
    }
    for (DungeonCreature* creature : creatures) takeOut(creature->objects);
    if (player) takeOut(player->inventory);
}
