/*
 * Carries out what the player does to things, creatures and exits. A typical verb takes the rest
 * of the command line, strips a leading article with meantName, lets asksWhich put a question when
 * several things fit, looks the thing up, and then either says a refusal or makes the change. The
 * result is the number of turns used: 0 for a plain refusal, 1 for a deed done, or whatever
 * blunderInTheDark gives. Besides the log, verbs leave state.named for a later "it" and
 * state.asked for an open question.
 */
#include "engine/verbs.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "engine/conditions.h"
#include "engine/describe.h"
#include "engine/doors.h"
#include "text/wording.h"
#include "world/containers.h"
#include "world/journal.h"
#include "world/lookup.h"

namespace {

using ObjectList = std::vector<DungeonObject*>;

// Returns the room's own list, not a copy: objectsNamed tells the room's list from the others by
// its address, and moves change it in place.
ObjectList& roomObjects(PlayState& state) { return state.currentRoom->objects; }
ObjectList& inventory(PlayState& state) { return state.player->inventory; }

// The objects within reach of the lists that carry the name, each once; in
// the dark only what is carried is within reach.
std::vector<const DungeonEntity*> objectsNamed(PlayState& state, const std::string& name,
                                               std::initializer_list<ObjectList*> lists) {
    const std::string folded = foldCase(name);
    std::vector<const DungeonEntity*> found;
    for (ObjectList* list : lists) {
        if (list == &roomObjects(state) && inDarkness(state)) continue;
        // An object can be met twice when it lies in more than one place. Without the search
        // through what was found, it would count as two candidates and asksWhich would offer the
        // player the same thing twice.
        for (const DungeonObject* o : gatherWithinReach(*list))
            if (hasFoldedName(*o, folded) && std::find(found.begin(), found.end(), o) == found.end())
                found.push_back(o);
    }
    return found;
}

// The room is looked at before what the player carries; in the dark only
// what is carried can be found.
DungeonObject* findNearby(PlayState& state, const std::string& phrase) {
    if (!inDarkness(state))
        if (DungeonObject* o = findWithinReach(roomObjects(state), phrase)) return o;
    return findWithinReach(inventory(state), phrase);
}


// The name a phrase means: as typed when something at hand has that name,
// else without a leading "a", "an", "the" or "my".
std::string meantName(PlayState& state, const std::string& phrase) {
    // With "the lamp", a thing really called "the lamp" wins; otherwise the result is "lamp". A
    // phrase of one word is returned as it is, so "the" alone can still be looked up, and so is an
    // article followed by nothing but blanks.
    const size_t space = phrase.find(' ');
    if (space == std::string::npos || namedAtHand(state, phrase)) return phrase;
    const std::string first = toLowerCopy(phrase.substr(0, space));
    if (first != "a" && first != "an" && first != "the" && first != "my") return phrase;
    std::string rest = phrase.substr(space + 1);
    trim(rest);
    return rest.empty() ? phrase : rest;
}

void sayOpenState(PlayState& state, const DungeonObject& o) {
    if (o.canOpen) state.say(o.isOpen ? "It is open." : "It is closed.");
}

void examineCreature(PlayState& state, const std::string& phrase) {
    const DungeonCreature* c = findByName(phrase, state.currentRoom->creatures);
    if (!c)
        state.say("You don't see that here.");
    else if (c->description.empty())
        state.say("There is nothing more to see.");
    else
        state.say(c->description);
}

// What lies on top can be reached whether the thing is open or closed; what lies inside needs it
// open.
bool holdsWithinReach(const DungeonObject& o) { return (o.isOpen && !o.contents.empty()) || !o.ontops.empty(); }

// Only the first carried object with something inside it (open) or on top
// is searched: inside first, then on top.
ObjectPlace findOnCarriedHolder(PlayState& state, const std::string& phrase) {
    // If the first such holder is an open box without the thing, its top is searched and the
    // result returned even when that is empty. A bag carried after it is not looked into.
    for (DungeonObject* o : inventory(state)) {
        if (!o || !holdsWithinReach(*o)) continue;
        if (o->isOpen)
            if (ObjectPlace inside = locateWithinReach(o->contents, phrase); inside.object) return inside;
        return locateWithinReach(o->ontops, phrase);
    }
    return {};
}

// What open, close, lock and unlock work on: a thing at hand, else an exit
// of the room.
struct Openable {
    DungeonObject* object = nullptr;
    DungeonExit* exit = nullptr;

