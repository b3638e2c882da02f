#include "editor/creature_editor.h"

#include <curses.h>

#include "editor/editing.h"
#include "ui/color.h"
#include "ui/draw.h"
#include "ui/text_editor.h"
#include "ui/window.h"
#include "world/lookup.h"

namespace {

// Room for the label in front of a shortened description.
constexpr int descriptionMargin = 20;

}  // namespace

void CreatureEditor::run(DungeonCreature& creature) {
    creature_ = &creature;
    const EditingScope editing(creature);
    runLoop({});
}

void CreatureEditor::fillCommandMap() {
    addCommand("edit", &CreatureEditor::handleEdit);
    addCommand("set", &CreatureEditor::handleSet);
    addCommand("add", &CreatureEditor::handleAdd);
    addCommand("del", &CreatureEditor::handleDel);
    addCommand("exit", &CreatureEditor::handleExit);
}

void CreatureEditor::draw() {
    beginDraw();
    drawBreadcrumbHeader(windows.header, 2, "Creature", nameOf(creature_->parent), creature_->getName(), "");
    setColour(windows.body, colorPair(COLOR_WHITE, COLOR_BLACK));
    paneLines.push_back("[Add/Del/Set](Name):" + joinedNames(*creature_));
    paneLines.push_back("[Edit](Desc):" + shortenedDescription(creature_->description,
                                                              static_cast<unsigned>(COLS - descriptionMargin)));
    paneLines.push_back("[Set](Hitpoints):" + std::to_string(creature_->hitpoints));
    paneLines.push_back("[Set](Alignment):" + std::to_string(creature_->alignment));
    drawPane();
    refreshWindow(windows.body);
}

std::string CreatureEditor::handleSet(const WordList& words) {
    if (words.size() < 2) return "What do you want to set?";
    if (words.size() < 3) return "Please supply the value directly in the command";
    const std::string field = toLowerCopy(words[1]);
    const std::string value = joinWords(words, 2, ' ');
    if (field == "name") {
        creature_->setName(value);
    } else if (field == "description" || field == "desc") {
        creature_->description = value;
    } else if (field == "hitpoints") {
        if (!leadingInteger(words[2], creature_->hitpoints)) return badNumberReply;
    } else if (field == "alignment") {
        if (!leadingInteger(words[2], creature_->alignment)) return badNumberReply;
    } else {
        return "I don't know how to set that";
    }
    return redrawn();
}

std::string CreatureEditor::handleEdit(const WordList& words) {
    if (words.size() < 2) return "What do you want to edit?";
    const std::string kind = toLowerCopy(words[1]);
    if (kind == "name") return handleSet(words);
    if (kind == "description" || kind == "desc") {
        closeWindows();
        creature_->description =
            TextEditor().edit("Editing Description For Creature:" + creature_->getName(), creature_->description);
        return redrawn();
    }
    return "I don't know how to edit that";
}

std::string CreatureEditor::handleAdd(const WordList& words) {
    if (words.size() < 2) return "What do you want to add?";
    if (toLowerCopy(words[1]) != "name") return "I don't know how to add that";
    const std::string reply = addNameFrom(words, *creature_);
    return reply.empty() ? redrawn() : reply;
}

std::string CreatureEditor::handleDel(const WordList& words) {
    if (words.size() < 2) return "What do you want to delete?";
    // Any other kind has nothing to delete here: a quiet redraw.
    if (toLowerCopy(words[1]) != "name") return redrawn();
    const std::string reply = deleteNameFrom(words, *creature_);
    return reply.empty() ? redrawn() : reply;
}

std::string CreatureEditor::handleExit(const WordList&) { return "exit"; }
