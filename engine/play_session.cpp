#include "engine/play_session.h"

#include <exception>
#include <map>

#include "engine/actions.h"
#include "engine/conditions.h"
#include "engine/describe.h"
#include "engine/doors.h"
#include "engine/effects.h"
#include "engine/markup.h"
#include "engine/verbs.h"
#include "engine/world_turn.h"
#include "text/wording.h"
#include "world/changes.h"
#include "world/containers.h"

template <class Target>
void PlaySession::Keys<Target>::fill(const std::map<std::string, Target>& map) {
    words.clear();
    targets.clear();
    words.reserve(map.size());
    targets.reserve(map.size());
    for (const auto& [key, target] : map) {
        words.push_back(key);
        targets.push_back(target);
    }
    names = NameFinder(words);
}

// "take off" is longer than "take", so it is found first and hides nothing
// that "take" did not hide already.
std::map<std::string, PlaySession::VerbHandler> PlaySession::fixedVerbTable() {
    return {
        {"look", &PlaySession::look},
        {"look at", &PlaySession::examine},
        {"examine", &PlaySession::examine},
        {"take", &PlaySession::take},
        {"take off", &PlaySession::takeOff},
        {"drop", &PlaySession::drop},
        {"open", &PlaySession::open},
        {"close", &PlaySession::close},
        {"put", &PlaySession::put},
        {"place", &PlaySession::put},
        {"inventory", &PlaySession::inventory},
        {"i", &PlaySession::inventory},
    };
}

std::map<std::string, PlaySession::VerbHandler> PlaySession::yieldingVerbTable() {
    return {
        {"health", &PlaySession::health},
        {"hp", &PlaySession::health},
        {"help", &PlaySession::help},
        {"exits", &PlaySession::exits},
        {"map", &PlaySession::askForMap},
        {"wear", &PlaySession::wear},
        {"remove", &PlaySession::takeOff},
        {"give", &PlaySession::give},
        {"score", &PlaySession::score},
    };
}

std::map<std::string, PlaySession::VerbHandler> PlaySession::leadingVerbTable() {
    return {
        {"unlock", &PlaySession::unlock},
        {"lock", &PlaySession::lock},
    };
}

std::vector<std::string> PlaySession::verbWords() {
    std::vector<std::string> words;
    for (const auto& table : {fixedVerbTable(), leadingVerbTable(), yieldingVerbTable()})
        for (const auto& [word, handler] : table) words.push_back(word);
    return words;
}

PlaySession::PlaySession(World& world) : state_(world) {
    verbs_.fill(fixedVerbTable());
    leadingVerbs_.fill(leadingVerbTable());
    yieldingVerbs_.fill(yieldingVerbTable());
}

void PlaySession::addWorldWords() {
    if (state_.world.verbs.empty()) return;
    std::map<std::string, VerbHandler> every = fixedVerbTable();
    every.merge(leadingVerbTable());
    every.merge(yieldingVerbTable());
    std::map<std::string, VerbHandler> leading = leadingVerbTable();
    for (const DungeonVerb* v : state_.world.verbs) {
        if (!v) continue;
        const auto handler = every.find(foldCase(v->verb));
        if (handler == every.end()) continue;
        // A word of play's own keeps its meaning.
        for (const std::string& name : v->getLowerNames())
            if (!name.empty() && !every.count(name)) leading.emplace(name, handler->second);
    }
    leadingVerbs_.fill(leading);
}

bool PlaySession::exitNameHolds(const FoldedPhrase& phrase, const std::string& verbWord) const {
    const auto exit = exits_.names.find(phrase);
    return exit && (" " + exits_.words[exit->index] + " ").find(" " + verbWord + " ") != std::string::npos;
}

void PlaySession::handOverStartingThings() {
    DungeonPlayer* player = state_.player;
    if (!player) return;
    std::vector<DungeonObject*> starting;
    for (DungeonObject* o : state_.world.objects)
        if (o && (o->startCarried || o->startWorn)) starting.push_back(o);
    if (starting.empty()) return;
    PlaceIndex(state_.world, player, starting).takeOutOfEveryPlace(starting);
    player->inventory.reserve(player->inventory.size() + starting.size());
    for (DungeonObject* o : starting) {
        state_.placedTwice.erase(o);
        o->isWorn = o->startWorn;
        player->inventory.push_back(o);
    }
}

PlayResult PlaySession::begin(DungeonRoom* start, DungeonPlayer* player) {
    state_.player = player;
    state_.currentRoom = start;
    state_.placedTwice = objectsPlacedMoreThanOnce(state_.world, player);
    handOverStartingThings();
    addWorldWords();
    keysStale_ = true;
    PlayResult result{state_.messageLog.size()};
    if (start) state_.visitedRooms.insert(start);
    describeRoom(state_);
    result.end = ended();
    return result;
}

PlayResult PlaySession::command(const std::string& line) {
    PlayResult result{state_.messageLog.size()};
    result.end = ended();
    if (result.end != VisitEnd::None) return result;
    if (keysStale_) findKeys();
    // Until the line is done: should it fail half way, anything may have
    // moved.
    keysStale_ = true;
    mapAsked_ = false;
    const int turnsBefore = state_.turnCount;
    // The echo shows the line as typed, never as markup.
    std::string echo(1, '>');
    echo.append(literalText(line));
    state_.say(std::move(echo));
    if (!line.empty()) match(line);
    result.turnsUsed = state_.turnCount - turnsBefore;
    result.end = ended();
    result.mapAsked = mapAsked_;
    keysStale_ = result.turnsUsed != 0;
    return result;
}

