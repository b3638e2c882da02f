#include "world/play_snapshot.h"

#include "world/changes.h"

PlaySnapshot::PlaySnapshot(World& world)
    : world_(world), player_(world.currentPlayer), nextUid_(world.nextUid), changed_(worldChanged(world)) {
    objects_.reserve(world.objects.size());
    for (DungeonObject* o : world.objects) objects_.push_back({o, o->age, o->isOpen, o->contents, o->ontops});
    rooms_.reserve(world.rooms.size());
    for (DungeonRoom* r : world.rooms) rooms_.push_back({r, r->objects, r->creatures});
    creatures_.reserve(world.creatures.size());
    for (DungeonCreature* c : world.creatures) creatures_.push_back({c, c->hitpoints, c->objects});
    exits_.reserve(world.exits.size());
    for (DungeonExit* e : world.exits) exits_.push_back({e, e->isOpen});
    // The visit's player is its own; the world's stays as it was.
    world.currentPlayer = nullptr;
}

PlaySnapshot::~PlaySnapshot() { restore(); }

void PlaySnapshot::restore() noexcept {
    if (restored_) return;
    restored_ = true;
    for (ObjectState& s : objects_) {
        s.object->age = s.age;
        s.object->isOpen = s.isOpen;
        s.object->contents = std::move(s.contents);
        s.object->ontops = std::move(s.ontops);
    }
    for (RoomState& s : rooms_) {
        s.room->objects = std::move(s.objects);
        s.room->creatures = std::move(s.creatures);
    }
    for (CreatureState& s : creatures_) {
        s.creature->hitpoints = s.hitpoints;
        s.creature->objects = std::move(s.objects);
    }
    for (const ExitState& s : exits_) s.exit->isOpen = s.isOpen;
    delete world_.currentPlayer;
    world_.currentPlayer = player_;
    world_.nextUid = nextUid_;
    if (changed_)
        noteWorldChanged(world_);
    else
        noteWorldKept(world_);
}
