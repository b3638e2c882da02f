/*
 * Fills a world with repeating room-sized groups of linked entities, and can add conditions to
 * them in a second step. The generator makes all the rooms first and then furnishes each in turn,
 * because exits need their target rooms to exist. Every random choice comes from one seeded
 * engine, so adding, dropping or reordering a single draw changes everything generated after it.
 * The condition step draws nothing at random and works on whatever the world then holds.
 */
#include "bench/world_generator.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "world/entity.h"
#include "world/registry.h"

namespace {

// Entities per room: the room, 2 exits, 8 objects, 1 creature, 1 action,
// 1 trigger and 2 effects.
constexpr size_t entitiesPerRoom = 16;

// Eight adjectives and ten nouns give 80 names, so larger worlds hold many things of the same
// name. Changing either list's length shifts the draws and so the worlds.
const char* const adjectives[] = {"old", "rusty", "small", "heavy", "red", "carved", "dusty", "bright"};
const char* const nouns[] = {"lamp", "chest", "key", "coin", "book", "sword", "table", "bag", "ring", "map"};

class Generator {
public:
    Generator(World& world, unsigned seed) : world(world), random_(seed) {}

    // Needs a roomCount of at least 1, since front() on an empty vector is undefined;
    // generateWorld sees to that.
    void build(size_t roomCount) {
        std::vector<DungeonRoom*> made;
        made.reserve(roomCount);
        for (size_t i = 0; i < roomCount; ++i) made.push_back(makeRoom(i));
        world.startRoom = made.front();
        for (size_t i = 0; i < roomCount; ++i) furnish(made, i);
    }

private:
    // Both bounds are inclusive, so pick(4) gives 0 to 3 and pick(4) == 0 holds one time in four.
    // A count of 0 would wrap round to the largest size_t.
    size_t pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random_); }

    std::string thingName() {
        return std::string(adjectives[pick(std::size(adjectives))]) + " " + nouns[pick(std::size(nouns))];
    }

    // Descriptions of a line or two with the odd quote and line break, so
    // that the writer's escaping is part of what is measured.
    std::string description() {
        std::string text = "You see something \"" + thingName() + "\" here, worn by many hands.";
        // The space after \xaa ends the escape; a hex digit there would be read as part of it.
        if (pick(4) == 0) text += "\nIt hums\xaa quietly.";
        return text;
    }

    DungeonRoom* makeRoom(size_t index) {
        auto* room = createEntity<DungeonRoom>(world);
        room->setName("Room " + std::to_string(index));
        room->description = description();
        room->hasLight = pick(5) != 0;
        return room;
    }

    // Sets only the upward link. The caller must also put the object into the parent's contents,
    // ontops or objects, whichever fits.
    DungeonObject* makeObject(DungeonEntity* parent) {
        auto* o = createEntity<DungeonObject>(world);
        o->setName(thingName());
        if (pick(3) == 0) o->addName(nouns[pick(std::size(nouns))]);
        o->description = description();
        o->parent = parent;
        o->mass = static_cast<int32_t>(pick(50));
        o->isLight = pick(10) == 0;
        return o;
    }

    DungeonObject* makeContainer(DungeonEntity* parent, bool open) {
        DungeonObject* o = makeObject(parent);
        o->canOpen = true;
        o->isOpen = open;
        return o;
    }

    // Unlike makeObject, this links both ways, adding the exit to the room it leaves. No way back
    // is made.
    DungeonExit* makeExit(DungeonRoom* from, DungeonRoom* to, const char* name) {
        auto* exit = createEntity<DungeonExit>(world);
        exit->setName(name);
        exit->parent = from;
        exit->room = to;
        exit->isDoor = pick(3) == 0;
        exit->travelText = "You walk " + std::string(name) + ".";
        from->exits.push_back(exit);
        return exit;
    }

    DungeonEffect* makeEffect(DungeonEntity* parent, int32_t type) {
        auto* effect = createEntity<DungeonEffect>(world);
        effect->parent = parent;
        effect->type = type;
        effect->magnitude = static_cast<int32_t>(pick(20));
        return effect;
    }

    void furnish(const std::vector<DungeonRoom*>& made, size_t index) {
        DungeonRoom* room = made[index];
        // The north exits form a ring through the new rooms: with three, 0 leads to 1, 1 to 2 and
        // 2 back to 0. A single room leads to itself.
        makeExit(room, made[(index + 1) % made.size()], "north");
        makeExit(room, made[pick(made.size())], "down");

        DungeonObject* chest = makeContainer(room, true);
        DungeonObject* box = makeContainer(chest, false);
        chest->contents = {box, makeObject(chest)};
        box->contents.push_back(makeObject(box));
        DungeonObject* table = makeObject(room);
        table->isSurface = true;
        table->ontops.push_back(makeObject(table));
        DungeonObject* lamp = makeObject(room);
        // Only what stands directly in the room is listed; the box and the smaller things are
        // reached through chest and table.
        room->objects = {chest, table, lamp};

        auto* creature = createEntity<DungeonCreature>(world);
        creature->setName("goblin " + std::to_string(index));
        creature->parent = room;
        creature->alignment = pick(2) == 0 ? -1 : 1;
        creature->objects.push_back(makeObject(creature));
        room->creatures.push_back(creature);

        auto* rub = createEntity<DungeonAction>(world);
        rub->setName("rub");
        rub->parent = lamp;
        rub->output = "The lamp glows.";
        rub->effects.push_back(makeEffect(rub, EffectHeal));
        rub->targets.push_back(creature);
        lamp->actions.push_back(rub);

        auto* trigger = createEntity<DungeonTrigger>(world);
        trigger->parent = lamp;
        // The first three types, so that the worlds stay as they have been
        // measured.
        trigger->type = static_cast<int32_t>(pick(TriggerAge + 1));
        trigger->magnitude = 3;
        trigger->output = "Something stirs.";
        DungeonEffect* transform = makeEffect(trigger, EffectTransform);
        // Relies on the table's object having been added above, as front() needs a non-empty list.
        transform->transforms.push_back(table->ontops.front());
        trigger->effects.push_back(transform);
        trigger->rooms.push_back(room);
        lamp->triggers.push_back(trigger);
    }

    World& world;
    std::mt19937 random_;
};

}  // namespace

