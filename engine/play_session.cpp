#include "engine/play_session.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/actions.h"
#include "engine/conditions.h"
#include "engine/describe.h"
#include "engine/doors.h"
#include "engine/effects.h"
#include "engine/markup.h"
#include "engine/restore.h"
#include "engine/verbs.h"
#include "engine/world_turn.h"
#include "text/wording.h"
#include "world/changes.h"
#include "world/containers.h"
#include "world/directions.h"
#include "world/fields.h"
#include "world/journal.h"

namespace {

// Whether play may change a kind's member, as the kind's field table says.
template <class T, auto Member>
constexpr bool playMayChange() {
    bool changes = false;
    forEachField<T>([&](const auto& field) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, Field<Member>>) changes = field.playChanges;
    });
    return changes;
}
// A visit keeps the keys of its room's exits through its own commands.
static_assert(!playMayChange<DungeonRoom, &DungeonRoom::exits>() && !playMayChange<DungeonExit, &DungeonEntity::names>());
bool isPronoun(const std::string& word) {
    const std::string lowered = toLowerCopy(word);
    return lowered == "it" || lowered == "them";
}

// The words of an answer, folded, without a leading article.
WordList answerWords(const std::string& answer) {
    WordList words = splitWords(foldCase(answer));
    if (!words.empty() && (words[0] == "a" || words[0] == "an" || words[0] == "the")) words.erase(words.begin());
    return words;
}

// Whether every word is a word of one of the thing's names.
bool namesHoldEveryWord(const DungeonEntity& thing, const WordList& words) {
    WordList own;
    for (const std::string& name : thing.names)
        for (const std::string& w : splitWords(foldCase(name))) own.push_back(w);
    return std::all_of(words.begin(), words.end(),
                       [&](const std::string& w) { return std::find(own.begin(), own.end(), w) != own.end(); });
}

// The one candidate the answer names: by a whole name, else by words of its
// names; null when it names none or more than one.
const DungeonEntity* chosenBy(const std::string& answer, const std::vector<const DungeonEntity*>& candidates) {
    const WordList words = answerWords(answer);
    if (words.empty()) return nullptr;
    const auto onlyOne = [&](auto&& fits) -> const DungeonEntity* {
        const DungeonEntity* chosen = nullptr;
        for (const DungeonEntity* c : candidates) {
            if (!fits(*c)) continue;
            if (chosen) return nullptr;
            chosen = c;
        }
        return chosen;
    };
    const std::string whole = joinWords(words, 0, ' ');
    if (const DungeonEntity* named = onlyOne([&](const DungeonEntity& c) { return hasFoldedName(c, whole); }))
        return named;
    return onlyOne([&](const DungeonEntity& c) { return namesHoldEveryWord(c, words); });
}

// The words that stand for a whole line beside the directions, and what each
// does.
enum class WholeLine { Look, Wait, Quit, Again };

std::optional<WholeLine> wholeLineWord(const std::string& folded) {
    static constexpr std::pair<std::string_view, WholeLine> words[] = {
        {"l", WholeLine::Look}, {"z", WholeLine::Wait},  {"wait", WholeLine::Wait},   {"q", WholeLine::Quit},
        {"quit", WholeLine::Quit}, {"g", WholeLine::Again}, {"again", WholeLine::Again},
    };
    for (const auto& [word, meaning] : words)
        if (word == folded) return meaning;
    return std::nullopt;
}

// Whether the folded words are a direction, alone or after "go".
bool goesTowards(const WordList& words) {
    const size_t way = words.size() == 2 && words[0] == "go" ? 1 : 0;
    return words.size() == way + 1 && directionNamed(words[way]);
}

// Whether a word of the world's with this (folded) name would hide a line
// that stands for itself: one of those words, a direction, or "go", which
// leads "go north".
bool hidesWholeLine(const std::string& folded) {
    const WordList words = splitWords(folded);
    return goesTowards(words) || (words.size() == 1 && (words[0] == "go" || wholeLineWord(words[0])));
}

