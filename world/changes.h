// Whether the world holds work that no save has kept yet, so that nothing is
// lost without a word.
#pragma once

#include <cstdint>

bool worldChanged();
// Something changed the world: an editor, a turn of play, a load that added
// to a world that was not empty.
void noteWorldChanged();
// The world as it stands is kept: it was saved, or loaded into an empty world.
void noteWorldKept();
// Counts every change noted since the program started, so that what is
// worked out from the whole world can be kept until the world changes.
uint64_t worldChangeCount();