    bool locked() const { return object ? object->isLocked : exit->isLocked; }
    // An exit without a door counts as not open here, though nothing bars it.
    bool open() const { return object ? object->isOpen : exit->isDoor && exit->isOpen; }
    DungeonObject* key() const { return object ? object->key : exit->key; }
};

// The thing or exit the phrase names (exits can be found in the dark); when
// there is none, the refusal is said and `turns` holds the turns it took.
// `exitName`, when given, receives the place of the exit's name that fitted.
Openable openableNamed(PlayState& state, const std::string& phrase, int& turns, int* exitName = nullptr) {
    // Things come before exits, so with a chest named "door" at hand, "open door" means the chest.
    // `turns` is written only on a blunder in the dark, so callers start it at 0.
    if (DungeonObject* o = findNearby(state, phrase)) return {o, nullptr};
    if (DungeonExit* e = findByName(phrase, state.currentRoom->exits, exitName)) return {nullptr, e};
    if (inDarkness(state))
        turns = blunderInTheDark(state);
    else
        state.say("You don't see that here.");
    return {};
}

int openExit(PlayState& state, DungeonExit& e) {
    // Set ahead of the refusals, so that "it" means this exit even when opening it fails.
    state.named = &e;
    if (!e.isDoor || e.isOpen) {
        state.say("You try but fail.");
        return 0;
    }
    // Tested after the open state, so the locked text is told only for a door that stands closed.
    if (e.isLocked) {
        state.say(lockedTextOr(e.lockedText));
        return 0;
    }
    setDoorOpen(state.world, e, state.currentRoom, true);
    state.say(e.openingText);
    return 1;
}

int closeExit(PlayState& state, DungeonExit& e) {
    state.named = &e;
    if (!e.isDoor || !e.isOpen) {
        state.say("You try but fail.");
        return 0;
    }
    setDoorOpen(state.world, e, state.currentRoom, false);
    state.say(e.closingText);
    return 1;
}

// The reverse of findNearby's order: what is carried wins over what lies in the room. The list
// that holds the thing comes back with it, because moving the thing needs both.
ObjectPlace locateCarriedFirst(PlayState& state, const std::string& phrase) {
    if (ObjectPlace carried = locateWithinReach(inventory(state), phrase); carried.object) return carried;
    if (inDarkness(state)) return {};
    return locateWithinReach(roomObjects(state), phrase);
}

// Where a put sends the item: into an open container, or onto a surface.
struct PutPlace {
    // The list belongs to the holder itself, its contents or its ontops, so it lasts as long as
    // the holder does.
    DungeonObject* holder;
    std::vector<DungeonObject*>* list;
};

// The place the words after " in " or " on " name, or a refusal said, with
// the turns it took.
std::optional<PutPlace> putPlace(PlayState& state, bool onTop, const std::string& where, int& turns) {
    const std::string name = meantName(state, where);
    // Nothing returned with `turns` still 0 can mean a question was asked as well as a refusal
    // said; in both cases putObject just stops.
    if (asksWhich(state, name, objectsNamed(state, name, {&inventory(state), &roomObjects(state)}))) return std::nullopt;
    DungeonObject* holder = locateCarriedFirst(state, name).object;
    if (!holder) {
        if (inDarkness(state))
            turns = blunderInTheDark(state);
        else
            state.say("You flounder about, with no success.");
        return std::nullopt;
    }
    if (onTop && !holder->isSurface) {
        state.say(notASurfaceReply);
        return std::nullopt;
    }
    // A surface takes things whether or not it is open; the tests that follow are for putting in.
    if (onTop) return PutPlace{holder, &holder->ontops};
    if (!holder->isOpen) {
        state.say(holder->isLocked ? lockedTextOr(holder->lockedText) : std::string("It isn't open."));
        return std::nullopt;
    }
    return PutPlace{holder, &holder->contents};
}

// Things at hand of other kinds that carry the name: the room's exits, and
// its creatures where the player can see them.
void addCreaturesAndExitsNamed(PlayState& state, const std::string& name, std::vector<const DungeonEntity*>& found) {
    // Creatures need light to be found, exits do not. SIZE_MAX lifts the limit on how many are
    // gathered, since a question has to offer them all.
    if (!inDarkness(state))
        for (const DungeonCreature* c : findAllByName(name, state.currentRoom->creatures, SIZE_MAX)) found.push_back(c);
    for (const DungeonExit* e : findAllByName(name, state.currentRoom->exits, SIZE_MAX)) found.push_back(e);
}

// Anything within reach, in the room or carried, with the name.
std::vector<const DungeonEntity*> nearbyNamed(PlayState& state, const std::string& name) {
    std::vector<const DungeonEntity*> found = objectsNamed(state, name, {&roomObjects(state), &inventory(state)});
    addCreaturesAndExitsNamed(state, name, found);
    return found;
}

// "take all": everything within reach in the room that can be taken, each
// with a line of its own; what lies in or on a thing taken goes with it.
int takeEverything(PlayState& state) {
    if (inDarkness(state)) return blunderInTheDark(state);
    std::vector<ObjectPlace> taken;
    // The things taken and everything in or on them.
    std::unordered_set<const DungeonObject*> goingWith;
    for (const ObjectPlace& place : placesWithinReach(roomObjects(state))) {
        // Once a box is taken, a coin inside it that comes up later is skipped, so it stays in the
        // box instead of moving to the player's hands on its own.
        if (!place.object->canTake || goingWith.count(place.object)) continue;
        addWithin(place.object, goingWith);
        taken.push_back(place);
        state.say(thingTakenLine(place.object->getName()));
    }
    // Moved together after the walk, so that the lists are not changed while their places are
    // still being gathered. However many things are taken, the command costs one turn.
    moveObjects(state, taken, inventory(state));
    if (taken.empty()) state.say(nothingToTakeReply);
    return taken.empty() ? 0 : 1;
}

// "drop all": everything carried, each with a line of its own.
int dropEverything(PlayState& state) {
    std::vector<ObjectPlace> dropped;
    // Only what lies in more than one place can be listed twice.
    std::unordered_set<const DungeonObject*> doubled;
    for (DungeonObject* o : inventory(state)) {
        // The set grows only for objects in placedTwice, and insert fails on the second meeting,
        // so such an object is dropped and told once. Null entries are passed over.
        if (!o || (state.placedTwice.count(o) && !doubled.insert(o).second)) continue;
        if (o->isWorn) state.say(takeOffSentence(o->getName()));
        dropped.push_back({o, &inventory(state)});
        state.say(thingDroppedLine(o->getName()));
    }
    // The loop above walks the inventory, so it must not shrink until the loop is done.
    moveObjects(state, dropped, roomObjects(state));
    if (dropped.empty()) state.say(nothingToDropReply);
    return dropped.empty() ? 0 : 1;
}

// Whether the phrase means everything: "all", when nothing at hand has that
// name.
bool meansEverything(PlayState& state, const std::string& phrase) {
    return toLowerCopy(phrase) == "all" && !namedAtHand(state, phrase);
}

}  // namespace

