/*
 * Marks a world's unsaved work and counts its changes.
 */
#include "world/changes.h"

#include "world/world.h"

bool worldChanged(const World& world) { return world.unsavedWork; }

void noteWorldChanged(World& world) {
    world.unsavedWork = true;
    ++world.changeCount;
}

// Leaves changeCount alone, since saving changes nothing worked out from the world.
void noteWorldKept(World& world) { world.unsavedWork = false; }

uint64_t worldChangeCount(const World& world) { return world.changeCount; }