// The first word of a phrase: the name of a file to save, restore or write.
std::string firstWord(const std::string& phrase) {
    const WordList words = splitWords(phrase);
    return words.empty() ? std::string() : words.front();
}

}  // namespace

// While it lives, what play changes is recorded as one step of the visit,
// which undo can take back. A change the editors have open meanwhile (the
// room editor's, around a play-test), and a pause of their recording, are
// set aside and go on afterwards.
class PlaySession::Recording {
public:
    explicit Recording(PlaySession& session) : session_(session), world_(session.state_.world) {
        // Room is made first, so that keeping the step cannot fail.
        session_.history_.reserve(session_.history_.size() + 1);
        outer_ = std::move(world_.journal.open);
        world_.journal.open.emplace();
        outerPauses_ = std::exchange(world_.journal.pauses, 0);
        visit_.room = session_.state_.currentRoom;
        visit_.turnCount = session_.state_.turnCount;
        session_.state_.changes = &visit_;
        session_.undoing_ = false;
        session_.keptByCommand_ = false;
    }

    ~Recording() {
        JournalChange change = std::move(*world_.journal.open);
        world_.journal.open = std::move(outer_);
        world_.journal.pauses = outerPauses_;
        session_.state_.changes = nullptr;
        if (session_.undoing_ || !changedSomething(change)) return;
        change.what = std::move(what_);
        session_.history_.push_back(Step{std::move(change), std::move(visit_)});
        session_.progressUnkept_ = !session_.keptByCommand_;
    }

    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    // What undo names the step by.
    void describe(std::string what) { what_ = std::move(what); }

private:
    bool changedSomething(const JournalChange& change) const {
        const PlayState& state = session_.state_;
        return !change.steps.empty() || state.turnCount != visit_.turnCount || state.currentRoom != visit_.room ||
               !visit_.visited.empty() || !visit_.taken.empty() || !visit_.placedOnce.empty() ||
               visit_.replaced.has_value();
    }

    PlaySession& session_;
    World& world_;
    std::optional<JournalChange> outer_;
    int outerPauses_ = 0;
    VisitChanges visit_;
    std::string what_;
};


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
        {"x", &PlaySession::examine},
        {"get", &PlaySession::take},
        {"undo", &PlaySession::undo},
        {"save", &PlaySession::save},
        {"restore", &PlaySession::restore},
        {"transcript", &PlaySession::transcript},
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

bool PlaySession::isPlayWord(const std::string& word) {
    const std::string folded = foldCase(word);
    const std::vector<std::string> verbs = verbWords();
    return std::find(verbs.begin(), verbs.end(), folded) != verbs.end() || hidesWholeLine(folded);
}

PlaySession::PlaySession(World& world, GameFiles* files) : state_(world), files_(files) {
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
            if (!name.empty() && !every.count(name) && !hidesWholeLine(foldCase(name)))
                leading.emplace(name, handler->second);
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
    PlaceIndex(state_.world, player, starting).takeOutOfEveryPlace(state_.world, starting);
    player->inventory.reserve(player->inventory.size() + starting.size());
    for (DungeonObject* o : starting) {
        state_.notePlacedOnce(o);
        setField(state_.world, o->isWorn, o->startWorn);
        appendToList(state_.world, player->inventory, o);
    }
}

