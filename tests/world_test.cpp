/*
 * Exercises the world model on a world cleared around each test: uids and registries, defaults,
 * type names, undo and redo of texts, healing, and the destruction of entities. The destruction
 * tests rest on one distinction: entries of lists such as contents, actions and a creature's
 * objects are held and go with their holder, while targets, transforms and the inventory merely
 * refer and lose the pointer. Web wires up both sorts at once for several of these tests.
 */
#include <gtest/gtest.h>

#include "tests/world_fixture.h"
#include "world/journal.h"
#include "world/lookup.h"

namespace {

using WorldModel = WorldTest;

TEST_F(WorldModel, UidsComeFromOneCounterAndEntitiesJoinTheirRegistries) {
    auto* room = createEntity<DungeonRoom>(world);
    auto* lamp = createEntity<DungeonObject>(world);
    DungeonPlayer* player = startNewPlayer(world);
    auto* effect = createEntity<DungeonEffect>(world);

    // One counter serves all kinds: with a counter per kind the lamp would be 0 as well as the
    // room.
    EXPECT_EQ(room->uid, 0);
    EXPECT_EQ(lamp->uid, 1);
    EXPECT_EQ(player->uid, 2);
    EXPECT_EQ(effect->uid, 3);
    EXPECT_EQ(world.nextUid, 4);
    EXPECT_EQ(world.rooms, std::vector<DungeonRoom*>{room});
    EXPECT_EQ(world.objects, std::vector<DungeonObject*>{lamp});
    EXPECT_EQ(world.effects, std::vector<DungeonEffect*>{effect});
    // The player took uid 2 but does not join this registry; it is reached through currentPlayer.
    EXPECT_EQ(world.entities, (std::vector<DungeonEntity*>{room, lamp, effect}));
    EXPECT_EQ(world.currentPlayer, player);
}

TEST_F(WorldModel, TheUidCounterStepsOverTheUidThatMeansNone) {
    // The uid -1 means none, so after -2 comes 0, and a counter already at -1 is moved on before
    // it is used. Past INT32_MAX the uids go on at INT32_MIN; a plain signed increment there would
    // be undefined behaviour.
    const struct {
        int32_t counter;
        std::vector<int32_t> handedOut;
    } rows[] = {
        {-2, {-2, 0, 1}},
        {-1, {0, 1}},
        {INT32_MAX, {INT32_MAX, INT32_MIN}},
    };
    for (const auto& row : rows) {
        world.nextUid = row.counter;
        std::vector<int32_t> uids;
        for (size_t i = 0; i < row.handedOut.size(); ++i) uids.push_back(allocateUid(world));
        EXPECT_EQ(uids, row.handedOut) << row.counter;
    }
}

TEST_F(WorldModel, KindsHaveTheirCodesAndDefaults) {
    auto* room = createEntity<DungeonRoom>(world);
    auto* o = createEntity<DungeonObject>(world);
    auto* creature = createEntity<DungeonCreature>(world);
    auto* exit = createEntity<DungeonExit>(world);
    auto* action = createEntity<DungeonAction>(world);
    auto* trigger = createEntity<DungeonTrigger>(world);
    auto* effect = createEntity<DungeonEffect>(world);
    DungeonPlayer* player = startNewPlayer(world);

    EXPECT_EQ(room->kind, KindRoom);
    EXPECT_TRUE(room->hasLight);
    EXPECT_EQ(room->description, "");

    EXPECT_EQ(o->kind, KindObject);
    EXPECT_FALSE(o->canOpen);
    EXPECT_FALSE(o->isOpen);
    EXPECT_TRUE(o->canTake);
    EXPECT_FALSE(o->isLight);
    EXPECT_FALSE(o->isSurface);
    EXPECT_EQ(o->durability, 100);
    EXPECT_EQ(o->mass, 1);
    EXPECT_EQ(o->size, 1);

    EXPECT_EQ(creature->kind, KindCreature);
    EXPECT_EQ(creature->hitpoints, 100);
    EXPECT_EQ(creature->alignment, 0);
    EXPECT_TRUE(creature->objects.empty());

    EXPECT_EQ(exit->kind, KindExit);
    EXPECT_FALSE(exit->isDoor);
    EXPECT_TRUE(exit->isOpen);
    EXPECT_EQ(exit->distance, 1);
    EXPECT_EQ(exit->room, nullptr);
    for (const std::string* text : {&exit->openingText, &exit->closingText, &exit->travelText,
                                    &exit->openText, &exit->closedText})
        EXPECT_EQ(*text, "");

    EXPECT_EQ(action->kind, KindAction);
    EXPECT_TRUE(action->needToHold);
    EXPECT_EQ(action->output, "");
    EXPECT_TRUE(action->effects.empty());

    EXPECT_EQ(trigger->kind, KindTrigger);
    EXPECT_EQ(trigger->getName(), "Proximity");
    EXPECT_EQ(trigger->magnitude, 1);
    EXPECT_TRUE(trigger->needToHold);

    EXPECT_EQ(effect->kind, KindEffect);
    EXPECT_EQ(effect->getName(), "Heal");
    EXPECT_EQ(effect->magnitude, 0);
    EXPECT_EQ(effect->speed, 0);

    EXPECT_EQ(player->hitpoints, 100);
    EXPECT_EQ(player->maxHitpoints, 100);
    for (DungeonEntity* e : std::vector<DungeonEntity*>{room, o, creature, exit, action, trigger, effect, player}) {
        EXPECT_EQ(e->parent, nullptr);
        EXPECT_EQ(e->age, 0);
    }
}

TEST_F(WorldModel, TypeNamesFollowTheTablesAndSurviveOutOfRangeTypes) {
    struct Row {
        int32_t type;
        const char* effect;
        const char* trigger;
    };
    // The rows sit on the edges of both tables: 3 is the last trigger type with a name and 18 the
    // last effect type, so 4 and 19 are the first past them. Negative types need their own check,
    // which a test of the upper end alone would miss.
    const Row rows[] = {
        {0, "Heal", "Proximity"},   {1, "Damage", "Evil"},     {2, "Attack", "Age"},
        {3, "Transform", "Every turn"}, {4, "Add", "Unknown"}, {18, "Lose", "Unknown"},
        {19, "Unknown", "Unknown"}, {-1, "Unknown", "Unknown"},
        {INT32_MIN, "Unknown", "Unknown"},
    };
    auto* effect = createEntity<DungeonEffect>(world);
    auto* trigger = createEntity<DungeonTrigger>(world);
    // The same two entities take each type in turn, so a name fixed at creation or at the first
    // call would fail on a later row.
    for (const Row& row : rows) {
        effect->type = row.type;
        trigger->type = row.type;
        EXPECT_EQ(effect->getName(), row.effect) << row.type;
        EXPECT_EQ(trigger->getName(), row.trigger) << row.type;
    }
}

// A text's change is kept as the part that changed; undo and redo bring
// back each text exactly, whatever the old and the new share.
TEST_F(WorldModel, ATextChangeIsUndoneAndRedoneExactly) {
    // From "abcabc" to "abc" the common start and the common end are three characters each, but
    // the new text has only three in all, so counting both would overlap. "hello brave world"
    // keeps "hello " and "world" and gains only "brave ". The \xAA literals are split because a
    // and b are hex digits and would be read into the escape; that byte alone is not valid UTF-8,
    // so texts must come back byte for byte.
    const std::pair<std::string, std::string> cases[] = {
        {"", "x"},       {"x", ""},           {"aaa", "aa"},
        {"aa", "aaa"},   {"abcabc", "abc"},   {"hello world", "hello brave world"},
        {"a\xAA" "b", "b\xAA" "a"}, {"same start, old end", "same start, new end"},
    };
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before + " -> " + after);
        std::string field = before;
        openChange(world, "set desc");
        setField(world, field, after);
        closeChange(world);
        EXPECT_EQ(field, after);
        ASSERT_TRUE(undoChange(world));
        EXPECT_EQ(field, before);
        ASSERT_TRUE(redoChange(world));
        EXPECT_EQ(field, after);
        // The field ends with this iteration, so the history is dropped while the string still
        // exists, and the next pair starts with none.
        forgetHistory(world);
    }
}

