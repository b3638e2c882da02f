/*
 * Runs object actions, effects and world turns on small hand-built worlds and checks the messages,
 * hit points, ages and lists that result. runAction() finds an action by verb and phrase, while
 * worldTurn() ages objects and fires their triggers; both then apply the effects hanging from what
 * they found. The tests call these functions directly on the fixture's shared play state, so no
 * typed line passes through a session. Messages are read with said(), which forgets what it has
 * returned, so a later check sees only what is new.
 */
#include <gtest/gtest.h>

#include "play/actions.h"
#include "play/effects.h"
#include "play/world_turn.h"
#include "tests/play_fixtures/play_world.h"

namespace {

using Objects = std::vector<DungeonObject*>;

TEST(SplitPhrase, SeparatesObjectAndTargetAroundTheFirstPreposition) {
    struct Case {
        const char* phrase;
        const char* object;
        const char* target;
    };
    // After "with" and "using" the object follows the preposition and the target stands before it;
    // with "at", "on" and "toward" it is the other way round. In "sword at troll with knife" the
    // first preposition, "at", decides, and the rest stays whole as the target. Without a
    // preposition both parts are empty, so a caller must tell that case apart.
    const Case cases[] = {
        {"troll with sword", "sword", "troll"},
        {"troll USING big sword", "big sword", "troll"},
        {"knife at troll", "knife", "troll"},
        {"oil on hinge", "oil", "hinge"},
        {"rope toward tree", "rope", "tree"},
        {"sword at troll with knife", "sword", "troll with knife"},
        {"lamp", "", ""},
    };
    for (const Case& c : cases) {
        const auto [object, target] = splitPhrase(splitWords(c.phrase));
        EXPECT_EQ(object, c.object) << c.phrase;
        EXPECT_EQ(target, c.target) << c.phrase;
    }
}

TEST(DropFillerWords, RemovesArticlesInAnyCaseAndKeepsEmptyWords) {
    // Words are compared whole, so "MY" goes but "mine" stays. The empty word is kept, not treated
    // as a filler.
    EXPECT_EQ(dropFillerWords({"The", "red", "", "A", "lamp", "MY", "mine"}), (WordList{"red", "", "lamp", "mine"}));
}

class Actions : public PlayTest {
public:
    // Hides the inherited effect() for the tests of this class. The effect joins a list only when
    // the holder is an action or a trigger; for another kind just the parent link is set.
    static DungeonEffect* effect(DungeonEntity* holder, int32_t type, int32_t magnitude = 0) {
        DungeonEffect* e = new DungeonEffect();
        e->type = type;
        e->magnitude = magnitude;
        e->parent = holder;
        if (holder->kind == KindAction) static_cast<DungeonAction*>(holder)->effects.push_back(e);
        if (holder->kind == KindTrigger) static_cast<DungeonTrigger*>(holder)->effects.push_back(e);
        return e;
    }
    static DungeonTrigger* trigger(DungeonObject* owner, int32_t type, int32_t magnitude, const char* output) {
        DungeonTrigger* t = new DungeonTrigger();
        t->type = type;
        t->magnitude = magnitude;
        t->output = output;
        t->parent = owner;
        owner->triggers.push_back(t);
        return t;
    }
    // An egg whose "crack" action turns it into a chick.
    DungeonObject* egg(DungeonObject*& chick) {
        // The chick is handed back through the reference and lies in no list yet, so finding it in
        // one later proves that the transform put it there.
        DungeonObject* e = object("egg");
        chick = object("chick");
        effect(action(e, "crack", "Crack!"), EffectTransform)->transforms = {chick};
        return e;
    }
};

TEST_F(Actions, HealingActionOfACarriedLamp) {
    DungeonObject* lamp = carried(object("lamp"));
    effect(action(lamp, "rub", "The lamp glows."), EffectHeal, 10);
    player->hitpoints = 50;
    // Fillers and letter case do not matter, so the three phrases all find the lamp: 50 + 3 * 10 =
    // 80.
    for (const char* phrase : {"lamp", "the lamp", "my LAMP"}) EXPECT_EQ(runAction(state, "rub", phrase), 1);
    EXPECT_EQ(player->hitpoints, 80);
    // 95 + 10 would be 105; healing stops at 100.
    player->hitpoints = 95;
    runAction(state, "rub", "lamp");
    EXPECT_EQ(player->hitpoints, 100);
    EXPECT_EQ(said(), Lines(4, "The lamp glows."));
}

TEST_F(Actions, RoomObjectsActOnlyWhenTheActionNeedsNoHolding) {
    DungeonObject* lamp = inRoom(object("lamp"));
    DungeonAction* rub = action(lamp, "rub", "Glow.");
    // The helper leaves needToHold at its default, which demands holding, so a lamp lying in the
    // room is refused until the flag is cleared.
    EXPECT_EQ(runAction(state, "rub", "lamp"), 0);
    rub->needToHold = false;
    EXPECT_EQ(runAction(state, "rub", "lamp"), 1);
    EXPECT_EQ(said(), (Lines{"Your attempt amounts to nothing.", "Glow."}));
}

TEST_F(Actions, PhrasesThatNameNothingOrOnlyFillers) {
    DungeonObject* lamp = carried(object("lamp"));
    action(lamp, "rub", "Glow.");
    struct Case {
        const char* key;
        const char* phrase;
        const char* reply;
    };
    // A phrase with no words left once fillers are dropped is not understood. One that names an
    // unknown thing, or a thing without that action, gets the other reply. Both return 0.
    const Case cases[] = {
        {"rub", "", "I don't understand."},
        {"rub", "the", "I don't understand."},
        {"rub", "vase", "Your attempt amounts to nothing."},
        {"kick", "lamp", "Your attempt amounts to nothing."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runAction(state, c.key, c.phrase), 0) << c.phrase;
        EXPECT_EQ(said(), Lines{c.reply}) << c.phrase;
    }
}

TEST_F(Actions, PrepositionsPickTheObjectWhoseActionIsUsed) {
    room->creatures.push_back(named<DungeonCreature>({"troll"}));
    action(carried(object("sword")), "hit", "Clang.");
    action(carried(object("knife")), "throw", "Whoosh.");
    EXPECT_EQ(runAction(state, "hit", "troll with sword"), 1);
    EXPECT_EQ(runAction(state, "throw", "knife at troll"), 1);
    // "with" makes the troll the object and the sword the target, so the sword's own "hit" is not
    // used.
    EXPECT_EQ(runAction(state, "hit", "sword with troll"), 0);
    EXPECT_EQ(said(), (Lines{"Clang.", "Whoosh.", "Your attempt amounts to nothing."}));
}

TEST_F(Actions, EffectsActBeforeTheOutputAndOnlyEffectsApply) {
    DungeonObject* lamp = carried(object("lamp"));
    DungeonAction* rub = action(lamp, "rub", "Glow.");
    // The effect() calls in the braces append to rub->effects first, and the assignment then
    // replaces the list, so each effect ends up in it once. The null, the object that is no effect
    // and the unknown type 99 must not keep the heal added below from being applied.
    rub->effects = {nullptr, object("stray"), effect(rub, EffectDamage, 5), effect(rub, 99, 5)};
    effect(rub, EffectHeal, 7);
    player->hitpoints = 10;
    EXPECT_EQ(runAction(state, "rub", "lamp"), 1);
    EXPECT_EQ(player->hitpoints, 17);
    EXPECT_EQ(said(), Lines{"Glow."});
}

TEST_F(Actions, TransformReplacesTheOwnerWhereItLies) {
    struct Case {
        const char* where;
        bool needToHold;
    };
    const Case cases[] = {{"carried", true}, {"in carried bag", true}, {"in room", false}, {"in room box", false}};
    for (const Case& c : cases) {
        // Gives each case its own hall and player, so that nothing left by the case before is in
        // reach.
        SetUp();
        DungeonObject* chick = nullptr;
        DungeonObject* e = egg(chick);
        e->actions[0]->needToHold = c.needToHold;
        DungeonObject* other = object("rock");
        const std::string where = c.where;
        // Points at the very list the egg is put in, which is also where the chick must turn up.
        Objects* list = nullptr;
        if (where == "carried") list = &player->inventory;
        if (where == "in room") list = &room->objects;
        if (where == "in carried bag") list = &carried(container("bag", true))->contents;
        if (where == "in room box") list = &inRoom(container("box", true))->contents;
        *list = {e, other};
        EXPECT_EQ(runAction(state, "crack", "egg"), 1) << c.where;
        // The chick goes to the end of the list, not into the egg's old place: {egg, rock} becomes
        // {rock, chick}.
        EXPECT_EQ(*list, (Objects{other, chick})) << c.where;
        // The egg has left the list, so its action can no longer be found and a second try changes
        // nothing.
        EXPECT_EQ(runAction(state, "crack", "egg"), 0) << c.where;
        EXPECT_EQ(*list, (Objects{other, chick})) << c.where;
        TearDown();
    }
}

TEST_F(Actions, TransformWithoutAnOwnerObjectChangesNothing) {
    DungeonObject* chick = object("chick");
    // The orphan is in the egg's action list but has no parent. The action is therefore found and
    // returns 1, yet the transform has no owner to replace, and the chick appears nowhere.
    DungeonAction* orphan = named<DungeonAction>({"crack"});
    effect(orphan, EffectTransform)->transforms = {chick};
    DungeonObject* e = carried(object("egg"));
    e->actions.push_back(orphan);
    EXPECT_EQ(runAction(state, "crack", "egg"), 1);
    EXPECT_EQ(player->inventory, Objects{e});
    EXPECT_TRUE(room->objects.empty());
}

// An object a transform brings lies in one place only: wherever it lay
// before (another room, a container, a surface, a creature's hands), it
// leaves, and stays listed in the effect.
TEST_F(Actions, ATransformMovesItsObjectsFromWhereverTheyLie) {
    const char* places[] = {"other room", "room chest", "on the table", "troll", "carried"};
    for (const std::string where : places) {
        SetUp();
        DungeonObject* statue = object("statue");
        auto* elsewhere = named<DungeonRoom>({"Crypt"});
        auto* troll = named<DungeonCreature>({"troll"});
        room->creatures.push_back(troll);
        if (where == "other room") elsewhere->objects.push_back(statue);
        if (where == "room chest") inside(inRoom(container("chest", true)), statue);
        if (where == "on the table") onTop(inRoom(object("table")), statue);
        if (where == "troll") troll->objects.push_back(statue);
        if (where == "carried") carried(statue);
        DungeonObject* wand = carried(object("wand"));
        DungeonEffect* change = effect(action(wand, "wave", "Poof."), EffectTransform);
        // The statue is named twice, so it is moved again after it has already arrived. That must
        // neither double it nor lose it.
        change->transforms = {statue, statue};
        ASSERT_EQ(runAction(state, "wave", "wand"), 1) << where;
        // The wand is the owner and is carried, so the statue must end in the inventory, even when
        // it was carried before.
        EXPECT_EQ(player->inventory.back(), statue) << where;
        long places = 0;
        // Adds up the statue's entries across rooms, contents, ontops, the troll's objects and the
        // inventory. An old entry left behind in one of them would make the sum 2.
        const auto count = [&](const Objects& list) { places += std::count(list.begin(), list.end(), statue); };
        for (const DungeonRoom* r : rooms) count(r->objects);
        for (const DungeonObject* o : objects) {
            count(o->contents);
            count(o->ontops);
        }
        count(troll->objects);
        count(player->inventory);
        EXPECT_EQ(places, 1) << where;
        EXPECT_EQ(change->transforms, (Objects{statue, statue})) << where;
    }
}

TEST_F(Actions, EveryTransformOfOneFiringJoinsTheListTheOwnerLeft) {
    struct Case {
        const char* where;
        bool byTrigger;
    };
    const Case cases[] = {{"carried", false}, {"in carried bag", false}, {"in room box", false},
                          {"carried", true},  {"in room box", true}};
    for (const Case& c : cases) {
        SetUp();
        DungeonObject* e = object("egg");
        DungeonObject* chick = object("chick");
        DungeonObject* shell = object("shell");
        DungeonEntity* holder = nullptr;
        // The object's age is 1 after its first turn, which exceeds -1, so a single worldTurn()
        // fires the trigger.
        if (c.byTrigger)
            holder = trigger(e, TriggerAge, -1, "Hatch!");
        else
            holder = action(e, "crack", "Crack!");
        // Without this the action would be refused for the egg in the room box, which the player
        // does not hold.
        if (!c.byTrigger) static_cast<DungeonAction*>(holder)->needToHold = false;
        effect(holder, EffectTransform)->transforms = {chick};
        // The first effect already takes the egg out of its list. The second must still find the
        // list the egg left: {egg} becomes {chick}, then {chick, shell}.
        DungeonEffect* second = effect(holder, EffectTransform);
        second->transforms = {shell};
        // The same effect listed twice moves its objects again: they lie
        // once, at the end.
        if (c.byTrigger)
            static_cast<DungeonTrigger*>(holder)->effects.push_back(second);
        else
            static_cast<DungeonAction*>(holder)->effects.push_back(second);
        const std::string where = c.where;
        Objects* list = nullptr;
        if (where == "carried") list = &player->inventory;
        if (where == "in carried bag") list = &carried(container("bag", true))->contents;
        if (where == "in room box") list = &inRoom(container("box", true))->contents;
        *list = {e};
        if (c.byTrigger)
            worldTurn(state);
        else
            EXPECT_EQ(runAction(state, "crack", "egg"), 1) << c.where;
        EXPECT_EQ(*list, (Objects{chick, shell})) << c.where << c.byTrigger;
    }
}

TEST_F(Actions, TransformOfAnOwnerOutOfReachChangesNothing) {
    DungeonObject* table = inRoom(object("table"));
    // The egg lies in the table's ontops, not in a room, inventory or contents list, and a
    // transform does not replace an owner there.
    DungeonObject* onTable = onTop(table, object("egg"));
    DungeonObject* chick = object("chick");
    DungeonEffect* crack = effect(action(onTable, "crack", ""), EffectTransform);
    crack->transforms = {chick};
    // Both values of the last argument are tried, and neither may move the chick or the egg.
    applyEffect(state, *crack, false);
    applyEffect(state, *crack, true);
    EXPECT_EQ(room->objects, Objects{table});
    EXPECT_EQ(table->ontops, Objects{onTable});
    EXPECT_TRUE(player->inventory.empty());
}

TEST_F(Actions, TransformNeverPutsAContainerInsideItself) {
    DungeonObject* bag = carried(container("bag", true));
    DungeonObject* seed = inside(bag, object("seed"));
    DungeonObject* sprout = object("sprout");
    // Putting the bag where the seed lies would make it hold itself, so the bag is passed over.
    // The rest of the list still counts: the seed goes and the sprout takes its place.
    effect(action(seed, "plant", ""), EffectTransform)->transforms = {bag, sprout};
    EXPECT_EQ(runAction(state, "plant", "seed"), 1);
    EXPECT_EQ(bag->contents, Objects{sprout});
}

TEST_F(Actions, AgeTriggerFiresFromTheTurnTheAgeExceedsItsMagnitude) {
    DungeonRoom* far = named<DungeonRoom>({"Far"});
    DungeonObject* cheese = object("cheese");
    far->objects.push_back(cheese);
    // The age passes 2 on the third turn, and the trigger is not used up by firing, so turns three
    // and four each say the line. It is heard although the cheese lies in another room.
    trigger(cheese, TriggerAge, 2, "The cheese smells.");
    Lines heardPerTurn;
    for (int turn = 1; turn <= 4; ++turn) {
        worldTurn(state);
        // said() returns only what is new, so its size is the number of messages of this turn
        // alone.
        heardPerTurn.push_back(std::to_string(said().size()));
    }
    EXPECT_EQ(heardPerTurn, (Lines{"0", "0", "1", "1"}));
    EXPECT_EQ(cheese->age, 4);
}

TEST_F(Actions, WorldTurnAgesCarriedAndRoomObjectsButNotThingsOnTop) {
    // A closed container does not shield what is in it: the coin ages too.
    DungeonObject* closedBox = carried(container("box", false));
    DungeonObject* inBox = inside(closedBox, object("coin"));
    DungeonObject* table = inRoom(object("table"));
    DungeonObject* onTable = onTop(table, object("cup"));
    DungeonObject* loop = inRoom(container("loop", true));
    // The walk must not open a container again while inside it, or it would never end.
    inside(loop, loop);
    // Null entries in the inventory and in a room's list must be stepped over.
    player->inventory.push_back(nullptr);
    room->objects.push_back(nullptr);
    worldTurn(state);
    for (DungeonObject* o : {closedBox, inBox, table})
        EXPECT_EQ(o->age, 1) << o->getName();
    EXPECT_EQ(onTable->age, 0);
    EXPECT_EQ(loop->age, 2);  // once from the room, once from its own contents
}

TEST_F(Actions, ARepeatedContainerAgesAndFiresWhatItHoldsOncePerOccurrence) {
    DungeonObject* crate = inRoom(container("crate", false));
    DungeonObject* cheese = inside(crate, object("cheese"));
    trigger(cheese, TriggerAge, 0, "The cheese smells.");
    // A second entry of the same crate is walked in full, unlike a container met inside itself.
    // The cheese reaches age 1 and then 2, both above 0, so it speaks twice.
    room->objects.push_back(crate);
    worldTurn(state);
    EXPECT_EQ(crate->age, 2);
    EXPECT_EQ(cheese->age, 2);
    EXPECT_EQ(said(), (Lines{"The cheese smells.", "The cheese smells."}));
}

TEST_F(Actions, EveryListIsGatheredBeforeTheFirstTriggerRuns) {
    // A bag both carried and lying in the room (a hand-written file can do
    // that): the egg in it hatches while the inventory takes its turn, and the
    // chick is not visited by the room's part of the same turn.
    DungeonObject* bag = carried(container("bag", true));
    inRoom(bag);
    DungeonObject* e = inside(bag, object("egg"));
    DungeonObject* chick = object("chick");
    effect(trigger(e, TriggerAge, 0, "It hatches."), EffectTransform)->transforms = {chick};
    worldTurn(state);
    EXPECT_EQ(bag->contents, Objects{chick});
    EXPECT_EQ(chick->age, 0);
    // The egg was gathered through both entries of the bag, so it ages twice although the first
    // firing already took it out.
    EXPECT_EQ(e->age, 2);
    worldTurn(state);
    // The chick now lies in the bag when the lists are gathered, and is met once by way of the
    // inventory and once by way of the room.
    EXPECT_EQ(chick->age, 2);
}

TEST_F(Actions, TriggerEffectsCountAsHeldOnlyWhenTheObjectIsCarried) {
    for (bool isCarried : {true, false}) {
        SetUp();
        DungeonObject* e = object("egg");
        DungeonObject* chick = object("chick");
        effect(trigger(e, TriggerAge, 0, "It hatches."), EffectTransform)->transforms = {chick};
        (isCarried ? player->inventory : room->objects).push_back(e);
        worldTurn(state);
        // The egg is in no list after hatching, so this turn finds nothing to fire and the message
        // is said just once.
        worldTurn(state);
        EXPECT_EQ(player->inventory, isCarried ? Objects{chick} : Objects{}) << isCarried;
        EXPECT_EQ(room->objects, isCarried ? Objects{} : Objects{chick}) << isCarried;
        EXPECT_EQ(said(), Lines{"It hatches."}) << isCarried;
        TearDown();
    }
}

TEST_F(Actions, ATriggerInAnotherRoomTransformsItsObjectThere) {
    DungeonRoom* far = named<DungeonRoom>({"Far"});
    // Closed and away from the player, the box is out of an action's reach, but a trigger replaces
    // its object wherever the turn found it.
    DungeonObject* box = container("box", false);
    far->objects.push_back(box);
    DungeonObject* e = inside(box, object("egg"));
    DungeonObject* chick = object("chick");
    effect(trigger(e, TriggerAge, 0, "Peep."), EffectTransform)->transforms = {chick};
    worldTurn(state);
    worldTurn(state);
    EXPECT_EQ(box->contents, Objects{chick});
    EXPECT_TRUE(room->objects.empty());
    EXPECT_TRUE(player->inventory.empty());
}

TEST_F(Actions, ProximityAndUnknownTriggersSayUnhandled) {
    DungeonObject* stone = inRoom(object("stone"));
    // The type has a name but is answered like the unknown 42: neither says its own output. The
    // null trigger below is skipped without a message.
    trigger(stone, TriggerProximity, 1, "never");
    trigger(stone, 42, 1, "never");
    stone->triggers.push_back(nullptr);
    worldTurn(state);
    EXPECT_EQ(said(), (Lines{"unhandled trigger type", "unhandled trigger type"}));
}

TEST_F(Actions, EvilTriggerWatchesFromThePlayersRoom) {
    DungeonRoom* near = named<DungeonRoom>({"Near"});
    exitTo(room, "east", near);
    DungeonCreature* orc = named<DungeonCreature>({"orc"});
    orc->alignment = -1;
    near->creatures.push_back(orc);
    DungeonObject* sword = object("sword");
    near->objects.push_back(sword);
    DungeonTrigger* glow = trigger(sword, TriggerEvil, 1, "The sword glows blue.");
    worldTurn(state);
    EXPECT_EQ(said(), Lines{"The sword glows blue."});
    // The distance is counted from the player's room, not the sword's. The orc is one exit away,
    // so magnitude 1 finds it. With 0 only the hall is searched, and the sword stays silent though
    // the orc stands beside it.
    glow->magnitude = 0;
    worldTurn(state);
    EXPECT_EQ(said(), Lines{});
}

TEST_F(Actions, EvilNearbySearchesByExitDistance) {
    // room -> a -> b (evil), with a cycle back, a way to nowhere and a null exit.
    DungeonRoom* a = named<DungeonRoom>({"A"});
    DungeonRoom* b = named<DungeonRoom>({"B"});
    exitTo(room, "nowhere", nullptr);
    room->exits.push_back(nullptr);
    exitTo(room, "east", a);
    exitTo(a, "west", room);
    exitTo(a, "east", b);
    exitTo(b, "loop", b);
    // The null creature comes first, so the search must step over it to reach the orc.
    b->creatures = {nullptr, named<DungeonCreature>({"orc"})};
    b->creatures[1]->alignment = -3;
    struct Case {
        int depth;
        bool evil;
    };
    // The orc is two exits away, so depth 1 stops at room A and depth 2 finds it. The largest
    // depth must still come to an end in spite of the cycles.
    const Case cases[] = {{-5, false}, {0, false}, {1, false}, {2, true}, {INT32_MAX, true}};
    for (const Case& c : cases) EXPECT_EQ(evilNearby(room, c.depth), c.evil) << c.depth;
    // The starting room is looked at even when the depth is negative.
    EXPECT_TRUE(evilNearby(b, -1));
    EXPECT_FALSE(evilNearby(nullptr, 3));
    // Only an alignment below zero counts as evil; zero does not.
    b->creatures[1]->alignment = 0;
    EXPECT_FALSE(evilNearby(room, INT32_MAX));
}

}  // namespace
