#include "editor/exit_editor.h"

#include <algorithm>
#include <memory>

#include "editor/condition_list.h"
#include "editor/room_list_screen.h"
#include "world/directions.h"
#include "world/lookup.h"
#include "world/places.h"
#include "world/registry.h"

namespace {

// The word in the letter case of `like`: in capitals when `like` is a word
// of capitals, with a capital first when `like` begins with one.
std::string inCaseOf(const std::string& word, const std::string& like) {
    const auto isUpper = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto isLower = [](char c) { return c >= 'a' && c <= 'z'; };
    std::string shaped = word;
    if (like.size() > 1 && std::none_of(like.begin(), like.end(), isLower)) {
        for (char& c : shaped)
            if (isLower(c)) c = static_cast<char>(c - 'a' + 'A');
    } else if (!like.empty() && isUpper(like.front()) && !shaped.empty() && isLower(shaped.front())) {
        shaped.front() = static_cast<char>(shaped.front() - 'a' + 'A');
    }
    return shaped;
}

// The names of the way back from an exit that a direction names: the
// opposite direction in the same form and case (south for north, D for U),
// then in its other form where it has one. None for an exit that no name
// gives a direction.
std::vector<std::string> wayBackNames(const DungeonExit& exit) {
    for (const std::string& name : exit.names) {
        const std::optional<DirectionWord> named = directionNamed(toLowerCopy(name));
        if (!named) continue;
        const Direction back = opposite(named->direction);
        std::vector<std::string> names{inCaseOf(directionWordFor(back, named->isShort), name)};
        if (const char* other = directionWordFor(back, !named->isShort)) names.push_back(inCaseOf(other, name));
        return names;
    }
    return {};
}

// Whether an exit of the room other than `except` carries the name.
bool namesAnotherExit(const DungeonRoom& room, const std::string& name, const DungeonExit& except) {
    for (const DungeonExit* e : findAllByName(name, room.exits, room.exits.size()))
        if (e != &except) return true;
    return false;
}


}  // namespace

ExitEditor::ExitEditor(Authoring& authoring, DungeonExit& exit)
    : EditorScreen(authoring), exit_(exit), editing_(authoring, exit) {}

void ExitEditor::fillEditorCommands() {
    addCommand("set", &ExitEditor::handleSet, commandHelp::exitSet);
    addHelpLine("set", commandHelp::exitSetMore);
    addCommand("edit", &ExitEditor::handleEdit, commandHelp::exitEdit);
    addCommand("add", &ExitEditor::handleAdd, commandHelp::exitAdd);
    addCommand("del", &ExitEditor::handleDel, commandHelp::exitDel);
}

void ExitEditor::draw() {
    beginDraw();
    breadcrumbHeader(2, "Exit", nameOf(exit_.parent), exit_.getName(), destinationName(exit_));
    paneLines.push_back("[Add/Del/Set](Name):" + joinedNames(exit_));
    paneLines.push_back(fittedTextLine("[Set](TravelText):", exit_.travelText));
    paneLines.push_back("[Set/Edit](Room):" + destinationName(exit_));
    paneLines.push_back(std::string("[Set](Door)[T/F]:") + yesNo(exit_.isDoor));
    if (exit_.isDoor) {
        paneLines.push_back(std::string("[Set](Open)[T/F]:") + yesNo(exit_.isOpen));
        paneLines.push_back(fittedTextLine("[Set](Desc/OpenText):", exit_.openText));
        paneLines.push_back(fittedTextLine("[Set](ClosedText):", exit_.closedText));
        paneLines.push_back(fittedTextLine("[Set](OpeningText):", exit_.openingText));
        paneLines.push_back(fittedTextLine("[Set](ClosingText):", exit_.closingText));
    }
    // What was added since shows once it is used.
    if (exit_.isLocked || exit_.key || !exit_.lockedText.empty()) {
        paneLines.push_back(std::string("[Set](Locked)[T/F]:") + yesNo(exit_.isLocked));
        paneLines.push_back("[Set](Key):" + referenceName(exit_.key));
        paneLines.push_back(fittedTextLine("[Set](LockedText):", exit_.lockedText));
    }
    if (!shownEntries(exit_.conditions).empty() || !exit_.refusal.empty())
        paneLines.push_back(fittedTextLine("[Set](Refusal):", exit_.refusal));
    addConditionLines(paneLines, exit_.conditions);
}

Outcome ExitEditor::chooseDestination() {
    return Outcome::open(std::make_unique<RoomListScreen>(world, &exit_), [this](const ScreenResult& chosen) {
        if (chosen.entity) setField(world, exit_.room, static_cast<DungeonRoom*>(chosen.entity));
        return Outcome::changed();
    });
}