// Creatures are looked for without regard to light, unlike in nearbyNamed, so a creature's name
// counts here even in the dark.
bool namedAtHand(PlayState& state, const std::string& name) {
    return findNearby(state, name) || findByName(name, state.currentRoom->creatures) ||
           findByName(name, state.currentRoom->exits);
}

std::string nameToCall(PlayState& state, const DungeonEntity& thing) {
    for (const std::string& name : thing.names) {
        const std::vector<const DungeonEntity*> named = nearbyNamed(state, name);
        // A name will do when everything nearby that bears it is this very thing. With a brass
        // lamp and a tin lamp both also called "lamp", that name is passed over for "brass lamp".
        // A name nothing nearby bears passes too, as all_of holds for an empty list. If each name
        // is shared, the usual name is used.
        if (std::all_of(named.begin(), named.end(), [&](const DungeonEntity* e) { return e == &thing; })) return name;
    }
    return thing.getName();
}

// True means the question has been said and the caller must stop without acting. With fewer than
// two candidates, or one that cannot be told apart, nothing is said or stored and the caller goes
// on with its own lookup. That is why all the names are gathered before the state is touched.
bool asksWhich(PlayState& state, const std::string& name, const std::vector<const DungeonEntity*>& candidates) {
    if (candidates.size() < 2) return false;
    std::vector<std::string> told;
    for (const DungeonEntity* c : candidates) {
        const std::string own = distinctName(*c, candidates);
        if (own.empty()) return false;  // no name tells it from the others: the first will do
        told.push_back(own);
    }
    state.asked = WhichOne{name, candidates};
    state.say(whichDoYouMeanQuestion(told));
    return true;
}