TEST_F(WorldModel, NameOperations) {
    auto* o = createEntity<DungeonObject>(world);
    EXPECT_EQ(o->getName(), "");
    // With no names yet, setName adds the first; called again below, it replaces the first alone
    // and keeps the others in place.
    o->setName("Lamp");
    EXPECT_EQ(o->names, std::vector<std::string>{"Lamp"});
    o->addName("Old LAMP");
    o->setName("Brass Lamp");
    EXPECT_EQ(o->getNames(), (std::vector<std::string>{"Brass Lamp", "Old LAMP"}));
    EXPECT_EQ(o->getLowerNames(), (std::vector<std::string>{"brass lamp", "old lamp"}));
}

TEST_F(WorldModel, HealingStopsAtTheCap) {
    struct Row {
        int32_t hitpoints, maxHitpoints, amount, expected;
    };
    // 90 + 30 would be 120 and stops at the cap of 100, while 10 - 20 goes down to -10, as there
    // is no floor at zero. Summed directly, the rows with INT32_MAX and INT32_MIN would leave the
    // 32-bit range; they must end at the cap and at INT32_MIN.
    const Row rows[] = {
        {90, 100, 30, 100}, {50, 100, 10, 60}, {100, 100, INT32_MAX, 100}, {10, 100, -20, -10},
        {INT32_MIN, 100, -1, INT32_MIN},
    };
    DungeonPlayer* player = startNewPlayer(world);
    for (const Row& row : rows) {
        player->hitpoints = row.hitpoints;
        player->maxHitpoints = row.maxHitpoints;
        heal(*player, row.amount);
        EXPECT_EQ(player->hitpoints, row.expected) << row.hitpoints << " + " << row.amount;
    }
}

