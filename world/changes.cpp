#include "world/changes.h"

#include "world/world.h"

bool worldChanged(const World& world) { return world.unsavedWork; }

void noteWorldChanged(World& world) { world.unsavedWork = true; }

void noteWorldKept(World& world) { world.unsavedWork = false; }