// Names are compared with case folded but returned as written. For a thing called "key" and "iron
// key" beside another called "key" and "brass key", the result is "iron key". Empty means that
// another candidate shares every name it has.
std::string distinctName(const DungeonEntity& thing, const std::vector<const DungeonEntity*>& among) {
    for (const std::string& name : thing.names) {
        const std::string folded = foldCase(name);
        const bool shared = std::any_of(among.begin(), among.end(), [&](const DungeonEntity* other) {
            return other != &thing && hasFoldedName(*other, folded);
        });
        if (!shared) return name;
    }
    return {};
}

int examineThing(PlayState& state, const std::string& typed) {
    const std::string phrase = meantName(state, typed);
    // The question may offer creatures and exits as well, but once none is asked, objects are
    // looked up first and creatures only when no object fits.
    if (asksWhich(state, phrase, nearbyNamed(state, phrase))) return 0;
    DungeonObject* o = findNearby(state, phrase);
    if (!o) {
        if (inDarkness(state)) return blunderInTheDark(state);
        examineCreature(state, phrase);
        return 0;
    }
    state.named = o;
    const std::string& description = shownDescription(state, o->description, o->descriptions);
    if (!description.empty()) {
        state.say(description);
        sayOpenState(state, *o);
    } else {
        // Without a description the open state comes first, so that the closing remark about no
        // further detail ends the reply.
        sayOpenState(state, *o);
        state.say("You see no further detail.");
    }
    return 0;
}

int takeObject(PlayState& state, const std::string& typed) {
    if (meansEverything(state, typed)) return takeEverything(state);
    const std::string phrase = meantName(state, typed);
    // Only things in the room are weighed against each other. Carrying one lamp while another lies
    // here raises no question: the one here is taken.
    if (asksWhich(state, phrase, objectsNamed(state, phrase, {&roomObjects(state)}))) return 0;
    // In the dark the room is not searched, but the steps below still run, so a thing in or on
    // something carried can be taken without light.
    ObjectPlace place = inDarkness(state) ? ObjectPlace{} : locateWithinReach(roomObjects(state), phrase);
    if (!place.object) {
        // Looks at the things directly in hand, not into them. A coin in a carried open purse is
        // therefore not refused here and can be taken out by the next step.
        if (DungeonObject* held = findByName(phrase, inventory(state))) {
            state.named = held;
            state.say("You already have that.");
            return 0;
        }
        place = findOnCarriedHolder(state, phrase);
    }
    DungeonObject* o = place.object;
    if (!o) {
        // Reached only after the carried things have been searched too, so a blunder is not
        // charged for something the player has.
        if (inDarkness(state)) return blunderInTheDark(state);
        state.say("You try to take it, but it seems futile");
        return 0;
    }
    state.named = o;
    if (!o->canTake) {
        state.say(cannotTakeReply);
        return 0;
    }
    moveObject(state, o, *place.list, inventory(state));
    state.say(o->getName() + " taken.");
    return 1;
}

