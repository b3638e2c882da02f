/*
 * Turns typed lines and key presses into changes of the visit's PlayState. A text line is echoed,
 * then looked up by name in command maps that are refilled first, since earlier commands may have
 * moved the player or the objects. The handler found returns the turns it used, and passTurns adds
 * them to the count and runs the world's turn. Verbs come before exits, action names are tried
 * after either, and the yielding verbs come last. A fall stops the matching, and the next input
 * then ends the visit.
 */
#include "play/play_session.h"

#include <climits>
#include <exception>
#include <vector>

#include "play/actions.h"
#include "play/describe.h"
#include "play/effects.h"
#include "play/markup.h"
#include "play/verbs.h"
#include "play/world_turn.h"
#include "text/wording.h"
#include "world/changes.h"
#include "world/containers.h"
#include "world/lookup.h"

namespace {

// Copies the names out of a command map in the map's sorted order, as the list of candidates for
// extractName.
template <class Map>
std::vector<std::string> keysOf(const Map& map) {
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

}  // namespace

// A null start is kept out of visitedRooms, so the set that the player's map reads holds no null
// room from here.
void PlaySession::begin(DungeonRoom* start, DungeonPlayer* player) {
    state_.player = player;
    state_.currentRoom = start;
    state_.scrollBack = 0;
    if (start) state_.visitedRooms.insert(start);
    describeRoom(state_);
}

bool PlaySession::handleLine(const std::string& line) { return handle(classifyLine(line)); }

// The line that fells the player still returns true, which leaves its messages to be read. The
// fall is noticed here on the next input, before the switch, so even a page key or a resize then
// ends the visit.
bool PlaySession::handle(const Input& input) {
    if (fallen()) {
        end();
        return false;
    }
    switch (input.kind) {
        case InputKind::Escape:
            end();
            return false;
        case InputKind::PageUp:
            // Stops at INT_MAX because overflowing a signed int is undefined. The length of the
            // log sets no limit here.
            if (state_.scrollBack < INT_MAX) ++state_.scrollBack;
            return true;
        case InputKind::PageDown:
            if (state_.scrollBack > 0) --state_.scrollBack;
            return true;
        case InputKind::Resize:
            resize();
            return true;
        case InputKind::Line:
            handleText(input.text);
            return true;
    }
    return true;
}

void PlaySession::handleText(const std::string& line) {
    rebuildCommandMaps();
    // The echo shows the line as typed, never as markup.
    std::string echo(1, '>');
    echo.append(literalText(line));
    state_.say(std::move(echo));
    state_.scrollBack = 0;
    if (line.empty()) return;
    // The match methods take the line by value, so whatever extractName does to it in one attempt
    // cannot spoil the next.
    bool matched = matchVerb(line);
    // An exit is tried only when no verb matched, so one line cannot both run a verb and walk
    // through an exit.
    if (!matched) matched = matchExit(line);
    // Action names are looked for in every line, even after a verb ran,
    // unless that verb's turn was the player's last.
    if (!fallen() && matchAction(line)) matched = true;
    if (!matched) matched = matchYieldingVerb(line);
    if (!matched) state_.say("I don't understand...");
    if (fallen()) state_.say(fallenReply);
}

bool PlaySession::fallen() const { return hasFallen(state_); }

// Being noexcept, this must not let an allocation failure out. Calling it twice is harmless,
// because the first call that succeeds leaves the inventory empty.
void PlaySession::end() noexcept {
    DungeonPlayer* player = state_.player;
    DungeonRoom* room = state_.currentRoom;
    if (!player || !room || player->inventory.empty()) return;
    try {
        // All the room needed is claimed before anything moves. With 3 objects in the room and 2
        // carried, space for 5 is reserved, so the push_back calls below neither reallocate nor
        // throw halfway.
        room->objects.reserve(room->objects.size() + player->inventory.size());
    } catch (const std::exception&) {
        return;  // nothing has moved: the player still holds everything
    }
    for (DungeonObject* o : player->inventory)
        if (o) room->objects.push_back(o);
    player->inventory.clear();
}

bool PlaySession::matchVerb(std::string line) {
    const std::string key = extractName(line, keysOf(verbMap));
    if (key.empty()) return false;
    passTurns((this->*verbMap.at(key))(line));
    return true;
}

bool PlaySession::matchExit(std::string line) {
    const std::string key = extractName(line, keysOf(exitMap));
    if (key.empty()) return false;
    if (moveThrough(*exitMap.at(key))) passTurns(1);
    return true;
}

bool PlaySession::matchAction(std::string line) {
    const std::string key = extractName(line, keysOf(actionMap));
    if (key.empty()) return false;
    // One handler serves all the action names, so the name that matched is passed along with the
    // phrase.
    passTurns((this->*actionMap.at(key))(key, line));
    return true;
}

bool PlaySession::matchYieldingVerb(std::string line) {
    const std::string key = extractName(line, keysOf(yieldingVerbMap));
    if (key.empty()) return false;
    passTurns((this->*yieldingVerbMap.at(key))(line));
    return true;
}

void PlaySession::passTurns(int turns) {
    // Commands that return 0, such as the map, leave the world untouched and are not noted as a
    // change. Otherwise worldTurn runs once, however many turns were counted.
    if (turns < 1) return;
    state_.turnCount += turns;
    // Play changes the world for good: ages, doors, where things lie.
    noteWorldChanged(state_.world);
    worldTurn(state_);
}

void PlaySession::rebuildCommandMaps() {
    fillVerbMap();
    fillExitMap();
    fillActionMap();
}

void PlaySession::fillVerbMap() {
    verbMap = {
        {"look", &PlaySession::look},           {"look at", &PlaySession::examine},
        {"examine", &PlaySession::examine},     {"take", &PlaySession::take},
        {"drop", &PlaySession::drop},           {"open", &PlaySession::open},
        {"close", &PlaySession::close},         {"put", &PlaySession::put},
        {"place", &PlaySession::put},           {"inventory", &PlaySession::inventory},
        {"i", &PlaySession::inventory},
    };
    yieldingVerbMap = {
        {"health", &PlaySession::health}, {"hp", &PlaySession::health},   {"help", &PlaySession::help},
        {"exits", &PlaySession::exits},   {"map", &PlaySession::askForMap},
    };
}

void PlaySession::fillExitMap() {
    // Cleared before the room is checked, so that without a room no exits of an earlier one
    // remain. When two exits share a name, the later one in the room's list wins.
    exitMap.clear();
    if (!state_.currentRoom) return;
    for (DungeonExit* e : state_.currentRoom->exits)
        if (e)
            for (const std::string& name : e->getLowerNames()) exitMap[name] = e;
}

void PlaySession::fillActionMap() {
    actionMap.clear();
    if (state_.player) addActionsOf(state_.player->inventory);
    if (state_.currentRoom) addActionsOf(state_.currentRoom->objects);
}

// Every name gets the same handler, so a name shared by several objects, or carried and also in
// the room, needs no special care here.
void PlaySession::addActionsOf(std::vector<DungeonObject*>& objects) {
    for (const DungeonObject* o : gatherWithinReach(objects))
        if (o)
            for (const DungeonAction* a : o->actions)
                if (a)
                    for (const std::string& name : a->getLowerNames())
                        actionMap[name] = &PlaySession::action;
}

bool PlaySession::moveThrough(DungeonExit& exit) {
    if (exit.isDoor && !exit.isOpen) {
        state_.say(exit.closedText);
        return true;
    }
    if (!exit.room) {
        state_.say(leadsNowhereReply);
        return false;
    }
    // No travel text is no line at all, not an empty one.
    if (!exit.travelText.empty()) state_.say(exit.travelText);
    state_.turnCount += 1;
    // Must come before currentRoom changes, as it records the room being left. Taking the same
    // exit again keeps the first entry.
    state_.takenExits.emplace(&exit, state_.currentRoom);
    state_.visitedRooms.insert(exit.room);
    state_.currentRoom = exit.room;
    // The action names tried later in the same line are then those of the new room. Clearing
    // exitMap does not harm exit, which refers to the exit itself and not to the map's entry.
    rebuildCommandMaps();
    describeRoom(state_);
    return true;
}

int PlaySession::look(const std::string&) { return describeRoom(state_); }
int PlaySession::examine(const std::string& phrase) { return examineThing(state_, phrase); }
int PlaySession::take(const std::string& phrase) { return takeObject(state_, phrase); }
int PlaySession::drop(const std::string& phrase) { return dropObject(state_, phrase); }
int PlaySession::open(const std::string& phrase) { return openThing(state_, phrase); }
int PlaySession::close(const std::string& phrase) { return closeThing(state_, phrase); }
int PlaySession::put(const std::string& phrase) { return putObject(state_, phrase); }
int PlaySession::inventory(const std::string& phrase) { return showInventory(state_, phrase); }
int PlaySession::health(const std::string& phrase) { return showHealth(state_, phrase); }
int PlaySession::help(const std::string& phrase) { return showHelp(state_, phrase); }
int PlaySession::exits(const std::string& phrase) { return listExits(state_, phrase); }

// The map costs no turn. Showing it is left to the subclass, as showMap does nothing here.
int PlaySession::askForMap(const std::string&) {
    showMap();
    return 0;
}

int PlaySession::action(const std::string& key, const std::string& phrase) {
    return runAction(state_, key, phrase);
}