PlayResult PlaySession::begin(DungeonRoom* start, DungeonPlayer* player) {
    state_.player = player;
    state_.currentRoom = start;
    state_.placedTwice = objectsPlacedMoreThanOnce(state_.world, player);
    {
        // What the start changes belongs to the visit, before any undo.
        Recording recording(*this);
        handOverStartingThings();
    }
    if (!history_.empty()) {
        opening_ = std::move(history_.back().world);
        history_.clear();
    }
    progressUnkept_ = false;
    addWorldWords();
    keysStale_ = true;
    PlayResult result{state_.messageLog.size()};
    if (start) state_.visitedRooms.insert(start);
    describeRoom(state_);
    result.end = ended();
    if (files_) files_->logged(state_.messageLog, result.firstMessage);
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
    const size_t stepsBefore = history_.size();
    const uint64_t changesBefore = worldChangeCount(state_.world);
    // The echo shows the line as typed, never as markup.
    std::string echo(1, '>');
    echo.append(literalText(line));
    state_.say(std::move(echo));
    {
        Recording recording(*this);
        carryOut(line, recording);
    }
    result.turnsUsed = state_.turnCount - turnsBefore;
    result.end = ended();
    result.mapAsked = mapAsked_;
    result.asks = question_ != Question::None;
    // Only a command that changed something can have changed what is at hand.
    keysStale_ = undoing_ || history_.size() != stepsBefore;
    // What the command changed is play's own, and play moves no exit and
    // names none: exit keys that held when it began, or were found during
    // it, still hold.
    if (exitKeysAt_ >= changesBefore) exitKeysAt_ = worldChangeCount(state_.world);
    if (files_) {
        std::string failed = files_->logged(state_.messageLog, result.firstMessage);
        if (!failed.empty()) state_.say(std::move(failed));
    }
    return result;
}

void PlaySession::carryOut(const std::string& typed, Recording& recording) {
    const Question asked = std::exchange(question_, Question::None);
    askedBefore_ = std::exchange(askedToReplace_, std::string());
    std::string line = typed;
    if (asked == Question::Quit) {
        const WordList words = splitWords(typed);
        if (const auto yes = words.size() == 1 ? parseBool(words[0]) : std::nullopt) {
            if (*yes)
                left_ = true;
            else
                state_.say(stayReply);
            return;
        }
    } else if (asked == Question::Which) {
        std::string answered = answeredLine(typed);
        if (!answered.empty()) line = std::move(answered);
    }
    if (line.empty()) return;
    matchedLine_ = withPronounsMeant(line);
    repeating_ = false;
    match(matchedLine_);
    if (state_.asked) {
        question_ = Question::Which;
        askedLine_ = matchedLine_;
        which_ = std::move(*state_.asked);
        state_.asked.reset();
    }
    if (!repeating_) lastLine_ = matchedLine_;
    recording.describe(matchedLine_);
    sayHowTheVisitEnded();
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
    // unless that verb ended the visit or asked which thing was meant.
    if (!visitIsOver(state_) && !state_.asked)
        if (const auto action = actions_.names.find(phrase)) {
            passTurns(runAction(state_, actions_.targets[action->index], action->rest));
            matched = true;
        }
    if (!matched)
        if (const auto verb = yieldingVerbs_.names.find(phrase)) {
            passTurns((this->*yieldingVerbs_.targets[verb->index])(verb->rest));
            matched = true;
        }
    if (!matched) matched = matchWholeLine(line);
    if (!matched) state_.say("I don't understand...");
}

bool PlaySession::matchWholeLine(const std::string& line) {
    const WordList words = splitWords(foldCase(line));
    const std::optional<WholeLine> meaning = words.size() == 1 ? wholeLineWord(words[0]) : std::nullopt;
    if (!meaning) {
        if (!goesTowards(words)) return false;
        goTowards(words.back());
        return true;
    }
    switch (*meaning) {
        case WholeLine::Look: look({}); break;
        case WholeLine::Wait:
            state_.say(timePassesReply);
            passTurns(1);
            break;
        case WholeLine::Quit:
            state_.say(leaveQuestion);
            question_ = Question::Quit;
            break;
        case WholeLine::Again:
            // Set first: a repeat is never what is repeated next.
            repeating_ = true;
            if (lastLine_.empty()) {
                state_.say(nothingToRepeatReply);
            } else {
                matchedLine_ = lastLine_;
                match(lastLine_);
            }
            break;
    }
    return true;
}

void PlaySession::goTowards(const std::string& directionWord) {
    const Direction wanted = directionNamed(directionWord)->direction;
    for (DungeonExit* e : state_.currentRoom->exits) {
        if (!e) continue;
        for (const std::string& name : e->getLowerNames()) {
            const auto named = directionNamed(name);
            if (!named || named->direction != wanted) continue;
            if (moveThrough(*e)) passTurns(1);
            return;
        }
    }
    state_.say(cannotGoThatWayReply);
}