int dropObject(PlayState& state, const std::string& typed) {
    if (meansEverything(state, typed)) return dropEverything(state);
    const std::string phrase = meantName(state, typed);
    // Only things directly in hand count: what lies inside a carried box has to be taken out
    // before it can be dropped.
    const std::vector<DungeonObject*> carried = findAllByName(phrase, inventory(state), SIZE_MAX);
    if (asksWhich(state, phrase, {carried.begin(), carried.end()})) return 0;
    DungeonObject* o = findByName(phrase, inventory(state));
    if (!o) {
        state.say("You don't have that.");
        return 0;
    }
    state.named = o;
    // Must be read before the move, because moveObject clears isWorn. Wearing is no bar to
    // dropping; the thing is taken off on the way.
    if (o->isWorn) state.say(takeOffSentence(o->getName()));
    moveObject(state, o, inventory(state), roomObjects(state));
    state.say("You drop the " + o->getName() + ".");
    return 1;
}

int openThing(PlayState& state, const std::string& typed) {
    const std::string phrase = meantName(state, typed);
    if (asksWhich(state, phrase, nearbyNamed(state, phrase))) return 0;
    int turns = 0;
    const Openable target = openableNamed(state, phrase, turns);
    if (target.exit) return openExit(state, *target.exit);
    DungeonObject* o = target.object;
    // Nothing was found and the refusal is already said, so only its turns are passed on.
    if (!o) return turns;
    state.named = o;
    if (!o->canOpen || o->isOpen) {
        state.say("You can't open that");
        return 0;
    }
    // Being locked is told apart from not being openable, so the object's own locked text can be
    // shown.
    if (o->isLocked) {
        state.say(lockedTextOr(o->lockedText));
        return 0;
    }
    setField(state.world, o->isOpen, true);
    // Only the contents decide whether it is called empty; things lying on top are not mentioned.
    if (o->contents.empty()) {
        state.say("You open the " + o->getName() + ", it is empty.");
    } else {
        state.say("You open the " + o->getName() + ", inside you see");
        listObjects(state, o->contents, 0, o);
    }
    return 1;
}

int closeThing(PlayState& state, const std::string& typed) {
    const std::string phrase = meantName(state, typed);
    if (asksWhich(state, phrase, nearbyNamed(state, phrase))) return 0;
    int turns = 0;
    const Openable target = openableNamed(state, phrase, turns);
    if (target.exit) return closeExit(state, *target.exit);
    DungeonObject* o = target.object;
    if (!o) return turns;
    state.named = o;
    // A thing that is closed already gets the same refusal as one that cannot be opened or closed
    // at all.
    if (!o->canOpen || !o->isOpen) {
        state.say("You can't close that.");
        return 0;
    }
    setField(state.world, o->isOpen, false);
    state.say("You close the " + o->getName() + ".");
    return 1;
}

