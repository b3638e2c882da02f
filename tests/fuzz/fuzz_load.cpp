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
#include "world/world.h"

namespace {

void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

void requireUniqueUids(const World& world) {
    std::unordered_set<int32_t> seen;
    for (const DungeonEntity* e : world.entities) require(seen.insert(e->uid).second, "uids unique");
}

void walkEveryContainer(const World& world) {
    ObjectGatherer gatherer(world);
    std::vector<DungeonObject*> gathered;
    for (DungeonRoom* room : world.rooms) {
        gatherer.gather(room->objects, gathered);
        findObjectDeep(room->objects, "no such thing");
    }
    for (DungeonObject* object : world.objects) {
        if (!object) continue;
        gatherer.gather(object->contents, gathered);
        isWithin(object, object);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    World world;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!loadText(world, text, "fuzz.json").ok) {
        require(world.entities.empty() && world.startRoom == nullptr && world.nextUid == 0,
                "refused load changes nothing");
        return 0;
    }
    walkEveryContainer(world);
    const std::string saved = saveText(world);

    require(loadText(world, text, "fuzz.json").ok, "second load of the same text");
    requireUniqueUids(world);
    walkEveryContainer(world);

    clearWorld(world);
    require(loadText(world, saved, "saved.json").ok, "saved text loads");
    require(saveText(world) == saved, "saved text comes back unchanged");
    return 0;
}
