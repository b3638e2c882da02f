/*
 * Fills a World supplied by the caller with a benchmark layout of a requested size.
 * buildWorstWorld picks a builder by name; the builder creates rooms, objects, exits and triggers
 * through the small make helpers and ends in startIn, which records the start room and returns it.
 * Apart from the two exits worlds, paired names share one builder and differ by a flag, a trigger
 * type or a fixed size. The generated world comes from generateWorld instead and does not pass
 * through startIn.
 */
#include "bench/worst_worlds.h"

#include <stdexcept>
#include <vector>

#include "bench/world_generator.h"
#include "world/registry.h"
#include "world/world.h"

namespace {

DungeonRoom* makeRoom(World& world, const std::string& name) {
    auto* room = createEntity<DungeonRoom>(world);
    room->setName(name);
    room->description = "A bare room.";
    return room;
}

// Sets only the link up to the parent. The caller must also push the object into the list that
// holds it, or a walk down from the room does not reach it.
DungeonObject* makeObject(World& world, const std::string& name, DungeonEntity* parent) {
    auto* o = createEntity<DungeonObject>(world);
    o->setName(name);
    o->parent = parent;
    return o;
}

DungeonObject* makeBox(World& world, const std::string& name, DungeonEntity* parent) {
    DungeonObject* box = makeObject(world, name, parent);
    box->canOpen = true;
    box->isOpen = true;
    return box;
}

// Makes one direction only: the exit is listed in from and nowhere else, so a way back takes a
// second call with the rooms swapped, as in hub. Both rooms may be the same one, as in loops.
void makeExit(World& world, DungeonRoom& from, DungeonRoom& to, const std::string& name, bool door) {
    auto* e = createEntity<DungeonExit>(world);
    e->setName(name);
    e->parent = &from;
    e->room = &to;
    e->isDoor = door;
    from.exits.push_back(e);
}

// Builders call this last, so the pebble ends up behind their own objects in the room's list. The
// room must not be null.
DungeonRoom& startIn(World& world, DungeonRoom* room) {
    world.startRoom = room;
    room->objects.push_back(makeObject(world, "pebble", room));
    return *room;
}

// With 3 doors this makes 4 rooms and 6 exits: door 0 to door 2 in the hall and one exit named
// back in each cell.
DungeonRoom& hub(World& world, size_t doors, bool door) {
    DungeonRoom* hall = makeRoom(world, "Hub");
    for (size_t i = 0; i < doors; ++i) {
        DungeonRoom* cell = makeRoom(world, "Cell " + std::to_string(i));
        makeExit(world, *hall, *cell, "door " + std::to_string(i), door);
        makeExit(world, *cell, *hall, "back", door);
    }
    return startIn(world, hall);
}

// Each exit has the hall as both origin and target, so the exits grow with the size while the
// number of rooms stays at one.
DungeonRoom& loops(World& world, size_t doors, bool door) {
    DungeonRoom* hall = makeRoom(world, "Hall of doors");
    for (size_t i = 0; i < doors; ++i) makeExit(world, *hall, *hall, "door " + std::to_string(i), door);
    return startIn(world, hall);
}

// The rooms beyond the passages are dead ends: a count of 3 gives 4 rooms but 3 exits, all of them
// in the hall.
DungeonRoom& manyExits(World& world, size_t count) {
    DungeonRoom* hall = makeRoom(world, "Crossing");
    for (size_t i = 0; i < count; ++i)
        makeExit(world, *hall, *makeRoom(world, "Room " + std::to_string(i)), "passage " + std::to_string(i), false);
    return startIn(world, hall);
}

// The count must be at least 1, since the first room made becomes the start room.
DungeonRoom& ring(World& world, size_t count) {
    std::vector<DungeonRoom*> made;
    made.reserve(count);
    for (size_t i = 0; i < count; ++i) made.push_back(makeRoom(world, "Room " + std::to_string(i)));
    // A second pass, because an exit needs its target room to exist already. The remainder closes
    // the ring: with 4 rooms, room 3 leads to (3 + 1) % 4 = 0, and a single room leads to itself.
    for (size_t i = 0; i < count; ++i) makeExit(world, *made[i], *made[(i + 1) % count], "north", false);
    return startIn(world, made.front());
}

DungeonRoom& looseObjects(World& world, size_t count, bool inAChest) {
    DungeonRoom* room = makeRoom(world, "Store");
    // Points at the list that receives the coins, so one loop serves both layouts. With a chest,
    // the room's own list holds just the chest and the pebble, whatever the count.
    std::vector<DungeonObject*>* into = &room->objects;
    if (inAChest) {
        DungeonObject* chest = makeBox(world, "chest", room);
        room->objects.push_back(chest);
        into = &chest->contents;
    }
    for (size_t i = 0; i < count; ++i) into->push_back(makeObject(world, "coin " + std::to_string(i), room));
    return startIn(world, room);
}

DungeonRoom& boxes(World& world, size_t count, bool nested) {
    DungeonRoom* room = makeRoom(world, "Attic");
    std::vector<DungeonObject*>* into = &room->objects;
    for (size_t i = 0; i < count; ++i) {
        DungeonObject* box = makeBox(world, "box " + std::to_string(i), room);
        into->push_back(box);
        // Moves on to the contents of the box just made, so the next one goes inside it: box 1
        // into box 0, box 2 into box 1. Without nesting the pointer stays on the room's list.
        if (nested) into = &box->contents;
    }
    return startIn(world, room);
}

DungeonRoom& triggered(World& world, size_t count, int32_t type) {
    DungeonRoom* room = makeRoom(world, "Workshop");
    for (size_t i = 0; i < count; ++i) {
        DungeonObject* clock = makeObject(world, "clock " + std::to_string(i), room);
        auto* trigger = createEntity<DungeonTrigger>(world);
        trigger->parent = clock;
        trigger->type = type;
        // The clocks lie in the room and nobody carries them, so the trigger must not ask for its
        // object to be held.
        trigger->needToHold = false;
        trigger->magnitude = 0;
        trigger->output = "Tick.";
        clock->triggers.push_back(trigger);
        room->objects.push_back(clock);
    }
    return startIn(world, room);
}

DungeonRoom& described(World& world, size_t bytes) {
    DungeonRoom* room = makeRoom(world, "Library");
    room->description = proseOfSize(bytes);
    return startIn(world, room);
}

}  // namespace

