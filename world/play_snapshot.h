// A play-test runs on the world itself and must leave it exactly as it was:
// a copy, in memory, of everything that play can change, put back when the
// test ends.
#pragma once

#include <cstdint>
#include <vector>

#include "world/entity.h"
#include "world/world.h"

// What play changes is where things lie (the lists of rooms, containers,
// surfaces and creatures), which containers and doors are open, the ages of
// objects and the hit points of creatures; a visit also makes a player of its
// own. Made, it copies all of that and sets the current player aside;
// destroyed (or restored sooner), it puts all of it back, the unsaved-work
// mark and the uid counter included, and frees the visit's player.
class PlaySnapshot {
public:
    explicit PlaySnapshot(World& world);
    ~PlaySnapshot();
    PlaySnapshot(const PlaySnapshot&) = delete;
    PlaySnapshot& operator=(const PlaySnapshot&) = delete;

    void restore() noexcept;

private:
    struct ObjectState {
        DungeonObject* object;
        int32_t age;
        bool isOpen;
        std::vector<DungeonObject*> contents;
        std::vector<DungeonObject*> ontops;
    };
    struct RoomState {
        DungeonRoom* room;
        std::vector<DungeonObject*> objects;
        std::vector<DungeonCreature*> creatures;
    };
    struct CreatureState {
        DungeonCreature* creature;
        int32_t hitpoints;
        std::vector<DungeonObject*> objects;
    };
    struct ExitState {
        DungeonExit* exit;
        bool isOpen;
    };

    std::vector<ObjectState> objects_;
    std::vector<RoomState> rooms_;
    std::vector<CreatureState> creatures_;
    std::vector<ExitState> exits_;
    World& world_;
    DungeonPlayer* player_;
    int32_t nextUid_;
    bool changed_;
    bool restored_ = false;
};
