#include "world/lookup.h"

#include <unordered_set>

#include "world/registry.h"

void sortByLength(std::vector<std::string>& names) {
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

// Same result as sorting a copy by first-name length and taking the first
// match, without the copy: the longest first name wins, the earliest on ties.
DungeonEntity* findEntityByName(const std::string& query, const std::vector<DungeonEntity*>& list,
                                int* outIndex) {
    const std::string lowered = foldCase(query);
    DungeonEntity* best = nullptr;
    size_t bestLength = 0;
    int bestIndex = -1;
    for (DungeonEntity* e : list) {
        if (!e) continue;
        const size_t length = e->getName().size();
        if (best && length <= bestLength) continue;
        const std::vector<std::string> lower = e->getLowerNames();
        for (size_t i = 0; i < lower.size(); ++i) {
            if (lower[i] == lowered) {
                best = e;
                bestLength = length;
                bestIndex = static_cast<int>(i);
                break;
            }
        }
    }
    if (best && outIndex) *outIndex = bestIndex;
    return best;
}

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

namespace {

// The folded text with one space at each end, so that whole words can be
// found with a plain search.
std::string padded(const std::string& folded) {
    std::string out(1, ' ');
    out.append(folded);
    out.push_back(' ');
    return out;
}

}  // namespace

std::string extractName(std::string& phrase, std::vector<std::string> names) {
    sortByLength(names);
    // Folding can change how many bytes a character takes, so where the name
    // is cut from the phrase is taken from `origins`.
    std::vector<size_t> origins;
    const std::string paddedPhrase = padded(foldCase(phrase, origins));
    for (const std::string& name : names) {
        // An empty name would "match" any double space and report nothing.
        if (name.empty()) continue;
        const std::string folded = foldCase(name);
        const size_t at = paddedPhrase.find(padded(folded));
        if (at == std::string::npos) continue;
        // The name starts at `at` in the folded phrase (the padding's leading
        // space is one byte before it) and ends where the next character of
        // the phrase, if any, begins.
        const size_t begin = origins[at];
        const size_t end = at + folded.size() < origins.size() ? origins[at + folded.size()] : phrase.size();
        phrase.erase(begin, end - begin);
        trim(phrase);
        return name;
    }
    return {};
}

bool eraseName(std::vector<std::string>& names, const std::string& name) {
    const std::string lowered = foldCase(name);
    for (auto it = names.begin(); it != names.end(); ++it) {
        if (foldCase(*it) == lowered) {
            names.erase(it);
            return true;
        }
    }
    return false;
}

bool removeName(DungeonEntity& entity, const std::string& phrase) {
    if (entity.names.size() < 2) return false;
    std::string copy = phrase;
    const std::string name = extractName(copy, entity.names);
    if (name.empty()) return false;
    return eraseName(entity.names, name);
}
