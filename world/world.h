// Everything a world is: its entities, held in one registry per kind and in
// `entities`, the room where play begins, the uid counter, the player of the
// latest visit, the history of the editors' changes, whether it holds work
// that no save has kept, and which files hold it. A World owns its entities
// and frees them, its history first; two Worlds share nothing.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "world/entity.h"
#include "world/journal.h"

// A file told apart by what it is (device and inode), not by how it was
// named: the same file may be reached as "castle" or "./castle" or through a
// link.
using FileIdentity = std::pair<uint64_t, uint64_t>;

struct World {
    World() = default;
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Every entity of each kind, in the order of creation or loading.
    std::vector<DungeonRoom*> rooms;
    std::vector<DungeonObject*> objects;
    std::vector<DungeonCreature*> creatures;
    std::vector<DungeonExit*> exits;
    std::vector<DungeonAction*> actions;
    std::vector<DungeonEffect*> effects;
    std::vector<DungeonTrigger*> triggers;
    std::vector<DungeonCounter*> counters;
    std::vector<DungeonCondition*> conditions;
    std::vector<DungeonDescription*> descriptions;
    std::vector<DungeonVerb*> verbs;
    // Every entity of the saved kinds, in the same order.
    std::vector<DungeonEntity*> entities;

    DungeonRoom* startRoom = nullptr;
    // The uid the next new entity takes.
    int32_t nextUid = 0;
    // The player made when play was last entered; it joins no registry.
    DungeonPlayer* currentPlayer = nullptr;

    Journal journal;
    // Changed since it was last saved or loaded whole (world/changes.h).
    bool unsavedWork = false;
    // Every change noted since the world was made (world/changes.h).
    uint64_t changeCount = 0;
    // The files it was loaded from and saved to, so that a save over any
    // other file can ask first (persist/world_files.h).
    std::set<FileIdentity> files;
    // The file it was last loaded from or saved to, as it was named then.
    std::string lastFile;
};

// Hands `visit` each kind's registry, as a pointer to its member of World,
// with the kind of the entities it holds.
template <class Visit>
void forEachRegistry(Visit&& visit) {
    visit(&World::rooms, KindRoom);
    visit(&World::objects, KindObject);
    visit(&World::creatures, KindCreature);
    visit(&World::exits, KindExit);
    visit(&World::actions, KindAction);
    visit(&World::effects, KindEffect);
    visit(&World::triggers, KindTrigger);
    visit(&World::counters, KindCounter);
    visit(&World::conditions, KindCondition);
    visit(&World::descriptions, KindDescription);
    visit(&World::verbs, KindVerb);
}

// Empties the world: frees every entity and the player, forgets the history
// and the files, and leaves it as a new World is.
void clearWorld(World& world);
