/*
 * Plays actions, triggers and effects in small hand-built worlds and checks what moved, who was
 * wounded and what was said. A test places objects in lists, hangs actions or triggers with
 * effects on them, and then drives them by phrase through runAction or by time through worldTurn.
 * The builders, the player and the play state come from the PlayTest fixture. Reading said() also
 * empties it, so each reading covers just what was heard since the last. Several tests call SetUp
 * inside a loop to start afresh, after which entities made earlier must not be used.
 */
#include <gtest/gtest.h>

#include "engine/actions.h"
#include "engine/effects.h"
#include "engine/world_turn.h"
#include "tests/play_fixtures/play_world.h"

namespace {

using Objects = std::vector<DungeonObject*>;

// One effect, as a firing of its own.
void applyEffect(PlayState& state, const DungeonEffect& effect, bool held) {
    // Goes round runAction, which would first have to find the owner within the player's reach, so
    // a test can fire an effect whose owner a creature holds. The places are worked out anew on
    // each call.
    TransformPlaces places(state.world, state.player);
    Firing(state, places, held).apply(effect);
}

// The preposition decides which side is the object: after "with" or "using" it comes second,
// around "at", "on" or "toward" it comes first. Only the first one splits, so "sword at troll with
// knife" leaves "troll with knife" as the target. Without a preposition both parts are empty.
TEST(SplitPhrase, SeparatesObjectAndTargetAroundTheFirstPreposition) {
    struct Case {
        const char* phrase;
        const char* object;
        const char* target;
    };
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

// Words are compared whole and without regard to case: "MY" goes, while "mine" stays. An empty
// word is no filler and keeps its place.
TEST(DropFillerWords, RemovesArticlesInAnyCaseAndKeepsEmptyWords) {
    EXPECT_EQ(dropFillerWords({"The", "red", "", "A", "lamp", "MY", "mine"}), (WordList{"red", "", "lamp", "mine"}));
}

class Actions : public PlayTest {
public:
    // Links both ways, and both are needed: the turn finds the trigger through the owner's list,
    // and a transform finds the object to replace through the parent. needToHold keeps its
    // default, so tests that need another value set it afterwards.
    DungeonTrigger* trigger(DungeonObject* owner, int32_t type, int32_t magnitude, const char* output) {
        DungeonTrigger* t = createEntity<DungeonTrigger>(world);
        t->type = type;
        t->magnitude = magnitude;
        t->output = output;
        t->parent = owner;
        owner->triggers.push_back(t);
        return t;
    }
    // An egg whose "crack" action turns it into a chick.
    DungeonObject* egg(DungeonObject*& chick) {
        // Neither object is placed anywhere: the caller has to put the egg in a list, and the
        // chick is known only to the effect until the egg cracks.
        DungeonObject* e = object("egg");
        chick = object("chick");
        effect(action(e, "crack", "Crack!"), EffectTransform)->transforms = {chick};
        return e;
    }
};

// Three rubs at 10 each take the player from 50 to 80, whatever article or case the phrase uses.
// From 95 a further rub stops at 100 instead of reaching 105.
TEST_F(Actions, HealingActionOfACarriedLamp) {
    DungeonObject* lamp = carried(object("lamp"));
    effect(action(lamp, "rub", "The lamp glows."), EffectHeal, 10);
    player->hitpoints = 50;
    for (const char* phrase : {"lamp", "the lamp", "my LAMP"}) EXPECT_EQ(runAction(state, "rub", phrase), 1);
    EXPECT_EQ(player->hitpoints, 80);
    player->hitpoints = 95;
    runAction(state, "rub", "lamp");
    EXPECT_EQ(player->hitpoints, 100);
    EXPECT_EQ(said(), Lines(4, "The lamp glows."));
}

// An action made by the fixture needs holding until told otherwise, so the first rub of a lamp in
// the room fails; clearing the flag is the one change between the two attempts.
TEST_F(Actions, RoomObjectsActOnlyWhenTheActionNeedsNoHolding) {
    DungeonObject* lamp = inRoom(object("lamp"));
    DungeonAction* rub = action(lamp, "rub", "Glow.");
    EXPECT_EQ(runAction(state, "rub", "lamp"), 0);
    rub->needToHold = false;
    EXPECT_EQ(runAction(state, "rub", "lamp"), 1);
    EXPECT_EQ(said(), (Lines{"Your attempt amounts to nothing.", "Glow."}));
}

// Two refusals are kept apart: a phrase with no words left once fillers are dropped is not
// understood, while one that names no object, or an object without that action, amounts to
// nothing.
TEST_F(Actions, PhrasesThatNameNothingOrOnlyFillers) {
    DungeonObject* lamp = carried(object("lamp"));
    action(lamp, "rub", "Glow.");
    struct Case {
        const char* key;
        const char* phrase;
        const char* reply;
    };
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
    // With "with" the second part is the object, so this looks for an object called troll that can
    // "hit" and finds none; the sword is merely the target.
    EXPECT_EQ(runAction(state, "hit", "sword with troll"), 0);
    EXPECT_EQ(said(), (Lines{"Clang.", "Whoosh.", "Your attempt amounts to nothing."}));
}

TEST_F(Actions, EffectsActBeforeTheOutputAndOnlyEffectsApply) {
    DungeonObject* lamp = carried(object("lamp"));
    DungeonAction* rub = action(lamp, "rub", "Glow.");
    // The assignment replaces the list, including the entry effect() has just appended, so type 99
    // appears once. The three entries are a null, an entity that is no effect, and an effect of
    // unknown type; all must be passed over without stopping the healing that follows, 10 + 7 =
    // 17.
    rub->effects = {nullptr, object("stray"), effect(rub, 99, 5)};
    effect(rub, EffectHeal, 7);
    player->hitpoints = 10;
    EXPECT_EQ(runAction(state, "rub", "lamp"), 1);
    EXPECT_EQ(player->hitpoints, 17);
    EXPECT_EQ(said(), Lines{"Glow."});
}

// The owner leaves its list and the new object joins at the end, not in the old slot: {egg, rock}
// becomes {rock, chick}. The second attempt returns 0 because there is no longer an egg to name.
TEST_F(Actions, TransformReplacesTheOwnerWhereItLies) {
    struct Case {
        const char* where;
        bool needToHold;
    };
    const Case cases[] = {{"carried", true},  {"in carried bag", true}, {"on carried tray", true},
                          {"in room", false}, {"in room box", false},   {"on room table", false}};
    for (const Case& c : cases) {
        SetUp();
        DungeonObject* chick = nullptr;
        DungeonObject* e = egg(chick);
        // The cases outside the player's hands have to clear this flag, or runAction would refuse
        // before any transform took place.
        e->actions[0]->needToHold = c.needToHold;
        DungeonObject* other = object("rock");
        const std::string where = c.where;
        Objects* list = nullptr;
        if (where == "carried") list = &player->inventory;
        if (where == "in room") list = &room->objects;
        if (where == "in carried bag") list = &carried(container("bag", true))->contents;
        if (where == "in room box") list = &inRoom(container("box", true))->contents;
        if (where == "on carried tray") list = &carried(object("tray"))->ontops;
        // Two surfaces deep, a tray on a table, to show that the owner is found below the first
        // level.
        if (where == "on room table") list = &onTop(inRoom(object("table")), object("tray"))->ontops;
        *list = {e, other};
        EXPECT_EQ(runAction(state, "crack", "egg"), 1) << c.where;
        EXPECT_EQ(*list, (Objects{other, chick})) << c.where;
        EXPECT_EQ(runAction(state, "crack", "egg"), 0) << c.where;
        EXPECT_EQ(*list, (Objects{other, chick})) << c.where;
        TearDown();
    }
}

TEST_F(Actions, TransformWithoutAnOwnerObjectChangesNothing) {
    DungeonObject* chick = object("chick");
    // The action is in the egg's list but its parent is never set. It still runs and counts as 1,
    // yet its transform has no object to replace, so the chick is not brought.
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
        // Listing the statue twice makes the effect move it twice; the second move must take it
        // out of where the first put it, or it would lie in two places.
        change->transforms = {statue, statue};
        ASSERT_EQ(runAction(state, "wave", "wand"), 1) << where;
        EXPECT_EQ(player->inventory.back(), statue) << where;
        long places = 0;
        // Counts listings over the whole world, not just in the place the statue came from, so a
        // copy left behind anywhere shows. From here on the name hides the array of places above.
        const auto count = [&](const Objects& list) { places += std::count(list.begin(), list.end(), statue); };
        for (const DungeonRoom* r : world.rooms) count(r->objects);
        for (const DungeonObject* o : world.objects) {
            count(o->contents);
            count(o->ontops);
        }
        // Neither the troll's hands nor the inventory belongs to a room or an object, so the loops
        // above miss them and they are counted on their own.
        count(troll->objects);
        count(player->inventory);
        EXPECT_EQ(places, 1) << where;
        EXPECT_EQ(change->transforms, (Objects{statue, statue})) << where;
    }
}

// The first transform takes the egg away, so the second can no longer find its owner in any list.
// The firing has to remember the list the egg left, and the shell joins the chick there.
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
        // Held as the common base type so that the same effects can be hung on an action or a
        // trigger; the casts below go back to the type chosen here.
        DungeonEntity* holder = nullptr;
        if (c.byTrigger)
            holder = trigger(e, TriggerAge, -1, "Hatch!");
        else
            holder = action(e, "crack", "Crack!");
        // Lets the same crack work on an egg in the room's box as on one the player carries.
        if (!c.byTrigger) static_cast<DungeonAction*>(holder)->needToHold = false;
        effect(holder, EffectTransform)->transforms = {chick};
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

// The owner lies in a creature's hands, where a transform does not look for what it replaces,
// whether fired as held or not. The chick must then not turn up in the room or the inventory as a
// substitute.
TEST_F(Actions, TransformOfAnOwnerOutOfReachChangesNothing) {
    DungeonCreature* hen = named<DungeonCreature>({"hen"});
    room->creatures.push_back(hen);
    DungeonObject* held = object("egg");
    hen->objects.push_back(held);
    DungeonObject* chick = object("chick");
    DungeonEffect* crack = effect(action(held, "crack", ""), EffectTransform);
    crack->transforms = {chick};
    applyEffect(state, *crack, false);
    applyEffect(state, *crack, true);
    EXPECT_EQ(hen->objects, Objects{held});
    EXPECT_TRUE(room->objects.empty());
    EXPECT_TRUE(player->inventory.empty());
}

// The seed lies in the bag, so bringing the bag to the seed's place would make it its own content.
// That entry is skipped, and the sprout after it is still brought.
TEST_F(Actions, TransformNeverPutsAContainerInsideItself) {
    DungeonObject* bag = carried(container("bag", true));
    DungeonObject* seed = inside(bag, object("seed"));
    DungeonObject* sprout = object("sprout");
    effect(action(seed, "plant", ""), EffectTransform)->transforms = {bag, sprout};
    EXPECT_EQ(runAction(state, "plant", "seed"), 1);
    EXPECT_EQ(bag->contents, Objects{sprout});
}

// The age rises before the trigger looks at it and must be above the magnitude, not equal: with
// magnitude 2 the ages 1 and 2 stay silent, 3 and 4 speak. The room has no exits to the player's,
// so neither ageing nor the line depends on being near.
TEST_F(Actions, AgeTriggerFiresFromTheTurnTheAgeExceedsItsMagnitude) {
    DungeonRoom* far = named<DungeonRoom>({"Far"});
    DungeonObject* cheese = object("cheese");
    far->objects.push_back(cheese);
    trigger(cheese, TriggerAge, 2, "The cheese smells.");
    Lines heardPerTurn;
    for (int turn = 1; turn <= 4; ++turn) {
        worldTurn(state);
        heardPerTurn.push_back(std::to_string(said().size()));
    }
    EXPECT_EQ(heardPerTurn, (Lines{"0", "0", "1", "1"}));
    EXPECT_EQ(cheese->age, 4);
}

// A trigger with nothing to say fires all the same, and adds no empty line.
TEST_F(Actions, ATriggerWithoutAnOutputFiresWithoutALine) {
    // The orc and a magnitude of 0 make all four types fire on their first turn. The player starts
    // at 1, well below the limit of 100, so each healing point shows.
    DungeonCreature* orc = named<DungeonCreature>({"orc"});
    orc->alignment = -1;
    room->creatures.push_back(orc);
    player->hitpoints = 1;
    for (const int32_t type : {TriggerProximity, TriggerEvil, TriggerAge, TriggerEveryTurn}) {
        DungeonObject* charm = carried(object("charm"));
        DungeonTrigger* silent = trigger(charm, type, 0, "");
        effect(silent, EffectHeal, 1);
        const int32_t before = player->hitpoints;
        worldTurn(state);
        EXPECT_EQ(said(), Lines{}) << "type " << type;
        EXPECT_EQ(player->hitpoints, before + 1) << "type " << type;
        // Drops the charm from the one list it was in, so the next turn fires only the charm of
        // the next type and heals by exactly 1.
        player->inventory.clear();
    }
}

// Contents age even in a closed box, whereas things on a surface do not. The null entries put into
// both lists have to be passed over.
TEST_F(Actions, WorldTurnAgesCarriedAndRoomObjectsButNotThingsOnTop) {
    DungeonObject* closedBox = carried(container("box", false));
    DungeonObject* inBox = inside(closedBox, object("coin"));
    DungeonObject* table = inRoom(object("table"));
    DungeonObject* onTable = onTop(table, object("cup"));
    DungeonObject* loop = inRoom(container("loop", true));
    // A container inside itself must not send the walk round for ever: it is met in the room, once
    // more among its own contents, and there the walk stops.
    inside(loop, loop);
    player->inventory.push_back(nullptr);
    room->objects.push_back(nullptr);
    worldTurn(state);
    for (DungeonObject* o : {closedBox, inBox, table})
        EXPECT_EQ(o->age, 1) << o->getName();
    EXPECT_EQ(onTable->age, 0);
    EXPECT_EQ(loop->age, 2);  // once from the room, once from its own contents
}

// Nothing removes duplicates: a crate listed twice has two turns, and so has the cheese inside it.
// The trigger fires at age 1 and again at age 2, both above 0.
TEST_F(Actions, ARepeatedContainerAgesAndFiresWhatItHoldsOncePerOccurrence) {
    DungeonObject* crate = inRoom(container("crate", false));
    DungeonObject* cheese = inside(crate, object("cheese"));
    trigger(cheese, TriggerAge, 0, "The cheese smells.");
    room->objects.push_back(crate);
    worldTurn(state);
    EXPECT_EQ(crate->age, 2);
    EXPECT_EQ(cheese->age, 2);
    EXPECT_EQ(said(), (Lines{"The cheese smells.", "The cheese smells."}));
}

TEST_F(Actions, ATriggerSeesItsObjectOneTurnOlderAtEachOccurrence) {
    // Gathered twice: aged to 1 before the first firing, which stays silent,
    // and to 2 before the second.
    DungeonObject* crate = inRoom(container("crate", false));
    DungeonObject* cheese = inside(crate, object("cheese"));
    // Magnitude 1 tells the orders apart: if all ageing came before all firing, both firings would
    // see age 2 and the line would be heard twice.
    trigger(cheese, TriggerAge, 1, "The cheese smells.");
    room->objects.push_back(crate);
    worldTurn(state);
    EXPECT_EQ(said(), Lines{"The cheese smells."});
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
    // The egg was gathered through the inventory and through the room before it hatched, so it
    // ages a second time although it has already left the bag.
    EXPECT_EQ(e->age, 2);
    worldTurn(state);
    // Now the chick is what the bag holds when the turn gathers its lists, and it is met by both
    // ways.
    EXPECT_EQ(chick->age, 2);
}

// Whether the egg is carried decides where the transform looks for it and so where the chick
// appears. The second turn shows that the egg is gone for good: its line is not heard again.
TEST_F(Actions, TriggerEffectsCountAsHeldOnlyWhenTheObjectIsCarried) {
    for (bool isCarried : {true, false}) {
        SetUp();
        DungeonObject* e = object("egg");
        DungeonObject* chick = object("chick");
        effect(trigger(e, TriggerAge, 0, "It hatches."), EffectTransform)->transforms = {chick};
        (isCarried ? player->inventory : room->objects).push_back(e);
        worldTurn(state);
        worldTurn(state);
        EXPECT_EQ(player->inventory, isCarried ? Objects{chick} : Objects{}) << isCarried;
        EXPECT_EQ(room->objects, isCarried ? Objects{} : Objects{chick}) << isCarried;
        EXPECT_EQ(said(), Lines{"It hatches."}) << isCarried;
        TearDown();
    }
}

// The egg is in a closed box in a room without exits, and the chick still takes its place there.
// What a trigger changes is thus not bound to what the player could reach or see.
TEST_F(Actions, ATriggerInAnotherRoomTransformsItsObjectThere) {
    DungeonRoom* far = named<DungeonRoom>({"Far"});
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

// Both ends of the table are tried, a type too high and one below zero. Each reports itself in
// place of its own output, and the null entry is passed over without a line.
TEST_F(Actions, TriggersOfATypeOutsideTheTableSayUnhandled) {
    DungeonObject* stone = inRoom(object("stone"));
    trigger(stone, 42, 1, "never");
    trigger(stone, -1, 1, "never");
    stone->triggers.push_back(nullptr);
    worldTurn(state);
    EXPECT_EQ(said(), (Lines{"unhandled trigger type", "unhandled trigger type"}));
}

TEST_F(Actions, ProximityFiresWhileThePlayerIsNearItsObject) {
    // room <-> near <-> far, and "behind", which leads into the room but
    // cannot be reached from it.
    struct Case {
        const char* where;
        bool needToHold;
        int magnitude;
        bool fires;
    };
    // The magnitude counts exits from the player's room: near needs 1, far needs 2. In the
    // player's own room even -3 fires. A closed box in the room hides its gem whatever the
    // magnitude, a closed bag that is carried does not, and a trigger that needs holding stays
    // silent anywhere else.
    const Case cases[] = {
        {"carried", true, 0, true},         {"carried", false, 0, true},
        {"in closed carried bag", true, 0, true},
        {"in room", true, 5, false},        {"in room", false, 0, true},
        {"in room", false, -3, true},       {"in open room box", false, 0, true},
        {"in closed room box", false, 5, false},
        {"near", false, 1, true},           {"near", false, 0, false},
        {"near", true, 1, false},           {"far", false, 1, false},
        {"far", false, 2, true},            {"far", false, -1, false},
        {"behind", false, 3, false},
    };
    for (const Case& c : cases) {
        SetUp();
        DungeonRoom* near = named<DungeonRoom>({"Near"});
        DungeonRoom* far = named<DungeonRoom>({"Far"});
        DungeonRoom* behind = named<DungeonRoom>({"Behind"});
        exitTo(room, "east", near);
        exitTo(near, "west", room);
        exitTo(near, "east", far);
        exitTo(far, "west", near);
        // One way only: the search follows exits outward from the player, so this room stays out
        // of range even at magnitude 3.
        exitTo(behind, "in", room);
        const std::string where = c.where;
        std::vector<DungeonObject*>* list = nullptr;
        if (where == "carried") list = &player->inventory;
        if (where == "in closed carried bag") list = &carried(container("bag", false))->contents;
        if (where == "in room") list = &room->objects;
        if (where == "in open room box") list = &inRoom(container("box", true))->contents;
        if (where == "in closed room box") list = &inRoom(container("box", false))->contents;
        if (where == "near") list = &near->objects;
        if (where == "far") list = &far->objects;
        if (where == "behind") list = &behind->objects;
        DungeonObject* gem = object("gem");
        list->push_back(gem);
        trigger(gem, TriggerProximity, c.magnitude, "The gem glows.")->needToHold = c.needToHold;
        worldTurn(state);
        EXPECT_EQ(said(), c.fires ? Lines{"The gem glows."} : Lines{})
            << c.where << " held " << c.needToHold << " magnitude " << c.magnitude;
        TearDown();
    }
}

// What one trigger moves within reach in a turn is within reach of the
// triggers after it in the same turn.
TEST_F(Actions, ProximitySeesWhatATransformBroughtWithinReachThatTurn) {
    // The clock has to enter the room before the chest, so that its trigger runs before the
    // bell's. The bell is gathered from the closed chest, where it would be out of reach; it rings
    // because reach is judged when its own trigger comes up.
    DungeonObject* clock = inRoom(object("clock"));
    DungeonObject* chest = inRoom(container("chest", false));
    DungeonObject* bell = object("bell");
    chest->contents.push_back(bell);
    DungeonTrigger* tick = trigger(clock, TriggerProximity, 0, "Tick.");
    tick->needToHold = false;
    effect(tick, EffectTransform)->transforms = {bell};
    trigger(bell, TriggerProximity, 0, "Ding.")->needToHold = false;
    worldTurn(state);
    EXPECT_EQ(said(), (Lines{"Tick.", "Ding."}));
    EXPECT_EQ(room->objects, (Objects{chest, bell}));
}

TEST_F(Actions, DamageWoundsThePlayerUntilTheyFall) {
    DungeonObject* potion = carried(object("potion"));
    DungeonAction* drink = action(potion, "drink", "Bitter.");
    DungeonEffect* poison = effect(drink, EffectDamage, 30);
    struct Step {
        int magnitude;
        int hitpoints;
        bool fallen;
    };
    // 100 falls to 70; magnitudes 0 and -5 change nothing, so negative damage does not heal; then
    // 70 more brings exactly 0, which already counts as fallen.
    const Step steps[] = {{30, 70, false}, {0, 70, false}, {-5, 70, false}, {70, 0, true}};
    for (const Step& step : steps) {
        poison->magnitude = step.magnitude;
        EXPECT_EQ(runAction(state, "drink", "potion"), 1);
        EXPECT_EQ(player->hitpoints, step.hitpoints) << step.magnitude;
        EXPECT_EQ(hasFallen(state), step.fallen) << step.magnitude;
    }
    // Nothing brings a fallen player back, and the world falls silent.
    effect(drink, EffectHeal, 50);
    // The action still runs and gives its line, the fifth "Bitter.", but the healing of 50 has no
    // effect on a fallen player.
    runAction(state, "drink", "potion");
    EXPECT_EQ(player->hitpoints, 0);
    // Magnitude -1 would fire at any age, so its missing line shows that a turn after the fall
    // says nothing.
    trigger(potion, TriggerAge, -1, "It fizzes.");
    worldTurn(state);
    EXPECT_EQ(said(), Lines(5, "Bitter."));
}

// The first blow takes the player from 1 to 1 - INT32_MAX, which still fits. The second would
// overflow, but a fallen player is not wounded further, so the value stays.
TEST_F(Actions, HugeMagnitudesNeitherOverflowNorWoundTheFallen) {
    DungeonAction* drink = action(carried(object("potion")), "drink", "");
    effect(drink, EffectDamage, INT32_MAX);
    effect(drink, EffectDamage, INT32_MAX);
    player->hitpoints = 1;
    runAction(state, "drink", "potion");
    EXPECT_EQ(player->hitpoints, 1 - INT32_MAX);

    SetUp();
    DungeonCreature* ghost = named<DungeonCreature>({"ghost"});
    // Set low by hand so that the subtraction would go below the smallest value; it has to stop at
    // INT32_MIN. Unlike the player, a creature already below zero can still be struck, and the
    // blow removes it.
    ghost->hitpoints = INT32_MIN + 5;
    room->creatures.push_back(ghost);
    effect(action(carried(object("sword")), "hit", ""), EffectAttack, INT32_MAX);
    runAction(state, "hit", "ghost with sword");
    EXPECT_EQ(ghost->hitpoints, INT32_MIN);
    EXPECT_TRUE(room->creatures.empty());
}

TEST_F(Actions, AttackWoundsTheTargetCreatureUntilItIsDefeated) {
    DungeonCreature* troll = named<DungeonCreature>({"troll"});
    troll->hitpoints = 15;
    DungeonObject* key = object("key");
    // The null among the troll's things must be lost on its defeat and not dropped into the room;
    // the key joins the room after the rock.
    troll->objects = {key, nullptr};
    DungeonCreature* elf = named<DungeonCreature>({"elf"});
    room->creatures = {troll, elf};
    DungeonObject* rock = inRoom(object("rock"));
    DungeonObject* sword = carried(object("sword"));
    effect(action(sword, "hit", "Clang."), EffectAttack, 10);
    struct Step {
        const char* phrase;
        int trollHitpoints;
        Lines heard;
    };
    // A phrase without a target, or with a thing as target, swings the sword without wounding. 15
    // goes to 5 and then to -5, where the defeat is told before the action's own line. After that
    // the troll is out of the room, so the same phrase leaves it at -5.
    const Step steps[] = {
        {"sword", 15, {"Clang."}},
        {"rock with sword", 15, {"Clang."}},
        {"troll with sword", 5, {"Clang."}},
        {"the troll with my sword", -5, {"The troll is defeated.", "Clang."}},
        {"troll with sword", -5, {"Clang."}},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(runAction(state, "hit", step.phrase), 1) << step.phrase;
        EXPECT_EQ(troll->hitpoints, step.trollHitpoints) << step.phrase;
        EXPECT_EQ(said(), step.heard) << step.phrase;
    }
    EXPECT_EQ(room->creatures, std::vector<DungeonCreature*>{elf});
    EXPECT_EQ(room->objects, (Objects{rock, key}));
    EXPECT_TRUE(troll->objects.empty());
    // The elf stood beside the troll throughout and keeps its full 100: a blow reaches only the
    // creature named.
    EXPECT_EQ(elf->hitpoints, 100);
}

TEST_F(Actions, AttacksWithoutACreatureInTheRoomChangeNothing) {
    DungeonCreature* troll = named<DungeonCreature>({"troll"});
    room->creatures.push_back(troll);
    // A thing called like the creature is what the phrase names.
    inRoom(object("troll"));
    DungeonObject* sword = carried(object("sword"));
    DungeonAction* hit = action(sword, "hit", "");
    DungeonEffect* blow = effect(hit, EffectAttack, 10);
    runAction(state, "hit", "troll with sword");
    EXPECT_EQ(troll->hitpoints, 100);
    // With the thing called troll gone, the phrase names the creature again, so what spares it
    // next is the magnitude of 0.
    room->objects.clear();
    blow->magnitude = 0;
    runAction(state, "hit", "troll with sword");
    EXPECT_EQ(troll->hitpoints, 100);
    // A trigger's attack has no target.
    blow->magnitude = 10;
    // 500 would defeat the troll many times over if a trigger's attack picked a creature by
    // itself; there is no phrase to name one.
    effect(trigger(sword, TriggerAge, -1, ""), EffectAttack, 500);
    worldTurn(state);
    EXPECT_EQ(troll->hitpoints, 100);
    EXPECT_EQ(room->creatures, std::vector<DungeonCreature*>{troll});
}

// The sword lies beside the orc, so counted from the sword the distance would be 0. With magnitude
// 0 it stays dark, which shows that the exits are counted from where the player stands, one away.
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
    // The null comes before the orc, so the search has to step over it and go on to the next
    // creature.
    b->creatures = {nullptr, named<DungeonCreature>({"orc"})};
    b->creatures[1]->alignment = -3;
    struct Case {
        int depth;
        bool evil;
    };
    // The orc is two exits away, so depth 1 misses it and 2 finds it. The huge depth must end in
    // spite of the loops, and a negative one still looks at the starting room, as the check from b
    // with -1 shows.
    const Case cases[] = {{-5, false}, {0, false}, {1, false}, {2, true}, {INT32_MAX, true}};
    for (const Case& c : cases) EXPECT_EQ(evilNearby(room, c.depth), c.evil) << c.depth;
    EXPECT_TRUE(evilNearby(b, -1));
    EXPECT_FALSE(evilNearby(nullptr, 3));
    // Evil means below zero, so 0 is not. With no evil left, the deepest search has to go through
    // all the rooms it can reach and still come to an end.
    b->creatures[1]->alignment = 0;
    EXPECT_FALSE(evilNearby(room, INT32_MAX));
}

}  // namespace
