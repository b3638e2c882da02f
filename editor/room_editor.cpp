#include "editor/room_editor.h"

#include <curses.h>

#include "editor/creature_editor.h"
#include "editor/editing.h"
#include "editor/exit_editor.h"
#include "editor/object_editor.h"
#include "ui/draw.h"
#include "ui/object_list_screen.h"
#include "ui/room_list_screen.h"
#include "ui/text_editor.h"
#include "ui/window.h"
#include "world/lookup.h"
#include "world/registry.h"

namespace {

const char* const notHereReply = "I don't see that here.";
const char* const leadsNowhereReply = "That way leads nowhere.";
const char* const separator = " \u00bb ";

// Room for the label in front of a shortened description.
constexpr int descriptionMargin = 20;

template <class T>
void addListLines(std::vector<std::string>& lines, const char* label, const std::vector<T*>& list) {
    lines.push_back(label);
    for (const T* e : list)
        if (e) lines.push_back("  " + e->getName());
}

}  // namespace

void RoomEditor::run(DungeonRoom& room) {
    room_ = &room;
    LoopStyle style;
    style.ignoresEmptyLines = true;
    runLoop(style);
    clearWindow(stdscr);
}

void RoomEditor::fillCommandMap() {
    addCommand("edit", &RoomEditor::handleEdit);
    addCommand("set", &RoomEditor::handleSet);
    addCommand("add", &RoomEditor::handleAdd);
    addCommand("del", &RoomEditor::handleDel);
    addCommand("go", &RoomEditor::handleGo);
    addCommand("exit", &RoomEditor::handleExit);
}

void RoomEditor::draw() {
    beginDraw();
    drawTitleBar(windows.header, "Room", room_->getName());
    paneLines.push_back("[Set](Name):" + room_->getName());
    paneLines.push_back("[Edit](Desc):" + shortenedDescription(room_->description,
                                                              static_cast<unsigned>(COLS - descriptionMargin)));
    paneLines.push_back(std::string("[Set](Light)[T/F]:") + (room_->hasLight ? "T" : "F"));
    addListLines(paneLines, "[Add/Del/Edit](Object):", room_->objects);
    addListLines(paneLines, "[Add/Del/Edit](Creature):", room_->creatures);
    paneLines.push_back("[Add/Del/Edit](Exit):");
    for (const DungeonExit* e : room_->exits)
        if (e) paneLines.push_back("  " + e->getName() + separator + destinationName(*e));
    paneLines.push_back("[Go](Exit/Blank):");
    drawPane();
    refreshWindow(windows.inputLine);
    refreshWindow(windows.messageLine);
    refreshWindow(windows.body);
}

void RoomEditor::closeScreen() {
    closeWindows();
    clearWindow(stdscr);
}

std::string RoomEditor::redrawn() {
    closeScreen();
    draw();
    return "";
}

std::string RoomEditor::handleSet(const WordList& words) {
    if (words.size() < 2) return "What do you want to set?";
    if (words.size() < 3) return "Please supply the value directly in the command";
    const std::string field = toLowerCopy(words[1]);
    const std::string value = joinWords(words, 2, ' ');
    if (field == "name")
        room_->setName(value);
    else if (field == "description" || field == "desc")
        room_->description = value;
    else if (field == "light")
        room_->hasLight = parseBool(words[2]);
    else
        return "I don't know how to set that";
    return redrawn();
}

std::string RoomEditor::handleEdit(const WordList& words) {
    if (words.size() < 2) return "What do you want to edit?";
    const std::string kind = toLowerCopy(words[1]);
    if (kind == "name") return handleSet(words);
    if (kind == "description" || kind == "desc") {
        closeScreen();
        room_->description = TextEditor().edit("Description For Room:" + room_->getName(), room_->description);
        return redrawn();
    }
    if (kind == "object") return editObject(words);
    if (kind == "creature") return editCreature(words);
    if (kind == "exit") return editExit(words);
    return "I don't know how to edit that";
}

void RoomEditor::editObjectFromList() {
    closeScreen();
    if (DungeonObject* chosen = ObjectListScreen().run(objects)) {
        closeScreen();
        ObjectEditor().run(*chosen);
    }
}