std::string PlaySession::withPronounsMeant(const std::string& line) {
    if (!state_.named) return line;
    WordList words = splitWords(line);
    if (std::none_of(words.begin(), words.end(), isPronoun)) return line;
    // A thing called "it", and an action, exit or word of the world's with
    // it in its name, are meant by their names.
    if (namedAtHand(state_, "it") || namedAtHand(state_, "them")) return line;
    const FoldedPhrase phrase(line);
    const auto holdsPronoun = [&](const auto& keys) {
        const auto found = keys.names.find(phrase);
        if (!found) return false;
        const WordList named = splitWords(keys.words[found->index]);
        return std::any_of(named.begin(), named.end(), isPronoun);
    };
    if (holdsPronoun(actions_) || holdsPronoun(exits_) || holdsPronoun(leadingVerbs_)) return line;
    const std::string name = nameToCall(state_, *state_.named);
    for (std::string& word : words)
        if (isPronoun(word)) word = name;
    return joinWords(words, 0, ' ');
}

std::string PlaySession::answeredLine(const std::string& answer) const {
    const DungeonEntity* chosen = chosenBy(answer, which_.candidates);
    if (!chosen) return {};
    const std::optional<NameFinder::Found> found = NameFinder({which_.name}).find(FoldedPhrase(askedLine_));
    if (!found) return {};
    std::string line = askedLine_;
    line.replace(found->begin, found->end - found->begin, distinctName(*chosen, which_.candidates));
    return line;
}

void PlaySession::sayHowTheVisitEnded() {
    switch (ended()) {
        // The asterisks are the banner's own, not bold.
        case VisitEnd::Fell: return state_.say(literalText(fallenReply));
        case VisitEnd::Won: return state_.say(literalText(wonBanner));
        case VisitEnd::Lost: return state_.say(literalText(lostBanner));
        case VisitEnd::Left:
        case VisitEnd::None: return;
    }
}

VisitEnd PlaySession::ended() const { return left_ ? VisitEnd::Left : visitEnd(state_); }

void PlaySession::end() noexcept {
    DungeonPlayer* player = state_.player;
    DungeonRoom* room = state_.currentRoom;
    if (!player || !room || player->inventory.empty()) return;
    try {
        Recording recording(*this);
        World& world = state_.world;
        // Everything is made before anything changes, so a failure to find
        // memory leaves everything where it was.
        std::vector<DungeonObject*> there = room->objects;
        std::vector<DungeonObject*> worn;
        for (DungeonObject* o : player->inventory)
            if (o) {
                there.push_back(o);
                if (o->isWorn) worn.push_back(o);
            }
        std::vector<std::unique_ptr<JournalEntry>> steps;
        if (recordingChange(world)) {
            steps.push_back(std::make_unique<FieldEntry<std::vector<DungeonObject*>>>(room->objects, room->objects, there));
            steps.push_back(std::make_unique<FieldEntry<std::vector<DungeonObject*>>>(
                player->inventory, player->inventory, std::vector<DungeonObject*>{}));
            for (DungeonObject* o : worn) steps.push_back(std::make_unique<FieldEntry<bool>>(o->isWorn, true, false));
            makeRoomForSteps(world, steps.size());
        }
        room->objects.swap(there);
        player->inventory.clear();
        for (DungeonObject* o : worn) o->isWorn = false;
        for (std::unique_ptr<JournalEntry>& step : steps) recordEntry(world, std::move(step));
    } catch (const std::exception&) {
        // Nothing has moved: the player still holds everything.
    }
}

JournalChange PlaySession::takeChanges(std::string what) {
    JournalChange all{std::move(what), std::move(opening_.steps)};
    opening_.steps.clear();
    size_t count = all.steps.size();
    for (const Step& step : history_) count += step.world.steps.size();
    all.steps.reserve(count);
    for (Step& step : history_)
        for (std::unique_ptr<JournalEntry>& entry : step.world.steps) all.steps.push_back(std::move(entry));
    history_.clear();
    return all;
}

