#include "editor/exit_editor.h"

#include <memory>

#include "editor/room_list_screen.h"
#include "ui/draw.h"
#include "ui/window.h"
#include "world/registry.h"

ExitEditor::ExitEditor(DungeonExit& exit) : exit_(exit), editing_(exit) {}

void ExitEditor::fillEditorCommands() {
    addCommand("edit", &ExitEditor::handleEdit);
    addCommand("set", &ExitEditor::handleSet);
    addCommand("add", &ExitEditor::handleAdd);
    addCommand("del", &ExitEditor::handleDel);
}

void ExitEditor::draw() {
    beginDraw();
    drawBreadcrumbHeader(windows.header, 2, "Exit", nameOf(exit_.parent), exit_.getName(), destinationName(exit_));
    paneLines.push_back("[Add/Del/Set](Name):" + joinedNames(exit_));
    paneLines.push_back("[Set](TravelText):" + exit_.travelText);
    paneLines.push_back("[Set/Edit](Room):" + destinationName(exit_));
    paneLines.push_back(std::string("[Set](Door)[T/F]:") + yesNo(exit_.isDoor));
    if (exit_.isDoor) {
        paneLines.push_back(std::string("[Set](Open)[T/F]:") + yesNo(exit_.isOpen));
        paneLines.push_back("[Set](Desc/OpenText):" + exit_.openText);
        paneLines.push_back("[Set](ClosedText):" + exit_.closedText);
        paneLines.push_back("[Set](OpeningText):" + exit_.openingText);
        paneLines.push_back("[Set](ClosingText):" + exit_.closingText);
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
    if (words.size() < 2) return Outcome::reply("What do you want to set?");
    if (words.size() < 3) return Outcome::reply("Please supply the value directly in the command");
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
    else if (field == "opentext" || field == "desc")
        setField(exit_.openText, text);
    else if (field == "closedtext")
        setField(exit_.closedText, text);
    else if (field == "closingtext")
        setField(exit_.closingText, text);
    else if (field == "openingtext")
        setField(exit_.openingText, text);
    else if (field == "traveltext")
        setField(exit_.travelText, text);
    else
        return Outcome::reply("I don't know how to set that");
    return Outcome::changed();
}

Outcome ExitEditor::handleEdit(const WordList& words) {
    if (words.size() < 2) return Outcome::reply("What do you want to edit?");
    const std::string kind = toLowerCopy(words[1]);
    if (kind == "name") return handleSet(words);
    if (kind == "room") return Outcome::close({exit_.room, {}});
    return Outcome::reply("I don't know how to edit that");
}

Outcome ExitEditor::handleAdd(const WordList& words) { return addOnlyName(words, exit_); }

Outcome ExitEditor::handleDel(const WordList& words) { return deleteOnlyName(words, exit_); }