std::string RoomEditor::editObject(const WordList& words) {
    DungeonObject* found = words.size() < 3 ? nullptr : findByName(joinWords(words, 2, ' '), room_->objects);
    if (found) {
        closeScreen();
        ObjectEditor().run(*found);
    } else {
        editObjectFromList();
    }
    return redrawn();
}

std::string RoomEditor::editCreature(const WordList& words) {
    if (words.size() < 3) return "Which creature do you want to edit?";
    DungeonCreature* found = findByName(joinWords(words, 2, ' '), room_->creatures);
    if (!found) return notHereReply;
    closeScreen();
    CreatureEditor().run(*found);
    return redrawn();
}

std::string RoomEditor::editExit(const WordList& words) {
    if (words.size() < 3) return "Which exit do you want to edit?";
    DungeonExit* found = findByName(joinWords(words, 2, ' '), room_->exits);
    if (!found) return notHereReply;
    closeScreen();
    moveTo(ExitEditor().run(*found));
    return redrawn();
}

std::string RoomEditor::handleAdd(const WordList& words) {
    if (words.size() < 2) return "What do you want to add?";
    if (words.size() == 2) return "Provide name for the " + words[1];
    const std::string kind = toLowerCopy(words[1]);
    const std::string name = joinWords(words, 2, ' ');
    if (kind == "creature") {
        auto* creature = new DungeonCreature();
        creature->parent = room_;
        creature->addName(name);
        closeScreen();
        CreatureEditor().run(*creature);
        room_->creatures.push_back(creature);
        return redrawn();
    }
    if (kind == "object") {
        auto* object = new DungeonObject();
        object->parent = room_;
        object->addName(name);
        closeScreen();
        ObjectEditor().run(*object);
        room_->objects.push_back(object);
        return redrawn();
    }
    if (kind == "exit") {
        auto* exit = new DungeonExit();
        exit->parent = room_;
        exit->addName(name);
        room_->exits.push_back(exit);
        return addExit(*exit);
    }
    return "I don't know how to create that";
}

std::string RoomEditor::addExit(DungeonExit& exit) {
    closeScreen();
    DungeonRoom* destination = RoomListScreen().run(rooms, &exit);
    if (!destination) {
        redrawn();
        return "something has gone wrong.";
    }
    exit.room = destination;
    closeScreen();
    moveTo(ExitEditor().run(exit));
    return redrawn();
}

std::string RoomEditor::handleDel(const WordList& words) {
    if (words.size() < 2) return "What do you want to delete?";
    const std::string kind = toLowerCopy(words[1]);
    const std::string name = joinWords(words, 2, ' ');
    DungeonEntity* found = nullptr;
    if (kind == "object") {
        if (words.size() < 3) return "Which object do you want to delete?";
        found = findByName(name, room_->objects);
    } else if (kind == "creature") {
        if (words.size() < 3) return "Which creature do you want to delete?";
        found = findByName(name, room_->creatures);
    } else if (kind == "exit") {
        if (words.size() < 3) return "Which exit do you want to delete?";
        found = findByName(name, room_->exits);
    } else {
        return "I don't know how to delete that";
    }
    if (!found) return notHereReply;
    if (!destroyUnlessOpen(found)) return openElsewhereReply;
    return redrawn();
}

std::string RoomEditor::handleGo(const WordList& words) {
    if (words.size() == 1) {
        closeScreen();
        moveTo(RoomListScreen().run(rooms, nullptr));
        return redrawn();
    }
    const DungeonExit* exit = findByName(joinWords(words, 1, ' '), room_->exits);
    if (!exit) return notHereReply;
    if (!exit->room) return leadsNowhereReply;
    moveTo(exit->room);
    return redrawn();
}

std::string RoomEditor::handleExit(const WordList&) { return "exit"; }

void RoomEditor::moveTo(DungeonRoom* room) {
    if (room) room_ = room;
}

void editStartRoom() {
    if (!startRoom) {
        startRoom = new DungeonRoom();
        startRoom->setName("Start Room");
    }
    RoomEditor().run(*startRoom);
}
