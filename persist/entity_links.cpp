// How each saved kind turns the uids of its file object into references.
#include "world/entity.h"

void DungeonRoom::resolveLinks(const LinkSource& links) {
    parent = links.link("parent", Registry::Entities);
    objects = links.linkListAs<DungeonObject>("objects", Registry::Objects);
    creatures = links.linkListAs<DungeonCreature>("creatures", Registry::Creatures);
    exits = links.linkListAs<DungeonExit>("exits", Registry::Exits);
}

void DungeonObject::resolveLinks(const LinkSource& links) {
    parent = links.link("parent", Registry::Entities);
    contents = links.linkListAs<DungeonObject>("contents", Registry::Objects);
    ontops = links.linkListAs<DungeonObject>("ontops", Registry::Objects);
    actions = links.linkListAs<DungeonAction>("actions", Registry::Actions);
    triggers = links.linkListAs<DungeonTrigger>("triggers", Registry::Triggers);
}

void DungeonCreature::resolveLinks(const LinkSource& links) {
    parent = links.link("parent", Registry::Entities);
    objects = links.linkListAs<DungeonObject>("objects", Registry::Objects);
}

void DungeonExit::resolveLinks(const LinkSource& links) {
    parent = links.link("parent", Registry::Entities);
    room = links.linkAs<DungeonRoom>("room", Registry::Rooms);
}

void DungeonAction::resolveLinks(const LinkSource& links) {
    parent = links.link("parent", Registry::Entities);
    targets = links.linkList("targets", Registry::Entities);
    effects = links.linkList("effects", Registry::Entities);
}

void DungeonTrigger::resolveLinks(const LinkSource& links) {
    parent = links.link("parent", Registry::Entities);
    objects = links.linkListAs<DungeonObject>("objects", Registry::Objects);
    rooms = links.linkListAs<DungeonRoom>("rooms", Registry::Rooms);
    creatures = links.linkListAs<DungeonCreature>("creatures", Registry::Creatures);
    effects = links.linkListAs<DungeonEffect>("effects", Registry::Effects);
}

void DungeonEffect::resolveLinks(const LinkSource& links) {
    parent = links.link("parent", Registry::Entities);
    transforms = links.linkListAs<DungeonObject>("transforms", Registry::Objects);
}