// A world that refers to one object from every kind of list.
struct Web {
    DungeonRoom* room;
    DungeonObject* chest;
    DungeonObject* coin;
    DungeonObject* candle;
    DungeonAction* open;
    DungeonEffect* heal;
    DungeonTrigger* trigger;
    DungeonEffect* transform;
    DungeonCreature* troll;
    DungeonExit* door;
    DungeonObject* frog;
    DungeonObject* club;

    // Creation order matters here, as the tests compare the registries as ordered lists. The frog,
    // troll and door get no parent although the room lists them, so what goes with the room has to
    // be found from its lists, not from parent pointers.
    explicit Web(World& world) {
        room = named<DungeonRoom>(world, {"Hall"});
        world.startRoom = room;
        chest = container(world, "chest", true);
        coin = object(world, "coin");
        candle = object(world, "candle");
        frog = object(world, "frog");
        club = object(world, "club");
        open = named<DungeonAction>(world, {"open"});
        heal = createEntity<DungeonEffect>(world);
        trigger = createEntity<DungeonTrigger>(world);
        transform = createEntity<DungeonEffect>(world);
        troll = named<DungeonCreature>(world, {"troll"});
        door = named<DungeonExit>(world, {"door"});
        room->objects = {chest, frog};
        room->creatures = {troll};
        room->exits = {door};
        door->room = room;
        chest->parent = room;
        chest->contents = {coin};
        coin->parent = chest;
        chest->ontops = {candle};
        candle->parent = chest;
        chest->actions = {open};
        open->parent = chest;
        open->effects = {heal};
        open->targets = {chest, troll};
        heal->parent = open;
        chest->triggers = {trigger};
        trigger->parent = chest;
        trigger->objects = {chest};
        trigger->creatures = {troll};
        trigger->rooms = {room};
        trigger->effects = {transform};
        transform->parent = trigger;
        transform->transforms = {chest, frog};
        troll->objects = {club};
        club->parent = troll;
        // The club comes last, so destroying the troll that holds it must strip it from here and
        // leave chest and frog in order.
        transform->transforms.push_back(club);
        startNewPlayer(world)->inventory = {chest, frog};
    }
};

template <class T>
bool holds(const std::vector<T*>& list, const DungeonEntity* e) {
    return std::find(list.begin(), list.end(), e) != list.end();
}

TEST_F(WorldModel, DestroyingAnObjectTakesWhatItHoldsAndLeavesNoReferenceBehind) {
    Web web(world);
    destroyEntity(world, web.chest);

    // Gone with the chest: what it held, at any depth.
    EXPECT_EQ(world.objects, (std::vector<DungeonObject*>{web.frog, web.club}));
    // The chest's actions lead to open and on to heal, its triggers to trigger and on to
    // transform, so all four go. The troll is only a target and the frog only a transform, so both
    // stay.
    EXPECT_TRUE(world.actions.empty());
    EXPECT_TRUE(world.triggers.empty());
    EXPECT_TRUE(world.effects.empty());
    EXPECT_EQ(world.entities, (std::vector<DungeonEntity*>{web.room, web.frog, web.club, web.troll, web.door}));

    // What only pointed at the chest stays, without the pointer.
    EXPECT_EQ(web.room->objects, std::vector<DungeonObject*>{web.frog});
    EXPECT_EQ(web.troll->objects, std::vector<DungeonObject*>{web.club});
    EXPECT_EQ(world.currentPlayer->inventory, std::vector<DungeonObject*>{web.frog});
    EXPECT_EQ(world.startRoom, web.room);
    EXPECT_EQ(web.door->room, web.room);
}

