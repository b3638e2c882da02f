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

// Down to this depth the path is searched along the stack, which costs less
// than a set for the few levels of an ordinary world.
constexpr size_t pathScanDepth = 16;

// Walks the open containers below `root` depth first, in list order,
// offering a container's contents to `enter` before walking into them;
// `enter` returns true to stop. A container is entered once: a search that
// found nothing in it the first time would find nothing there again. With
// `openOnly` false, closed containers are entered too.
template <class Enter>
void walkContainers(ObjectList& root, bool openOnly, Enter&& enter) {
    std::unordered_set<const DungeonObject*> entered;
    std::vector<Frame> stack{{&root, 0, nullptr}};
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next == top.list->size()) {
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
    if (!search(list)) walkContainers(list, true, search);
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
    const size_t limit = gatheringLimit();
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

ObjectList gatherObjects(const ObjectList& list) {
    ObjectList gathered;
    ObjectGatherer().gather(list, gathered);
    return gathered;
}

ObjectList* findHoldingList(ObjectList& list, const DungeonObject* target) {
    auto holds = [&](const ObjectList& l) { return std::find(l.begin(), l.end(), target) != l.end(); };
    if (!target) return nullptr;
    if (holds(list)) return &list;
    ObjectList* holder = nullptr;
    walkContainers(list, false, [&](ObjectList& contents) {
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