int putObject(PlayState& state, const std::string& phrase) {
    // " in " wherever it stands comes first, so a put in reads as it always has.
    size_t at = phrase.find(" in ");
    // "lamp on shelf in hall" is split at " in ", giving "lamp on shelf" and "hall"; " on " is
    // sought only when there is no " in ". Both are four characters long, which is why the place
    // begins at `at + 4` in either case.
    const bool onTop = at == std::string::npos;
    if (onTop) at = phrase.find(" on ");
    if (at == std::string::npos) {
        state.say("Your fumble about, but it doesn't work.");
        return 0;
    }
    int turns = 0;
    // The place is settled before the item, so when both are in doubt the player hears about the
    // place first.
    const std::optional<PutPlace> place = putPlace(state, onTop, phrase.substr(at + 4), turns);
    if (!place) return turns;
    const std::string what = meantName(state, phrase.substr(0, at));
    if (asksWhich(state, what, objectsNamed(state, what, {&inventory(state), &roomObjects(state)}))) return 0;
    // Looked up before it is taken so that a refusal leaves it where it lies.
    const ObjectPlace item = locateCarriedFirst(state, what);
    if (!item.object) {
        if (inDarkness(state)) return blunderInTheDark(state);
        state.say("You don't have that.");
        return 0;
    }
    state.named = item.object;
    // Putting a box into a bag that lies in that box would make each hold the other, cut off from
    // room and player alike.
    if (isWithin(place->holder, item.object)) {
        state.say(putIntoItselfReply);
        return 0;
    }
    // Moving a thing that cannot be taken would be taking it all the same.
    if (!item.object->canTake && !findWithinReach(inventory(state), what)) {
        state.say(cannotTakeReply);
        return 0;
    }
    if (item.object->isWorn) state.say(takeOffSentence(item.object->getName()));
    moveObject(state, item.object, *item.list, *place->list);
    state.say(onTop ? putOnSentence(item.object->getName(), place->holder->getName())
                    : "You put the " + item.object->getName() + " in the " + place->holder->getName() + ".");
    return 1;
}

int showInventory(PlayState& state, const std::string&) {
    if (inventory(state).empty()) {
        state.say("You are empty handed");
    } else {
        state.say("You are carrying");
        listObjects(state, inventory(state), 0);
    }
    return 0;
}

int showHealth(PlayState& state, const std::string&) {
    state.say(healthSentence(state.player->hitpoints, state.player->maxHitpoints));
    return 0;
}

int showHelp(PlayState& state, const std::string&) {
    for (const char* line : helpLines) state.say(line);
    return 0;
}

int listExits(PlayState& state, const std::string&) {
    std::string names;
    for (const DungeonExit* e : state.currentRoom->exits) {
        // Null exits and exits without a name are left out, and if no name remains the room is
        // said to have no exits. The intro goes before the first name and a comma before the
        // others, so "north" and "south" follow it as "north, south.".
        const std::string name = e ? e->getName() : std::string();
        if (name.empty()) continue;
        names += names.empty() ? exitsIntro : ", ";
        names += name;
    }
    state.say(names.empty() ? std::string(noExitsReply) : names + ".");
    return 0;
}

namespace {

int turnKey(PlayState& state, const std::string& phrase, bool locking) {
    const std::string verb = locking ? "lock" : "unlock";
    const size_t with = phrase.find(" with ");
    // Without " with ", the position is npos and substr takes the whole phrase. "door with key"
    // gives "door" here, and "key" is read further down, six characters on.
    const std::string what = meantName(state, phrase.substr(0, with));
    int turns = 0;
    int named = 0;
    const Openable lock = openableNamed(state, what, turns, &named);
    if (!lock.object && !lock.exit) return turns;
    DungeonObject* key = lock.key();
    std::string refusal;
    // The tests run from the lock itself to its present state, and the first that fails gives the
    // reply. A missing key must come first, as the later steps dereference it. Only locking asks
    // for the thing to be closed; unlocking has no such condition.
    if (!key)
        refusal = noLockReply(verb);
    else if (locking && lock.locked())
        refusal = alreadyLockedReply;
    else if (!locking && !lock.locked())
        refusal = notLockedReply;
    else if (locking && lock.open())
        refusal = closeFirstReply;
    if (refusal.empty() && with != std::string::npos) {
        // A key that is named must be the very object the lock refers to, not merely one with a
        // fitting name. When none is named, it is enough that the right key is within reach of the
        // player's hands, such as in an open bag.
        const DungeonObject* used = findWithinReach(inventory(state), meantName(state, phrase.substr(with + 6)));
        if (!used)
            refusal = "You don't have that.";
        else if (used != key)
            refusal = wrongKeyReply;
    } else if (refusal.empty() && !isWithinReachOf(inventory(state), *key)) {
        refusal = nothingToTurnKeyReply(verb);
    }
    if (!refusal.empty()) {
        state.say(refusal);
        return 0;
    }
    if (lock.object)
        setField(state.world, lock.object->isLocked, locking);
    else
        setDoorLocked(state.world, *lock.exit, state.currentRoom, locking);
    // An exit is named as the player named it: its first name may be a way
    // ("north") rather than a door.
    const std::string name = lock.object ? lock.object->getName() : lock.exit->names[static_cast<size_t>(named)];
    state.say(locking ? lockedSentence(name) : unlockedSentence(name));
    return 1;
}

}  // namespace