TEST_F(WorldModel, DestroyingALinkedEntityClearsEveryLinkAndParent) {
    Web web(world);
    destroyEntity(world, web.room);

    // The room held its objects, creatures and exits; the trigger's rooms list,
    // start room and parents that pointed at it must all forget it.
    EXPECT_TRUE(world.rooms.empty());
    EXPECT_TRUE(world.objects.empty());
    EXPECT_TRUE(world.creatures.empty());
    EXPECT_TRUE(world.exits.empty());
    EXPECT_EQ(world.startRoom, nullptr);
    // The player is not held by the room and stays, but the chest and the frog carried here went
    // with it.
    EXPECT_TRUE(world.currentPlayer->inventory.empty());
}

TEST_F(WorldModel, DestroyingAnEffectOrTargetKeepsTheRestIntact) {
    Web web(world);
    destroyEntity(world, web.troll);
    EXPECT_EQ(web.open->targets, std::vector<DungeonEntity*>{web.chest});
    EXPECT_TRUE(web.trigger->creatures.empty());
    EXPECT_TRUE(web.room->creatures.empty());
    EXPECT_FALSE(holds(world.objects, web.club)) << "a creature's objects go with it";
    EXPECT_EQ(web.transform->transforms, (std::vector<DungeonObject*>{web.chest, web.frog}));

    destroyEntity(world, web.transform);
    EXPECT_TRUE(web.trigger->effects.empty());
    EXPECT_TRUE(holds(world.objects, web.frog)) << "transform targets are not held by the effect";

    destroyEntity(world, web.coin);
    EXPECT_TRUE(web.chest->contents.empty());
    // Destroying null changes nothing: the objects compared next are those the three removals
    // above left.
    destroyEntity(world, nullptr);
    EXPECT_EQ(world.objects, (std::vector<DungeonObject*>{web.chest, web.candle, web.frog}));
}

TEST_F(WorldModel, DestroyingSurvivesNullsLoopsAndSharing) {
    DungeonObject* a = container("a", true);
    DungeonObject* b = container("b", false);
    DungeonObject* keep = object("keep");
    // Here b is listed twice and lists a in turn, so following what is held must take each of the
    // two just once; otherwise it would run round the loop or destroy b again.
    a->contents = {nullptr, b, b};
    b->contents = {a, nullptr};  // a loop, as a hand-written file could make
    b->parent = a;
    a->parent = b;
    keep->contents = {nullptr, a};
    keep->ontops = {b};
    destroyEntity(world, b);
    EXPECT_EQ(world.objects, std::vector<DungeonObject*>{keep});
    // The destroyed a is taken out and the null that stood beside it stays, so this expects a list
    // of one null, not an empty one.
    EXPECT_EQ(keep->contents, std::vector<DungeonObject*>{nullptr});
    EXPECT_TRUE(keep->ontops.empty());
}

TEST_F(WorldModel, DestroyingAnActionKeepsWhatAFileLinkedAmongItsEffects) {
    DungeonRoom* room = named<DungeonRoom>({"Hall"});
    DungeonObject* lamp = object("lamp");
    DungeonAction* rub = named<DungeonAction>({"rub"});
    DungeonEffect* heal = createEntity<DungeonEffect>(world);
    room->objects = {lamp};
    lamp->actions = {rub};
    // An action's effects can list any entity, yet only the DungeonEffect among them is held. The
    // lamp holds this action and the room holds the lamp, so taking everything listed would
    // destroy the action's own holders.
    rub->effects = {lamp, heal, room};
    destroyEntity(world, rub);
    EXPECT_EQ(world.rooms, std::vector<DungeonRoom*>{room});
    EXPECT_EQ(world.objects, std::vector<DungeonObject*>{lamp});
    EXPECT_TRUE(world.effects.empty()) << "the action's own effect goes with it";
    EXPECT_TRUE(lamp->actions.empty());
}

}  // namespace
