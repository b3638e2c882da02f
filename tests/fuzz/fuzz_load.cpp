// Arbitrary bytes through the code behind "load". Beyond not crashing, every
// input must either load or leave the world untouched; a loaded world must
// keep its uids unique when loaded twice over, survive a walk of every
// container, and come back from its own saved text unchanged.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_set>

#include "persist/load.h"
#include "persist/save.h"
#include "world/containers.h"
#include "world/registry.h"

namespace {

void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

void requireUniqueUids() {
    std::unordered_set<int32_t> seen;
    for (const DungeonEntity* e : entities) require(seen.insert(e->uid).second, "uids unique");
}

void walkEveryContainer() {
    for (DungeonRoom* room : rooms) {
        gatherObjects(room->objects);
        findObjectDeep(room->objects, "no such thing");
    }
    for (DungeonObject* object : objects) {
        if (!object) continue;
        gatherObjects(object->contents);
        isWithin(object, object);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    clearWorld();
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!loadText(text, "fuzz.json").ok) {
        require(entities.empty() && startRoom == nullptr && nextUid == 0, "refused load changes nothing");
        return 0;
    }
    walkEveryContainer();
    const std::string saved = saveText();

    require(loadText(text, "fuzz.json").ok, "second load of the same text");
    requireUniqueUids();
    walkEveryContainer();

    clearWorld();
    require(loadText(saved, "saved.json").ok, "saved text loads");
    require(saveText() == saved, "saved text comes back unchanged");
    clearWorld();
    return 0;
}