namespace {

// The caller adds the result to the holder's conditions; place stays null for types that concern
// the subject alone.
DungeonCondition* condition(World& world, DungeonEntity* holder, int32_t type, DungeonEntity* subject,
                            DungeonEntity* place = nullptr) {
    auto* c = createEntity<DungeonCondition>(world);
    c->parent = holder;
    c->type = type;
    c->subject = subject;
    c->place = place;
    return c;
}

DungeonDescription* variant(World& world, DungeonEntity* holder, const std::string& text) {
    auto* d = createEntity<DungeonDescription>(world);
    d->parent = holder;
    d->text = text;
    return d;
}

}  // namespace

// Calling this twice adds a second set, as nothing checks for earlier ones.
void addConditions(World& world) {
    // Copies, so that the loops keep to the entities present at the start while new ones are
    // created.
    const std::vector<DungeonRoom*> rooms = world.rooms;
    const std::vector<DungeonObject*> objects = world.objects;
    for (DungeonRoom* room : rooms) {
        DungeonDescription* d = variant(world, room, "A room seen again.");
        d->conditions.push_back(condition(world, d, ConditionPlayerIn, room));
        room->descriptions.push_back(d);
        // A trigger fires only while its object lies in its room.
        for (DungeonObject* o : room->objects)
            for (DungeonTrigger* t : o->triggers)
                t->conditions.push_back(condition(world, t, ConditionLiesIn, o, room));
    }
    for (DungeonObject* o : objects) {
        DungeonDescription* d = variant(world, o, "It looks handled.");
        d->conditions.push_back(condition(world, d, ConditionCarried, o));
        o->descriptions.push_back(d);
    }
}

void generateWorld(World& world, size_t entityCount, unsigned seed) {
    // Division rounds down: 1000 entities give 62 rooms, or 992 entities, while 10 would give 0
    // and is raised to one room of 16.
    const size_t roomCount = std::max<size_t>(1, entityCount / entitiesPerRoom);
    Generator(world, seed).build(roomCount);
}
