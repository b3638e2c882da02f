#include "world/changes.h"

namespace {

bool changed = false;
uint64_t changeCount = 0;

}  // namespace

bool worldChanged() { return changed; }

void noteWorldChanged() {
    changed = true;
    ++changeCount;
}

void noteWorldKept() { changed = false; }

uint64_t worldChangeCount() { return changeCount; }
