/*
 * A single flag for the whole program, false at start; the latest note wins.
 */
#include "world/changes.h"

namespace {

bool changed = false;

}  // namespace

bool worldChanged() { return changed; }

void noteWorldChanged() { changed = true; }

void noteWorldKept() { changed = false; }
