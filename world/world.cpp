#include "world/world.h"

World::~World() { clearWorld(*this); }

// The history goes first: what it alone still holds (entities a change
// could bring back) is freed with it, and nothing else refers to it.
void clearWorld(World& world) {
    forgetHistory(world);
    for (DungeonEntity* e : world.entities) delete e;
    forEachRegistry([&](auto registry, EntityKind) { (world.*registry).clear(); });
    world.entities.clear();
    delete world.currentPlayer;
    world.currentPlayer = nullptr;
    world.startRoom = nullptr;
    world.nextUid = 0;
    world.unsavedWork = false;
    // Emptied is changed: what was worked out from it no longer holds.
    ++world.changeCount;
    world.files.clear();
    world.lastFile.clear();
}
