#include "editor/effect_editor.h"

#include <curses.h>

#include <algorithm>

#include "editor/editing.h"
#include "editor/effect_list.h"
#include "editor/object_editor.h"
#include "ui/color.h"
#include "ui/draw.h"
#include "ui/object_list_screen.h"
#include "ui/window.h"
#include "world/lookup.h"
#include "world/registry.h"

namespace {

const char* const notHereReply = "I don't see that here.";
const char* const noValueReply = "Please supply the value directly in the command.";

bool showsMagnitude(int32_t type) { return type == EffectHeal || type == EffectDamage; }

}  // namespace

void EffectEditor::run(DungeonEffect& effect) {
    effect_ = &effect;
    const EditingScope editing(effect);
    runLoop({});
}

void EffectEditor::fillCommandMap() {
    addCommand("add", &EffectEditor::handleAdd);
    addCommand("del", &EffectEditor::handleDel);
    addCommand("set", &EffectEditor::handleSet);
    addCommand("edit", &EffectEditor::handleEdit);
    addCommand("exit", &EffectEditor::handleExit);
}

void EffectEditor::draw() {
    beginDraw();
    const DungeonEntity* holder = effect_->parent;
    drawBreadcrumbHeader(windows.header, 3, "Effect", nameOf(holder ? holder->parent : nullptr),
                         nameOf(holder), effect_->getName());
    setColour(windows.body, colorPair(COLOR_WHITE, COLOR_BLACK));
    std::string menu = "| ";
    for (const std::string& name : effectTypeNames) menu += name + " | ";
    paneLines.push_back(menu);
    paneLines.push_back("[Set](Type):" + effect_->getName());
    if (showsMagnitude(effect_->type))
        paneLines.push_back("[Set](Magnitude)[#]:" + std::to_string(effect_->magnitude));
    if (effect_->type == EffectTransform) {
        paneLines.push_back("[Set/Add/Del/Edit](Object):");
        for (const DungeonObject* o : effect_->transforms)
            if (o) paneLines.push_back("  " + o->getName());
    }
    drawPane();
    refreshWindow(windows.body);
}

std::string EffectEditor::handleAdd(const WordList& words) {
    if (words.size() < 2) return "What do you want to add?";
    if (toLowerCopy(words[1]) == "object") {
        auto* object = new DungeonObject();
        object->parent = effect_->parent;
        object->addName(joinWords(words, 2, ' '));
        closeWindows();
        ObjectEditor().run(*object);
        effect_->transforms.push_back(object);
    }
    return redrawn();
}

std::string EffectEditor::handleEdit(const WordList& words) {
    if (words.size() < 2) return "What do you want to edit?";
    if (toLowerCopy(words[1]) == "object") {
        if (words.size() < 3) return "Which object do you want to edit?";
        DungeonObject* found = findByName(joinWords(words, 2, ' '), effect_->transforms);
        if (!found) return notHereReply;
        closeWindows();
        ObjectEditor().run(*found);
    }
    return redrawn();
}

std::string EffectEditor::handleSet(const WordList& words) {
    if (words.size() < 2) return "What do you want to set?";
    const std::string field = toLowerCopy(words[1]);
    if (field == "magnitude") return setMagnitude(words);
    if (field == "type") return setType(words);
    if (field == "object") return pickObject();
    return redrawn();
}

std::string EffectEditor::setMagnitude(const WordList& words) {
    if (words.size() < 3) return noValueReply;
    if (!leadingInteger(words[2], effect_->magnitude)) return badNumberReply;
    return redrawn();
}

std::string EffectEditor::setType(const WordList& words) {
    if (words.size() < 3) return noValueReply;
    typeIndexOf(effectTypeNames, joinWords(words, 2, ' '), effect_->type);
    return redrawn();
}

std::string EffectEditor::pickObject() {
    DungeonObject* picked = ObjectListScreen().run(objects);
    // Redrawn either way, so the closed picker is not left on the screen.
    if (!picked) {
        redrawn();
        return "ERROR GOT BAD INFO BACK FROM THE OBJECT LIST";
    }
    effect_->transforms.push_back(picked);
    return redrawn();
}

std::string EffectEditor::handleDel(const WordList& words) {
    if (words.size() < 2) return "What do you want to delete?";
    if (toLowerCopy(words[1]) != "object") return redrawn();
    if (words.size() < 3) return "Which object do you want to delete?";
    auto& transforms = effect_->transforms;
    DungeonObject* found = findByName(joinWords(words, 2, ' '), transforms);
    if (!found) return notHereReply;
    const auto at = transforms.erase(std::find(transforms.begin(), transforms.end(), found));
    // An object that also lies, or is listed, anywhere else is only taken off
    // this list; one that was only here goes from the world.
    if (!listedOutside(found) && !destroyUnlessOpen(found)) {
        transforms.insert(at, found);
        return openElsewhereReply;
    }
    return redrawn();
}

std::string EffectEditor::handleExit(const WordList&) { return "exit"; }