// Appends whole copies until the size is reached, so the result may run past the requested bytes
// by less than one copy, and markup is not cut in the middle. Zero bytes give an empty string.
std::string proseOfSize(size_t bytes) {
    const std::string words = "A long room, its walls hung with #rred#w banners and *still* air.\xAA";
    std::string text;
    // The extra copy's length leaves room for that overrun, so the loop does not have to
    // reallocate.
    text.reserve(bytes + words.size());
    while (text.size() < bytes) text += words;
    return text;
}

// Names must match exactly. An unknown one throws before anything is created, so the world is left
// as it was.
DungeonRoom& buildWorstWorld(World& world, const std::string& name, size_t size) {
    if (name == "hub") return hub(world, size, true);
    if (name == "hub_plain") return hub(world, size, false);
    if (name == "doors") return loops(world, size, true);
    if (name == "doors_plain") return loops(world, size, false);
    if (name == "exits") return manyExits(world, size);
    if (name == "exits_plain") return ring(world, size);
    if (name == "container") return looseObjects(world, size, true);
    if (name == "container_plain") return looseObjects(world, size, false);
    if (name == "nested") return boxes(world, size, true);
    if (name == "nested_plain") return boxes(world, size, false);
    if (name == "proximity") return triggered(world, size, TriggerProximity);
    if (name == "age") return triggered(world, size, TriggerAge);
    if (name == "description") return described(world, size);
    // Ignores the size, so this world stays the same while its counterpart grows.
    if (name == "description_plain") return described(world, 4096);
    if (name == "generated") {
        // generateWorld must set the start room, which is dereferenced right after.
        generateWorld(world, size, 7);
        return *world.startRoom;
    }
    throw std::runtime_error("unknown world " + name);
}
