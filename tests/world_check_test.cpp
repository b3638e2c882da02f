/*
 * Builds small dungeons in memory, runs checkDungeon over them and compares the sentences it
 * returns, mostly word for word and in order. The helpers tie exits and triggers to their owners
 * in both directions, and a fresh check runs each time the sentences are asked for. Several tests
 * first provoke findings and then alter the same world until they are gone, so their steps depend
 * on the state left by the steps before. A list is compared as a whole: a new object left
 * unplaced, or a door without a way back, adds a sentence of its own and breaks the expectation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/world_fixture.h"
#include "world/check.h"

namespace {

// The world and the makers named, object and container come from the included fixture; the helpers
// here add the links that the check follows.
class DungeonCheck : public WorldTest {
protected:
    // Sets the exit's parent and also lists it in the room, as both directions are needed for a
    // complete link. A null destination makes an exit that leads nowhere. One call makes one side
    // of a door, so a door that should raise no finding needs a second call from the other room.
    DungeonExit* exitFrom(DungeonRoom* from, const char* name, DungeonRoom* to, bool door = false) {
        auto* e = named<DungeonExit>({name});
        e->parent = from;
        e->room = to;
        e->isDoor = door;
        from->exits.push_back(e);
        return e;
    }
    // With a null object the trigger exists in the world but has no parent and stands in no
    // object's list, which is the state the check reports for an Age trigger.
    DungeonTrigger* trigger(int32_t type, DungeonObject* on) {
        auto* t = createEntity<DungeonTrigger>(world);
        t->type = type;
        if (on) {
            t->parent = on;
            on->triggers.push_back(t);
        }
        return t;
    }
    // Runs the check anew on each call, so a call after a change sees the changed world. Only the
    // sentences are kept; a test that needs the entity or the liesNowhere flag calls checkDungeon
    // itself.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Finding& f : checkDungeon(world)) out.push_back(f.text);
        return out;
    }
    // Gives "(uid 7)" for an entity with uid 7. Expectations read the number from the entity, so
    // they don't depend on how many entities were made before it.
    static std::string uid(const DungeonEntity* e) { return "(uid " + std::to_string(e->uid) + ")"; }
};

// A world with one of every finding, in the order the check lists them.
TEST_F(DungeonCheck, FindsEveryKindOfProblemInItsOrder) {
    auto* hall = named<DungeonRoom>({"Hall"});
    auto* cellar = named<DungeonRoom>({"Cellar"});
    auto* attic = named<DungeonRoom>({"Attic"});
    world.startRoom = hall;
    // No object in this test has isLight set, so the dark cellar is a finding.
    cellar->hasLight = false;
    DungeonExit* north = exitFrom(hall, "north", cellar);
    // The one exit here without a destination.
    DungeonExit* east = exitFrom(hall, "east", nullptr);
    // This door and "up" below lead into each other's rooms and are both doors, so they pair and
    // neither is reported. The exit north also joins hall and cellar but is no door, so it doesn't
    // count as a side.
    exitFrom(hall, "oak door", cellar, true);
    exitFrom(cellar, "up", hall, true);
    // Differs from "north" only in case, which shows that exit names are compared without regard
    // to case. The later exit is the one reported, and its spelling is the one quoted.
    DungeonExit* dupe = exitFrom(hall, "NORTH", cellar);
    // Gives two findings. It leads out of the attic and no exit leads in, so the attic stays out
    // of reach; and no door in the hall leads back to the attic, so it has no other side.
    DungeonExit* trapdoor = exitFrom(attic, "trapdoor", hall, true);
    // Made but put in no list, like the rat below, so both lie nowhere.
    DungeonObject* coin = object("coin");
    auto* rat = named<DungeonCreature>({"rat"});
    DungeonObject* nameless = object("");
    hall->objects.push_back(nameless);
    DungeonObject* egg = object("egg");
    hall->objects.push_back(egg);
    DungeonTrigger* age = trigger(TriggerAge, nullptr);
    // Neither the rat nor the cat is given an alignment below zero, so the world has no evil
    // creature for this trigger.
    DungeonTrigger* evil = trigger(TriggerEvil, egg);
    // Not findings: an Age trigger on an object, a creature in a room, an
    // object inside another.
    trigger(TriggerAge, egg);
    hall->creatures.push_back(named<DungeonCreature>({"cat"}));
    egg->contents.push_back(object("yolk"));

    // The list follows the kind of problem, not the order of creation: the exit east comes before
    // the attic, though the attic was made first.
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "Exit east " + uid(east) + " in Room Hall " + uid(hall) + " leads nowhere.",
                           "Room Attic " + uid(attic) + " cannot be reached from the start room.",
                           "Exit trapdoor " + uid(trapdoor) + " in Room Attic " + uid(attic) +
                               " is a door without another side.",
                           "Room Cellar " + uid(cellar) + " is dark, and nothing in the world gives light.",
                           "Object coin " + uid(coin) + " lies nowhere; del and its uid delete it.",
                           "Creature rat " + uid(rat) + " lies nowhere; del and its uid delete it.",
                           "Object " + uid(nameless) + " has no name.",
                           "Exit NORTH " + uid(dupe) + " in Room Hall " + uid(hall) +
                               " shares the name NORTH with Exit north " + uid(north) +
                               "; play takes only one of them.",
                           "Age trigger " + uid(age) + " is on no object, so nothing ages to fire it.",
                           "Evil trigger " + uid(evil) + " on Object egg " + uid(egg) +
                               " waits for an evil creature, and the world holds none.",
                       }));
    const std::vector<Finding> found = checkDungeon(world);
    // The flag marks the coin and the rat and nothing else. The Age trigger on no object is a
    // finding, but it doesn't count as lying nowhere.
    for (const Finding& f : found) EXPECT_EQ(f.liesNowhere, f.entity == coin || f.entity == rat) << f.text;
}

TEST_F(DungeonCheck, WhatTakesAFindingAway) {
    auto* hall = named<DungeonRoom>({"Hall"});
    auto* cellar = named<DungeonRoom>({"Cellar"});
    world.startRoom = hall;
    cellar->hasLight = false;
    // A door with no way back yet, which gives the first of the three findings below.
    exitFrom(hall, "trapdoor", cellar, true);
    DungeonObject* amulet = object("amulet");
    hall->objects.push_back(amulet);
    trigger(TriggerEvil, amulet);
    // A closed door still leads on: the cellar can be reached.
    EXPECT_EQ(texts().size(), 3u) << "no other side, dark, no evil";

    // Any light in the world and any evil creature settle the dark room and
    // the Evil trigger.
    DungeonObject* torch = object("torch");
    torch->isLight = true;
    // The torch needs a place as well, or it would become a finding itself.
    cellar->objects.push_back(torch);
    auto* ghost = named<DungeonCreature>({"ghost"});
    // An alignment below zero is what makes a creature evil for the check.
    ghost->alignment = -1;
    cellar->creatures.push_back(ghost);
    // What remains is the trapdoor, still without another side.
    EXPECT_EQ(texts().size(), 1u);

    // One door back is the other side; two are too many.
    exitFrom(cellar, "ladder", hall, true);
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on the empty vector of a passing run.
    EXPECT_TRUE(texts().empty()) << texts().front();
    // Ladder and rope now both lead from the cellar to the hall, so the trapdoor has two
    // candidates. Each of those two has just the trapdoor opposite, which is why a single finding
    // comes out.
    DungeonExit* second = exitFrom(cellar, "rope", hall, true);
    const std::vector<std::string> twoSides = texts();
    ASSERT_EQ(twoSides.size(), 1u);
    EXPECT_NE(twoSides[0].find("is a door with more than one other side"), std::string::npos) << twoSides[0];
    // An exit that is no door doesn't count as a side, so the ladder is the only one left.
    second->isDoor = false;
    EXPECT_TRUE(texts().empty());
}

// Covers the places other than a room's own list: on another object, carried by a creature, and in
// the player's inventory, with a transform list beside them.
TEST_F(DungeonCheck, EverythingPlacedIsPlacedWhereverItLies) {
    auto* hall = named<DungeonRoom>({"Hall"});
    world.startRoom = hall;
    DungeonObject* table = object("table");
    hall->objects.push_back(table);
    table->ontops.push_back(object("cup"));
    auto* troll = named<DungeonCreature>({"troll"});
    hall->creatures.push_back(troll);
    troll->objects.push_back(object("club"));
    auto* effect = createEntity<DungeonEffect>(world);
    // The chick lies in no room or container. Being listed by an effect that can bring it into
    // play is enough to keep it from being reported as lying nowhere.
    effect->transforms.push_back(object("chick"));
    startNewPlayer(world)->inventory.push_back(object("map"));
    EXPECT_TRUE(texts().empty()) << texts().front();
}

// Doors found through the index of a room with many exits and by a search
// of a room with few give the same findings.
TEST_F(DungeonCheck, DoorsIntoARoomOfManyExitsFindTheirOtherSides) {
    // Three is the least this test can use, since it reaches for doors[2] below.
    for (size_t cells : {3, 40}) {
        SCOPED_TRACE(cells);
        // Each round starts from an empty world, and the vectors of doors are made anew with it,
        // so no pointer from the round before is used.
        clearWorld(world);
        auto* hub = named<DungeonRoom>({"Hub"});
        world.startRoom = hub;
        std::vector<DungeonExit*> doors, backs;
        for (size_t i = 0; i < cells; ++i) {
            auto* cell = named<DungeonRoom>({"Cell"});
            // All doors of the hub share one name, which gives findings that this test doesn't
            // care about; they are filtered out before each comparison.
            doors.push_back(exitFrom(hub, "door", cell, true));
            backs.push_back(exitFrom(cell, "back", hub, true));
        }
        // Only the doors' own names are shared; the doors pair up.
        std::vector<std::string> found = texts();
        std::erase_if(found, [](const std::string& t) { return t.find("shares the name") != std::string::npos; });
        EXPECT_TRUE(found.empty()) << found.front();

        // The second cell gets a second door into the hub beside its "back", so doors[1] has two
        // other sides. The rope and that "back" each still have only doors[1] opposite and are not
        // reported.
        DungeonRoom* second = doors[1]->room;
        exitFrom(second, "rope", hub, true);
        // With this one no longer a door, the "back" of the third cell loses its other side.
        doors[2]->isDoor = false;
        found = texts();
        std::erase_if(found, [](const std::string& t) { return t.find("shares the name") != std::string::npos; });
        EXPECT_EQ(found, (std::vector<std::string>{
                             "Exit door " + uid(doors[1]) + " in Room Hub " + uid(hub) +
                                 " is a door with more than one other side, so neither follows it.",
                             "Exit back " + uid(backs[2]) + " in Room Cell " + uid(doors[2]->room) +
                                 " is a door without another side.",
                         }));
    }
}

// Each door starts and ends in the hall, so the candidates for its other side are all the other
// doors there, but not the door itself. One door has 0 candidates, two have 1 each and pair up,
// and forty have 39 each.
TEST_F(DungeonCheck, DoorsBackIntoTheirOwnRoom) {
    const struct {
        size_t doors;
        const char* finding;
    } cases[] = {
        {1, " is a door without another side."},
        {2, nullptr},
        {40, " is a door with more than one other side, so neither follows it."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doors);
        clearWorld(world);
        auto* hall = named<DungeonRoom>({"Hall"});
        world.startRoom = hall;
        std::vector<std::string> expected;
        for (size_t i = 0; i < c.doors; ++i) {
            // Numbered names keep the finding about shared names out of the list.
            DungeonExit* door = exitFrom(hall, ("door " + std::to_string(i)).c_str(), hall, true);
            // A case without a finding leaves the expected list empty, so the check must then
            // return nothing at all.
            if (c.finding) expected.push_back("Exit " + door->getName() + " " + uid(door) + " in Room Hall " + uid(hall) + c.finding);
        }
        EXPECT_EQ(texts(), expected);
    }
}

TEST_F(DungeonCheck, ObjectsInSeveralPlacesOrInsideThemselves) {
    auto* hall = named<DungeonRoom>({"Hall"});
    world.startRoom = hall;
    DungeonObject* bag = container("bag", true);
    DungeonObject* cup = object("cup");
    hall->objects = {bag, cup};
    // The cup is already in the hall's list, so this makes two places for it.
    bag->contents.push_back(cup);
    auto* troll = named<DungeonCreature>({"troll"});
    hall->creatures.push_back(troll);
    DungeonObject* coin = object("coin");
    // Each listing counts as a place, even twice in the same bag. With the troll's below the coin
    // has 3, of which the sentence names two and sums up the rest as "and 1 more".
    bag->contents.insert(bag->contents.end(), {coin, coin});
    troll->objects.push_back(coin);
    // A transform list is no place: the lamp lies only in the hall.
    DungeonObject* lamp = object("lamp");
    hall->objects.push_back(lamp);
    createEntity<DungeonEffect>(world)->transforms.push_back(lamp);
    // A jar in itself, and a ring and a pouch each in the other.
    DungeonObject* jar = container("jar", true);
    // Being listed in itself counts as a place, so the jar is reported as lying inside itself and
    // not as lying nowhere.
    jar->contents.push_back(jar);
    DungeonObject* ring = object("ring");
    DungeonObject* pouch = container("pouch", false);
    // The loop runs through both kinds of link, on top of the ring and inside the pouch, so the
    // check has to follow both.
    ring->ontops.push_back(pouch);
    pouch->contents.push_back(ring);
    // Gives the ring a second place beside the pouch. The pouch has only one, so it appears in the
    // loop findings alone.
    startNewPlayer(world)->inventory.push_back(ring);

    // Objects in several places come first, then those inside themselves. Each member of a loop
    // gets its own sentence, naming the object that directly holds it.
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "Object cup " + uid(cup) + " lies in 2 places: in Room Hall " + uid(hall) +
                               ", inside Object bag " + uid(bag) + ".",
                           "Object coin " + uid(coin) + " lies in 3 places: inside Object bag " + uid(bag) +
                               ", inside Object bag " + uid(bag) + " and 1 more.",
                           "Object ring " + uid(ring) + " lies in 2 places: inside Object pouch " + uid(pouch) +
                               ", carried by the player.",
                           "Object jar " + uid(jar) + " lies inside itself.",
                           "Object ring " + uid(ring) + " lies inside itself, in Object pouch " + uid(pouch) +
                               ", which lies inside it.",
                           "Object pouch " + uid(pouch) + " lies inside itself, in Object ring " + uid(ring) +
                               ", which lies inside it.",
                       }));
}

// Found with a stack of the check's own: nesting deeper than a call stack
// could follow, closed into one loop.
TEST_F(DungeonCheck, ALoopOfObjectsNestedDeeplyIsFound) {
    auto* hall = named<DungeonRoom>({"Hall"});
    world.startRoom = hall;
    constexpr size_t depth = 100000;
    std::vector<DungeonObject*> boxes;
    for (size_t i = 0; i < depth; ++i) boxes.push_back(container("box", true));
    // Box 0 holds box 1, and so on up to box 99999. The bound i + 1 < depth stops before the last
    // box, which has no next one to hold.
    for (size_t i = 0; i + 1 < depth; ++i) boxes[i]->contents.push_back(boxes[i + 1]);
    // Only the outermost box is reported. A box inside another counts as placed, even though the
    // whole chain lies nowhere.
    EXPECT_EQ(texts(), std::vector<std::string>{"Object box " + uid(boxes.front()) +
                                                 " lies nowhere; del and its uid delete it."});
    // Now the first box has a holder too, so the finding above goes away and each of the 100000
    // boxes lies inside itself.
    boxes.back()->contents.push_back(boxes.front());
    const std::vector<Finding> found = checkDungeon(world);
    // An assertion that ends the test, as front() below needs at least one finding.
    ASSERT_EQ(found.size(), depth);
    EXPECT_EQ(found.front().text, "Object box " + uid(boxes.front()) + " lies inside itself, in Object box " +
                                      uid(boxes.back()) + ", which lies inside it.");
}

// An action that needs holding is used only while its object is carried.
TEST_F(DungeonCheck, AnActionNeedingHoldOnAnObjectThatCannotBeTakenIsReported) {
    auto* hall = named<DungeonRoom>({"Hall"});
    world.startRoom = hall;
    DungeonObject* statue = object("statue");
    // The action below keeps needToHold as it was made; the finding shows that a new action starts
    // out needing its object held.
    statue->canTake = false;
    hall->objects.push_back(statue);
    auto* push = named<DungeonAction>({"push"});
    push->parent = statue;
    statue->actions.push_back(push);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Action push " + uid(push) + " on Object statue " + uid(statue) +
                                                  " needs its object held, but the object cannot be taken, so it "
                                                  "can never be used."}));
    // Either change settles it alone: first the action no longer needs holding, then it does again
    // but the statue can be taken.
    push->needToHold = false;
    EXPECT_TRUE(texts().empty());
    push->needToHold = true;
    statue->canTake = true;
    EXPECT_TRUE(texts().empty());
}

// Locks are judged by a search from the start room through the exits and
// locks that the keys reached so far open.
TEST_F(DungeonCheck, LocksThePlayerCannotOpenAreReportedWithWhy) {
    auto* hall = named<DungeonRoom>({"Hall"});
    auto* vault = named<DungeonRoom>({"Vault"});
    auto* attic = named<DungeonRoom>({"Attic"});
    world.startRoom = hall;
    // Both locked doors get a way back, so that missing other sides add nothing to the list.
    DungeonExit* vaultDoor = exitFrom(hall, "vault door", vault, true);
    exitFrom(vault, "out", hall, true);
    DungeonExit* hatch = exitFrom(hall, "hatch", attic, true);
    exitFrom(attic, "down", hall, true);
    DungeonObject* safe = container("safe", false);
    DungeonObject* box = container("box", false);
    DungeonObject* chest = container("chest", false);
    hall->objects = {safe, box, chest};
    DungeonObject* vaultKey = object("vault key");
    DungeonObject* hatchKey = object("hatch key");
    DungeonObject* boxKey = object("box key");
    DungeonObject* chestKey = object("chest key");
    // The vault key lies in the vault, the box key in the box, the chest key
    // nowhere; the hatch key in the safe, which has no key. The doors have
    // their other sides.
    vault->objects.push_back(vaultKey);
    // The box key is shut in by the very lock it opens, just as the vault key is.
    box->contents.push_back(boxKey);
    // The hatch key is shut in by a different lock, so the hatch is reported as having a key that
    // can't be reached rather than one behind its own lock.
    safe->contents.push_back(hatchKey);
    // The first pair spells out its types so that the list can mix exits and objects as
    // DungeonEntity pointers. The safe comes with a null key and is locked all the same.
    for (auto [lock, key] : {std::pair<DungeonEntity*, DungeonObject*>{vaultDoor, vaultKey}, {hatch, hatchKey},
                             {box, boxKey}, {chest, chestKey}, {safe, nullptr}}) {
        // The kind decides the cast, since exits and objects each have their own isLocked and key.
        if (lock->kind == KindExit) {
            static_cast<DungeonExit*>(lock)->isLocked = true;
            static_cast<DungeonExit*>(lock)->key = key;
        } else {
            static_cast<DungeonObject*>(lock)->isLocked = true;
            static_cast<DungeonObject*>(lock)->key = key;
        }
    }
    // Locked exits come before locked objects. The vault and the attic are not listed as out of
    // reach, because the finding about rooms follows exits whether they are locked or not.
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "Object chest key " + uid(chestKey) + " lies nowhere; del and its uid delete it.",
                           "Exit vault door " + uid(vaultDoor) + " is locked, and its key Object vault key " +
                               uid(vaultKey) + " can only be reached through that same lock.",
                           "Exit hatch " + uid(hatch) + " is locked, and its key Object hatch key " + uid(hatchKey) +
                               " cannot be reached from the start room.",
                           "Object safe " + uid(safe) + " is locked, has no key, and no effect unlocks it.",
                           "Object box " + uid(box) + " is locked, and its key Object box key " + uid(boxKey) +
                               " can only be reached through that same lock.",
                           "Object chest " + uid(chest) + " is locked, and its key Object chest key " + uid(chestKey) +
                               " lies nowhere.",
                       }));

    // Keys at hand or carried from the start, and an effect that unlocks the
    // safe, settle them all.
    hall->objects.insert(hall->objects.end(), {vaultKey, boxKey});
    // The keys are moved, not copied: left here as well, the vault key would lie in two places and
    // raise a new finding.
    vault->objects.clear();
    box->contents.clear();
    // The chest key is still in no list. Being carried from the start counts as a place and also
    // puts it within reach, which settles two findings.
    chestKey->startCarried = true;
    auto* open = named<DungeonAction>({"open sesame"});
    open->parent = chest;
    chest->actions.push_back(open);
    auto* unlock = createEntity<DungeonEffect>(world);
    unlock->type = EffectUnlock;
    // Settles two locks in a row: the action belongs to the chest in the hall, its effect unlocks
    // the safe, and the safe holds the key to the hatch.
    unlock->target = safe;
    unlock->parent = open;
    open->effects.push_back(unlock);
    EXPECT_TRUE(texts().empty()) << texts().front();
}

TEST_F(DungeonCheck, TestsThatNameNothingCountersNothingChangesAndWinsOutOfReach) {
    auto* hall = named<DungeonRoom>({"Hall"});
    world.startRoom = hall;
    // Left unplaced at first, so the player can't reach its action, nor the Win effect in it.
    DungeonObject* statue = object("statue");
    auto* pray = named<DungeonAction>({"pray"});
    pray->parent = statue;
    statue->actions.push_back(pray);
    auto* win = createEntity<DungeonEffect>(world);
    win->type = EffectWin;
    win->parent = pray;
    pray->effects.push_back(win);
    // Made without a target. That is a finding of its own, and it also leaves the score below
    // without any effect that changes it.
    auto* add = createEntity<DungeonEffect>(world);
    add->type = EffectAdd;
    add->parent = pray;
    pray->effects.push_back(add);
    // Its type stays as made, which the check prints as Carried, and its missing subject is
    // printed as "(none)".
    auto* carried = createEntity<DungeonCondition>(world);
    carried->parent = pray;
    pray->conditions.push_back(carried);
    auto* score = named<DungeonCounter>({"score"});
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "Object statue " + uid(statue) + " lies nowhere; del and its uid delete it.",
                           "Condition Carried " + uid(carried) + " ((none) is carried) in Action pray " + uid(pray) +
                               " names nothing: what it named was deleted, or none was chosen.",
                           "Effect Add " + uid(add) + " in Action pray " + uid(pray) +
                               " names nothing: what it named was deleted, or none was chosen.",
                           "Counter score " + uid(score) + " is never changed: no Add or Set effect names it.",
                           "Effect Win " + uid(win) +
                               " wins the game, but no action or trigger the player can reach holds it.",
                       }));
    // Three changes settle five findings. Placing the statue gives it a place and brings Win
    // within reach, the subject completes the condition, and the target completes Add and gives
    // the score an effect that changes it.
    hall->objects.push_back(statue);
    carried->subject = statue;
    add->target = score;
    EXPECT_TRUE(texts().empty()) << texts().front();
}

}  // namespace
