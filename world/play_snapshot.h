// A play-test runs on the world itself and must leave it exactly as it was:
// a copy, in memory, of everything that play can change, put back when the
// test ends.
#pragma once

#include <cstdint>
#include <memory>

#include "world/world.h"

// What play changes are the fields its tables (world/fields.h) mark as
// play's: where things lie (the lists of rooms, containers, surfaces and
// creatures), which containers and doors are open and which locked, which
// rooms are lit, what is worn, the ages of objects, the hit points of
// creatures and the values of counters; a visit also makes a player of its
// own. Made,
// it copies all of that and sets the current player aside; destroyed (or
// restored sooner), it puts all of it back, the unsaved-work mark and the uid
// counter included, and frees the visit's player.
class PlaySnapshot {
public:
    explicit PlaySnapshot(World& world);
    ~PlaySnapshot();
    PlaySnapshot(const PlaySnapshot&) = delete;
    PlaySnapshot& operator=(const PlaySnapshot&) = delete;

    void restore() noexcept;

private:
    struct Copies;

    World& world_;
    std::unique_ptr<Copies> copies_;
    DungeonPlayer* player_;
    int32_t nextUid_;
    bool changed_;
    bool restored_ = false;
};
