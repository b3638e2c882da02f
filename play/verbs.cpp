/*
 * Carries out the player's verbs on objects, creatures and doors. Each public function takes the
 * phrase left for the verb, finds what it names, says the outcome in the log and returns the turns
 * used: 1 when something changed, 0 for a refusal or a mere look. Objects move by passing their
 * pointer from one list to another, be it a room's, the inventory's or a container's. Examining,
 * opening and closing try objects first and turn to creatures or exits when none matches.
 */
#include "play/verbs.h"

#include "play/describe.h"
#include "world/containers.h"
#include "world/lookup.h"

namespace {

using ObjectList = std::vector<DungeonObject*>;

// This and inventory return the live lists, so changes through them are changes to the world. Both
// need the room and the player to be set, as neither pointer is checked.
ObjectList& roomObjects(PlayState& state) { return state.currentRoom->objects; }
ObjectList& inventory(PlayState& state) { return state.player->inventory; }

// The room is looked at before what the player carries.
DungeonObject* findNearby(PlayState& state, const std::string& phrase) {
    if (DungeonObject* o = findObjectDeep(roomObjects(state), phrase)) return o;
    return findObjectDeep(inventory(state), phrase);
}

void sayOpenState(PlayState& state, const DungeonObject& o) {
    // Says nothing for a thing that cannot be opened, whatever its isOpen holds.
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

// Only the first carried open container with something inside is searched.
ObjectPlace findInCarriedContainer(PlayState& state, const std::string& phrase) {
    for (DungeonObject* o : inventory(state))
        if (o && o->isOpen && !o->contents.empty()) return locateObjectDeep(o->contents, phrase);
    return {};
}

// The other side of a door: the one door of its destination that leads back
// to the room it is in. None when there is no such door, or more than one.
DungeonExit* otherSide(const DungeonExit& door, const DungeonRoom* doorRoom) {
    if (!door.room) return nullptr;
    DungeonExit* found = nullptr;
    for (DungeonExit* e : door.room->exits) {
        // The door itself is skipped because a door may lead back into its own room, where it
        // would otherwise be found as its own other side.
        if (!e || e == &door || !e->isDoor || e->room != doorRoom) continue;
        // A second candidate makes the pairing ambiguous. With two doors leading back, neither is
        // moved and just the door named changes.
        if (found) return nullptr;
        found = e;
    }
    return found;
}

// Opens or closes the door, and its other side with it.
void setDoorOpen(DungeonExit& door, const DungeonRoom* doorRoom, bool open) {
    // The two sides are separate exits, each with its own isOpen. Setting one alone would leave a
    // door open from one room and closed from the other.
    door.isOpen = open;
    if (DungeonExit* other = otherSide(door, doorRoom)) other->isOpen = open;
}

int openExit(PlayState& state, const std::string& phrase) {
    DungeonExit* e = findByName(phrase, state.currentRoom->exits);
    if (!e) {
        state.say("You don't see that here.");
        return 0;
    }
    // A plain passage and a door already open get the same refusal, which costs no turn.
    if (!e->isDoor || e->isOpen) {
        state.say("You try but fail.");
        return 0;
    }
    setDoorOpen(*e, state.currentRoom, true);
    state.say(e->openingText);
    return 1;
}

int closeExit(PlayState& state, const std::string& phrase) {
    DungeonExit* e = findByName(phrase, state.currentRoom->exits);
    if (!e) {
        state.say("You don't see that here.");
        return 0;
    }
    if (!e->isDoor || !e->isOpen) {
        state.say("You try but fail.");
        return 0;
    }
    setDoorOpen(*e, state.currentRoom, false);
    state.say(e->closingText);
    return 1;
}

// Looks in the opposite order to findNearby: with one lamp carried and another in the room, put
// picks the carried one, while examine picks the one in the room.
DungeonObject* findCarriedFirst(PlayState& state, const std::string& phrase) {
    if (DungeonObject* o = findObjectDeep(inventory(state), phrase)) return o;
    return findObjectDeep(roomObjects(state), phrase);
}

DungeonObject* takeCarriedFirst(PlayState& state, const std::string& phrase) {
    if (DungeonObject* o = takeObjectDeep(inventory(state), phrase)) return o;
    return takeObjectDeep(roomObjects(state), phrase);
}

}  // namespace

int examineThing(PlayState& state, const std::string& phrase) {
    const DungeonObject* o = findNearby(state, phrase);
    if (!o) {
        examineCreature(state, phrase);
        return 0;
    }
    // The open state follows a description, but comes before the line that stands in for a missing
    // one.
    if (!o->description.empty()) {
        state.say(o->description);
        sayOpenState(state, *o);
    } else {
        sayOpenState(state, *o);
        state.say("You see no further detail.");
    }
    return 0;
}

int takeObject(PlayState& state, const std::string& phrase) {
    // The place gives the object and the list that directly holds it, so the removal below also
    // works for a thing nested inside a container.
    ObjectPlace place = locateObjectDeep(roomObjects(state), phrase);
    if (!place.object) {
        // Checks just what is held directly. A coin inside a carried open bag passes this test and
        // can still be taken into the hand by the search below.
        if (findByName(phrase, inventory(state))) {
            state.say("You already have that.");
            return 0;
        }
        place = findInCarriedContainer(state, phrase);
    }
    DungeonObject* o = place.object;
    if (!o) {
        state.say("You try to take it, but it seems futile");
        return 0;
    }
    if (!o->canTake) {
        state.say(cannotTakeReply);
        return 0;
    }
    // Leaves the old list before it joins the inventory, so the object lies in one place.
    removeFromList(*place.list, o);
    inventory(state).push_back(o);
    state.say(o->getName() + " taken.");
    return 1;
}

int dropObject(PlayState& state, const std::string& phrase) {
    // Finds only what is held directly; a thing inside a carried container has to be taken out
    // before it can be dropped.
    DungeonObject* o = findByName(phrase, inventory(state));
    if (!o) {
        state.say("You don't have that.");
        return 0;
    }
    removeFromList(inventory(state), o);
    roomObjects(state).push_back(o);
    state.say("You drop the " + o->getName() + ".");
    return 1;
}

int openThing(PlayState& state, const std::string& phrase) {
    DungeonObject* o = findNearby(state, phrase);
    // An object with a matching name hides an exit of that name, even when the object cannot be
    // opened.
    if (!o) return openExit(state, phrase);
    if (!o->canOpen || o->isOpen) {
        state.say("You can't open that");
        return 0;
    }
    o->isOpen = true;
    if (o->contents.empty()) {
        state.say("You open the " + o->getName() + ", it is empty.");
    } else {
        state.say("You open the " + o->getName() + ", inside you see");
        listObjects(state, o->contents, 0, o);
    }
    return 1;
}

int closeThing(PlayState& state, const std::string& phrase) {
    DungeonObject* o = findNearby(state, phrase);
    if (!o) return closeExit(state, phrase);
    if (!o->canOpen || !o->isOpen) {
        state.say("You can't close that.");
        return 0;
    }
    o->isOpen = false;
    state.say("You close the " + o->getName() + ".");
    return 1;
}

int putObject(PlayState& state, const std::string& phrase) {
    // Splits at the first " in ", which is 4 characters long. In "coin in box" it is found at 4,
    // giving "coin" and, from 8 on, "box". "coin in box in bag" gives "coin" and "box in bag".
    const size_t in = phrase.find(" in ");
    if (in == std::string::npos) {
        state.say("Your fumble about, but it doesn't work.");
        return 0;
    }
    const std::string what = phrase.substr(0, in);
    const std::string where = phrase.substr(in + 4);
    DungeonObject* container = findCarriedFirst(state, where);
    if (!container) {
        state.say("You flounder about, with no success.");
        return 0;
    }
    if (!container->isOpen) {
        state.say("It isn't open.");
        return 0;
    }
    // Looked up before it is taken so that a refusal leaves it where it lies;
    // the take below follows the same search and finds the same object.
    const DungeonObject* item = findCarriedFirst(state, what);
    if (!item) {
        state.say("You don't have that.");
        return 0;
    }
    // Without this check, a bag put into a box that lies in the bag would leave the two holding
    // each other, out of reach of every room and hand.
    if (isWithin(container, item)) {
        state.say(putIntoItselfReply);
        return 0;
    }
    // Moving a thing that cannot be taken would be taking it all the same.
    if (!item->canTake && !findObjectDeep(inventory(state), what)) {
        state.say(cannotTakeReply);
        return 0;
    }
    // Taking the item changes lists of pointers and moves no object, so container still points to
    // the right one.
    DungeonObject* taken = takeCarriedFirst(state, what);
    container->contents.push_back(taken);
    state.say("You put the " + taken->getName() + " in the " + container->getName() + ".");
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