void PlaySession::passTurns(int turns) {
    if (turns < 1) return;
    state_.turnCount += turns;
    // Play changes the world for good: ages, doors, where things lie.
    noteWorldChanged(state_.world);
    worldTurn(state_);
}

void PlaySession::findKeys() {
    if (state_.currentRoom != exitKeysRoom_ || worldChangeCount(state_.world) != exitKeysAt_) findExitKeys();
    findActionKeys();
}

void PlaySession::findExitKeys() {
    std::map<std::string, DungeonExit*> named;
    if (state_.currentRoom)
        for (DungeonExit* e : state_.currentRoom->exits)
            if (e)
                for (const std::string& name : e->getLowerNames()) named[name] = e;
    exits_.fill(named);
    exitKeysRoom_ = state_.currentRoom;
    exitKeysAt_ = worldChangeCount(state_.world);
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
    state_.noteTaken(&exit, state_.currentRoom);
    state_.noteVisited(exit.room);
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

// Takes back the last step as the journal recorded it, then puts the visit
// back where it stood before it. The undo itself leaves no step.
int PlaySession::undo(const std::string&) {
    undoing_ = true;
    if (history_.empty()) {
        state_.say(cannotUndoFurtherReply);
        return 0;
    }
    Step step = std::move(history_.back());
    history_.pop_back();
    undoSteps(step.world);
    VisitChanges& visit = step.visit;
    for (const DungeonRoom* r : visit.visited) state_.visitedRooms.erase(r);
    for (const DungeonExit* e : visit.taken) state_.takenExits.erase(e);
    for (const DungeonObject* o : visit.placedOnce) state_.placedTwice.insert(o);
    if (visit.replaced) {
        state_.visitedRooms = std::move(visit.replaced->visitedRooms);
        state_.takenExits = std::move(visit.replaced->takenExits);
        state_.placedTwice = std::move(visit.replaced->placedTwice);
    }
    const bool moved = state_.currentRoom != visit.room;
    state_.currentRoom = visit.room;
    state_.turnCount = visit.turnCount;
    if (!step.world.steps.empty()) noteWorldChanged(state_.world);
    progressUnkept_ = true;
    state_.say(undoneReply(step.world.what));
    if (moved) describeRoom(state_);
    return 0;
}

std::string PlaySession::gameNamed(const std::string& phrase, const char* whichGameReply) {
    if (!files_) {
        state_.say(noGameFilesReply);
        return {};
    }
    std::string name = phrase.empty() ? gameName_ : firstWord(phrase);
    if (name.empty()) state_.say(whichGameReply);
    return name;
}

int PlaySession::save(const std::string& phrase) {
    const std::string name = gameNamed(phrase, saveGameWhereReply);
    if (name.empty()) return 0;
    const GameFiles::Saving saving = files_->saveGame(name, state_, askedBefore_ == name);
    state_.say(saving.reply);
    if (saving.asked) askedToReplace_ = name;
    if (saving.saved) {
        progressUnkept_ = false;
        gameName_ = name;
    }
    return 0;
}

int PlaySession::restore(const std::string& phrase) {
    const std::string name = gameNamed(phrase, restoreWhatReply);
    if (name.empty()) return 0;
    const GameFiles::Reading reading = files_->readGame(name);
    if (!reading.game) {
        state_.say(reading.reply);
        return 0;
    }
    if (!restoreGame(state_, *reading.game)) {
        state_.say(otherDungeonReply(literalText(reading.file)));
        return 0;
    }
    keptByCommand_ = true;
    progressUnkept_ = false;
    gameName_ = name;
    state_.named = nullptr;
    state_.say(restoredReply(literalText(reading.file)));
    describeRoom(state_);
    return 0;
}

int PlaySession::transcript(const std::string& phrase) {
    if (!files_) {
        state_.say(noGameFilesReply);
        return 0;
    }
    const std::string name = firstWord(phrase);
    if (name.empty())
        state_.say(transcriptWhereReply);
    else if (toLowerCopy(name) == "off")
        state_.say(files_->stopTranscript());
    else
        state_.say(files_->startTranscript(name));
    return 0;
}
