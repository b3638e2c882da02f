// The members each saved kind writes, in the order of the file format.
#include "persist/json_writer.h"

std::string DungeonRoom::toJson() const {
    return jsonInt("uid", uid) + jsonLink("parent", parent) + jsonStringList("names", names) +
           jsonString("description", description) + jsonBool("hasLight", hasLight) +
           jsonLinkList("objects", objects) + jsonLinkList("creatures", creatures) +
           jsonLinkList("exits", exits);
}

std::string DungeonObject::toJson() const {
    return jsonInt("uid", uid) + jsonLink("parent", parent) + jsonStringList("names", names) +
           jsonString("description", description) + jsonInt("durability", durability) +
           jsonInt("mass", mass) + jsonInt("size", size) + jsonBool("canOpen", canOpen) +
           jsonBool("canTake", canTake) + jsonBool("isOpen", isOpen) + jsonBool("isLight", isLight) +
           jsonBool("isSurface", isSurface) + jsonLinkList("contents", contents) +
           jsonLinkList("actions", actions) + jsonLinkList("triggers", triggers) +
           jsonLinkList("ontops", ontops);
}

std::string DungeonCreature::toJson() const {
    return jsonInt("uid", uid) + jsonLink("parent", parent) + jsonStringList("names", names) +
           jsonString("description", description) + jsonInt("hitpoints", hitpoints) +
           jsonInt("alignment", alignment) + jsonLinkList("objects", objects);
}

std::string DungeonExit::toJson() const {
    return jsonInt("uid", uid) + jsonLink("parent", parent) + jsonStringList("names", names) +
           jsonBool("isOpen", isOpen) + jsonBool("isDoor", isDoor) + jsonInt("distance", distance) +
           jsonString("travelText", travelText) + jsonString("openingText", openingText) +
           jsonString("closingText", closingText) + jsonString("openText", openText) +
           jsonString("closedText", closedText) + jsonLink("room", room);
}

std::string DungeonEffect::toJson() const {
    return jsonInt("uid", uid) + jsonLink("parent", parent) + jsonInt("type", type) +
           jsonString("output", output) + jsonInt("magnitude", magnitude) + jsonInt("speed", speed) +
           jsonLinkList("transforms", transforms);
}

// "type" is written right after "parent", as for effects, so that a trigger's
// condition survives a save.
std::string DungeonTrigger::toJson() const {
    return jsonInt("uid", uid) + jsonLink("parent", parent) + jsonInt("type", type) +
           jsonBool("needToHold", needToHold) + jsonString("output", output) +
           jsonInt("magnitude", magnitude) + jsonLinkList("objects", objects) +
           jsonLinkList("rooms", rooms) + jsonLinkList("creatures", creatures) +
           jsonLinkList("effects", effects);
}

std::string DungeonAction::toJson() const {
    return jsonInt("uid", uid) + jsonLink("parent", parent) + jsonStringList("names", names) +
           jsonBool("needToHold", needToHold) + jsonString("output", output) +
           jsonLinkList("effects", effects) + jsonLinkList("targets", targets);
}
