#include "bench/worst_worlds.h"

#include <stdexcept>
#include <vector>

#include "bench/world_generator.h"
#include "world/registry.h"

namespace {

DungeonRoom* makeRoom(const std::string& name) {
    auto* room = new DungeonRoom();
    room->setName(name);
    room->description = "A bare room.";
    return room;
}

DungeonObject* makeObject(const std::string& name, DungeonEntity* parent) {
    auto* o = new DungeonObject();
    o->setName(name);
    o->parent = parent;
    return o;
}

DungeonObject* makeBox(const std::string& name, DungeonEntity* parent) {
    DungeonObject* box = makeObject(name, parent);
    box->canOpen = true;
    box->isOpen = true;
    return box;
}

void makeExit(DungeonRoom& from, DungeonRoom& to, const std::string& name, bool door) {
    auto* e = new DungeonExit();
    e->setName(name);
    e->parent = &from;
    e->room = &to;
    e->isDoor = door;
    from.exits.push_back(e);
}

DungeonRoom& startIn(DungeonRoom* room) {
    startRoom = room;
    room->objects.push_back(makeObject("pebble", room));
    return *room;
}

DungeonRoom& hub(size_t doors, bool door) {
    DungeonRoom* hall = makeRoom("Hub");
    for (size_t i = 0; i < doors; ++i) {
        DungeonRoom* cell = makeRoom("Cell " + std::to_string(i));
        makeExit(*hall, *cell, "door " + std::to_string(i), door);
        makeExit(*cell, *hall, "back", door);
    }
    return startIn(hall);
}

DungeonRoom& loops(size_t doors, bool door) {
    DungeonRoom* hall = makeRoom("Hall of doors");
    for (size_t i = 0; i < doors; ++i) makeExit(*hall, *hall, "door " + std::to_string(i), door);
    return startIn(hall);
}

DungeonRoom& manyExits(size_t count) {
    DungeonRoom* hall = makeRoom("Crossing");
    for (size_t i = 0; i < count; ++i)
        makeExit(*hall, *makeRoom("Room " + std::to_string(i)), "passage " + std::to_string(i), false);
    return startIn(hall);
}

DungeonRoom& ring(size_t count) {
    std::vector<DungeonRoom*> made;
    made.reserve(count);
    for (size_t i = 0; i < count; ++i) made.push_back(makeRoom("Room " + std::to_string(i)));
    for (size_t i = 0; i < count; ++i) makeExit(*made[i], *made[(i + 1) % count], "north", false);
    return startIn(made.front());
}

DungeonRoom& looseObjects(size_t count, bool inAChest) {
    DungeonRoom* room = makeRoom("Store");
    std::vector<DungeonObject*>* into = &room->objects;
    if (inAChest) {
        DungeonObject* chest = makeBox("chest", room);
        room->objects.push_back(chest);
        into = &chest->contents;
    }
    for (size_t i = 0; i < count; ++i) into->push_back(makeObject("coin " + std::to_string(i), room));
    return startIn(room);
}

DungeonRoom& boxes(size_t count, bool nested) {
    DungeonRoom* room = makeRoom("Attic");
    std::vector<DungeonObject*>* into = &room->objects;
    for (size_t i = 0; i < count; ++i) {
        DungeonObject* box = makeBox("box " + std::to_string(i), room);
        into->push_back(box);
        if (nested) into = &box->contents;
    }
    return startIn(room);
}

DungeonRoom& triggered(size_t count, int32_t type) {
    DungeonRoom* room = makeRoom("Workshop");
    for (size_t i = 0; i < count; ++i) {
        DungeonObject* clock = makeObject("clock " + std::to_string(i), room);
        auto* trigger = new DungeonTrigger();
        trigger->parent = clock;
        trigger->type = type;
        trigger->needToHold = false;
        trigger->magnitude = 0;
        trigger->output = "Tick.";
        clock->triggers.push_back(trigger);
        room->objects.push_back(clock);
    }
    return startIn(room);
}

DungeonRoom& described(size_t bytes) {
    DungeonRoom* room = makeRoom("Library");
    room->description = proseOfSize(bytes);
    return startIn(room);
}

}  // namespace

std::string proseOfSize(size_t bytes) {
    const std::string words = "A long room, its walls hung with #rred#w banners and *still* air.\xAA";
    std::string text;
    text.reserve(bytes + words.size());
    while (text.size() < bytes) text += words;
    return text;
}

DungeonRoom& buildWorstWorld(const std::string& name, size_t size) {
    if (name == "hub") return hub(size, true);
    if (name == "hub_plain") return hub(size, false);
    if (name == "doors") return loops(size, true);
    if (name == "doors_plain") return loops(size, false);
    if (name == "exits") return manyExits(size);
    if (name == "exits_plain") return ring(size);
    if (name == "container") return looseObjects(size, true);
    if (name == "container_plain") return looseObjects(size, false);
    if (name == "nested") return boxes(size, true);
    if (name == "nested_plain") return boxes(size, false);
    if (name == "proximity") return triggered(size, TriggerProximity);
    if (name == "age") return triggered(size, TriggerAge);
    if (name == "description") return described(size);
    if (name == "description_plain") return described(4096);
    if (name == "generated") {
        generateWorld(size, 7);
        return *startRoom;
    }
    throw std::runtime_error("unknown world " + name);
}
