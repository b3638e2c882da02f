#include "editor/exit_editor.h"

#include "editor/editing.h"
#include "ui/draw.h"
#include "ui/room_list_screen.h"
#include "ui/window.h"
#include "world/lookup.h"
#include "world/registry.h"

namespace {

// Replies the loop acts on instead of showing them.
const char* const roomReply = "room";
const char* const exitReply = "exit";

}  // namespace

DungeonRoom* ExitEditor::run(DungeonExit& exit) {
    exit_ = &exit;
    result_ = nullptr;
    const EditingScope editing(exit);
    LoopStyle style;
    style.dispatchesExit = true;
    runLoop(style);
    return result_;
}

void ExitEditor::fillCommandMap() {
    addCommand("edit", &ExitEditor::handleEdit);
    addCommand("set", &ExitEditor::handleSet);
    addCommand("add", &ExitEditor::handleAdd);
    addCommand("del", &ExitEditor::handleDel);
    addCommand("exit", &ExitEditor::handleExit);
}

void ExitEditor::draw() {
    beginDraw();
    drawBreadcrumbHeader(windows.header, 2, "Exit", nameOf(exit_->parent), exit_->getName(),
                         destinationName(*exit_));
    paneLines.push_back("[Add/Del/Set](Name):" + joinedNames(*exit_));
    paneLines.push_back("[Set](TravelText):" + exit_->travelText);
    paneLines.push_back("[Set/Edit](Room):" + destinationName(*exit_));
    paneLines.push_back(std::string("[Set](Door)[T/F]:") + yesNo(exit_->isDoor));
    if (exit_->isDoor) {
        paneLines.push_back(std::string("[Set](Open)[T/F]:") + yesNo(exit_->isOpen));
        paneLines.push_back("[Set](Desc/OpenText):" + exit_->openText);
        paneLines.push_back("[Set](ClosedText):" + exit_->closedText);
        paneLines.push_back("[Set](OpeningText):" + exit_->openingText);
        paneLines.push_back("[Set](ClosingText):" + exit_->closingText);
    }
    drawPane();
    refreshWindow(windows.body);
}

void ExitEditor::handleReply(const std::string& reply) {
    if (reply == roomReply) {
        result_ = exit_->room;
        close();
    } else if (reply == exitReply) {
        close();
    } else {
        CommandScreen::handleReply(reply);
    }
}

void ExitEditor::chooseDestination() {
    closeWindows();
    if (DungeonRoom* chosen = RoomListScreen().run(rooms, exit_)) exit_->room = chosen;
}

std::string ExitEditor::handleSet(const WordList& words) {
    if (words.size() < 2) return "What do you want to set?";
    if (words.size() < 3) return "Please supply the value directly in the command";
    const std::string field = toLowerCopy(words[1]);
    const std::string text = joinWords(words, 2, ' ');
    const bool flag = parseBool(words[2]);
    if (field == "room")
        chooseDestination();
    else if (field == "name")
        exit_->setName(text);
    else if (field == "door")
        exit_->isDoor = flag;
    else if (field == "open")
        exit_->isOpen = flag;
    else if (field == "opentext" || field == "desc")
        exit_->openText = text;
    else if (field == "closedtext")
        exit_->closedText = text;
    else if (field == "closingtext")
        exit_->closingText = text;
    else if (field == "openingtext")
        exit_->openingText = text;
    else if (field == "traveltext")
        exit_->travelText = text;
    else
        return "I don't know how to set that";
    return redrawn();
}

std::string ExitEditor::handleEdit(const WordList& words) {
    if (words.size() < 2) return "What do you want to edit?";
    const std::string kind = toLowerCopy(words[1]);
    if (kind == "name") return handleSet(words);
    if (kind == "room") return roomReply;
    return "I don't know how to edit that";
}

std::string ExitEditor::handleAdd(const WordList& words) {
    if (words.size() < 2) return "What do you want to add?";
    if (toLowerCopy(words[1]) != "name") return "I don't know how to add that";
    const std::string reply = addNameFrom(words, *exit_);
    return reply.empty() ? redrawn() : reply;
}

std::string ExitEditor::handleDel(const WordList& words) {
    if (words.size() < 2) return "What do you want to delete?";
    // Any other kind has nothing to delete here: a quiet redraw.
    if (toLowerCopy(words[1]) != "name") return redrawn();
    const std::string reply = deleteNameFrom(words, *exit_);
    return reply.empty() ? redrawn() : reply;
}

std::string ExitEditor::handleExit(const WordList&) { return exitReply; }
