/*
 * Copies the state that a visit alters and writes it back once. The constructor saves lists and
 * fields beside a plain pointer to each entity and sets the current player aside; restore, called
 * directly or by the destructor, reverses that. The saved entities must therefore stay alive until
 * the restore.
 */
#include "world/play_snapshot.h"

#include "world/changes.h"
#include "world/registry.h"

PlaySnapshot::PlaySnapshot() : player_(currentPlayer), nextUid_(nextUid), changed_(worldChanged()) {
    objects_.reserve(objects.size());
    for (DungeonObject* o : objects) objects_.push_back({o, o->age, o->isOpen, o->contents, o->ontops});
    rooms_.reserve(rooms.size());
    for (DungeonRoom* r : rooms) rooms_.push_back({r, r->objects, r->creatures});
    creatures_.reserve(creatures.size());
    for (DungeonCreature* c : creatures) creatures_.push_back({c, c->hitpoints, c->objects});
    exits_.reserve(exits.size());
    for (DungeonExit* e : exits) exits_.push_back({e, e->isOpen});
    // The visit's player is its own; the world's stays as it was.
    currentPlayer = nullptr;
}

PlaySnapshot::~PlaySnapshot() { restore(); }

void PlaySnapshot::restore() noexcept {
    // The destructor calls this again after an early restore. By then the saved lists have been
    // moved from, and a second pass would overwrite the world's lists with them.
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
    // Frees the visit's player, if it made one, before the pointer to the world's own is put back.
    delete currentPlayer;
    currentPlayer = player_;
    nextUid = nextUid_;
    if (changed_)
        noteWorldChanged();
    else
        noteWorldKept();
}
