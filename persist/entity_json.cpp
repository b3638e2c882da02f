/*
 * Turns an entity into the text of its saved record, with one writer for each kind, picked by
 * writeEntityJson() from the kind code. The writers put the uid and parent first and then the
 * members of that kind, in a fixed order. Other entities are written as links, not nested inside
 * the record. On loading, persist/entity_read.cpp takes the plain values back by the same keys and
 * persist/entity_links.cpp the links, so a key renamed here must be renamed there too.
 */
#include "persist/entity_json.h"

namespace {

void writeRoom(JsonText& out, const DungeonRoom& room) {
    out.intMember("uid", room.uid);
    out.linkMember("parent", room.parent);
    out.stringListMember("names", room.names);
    out.stringMember("description", room.description);
    out.boolMember("hasLight", room.hasLight);
    // The three lists hold links only, so saving a room does not write the objects, creatures and
    // exits themselves.
    out.linkListMember("objects", room.objects);
    out.linkListMember("creatures", room.creatures);
    out.linkListMember("exits", room.exits);
}

void writeObject(JsonText& out, const DungeonObject& object) {
    out.intMember("uid", object.uid);
    out.linkMember("parent", object.parent);
    out.stringListMember("names", object.names);
    out.stringMember("description", object.description);
    out.intMember("durability", object.durability);
    out.intMember("mass", object.mass);
    out.intMember("size", object.size);
    out.boolMember("canOpen", object.canOpen);
    // Written even when false, because readObject() takes a missing "canTake" as true: without
    // this line, an object that cannot be taken could be taken after a load.
    out.boolMember("canTake", object.canTake);
    out.boolMember("isOpen", object.isOpen);
    out.boolMember("isLight", object.isLight);
    out.boolMember("isSurface", object.isSurface);
    out.linkListMember("contents", object.contents);
    out.linkListMember("actions", object.actions);
    out.linkListMember("triggers", object.triggers);
    // Kept under a key of its own, apart from "contents", although both lists hold objects.
    // Merging them would lose which objects are inside and which are on top.
    out.linkListMember("ontops", object.ontops);
}

void writeCreature(JsonText& out, const DungeonCreature& creature) {
    out.intMember("uid", creature.uid);
    out.linkMember("parent", creature.parent);
    out.stringListMember("names", creature.names);
    out.stringMember("description", creature.description);
    out.intMember("hitpoints", creature.hitpoints);
    out.intMember("alignment", creature.alignment);
    out.linkListMember("objects", creature.objects);
}

void writeExit(JsonText& out, const DungeonExit& exit) {
    out.intMember("uid", exit.uid);
    out.linkMember("parent", exit.parent);
    out.stringListMember("names", exit.names);
    out.boolMember("isOpen", exit.isOpen);
    out.boolMember("isDoor", exit.isDoor);
    out.intMember("distance", exit.distance);
    out.stringMember("travelText", exit.travelText);
    out.stringMember("openingText", exit.openingText);
    out.stringMember("closingText", exit.closingText);
    out.stringMember("openText", exit.openText);
    out.stringMember("closedText", exit.closedText);
    // This is where the exit leads, while "parent" above is what it belongs to. The pointer is
    // null for an exit that leads nowhere.
    out.linkMember("room", exit.room);
}

// Effects and triggers write no "names", which matches readEffect() and readTrigger(): both tell
// startEntity() that there are none to read.
void writeEffect(JsonText& out, const DungeonEffect& effect) {
    out.intMember("uid", effect.uid);
    out.linkMember("parent", effect.parent);
    out.intMember("type", effect.type);
    out.stringMember("output", effect.output);
    out.intMember("magnitude", effect.magnitude);
    out.intMember("speed", effect.speed);
    out.linkListMember("transforms", effect.transforms);
}

// "type" is written right after "parent", as for effects, so that a trigger's
// condition survives a save.
void writeTrigger(JsonText& out, const DungeonTrigger& trigger) {
    out.intMember("uid", trigger.uid);
    out.linkMember("parent", trigger.parent);
    out.intMember("type", trigger.type);
    out.boolMember("needToHold", trigger.needToHold);
    out.stringMember("output", trigger.output);
    out.intMember("magnitude", trigger.magnitude);
    out.linkListMember("objects", trigger.objects);
    out.linkListMember("rooms", trigger.rooms);
    out.linkListMember("creatures", trigger.creatures);
    out.linkListMember("effects", trigger.effects);
}

void writeAction(JsonText& out, const DungeonAction& action) {
    out.intMember("uid", action.uid);
    out.linkMember("parent", action.parent);
    out.stringListMember("names", action.names);
    out.boolMember("needToHold", action.needToHold);
    out.stringMember("output", action.output);
    // Unlike a trigger's effects, both of these lists are looked up among entities of every kind
    // when resolveAction() restores them.
    out.linkListMember("effects", action.effects);
    out.linkListMember("targets", action.targets);
}

}  // namespace

// Each kind's constructor sets its code, so the code names the type to cast to.
void writeEntityJson(JsonText& out, const DungeonEntity& entity) {
    // A new kind needs a case here, in readEntity() and in resolveLinks(). Without one here it
    // falls to the default and adds nothing to the text, with no error.
    switch (entity.kind) {
        case KindRoom: return writeRoom(out, static_cast<const DungeonRoom&>(entity));
        case KindObject: return writeObject(out, static_cast<const DungeonObject&>(entity));
        case KindCreature: return writeCreature(out, static_cast<const DungeonCreature&>(entity));
        case KindExit: return writeExit(out, static_cast<const DungeonExit&>(entity));
        case KindEffect: return writeEffect(out, static_cast<const DungeonEffect&>(entity));
        case KindTrigger: return writeTrigger(out, static_cast<const DungeonTrigger&>(entity));
        case KindAction: return writeAction(out, static_cast<const DungeonAction&>(entity));
        default: return;
    }
}

// Each call starts with an empty JsonText, so the result holds this entity alone, and is meant to
// be empty for the player. To gather several entities in one text, call writeEntityJson() with a
// shared one.
std::string entityJson(const DungeonEntity& entity) {
    JsonText out;
    writeEntityJson(out, entity);
    return out.take();
}