// The one room that has the name; the room list when several or none have it.
Outcome ExitEditor::setDestination(const WordList& words) {
    const std::vector<DungeonRoom*> named = findAllByName(joinWords(words, 2, ' '), world.rooms, 2);
    if (named.size() != 1) return chooseDestination();
    setField(world, exit_.room, named.front());
    return Outcome::changed();
}

Outcome ExitEditor::handleSet(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(setWhatReply);
    if (words.size() < 3) return Outcome::reply(valueInLineReply);
    const std::string field = toLowerCopy(words[1]);
    const std::string text = joinWords(words, 2, ' ');
    if (field == "room") return setDestination(words);
    if (field == "name")
        renameEntity(world, exit_, text);
    else if (field == "door")
        return setFlag(world, exit_.isDoor, words[2]);
    else if (field == "open")
        return setFlag(world, exit_.isOpen, words[2]);
    else if (field == "locked")
        return setFlag(world, exit_.isLocked, words[2]);
    else if (field == "key")
        return setReferenceFrom(world, exit_.key, words, entitiesOfKinds(world, {KindObject}));
    else if (auto set = setTextFieldFrom(words))
        return std::move(*set);
    else
        return Outcome::reply(cannotSetReply);
    return Outcome::changed();
}

Outcome ExitEditor::handleEdit(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(editWhatReply);
    const std::string kind = toLowerCopy(words[1]);
    if (kind == "name") return handleSet(words);
    if (kind == "room") return Outcome::close({exit_.room, {}});
    if (kind == "condition") return editCondition(authoring, exit_.conditions, words);
    if (auto opened = editTextFieldFrom(words)) return std::move(*opened);
    return Outcome::reply(cannotEditReply);
}

std::vector<TextField> ExitEditor::textFields() {
    const std::string name = exit_.getName();
    return {
        {{"traveltext"}, "Travel Text For Exit:" + name, &exit_.travelText},
        {{"opentext", "desc"}, "Open Text For Exit:" + name, &exit_.openText},
        {{"closedtext"}, "Closed Text For Exit:" + name, &exit_.closedText},
        {{"openingtext"}, "Opening Text For Exit:" + name, &exit_.openingText},
        {{"closingtext"}, "Closing Text For Exit:" + name, &exit_.closingText},
        {{"refusal"}, "Refusal For Exit:" + name, &exit_.refusal},
        {{"lockedtext"}, "Locked Text For Exit:" + name, &exit_.lockedText},
    };
}

Outcome ExitEditor::handleAdd(const WordList& words) {
    if (words.size() >= 2 && toLowerCopy(words[1]) == "back") return addWayBack(words);
    if (words.size() >= 2 && toLowerCopy(words[1]) == "condition")
        return addCondition(authoring, exit_, exit_.conditions, words);
    return addOnlyName(world, words, exit_);
}

// The other side of this exit: in the destination, an exit of the given name
// (or, without one, of the opposite direction) back to this exit's room, a
// door or not as this one is, and with its door texts and lock; the travel
// text tells of going this way, so it stays. A name the destination gives
// another exit already is refused, and a second name that it gives is left
// off.
Outcome ExitEditor::addWayBack(const WordList& words) {
    std::vector<std::string> names = words.size() >= 3 ? std::vector{joinWords(words, 2, ' ')} : wayBackNames(exit_);
    if (names.empty()) return Outcome::reply(wayBackNeedsNameReply);
    DungeonRoom* there = exit_.room;
    DungeonRoom* here = roomHoldingExit(world, exit_);
    if (!there || !here) return Outcome::reply(leadsNowhereReply);
    if (namesAnotherExit(*there, names.front(), exit_))
        return Outcome::reply(wayBackNameTakenReply(there->getName(), names.front()));
    if (names.size() > 1 && namesAnotherExit(*there, names.back(), exit_)) names.pop_back();
    DungeonExit& back = makeIn(world, *there, there->exits, names.front());
    setField(world, back.names, names);
    setField(world, back.room, here);
    setField(world, back.isDoor, exit_.isDoor);
    setField(world, back.isOpen, exit_.isOpen);
    setField(world, back.openText, exit_.openText);
    setField(world, back.closedText, exit_.closedText);
    setField(world, back.openingText, exit_.openingText);
    setField(world, back.closingText, exit_.closingText);
    setField(world, back.isLocked, exit_.isLocked);
    setField(world, back.key, exit_.key);
    setField(world, back.lockedText, exit_.lockedText);
    return Outcome::reply(wayBackMadeReply(back.getName(), there->getName(), here->getName()));
}

Outcome ExitEditor::handleDel(const WordList& words) {
    if (words.size() >= 2 && toLowerCopy(words[1]) == "condition")
        return deleteCondition(authoring, exit_.conditions, words);
    return deleteOnlyName(world, words, exit_);
}
