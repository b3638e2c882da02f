#include "persist/entity_json.h"

#include "persist/json_writer.h"

namespace {

std::string roomJson(const DungeonRoom& room) {
    return jsonInt("uid", room.uid) + jsonLink("parent", room.parent) + jsonStringList("names", room.names) +
           jsonString("description", room.description) + jsonBool("hasLight", room.hasLight) +
           jsonLinkList("objects", room.objects) + jsonLinkList("creatures", room.creatures) +
           jsonLinkList("exits", room.exits);
}

std::string objectJson(const DungeonObject& object) {
    return jsonInt("uid", object.uid) + jsonLink("parent", object.parent) +
           jsonStringList("names", object.names) + jsonString("description", object.description) +
           jsonInt("durability", object.durability) + jsonInt("mass", object.mass) +
           jsonInt("size", object.size) + jsonBool("canOpen", object.canOpen) +
           jsonBool("canTake", object.canTake) + jsonBool("isOpen", object.isOpen) +
           jsonBool("isLight", object.isLight) + jsonBool("isSurface", object.isSurface) +
           jsonLinkList("contents", object.contents) + jsonLinkList("actions", object.actions) +
           jsonLinkList("triggers", object.triggers) + jsonLinkList("ontops", object.ontops);
}

std::string creatureJson(const DungeonCreature& creature) {
    return jsonInt("uid", creature.uid) + jsonLink("parent", creature.parent) +
           jsonStringList("names", creature.names) + jsonString("description", creature.description) +
           jsonInt("hitpoints", creature.hitpoints) + jsonInt("alignment", creature.alignment) +
           jsonLinkList("objects", creature.objects);
}

std::string exitJson(const DungeonExit& exit) {
    return jsonInt("uid", exit.uid) + jsonLink("parent", exit.parent) + jsonStringList("names", exit.names) +
           jsonBool("isOpen", exit.isOpen) + jsonBool("isDoor", exit.isDoor) +
           jsonInt("distance", exit.distance) + jsonString("travelText", exit.travelText) +
           jsonString("openingText", exit.openingText) + jsonString("closingText", exit.closingText) +
           jsonString("openText", exit.openText) + jsonString("closedText", exit.closedText) +
           jsonLink("room", exit.room);
}

std::string effectJson(const DungeonEffect& effect) {
    return jsonInt("uid", effect.uid) + jsonLink("parent", effect.parent) + jsonInt("type", effect.type) +
           jsonString("output", effect.output) + jsonInt("magnitude", effect.magnitude) +
           jsonInt("speed", effect.speed) + jsonLinkList("transforms", effect.transforms);
}

// "type" is written right after "parent", as for effects, so that a trigger's
// condition survives a save.
std::string triggerJson(const DungeonTrigger& trigger) {
    return jsonInt("uid", trigger.uid) + jsonLink("parent", trigger.parent) + jsonInt("type", trigger.type) +
           jsonBool("needToHold", trigger.needToHold) + jsonString("output", trigger.output) +
           jsonInt("magnitude", trigger.magnitude) + jsonLinkList("objects", trigger.objects) +
           jsonLinkList("rooms", trigger.rooms) + jsonLinkList("creatures", trigger.creatures) +
           jsonLinkList("effects", trigger.effects);
}

std::string actionJson(const DungeonAction& action) {
    return jsonInt("uid", action.uid) + jsonLink("parent", action.parent) +
           jsonStringList("names", action.names) + jsonBool("needToHold", action.needToHold) +
           jsonString("output", action.output) + jsonLinkList("effects", action.effects) +
           jsonLinkList("targets", action.targets);
}

}  // namespace

// Each kind's constructor sets its code, so the code names the type to cast to.
std::string entityJson(const DungeonEntity& entity) {
    switch (entity.kind) {
        case KindRoom: return roomJson(static_cast<const DungeonRoom&>(entity));
        case KindObject: return objectJson(static_cast<const DungeonObject&>(entity));
        case KindCreature: return creatureJson(static_cast<const DungeonCreature&>(entity));
        case KindExit: return exitJson(static_cast<const DungeonExit&>(entity));
        case KindEffect: return effectJson(static_cast<const DungeonEffect&>(entity));
        case KindTrigger: return triggerJson(static_cast<const DungeonTrigger&>(entity));
        case KindAction: return actionJson(static_cast<const DungeonAction&>(entity));
        default: return {};
    }
}
