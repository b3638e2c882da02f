/*
 * Fills in an entity's references by asking the LinkSource for each key that
 * persist/entity_json.cpp wrote as a link. resolveLinks() picks the function for the kind, then
 * sets the parent in one place for all the kinds it handles. Lists are replaced as a whole, so
 * whatever they held before is gone.
 */
#include "persist/entity_links.h"

namespace {

void resolveRoom(DungeonRoom& room, const LinkSource& links) {
    // The type and the registry must name the same kind, since linkListAs() casts without a check.
    // It copies the entries before it returns, so the next call may reuse the source's span.
    room.objects = links.linkListAs<DungeonObject>("objects", Registry::Objects);
    room.creatures = links.linkListAs<DungeonCreature>("creatures", Registry::Creatures);
    // Unknown uids keep their place as null: if 9 matches nothing, the uids 4, 9, 7 give three
    // entries with the middle one null. Code that walks these lists has to test each entry.
    room.exits = links.linkListAs<DungeonExit>("exits", Registry::Exits);
}

void resolveObject(DungeonObject& object, const LinkSource& links) {
    object.contents = links.linkListAs<DungeonObject>("contents", Registry::Objects);
    object.ontops = links.linkListAs<DungeonObject>("ontops", Registry::Objects);
    object.actions = links.linkListAs<DungeonAction>("actions", Registry::Actions);
    object.triggers = links.linkListAs<DungeonTrigger>("triggers", Registry::Triggers);
}

void resolveCreature(DungeonCreature& creature, const LinkSource& links) {
    creature.objects = links.linkListAs<DungeonObject>("objects", Registry::Objects);
}

void resolveExit(DungeonExit& exit, const LinkSource& links) {
    // Null when no room matches, which the editor's map treats as an exit that leads nowhere.
    exit.room = links.linkAs<DungeonRoom>("room", Registry::Rooms);
}

void resolveAction(DungeonAction& action, const LinkSource& links) {
    // Targets may be of any kind, so they are looked up among all entities and stay base pointers.
    action.targets = links.linkListAs<DungeonEntity>("targets", Registry::Entities);
    action.effects = links.linkListAs<DungeonEntity>("effects", Registry::Entities);
}

void resolveTrigger(DungeonTrigger& trigger, const LinkSource& links) {
    trigger.objects = links.linkListAs<DungeonObject>("objects", Registry::Objects);
    trigger.rooms = links.linkListAs<DungeonRoom>("rooms", Registry::Rooms);
    trigger.creatures = links.linkListAs<DungeonCreature>("creatures", Registry::Creatures);
    trigger.effects = links.linkListAs<DungeonEffect>("effects", Registry::Effects);
}

void resolveEffect(DungeonEffect& effect, const LinkSource& links) {
    effect.transforms = links.linkListAs<DungeonObject>("transforms", Registry::Objects);
}

}  // namespace

// Each kind's constructor sets its code, so the code names the type to cast to.
void resolveLinks(DungeonEntity& entity, const LinkSource& links) {
    switch (entity.kind) {
        case KindRoom: resolveRoom(static_cast<DungeonRoom&>(entity), links); break;
        case KindObject: resolveObject(static_cast<DungeonObject&>(entity), links); break;
        case KindCreature: resolveCreature(static_cast<DungeonCreature&>(entity), links); break;
        case KindExit: resolveExit(static_cast<DungeonExit&>(entity), links); break;
        case KindAction: resolveAction(static_cast<DungeonAction&>(entity), links); break;
        case KindTrigger: resolveTrigger(static_cast<DungeonTrigger&>(entity), links); break;
        case KindEffect: resolveEffect(static_cast<DungeonEffect&>(entity), links); break;
        // Returns instead of breaking, so that the parent below is left alone too.
        default: return;
    }
    entity.parent = links.link("parent", Registry::Entities);
}
