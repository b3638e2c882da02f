// Whether a world holds work that no save has kept yet, so that nothing is
// lost without a word.
#pragma once

#include <cstdint>

struct World;

bool worldChanged(const World& world);
// Something changed the world: an editor, a turn of play, a load that added
// to a world that was not empty.
void noteWorldChanged(World& world);
// The world as it stands is kept: it was saved, or loaded into an empty world.
void noteWorldKept(World& world);
// Counts every change noted since the world was made, so that what is
// worked out from the whole world can be kept until the world changes.
uint64_t worldChangeCount(const World& world);
