#include "persist/entity_read.h"

#include "persist/json_reader.h"

namespace {

// Every kind starts from its members common to all; "names" replaces the
// names as a whole.
template <class T>
std::unique_ptr<T> startEntity(const json_value& object, bool hasNames) {
    auto entity = std::make_unique<T>();
    entity->uid = readInt(object, "uid");
    if (hasNames) entity->names = readStringList(object, "names");
    return entity;
}

std::unique_ptr<DungeonEntity> readRoom(const json_value& o) {
    auto room = startEntity<DungeonRoom>(o, true);
    room->description = readString(o, "description");
    room->hasLight = readBool(o, "hasLight");
    return room;
}

std::unique_ptr<DungeonEntity> readObject(const json_value& o) {
    auto object = startEntity<DungeonObject>(o, true);
    object->description = readString(o, "description");
    object->durability = readInt(o, "durability");
    object->mass = readInt(o, "mass");
    object->size = readInt(o, "size");
    object->canOpen = readBool(o, "canOpen");
    // Without the member an object can be taken, as a new one can.
    object->canTake = readBool(o, "canTake", true);
    object->isOpen = readBool(o, "isOpen");
    object->isLight = readBool(o, "isLight");
    object->isSurface = readBool(o, "isSurface");
    return object;
}

std::unique_ptr<DungeonEntity> readCreature(const json_value& o) {
    auto creature = startEntity<DungeonCreature>(o, true);
    creature->description = readString(o, "description");
    creature->hitpoints = readInt(o, "hitpoints");
    creature->alignment = readInt(o, "alignment");
    return creature;
}

std::unique_ptr<DungeonEntity> readExit(const json_value& o) {
    auto exit = startEntity<DungeonExit>(o, true);
    exit->isOpen = readBool(o, "isOpen");
    exit->isDoor = readBool(o, "isDoor");
    exit->distance = readInt(o, "distance");
    exit->travelText = readString(o, "travelText");
    exit->openingText = readString(o, "openingText");
    exit->closingText = readString(o, "closingText");
    exit->openText = readString(o, "openText");
    exit->closedText = readString(o, "closedText");
    return exit;
}

std::unique_ptr<DungeonEntity> readEffect(const json_value& o) {
    auto effect = startEntity<DungeonEffect>(o, false);
    effect->type = readInt(o, "type");
    effect->output = readString(o, "output");
    effect->magnitude = readInt(o, "magnitude");
    effect->speed = readInt(o, "speed");
    return effect;
}

// Files written before triggers kept their type have no "type": they read as
// type 0, the type of a new trigger.
std::unique_ptr<DungeonEntity> readTrigger(const json_value& o) {
    auto trigger = startEntity<DungeonTrigger>(o, false);
    trigger->type = readInt(o, "type");
    trigger->needToHold = readBool(o, "needToHold");
    trigger->output = readString(o, "output");
    trigger->magnitude = readInt(o, "magnitude");
    return trigger;
}

std::unique_ptr<DungeonEntity> readAction(const json_value& o) {
    auto action = startEntity<DungeonAction>(o, true);
    action->needToHold = readBool(o, "needToHold");
    action->output = readString(o, "output");
    return action;
}

}  // namespace

std::unique_ptr<DungeonEntity> readEntity(EntityKind kind, const json_value& object) {
    switch (kind) {
        case KindRoom: return readRoom(object);
        case KindObject: return readObject(object);
        case KindCreature: return readCreature(object);
        case KindExit: return readExit(object);
        case KindEffect: return readEffect(object);
        case KindTrigger: return readTrigger(object);
        case KindAction: return readAction(object);
        default: return nullptr;
    }
}
