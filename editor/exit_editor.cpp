#include "editor/exit_editor.h"

#include <algorithm>
#include <memory>

#include "editor/room_list_screen.h"
#include "ui/draw.h"
#include "ui/window.h"
#include "world/places.h"
#include "world/registry.h"

namespace {


}  // namespace

ExitEditor::ExitEditor(DungeonExit& exit) : exit_(exit), editing_(exit) {}

void ExitEditor::fillEditorCommands() {
    addCommand("set", &ExitEditor::handleSet, commandHelp::exitSet);
    addCommand("edit", &ExitEditor::handleEdit, commandHelp::exitEdit);
    addCommand("add", &ExitEditor::handleAdd, commandHelp::exitAdd);
    addCommand("del", &ExitEditor::handleDel, commandHelp::nameDel);
}

void ExitEditor::draw() {
    beginDraw();
    drawBreadcrumbHeader(windows.header, 2, "Exit", nameOf(exit_.parent), exit_.getName(), destinationName(exit_));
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
    drawPane();
    refreshWindow(windows.body);
}

Outcome ExitEditor::chooseDestination() {
    return Outcome::open(std::make_unique<RoomListScreen>(rooms, &exit_), [this](const ScreenResult& chosen) {
        if (chosen.entity) setField(exit_.room, static_cast<DungeonRoom*>(chosen.entity));
        return Outcome::changed();
    });
}

Outcome ExitEditor::handleSet(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(setWhatReply);
    if (words.size() < 3) return Outcome::reply(valueInLineReply);
    const std::string field = toLowerCopy(words[1]);
    const std::string text = joinWords(words, 2, ' ');
    if (field == "room")
        return chooseDestination();
    if (field == "name")
        renameEntity(exit_, text);
    else if (field == "door")
        return setFlag(exit_.isDoor, words[2]);
    else if (field == "open")
        return setFlag(exit_.isOpen, words[2]);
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
    };
}

Outcome ExitEditor::handleAdd(const WordList& words) {
    if (words.size() >= 2 && toLowerCopy(words[1]) == "back") return addWayBack(words);
    return addOnlyName(words, exit_);
}

// The other side of this exit: in the destination, an exit of the given name
// back to this exit's room, a door or not as this one is, and with its texts.
Outcome ExitEditor::addWayBack(const WordList& words) {
    if (words.size() < 3) return Outcome::reply(wayBackNeedsNameReply);
    DungeonRoom* there = exit_.room;
    DungeonRoom* here = roomHoldingExit(exit_);
    if (!there || !here) return Outcome::reply(leadsNowhereReply);
    DungeonExit& back = makeIn(*there, there->exits, joinWords(words, 2, ' '));
    setField(back.room, here);
    setField(back.isDoor, exit_.isDoor);
    setField(back.isOpen, exit_.isOpen);
    setField(back.travelText, exit_.travelText);
    setField(back.openText, exit_.openText);
    setField(back.closedText, exit_.closedText);
    setField(back.openingText, exit_.openingText);
    setField(back.closingText, exit_.closingText);
    return Outcome::reply(wayBackMadeReply(back.getName(), there->getName(), here->getName()));
}

Outcome ExitEditor::handleDel(const WordList& words) { return deleteOnlyName(words, exit_); }