void PlaySession::match(const std::string& line) {
    const FoldedPhrase phrase(line);
    bool matched = false;
    const auto verb = verbs_.names.find(phrase);
    const auto leading = verb ? std::nullopt : leadingVerbs_.names.find(phrase);
    // A verb that leads gives way to an action the line names, which then
    // has the line to itself, and to an exit whose name holds its word.
    const bool actionNamed = leading && actions_.names.find(phrase);
    if (verb) {
        passTurns((this->*verbs_.targets[verb->index])(verb->rest));
        matched = true;
    } else if (leading && !actionNamed && !exitNameHolds(phrase, leadingVerbs_.words[leading->index])) {
        passTurns((this->*leadingVerbs_.targets[leading->index])(leading->rest));
        matched = true;
    } else if (const auto exit = actionNamed ? std::nullopt : exits_.names.find(phrase)) {
        if (moveThrough(*exits_.targets[exit->index])) passTurns(1);
        matched = true;
    }
    // Action names are looked for in every line, even after a verb ran,
    // unless that verb ended the visit.
    if (!visitIsOver(state_))
        if (const auto action = actions_.names.find(phrase)) {
            passTurns(runAction(state_, actions_.targets[action->index], action->rest));
            matched = true;
        }
    if (!matched)
        if (const auto verb = yieldingVerbs_.names.find(phrase)) {
            passTurns((this->*yieldingVerbs_.targets[verb->index])(verb->rest));
            matched = true;
        }
    if (!matched) state_.say("I don't understand...");
    sayHowTheVisitEnded();
}

void PlaySession::sayHowTheVisitEnded() {
    switch (ended()) {
        // The asterisks are the banner's own, not bold.
        case VisitEnd::Fell: return state_.say(literalText(fallenReply));
        case VisitEnd::Won: return state_.say(literalText(wonBanner));
        case VisitEnd::Lost: return state_.say(literalText(lostBanner));
        case VisitEnd::None: return;
    }
}

VisitEnd PlaySession::ended() const { return visitEnd(state_); }

void PlaySession::end() noexcept {
    DungeonPlayer* player = state_.player;
    DungeonRoom* room = state_.currentRoom;
    if (!player || !room || player->inventory.empty()) return;
    try {
        room->objects.reserve(room->objects.size() + player->inventory.size());
    } catch (const std::exception&) {
        return;  // nothing has moved: the player still holds everything
    }
    for (DungeonObject* o : player->inventory)
        if (o) {
            o->isWorn = false;
            room->objects.push_back(o);
        }
    player->inventory.clear();
}

void PlaySession::passTurns(int turns) {
    if (turns < 1) return;
    state_.turnCount += turns;
    // Play changes the world for good: ages, doors, where things lie.
    noteWorldChanged(state_.world);
    worldTurn(state_);
}

void PlaySession::findKeys() {
    findExitKeys();
    findActionKeys();
}

void PlaySession::findExitKeys() {
    std::map<std::string, DungeonExit*> named;
    if (state_.currentRoom)
        for (DungeonExit* e : state_.currentRoom->exits)
            if (e)
                for (const std::string& name : e->getLowerNames()) named[name] = e;
    exits_.fill(named);
}

void PlaySession::findActionKeys() {
    std::map<std::string, std::string> named;
    const auto addActionsOf = [&](std::vector<DungeonObject*>& objects) {
        for (const DungeonObject* o : gatherWithinReach(objects))
            if (o)
                for (const DungeonAction* a : o->actions)
                    if (a)
                        for (const std::string& name : a->getLowerNames()) named[name] = name;
    };
    if (state_.player) addActionsOf(state_.player->inventory);
    if (state_.currentRoom) addActionsOf(state_.currentRoom->objects);
    actions_.fill(named);
}

bool PlaySession::moveThrough(DungeonExit& exit) {
    if (exit.isDoor && !exit.isOpen) {
        state_.say(exit.closedText);
        return true;
    }
    if (exit.isLocked) {
        state_.say(lockedTextOr(exit.lockedText));
        return true;
    }
    if (!conditionsHold(state_, exit.conditions)) {
        state_.say(exit.refusal.empty() ? std::string(wayBarredReply) : exit.refusal);
        return true;
    }
    // A way to nowhere may say why, in its travel text.
    if (!exit.room) {
        state_.say(exit.travelText.empty() ? std::string(leadsNowhereReply) : exit.travelText);
        return false;
    }
    // No travel text is no line at all, not an empty one.
    if (!exit.travelText.empty()) state_.say(exit.travelText);
    state_.turnCount += 1;
    state_.takenExits.emplace(&exit, state_.currentRoom);
    state_.visitedRooms.insert(exit.room);
    state_.currentRoom = exit.room;
    // The rest of the line is matched against what the new room offers.
    findKeys();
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

int PlaySession::wear(const std::string& phrase) { return wearObject(state_, phrase); }
int PlaySession::takeOff(const std::string& phrase) { return takeOffObject(state_, phrase); }
int PlaySession::unlock(const std::string& phrase) { return unlockThing(state_, phrase); }
int PlaySession::lock(const std::string& phrase) { return lockThing(state_, phrase); }
int PlaySession::give(const std::string& phrase) { return giveObject(state_, phrase); }
int PlaySession::score(const std::string& phrase) { return showScore(state_, phrase); }

int PlaySession::askForMap(const std::string&) {
    mapAsked_ = true;
    return 0;
}
