#include "editor/effect_editor.h"

#include <curses.h>

#include <algorithm>
#include <memory>

#include "editor/effect_list.h"
#include "editor/object_editor.h"
#include "editor/object_list_screen.h"
#include "world/containers.h"
#include "world/lookup.h"
#include "world/registry.h"

namespace {

bool showsMagnitude(int32_t type) { return type == EffectHeal || type == EffectDamage || type == EffectAttack; }

}  // namespace

EffectEditor::EffectEditor(Authoring& authoring, DungeonEffect& effect)
    : EditorScreen(authoring), effect_(effect), editing_(authoring, effect) {}

void EffectEditor::fillEditorCommands() {
    addCommand("set", &EffectEditor::handleSet, commandHelp::effectSet);
    addCommand("add", &EffectEditor::handleAdd, commandHelp::effectAdd);
    addCommand("edit", &EffectEditor::handleEdit, commandHelp::effectEdit);
    addCommand("del", &EffectEditor::handleDel, commandHelp::effectDel);
}

void EffectEditor::draw() {
    beginDraw();
    const DungeonEntity* holder = effect_.parent;
    breadcrumbHeader(3, "Effect", nameOf(holder ? holder->parent : nullptr),
                         nameOf(holder), effect_.getName());
    bodyColours(COLOR_WHITE, COLOR_BLACK);
    std::string menu = "| ";
    for (const std::string& name : effectTypeNames) menu += name + " | ";
    paneLines.push_back(menu);
    paneLines.push_back("[Set](Type):" + effect_.getName());
    if (showsMagnitude(effect_.type))
        paneLines.push_back("[Set](Magnitude)[#]:" + std::to_string(effect_.magnitude));
    if (effect_.type == EffectTransform) addListLines(paneLines, "[Set/Add/Del/Edit](Object):", effect_.transforms);
}

Outcome EffectEditor::handleAdd(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(addWhatReply);
    if (toLowerCopy(words[1]) != "object") return Outcome::changed();
    DungeonObject* object = createEntity<DungeonObject>(world);
    object->parent = effect_.parent;
    object->addName(joinWords(words, 2, ' '));
    appendToList(world, effect_.transforms, object);
    return Outcome::open(std::make_unique<ObjectEditor>(authoring, *object));
}

Outcome EffectEditor::handleEdit(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(editWhatReply);
    if (toLowerCopy(words[1]) != "object") return Outcome::changed();
    if (words.size() < 3) return Outcome::reply(whichObjectToEditReply);
    DungeonObject* found = findObjectAnywhere(effect_.transforms, joinWords(words, 2, ' '));
    if (!found) return Outcome::reply(notHereReply);
    return Outcome::open(std::make_unique<ObjectEditor>(authoring, *found));
}

Outcome EffectEditor::handleSet(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(setWhatReply);
    const std::string field = toLowerCopy(words[1]);
    if (field == "magnitude") return setMagnitude(words);
    if (field == "type") return setEffectType(words);
    if (field == "object") return pickObject();
    return Outcome::changed();
}

Outcome EffectEditor::setMagnitude(const WordList& words) {
    if (words.size() < 3) return Outcome::reply(valueInLineStopReply);
    return setNumber(world, effect_.magnitude, words[2]);
}

Outcome EffectEditor::setEffectType(const WordList& words) {
    if (words.size() < 3) return Outcome::reply(valueInLineStopReply);
    setType(world, effectTypeNames, joinWords(words, 2, ' '), effect_.type);
    return Outcome::changed();
}

Outcome EffectEditor::pickObject() {
    return Outcome::open(std::make_unique<ObjectListScreen>(world), [this](const ScreenResult& picked) {
        if (!picked.entity) return Outcome::changed(noObjectPickedReply);
        appendToList(world, effect_.transforms, static_cast<DungeonObject*>(picked.entity));
        return Outcome::changed();
    });
}

Outcome EffectEditor::handleDel(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(deleteWhatReply);
    if (toLowerCopy(words[1]) != "object") return Outcome::changed();
    if (words.size() < 3) return Outcome::reply(whichObjectToDeleteReply);
    auto& transforms = effect_.transforms;
    DungeonObject* found = findByName(joinWords(words, 2, ' '), transforms);
    if (!found) return Outcome::reply(notHereReply);
    const auto at = static_cast<size_t>(std::find(transforms.begin(), transforms.end(), found) - transforms.begin());
    eraseFromList(world, transforms, at);
    // An object that also lies, or is listed, anywhere else is only taken off
    // this list; one that was only here goes from the world.
    if (!listedOutside(world, found) && !destroyUnlessOpen(authoring, found)) {
        insertIntoList(world, transforms, at, found);
        return Outcome::reply(openElsewhereReply);
    }
    return Outcome::changed();
}