int unlockThing(PlayState& state, const std::string& phrase) { return turnKey(state, phrase, false); }
int lockThing(PlayState& state, const std::string& phrase) { return turnKey(state, phrase, true); }

int wearObject(PlayState& state, const std::string& typed) {
    DungeonObject* o = findByName(meantName(state, typed), inventory(state));
    // The order matters: the null test has to come before the two that read the object. A null
    // refusal means it can be put on.
    const char* refusal = !o ? "You don't have that." : !o->isWearable ? cannotWearReply
                                                      : o->isWorn      ? alreadyWornReply
                                                                       : nullptr;
    if (refusal) {
        state.say(refusal);
        return 0;
    }
    setField(state.world, o->isWorn, true);
    state.say(wearSentence(o->getName()));
    return 1;
}

int takeOffObject(PlayState& state, const std::string& typed) {
    DungeonObject* o = findByName(meantName(state, typed), inventory(state));
    // Not having the thing and not wearing it get the same reply.
    if (!o || !o->isWorn) {
        state.say(notWornReply);
        return 0;
    }
    setField(state.world, o->isWorn, false);
    state.say(takeOffSentence(o->getName()));
    return 1;
}

int giveObject(PlayState& state, const std::string& phrase) {
    // Split at the first " to ": "coin to the guard" gives "coin" and "the guard", which meantName
    // cuts to "guard" when nothing at hand bears the full name.
    const size_t to = phrase.find(" to ");
    if (to == std::string::npos) {
        state.say(giveToWhomReply);
        return 0;
    }
    DungeonObject* item = findByName(meantName(state, phrase.substr(0, to)), inventory(state));
    if (!item) {
        state.say("You don't have that.");
        return 0;
    }
    // Comes after the item is found, so naming something not carried costs nothing even in the
    // dark, while a real attempt to give there ends as a blunder.
    if (inDarkness(state)) return blunderInTheDark(state);
    const std::string whom = meantName(state, phrase.substr(to + 4));
    DungeonCreature* creature = findByName(whom, state.currentRoom->creatures);
    if (!creature) {
        // A name that fits an object or exit at hand gets a different reply from one that fits
        // nothing.
        state.say(namedAtHand(state, whom) ? giveOnlyToCreaturesReply : "You don't see that here.");
        return 0;
    }
    if (item->isWorn) state.say(takeOffSentence(item->getName()));
    moveObject(state, item, inventory(state), creature->objects);
    state.say(giveSentence(item->getName(), creature->getName()));
    return 1;
}

int showScore(PlayState& state, const std::string&) {
    // The first counter marked as a score is the one told; others so marked are passed over.
    for (const DungeonCounter* c : state.world.counters)
        if (c && c->isScore) {
            state.say(scoreSentence(c->value, c->maximum, state.turnCount));
            return 0;
        }
    state.say(noScoreReply);
    return 0;
}
