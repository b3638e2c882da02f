// A copy of the whole world in memory, for a play-test that must leave the
// dungeon as it was.
#pragma once

#include <memory>

#include "world/entity.h"

class WorldCopy;

// While it lives, the registries, the start room, the uid counter and the
// current player are those of a copy of the world as it stood; the copy's
// references point into the copy. When it ends, the copy is freed and the
// world is back as it was, its unsaved-work mark included.
class CopiedWorld {
public:
    CopiedWorld();
    ~CopiedWorld();
    CopiedWorld(const CopiedWorld&) = delete;
    CopiedWorld& operator=(const CopiedWorld&) = delete;

    // The copy of an entity of the world it was made from.
    DungeonRoom* copyOf(const DungeonRoom* original) const;

private:
    std::unique_ptr<WorldCopy> held_;
};
