/*
 * Draws one effect and carries out the "set", "add", "edit" and "del" lines typed for it. The
 * handlers registered in fillEditorCommands branch on the second word of the line, compared in
 * lower case, and then change the effect directly, open another screen or pass the line to the
 * condition helpers. The effect's type steers the drawing through the small predicates, and
 * through targetOf it also decides what a target may be. Objects reach the effect's list either
 * newly made by "add object" or picked from the world by "set object".
 */
#include "editor/effect_editor.h"

#include <curses.h>

#include <algorithm>
#include <memory>

#include "editor/condition_list.h"
#include "editor/effect_list.h"
#include "editor/object_editor.h"
#include "editor/object_list_screen.h"
#include "world/containers.h"
#include "world/lookup.h"
#include "world/registry.h"

namespace {

// Consulted only when drawing: "set magnitude" stores a number whatever the type is, so a hidden
// magnitude can still be set.
bool showsMagnitude(int32_t type) {
    return type == EffectHeal || type == EffectDamage || type == EffectAttack || type == EffectAdd || type == EffectSet;
}

// The types that act on a list of objects: a transform's, or those a move
// moves.
bool listsObjects(int32_t type) {
    // Decides only whether the list is drawn; "add", "set", "edit" and "del object" work on it for
    // other types too.
    return type == EffectTransform || type == EffectMove || type == EffectMoveOnto || type == EffectBring ||
           type == EffectRemove;
}

// The types added to the first four, which say their output.
bool isNewerType(int32_t type) { return type > EffectTransform && static_cast<size_t>(type) < effectTypeNames.size(); }

// The first type of each further line of the menu: the first four types
// keep the line they always had.
constexpr size_t menuLineStarts[] = {EffectAdd, EffectLight};

// What a type acts on.
ReferenceLine targetOf(int32_t type) {
    // A null label marks a type that acts on nothing: draw() then leaves the line out and
    // setTarget() refuses. The kinds limit what "set" can choose from, so EffectMoveOnto takes
    // only an object where EffectMove also takes a room or a creature.
    switch (type) {
        case EffectAdd:
        case EffectSet: return {"[Set](Counter):", {KindCounter}};
        case EffectMove: return {"[Set](Place):", {KindRoom, KindObject, KindCreature}};
        case EffectMoveOnto: return {"[Set](Place):", {KindObject}};
        case EffectMovePlayer:
        case EffectLight:
        case EffectDarken: return {"[Set](Room):", {KindRoom}};
        case EffectOpen:
        case EffectClose:
        case EffectLock:
        case EffectUnlock: return {"[Set](Thing):", {KindExit, KindObject}};
        default: return {nullptr, {}};
    }
}

// The four words are interchangeable, because setTarget() takes the permitted kinds from the
// effect's type and not from the word. With EffectOpen, "set room X" looks for X among exits and
// objects just as "set thing X" does.
bool namesTarget(const std::string& field) {
    return field == "counter" || field == "place" || field == "room" || field == "thing";
}

}  // namespace

EffectEditor::EffectEditor(Authoring& authoring, DungeonEffect& effect)
    : EditorScreen(authoring), effect_(effect), editing_(authoring, effect) {}

// The field points straight at the effect's own string. "output" is offered for every type,
// although draw() shows the line only for the newer ones.
std::vector<TextField> EffectEditor::textFields() {
    return {{{"output"}, "Output For Effect:" + effect_.getName(), &effect_.output}};
}

void EffectEditor::fillEditorCommands() {
    addCommand("set", &EffectEditor::handleSet, commandHelp::effectSet);
    addCommand("add", &EffectEditor::handleAdd, commandHelp::effectAdd);
    addCommand("edit", &EffectEditor::handleEdit, commandHelp::effectEdit);
    addCommand("del", &EffectEditor::handleDel, commandHelp::effectDel);
}

void EffectEditor::draw() {
    beginDraw();
    // The breadcrumb climbs two parents from the effect, and the check on holder keeps an effect
    // without a parent from being dereferenced.
    const DungeonEntity* holder = effect_.parent;
    breadcrumbHeader(3, "Effect", nameOf(holder ? holder->parent : nullptr),
                         nameOf(holder), effect_.getName());
    bodyColours(COLOR_WHITE, COLOR_BLACK);
    // Each range ends where the next begins and the last ends at the size of the table, so a name
    // appended to effectTypeNames joins the last line without a change here.
    addTypeMenuLines(paneLines, effectTypeNames, 0, menuLineStarts[0]);
    addTypeMenuLines(paneLines, effectTypeNames, menuLineStarts[0], menuLineStarts[1]);
    addTypeMenuLines(paneLines, effectTypeNames, menuLineStarts[1], effectTypeNames.size());
    paneLines.push_back("[Set](Type):" + effect_.getName());
    if (showsMagnitude(effect_.type))
        paneLines.push_back("[Set](Magnitude)[#]:" + std::to_string(effect_.magnitude));
    if (const char* label = targetOf(effect_.type).label) paneLines.push_back(label + referenceName(effect_.target));
    if (listsObjects(effect_.type)) addListLines(paneLines, "[Set/Add/Del/Edit](Object):", effect_.transforms);
    if (isNewerType(effect_.type)) paneLines.push_back(fittedTextLine("[Set](Output):", effect_.output));
    addConditionLines(paneLines, effect_.conditions);
}

// A new object joins the world and the effect's list before its editor opens, so leaving that
// editor at once still keeps it. A kind other than condition or object changes nothing and only
// redraws.
Outcome EffectEditor::handleAdd(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(addWhatReply);
    if (toLowerCopy(words[1]) == "condition") return addCondition(authoring, effect_, effect_.conditions, words);
    if (toLowerCopy(words[1]) != "object") return Outcome::changed();
    DungeonObject* object = createEntity<DungeonObject>(world);
    // The parent is the effect's holder, not the effect itself.
    object->parent = effect_.parent;
    // Everything after the kind is the name: "add object rusty key" makes one object called "rusty
    // key".
    object->addName(joinWords(words, 2, ' '));
    appendToList(world, effect_.transforms, object);
    return Outcome::open(std::make_unique<ObjectEditor>(authoring, *object));
}

Outcome EffectEditor::handleEdit(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(editWhatReply);
    if (toLowerCopy(words[1]) == "condition") return editCondition(authoring, effect_.conditions, words);
    // Dereferencing the optional gives an lvalue, so without std::move the return would ask for a
    // copy of the Outcome.
    if (auto opened = editTextFieldFrom(words)) return std::move(*opened);
    if (toLowerCopy(words[1]) != "object") return Outcome::changed();
    if (words.size() < 3) return Outcome::reply(whichObjectToEditReply);
    DungeonObject* found = findObjectAnywhere(effect_.transforms, joinWords(words, 2, ' '));
    if (!found) return Outcome::reply(notHereReply);
    return Outcome::open(std::make_unique<ObjectEditor>(authoring, *found));
}

// "set object" ignores further words and opens the object list. The other fields check for a
// missing value in their own branch, except a text field, where a line of two words falls through
// to a plain redraw.
Outcome EffectEditor::handleSet(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(setWhatReply);
    const std::string field = toLowerCopy(words[1]);
    if (field == "magnitude") return setMagnitude(words);
    if (field == "type") return setEffectType(words);
    if (field == "object") return pickObject();
    if (namesTarget(field)) return setTarget(words);
    if (words.size() >= 3)
        if (auto set = setTextFieldFrom(words)) return std::move(*set);
    return Outcome::changed();
}

Outcome EffectEditor::setTarget(const WordList& words) {
    const ReferenceLine target = targetOf(effect_.type);
    if (!target.label) return Outcome::reply(actsOnNothingReply);
    return setReferenceFrom(world, effect_.target, words, entitiesOfKinds(world, target.kinds));
}

Outcome EffectEditor::setMagnitude(const WordList& words) {
    if (words.size() < 3) return Outcome::reply(valueInLineStopReply);
    return setNumber(world, effect_.magnitude, words[2]);
}

Outcome EffectEditor::setEffectType(const WordList& words) {
    if (words.size() < 3) return Outcome::reply(valueInLineStopReply);
    // Only the type changes; the magnitude, target and object list keep their values. The words
    // are joined so that a type name of several words can match, and a text matching no name
    // leaves the type alone.
    setType(world, effectTypeNames, joinWords(words, 2, ' '), effect_.type);
    return Outcome::changed();
}

Outcome EffectEditor::pickObject() {
    // The lambda runs with the result of the list screen and uses this editor through the captured
    // this, so the editor must still exist then. A result without an entity means nothing was
    // picked.
    return Outcome::open(std::make_unique<ObjectListScreen>(world), [this](const ScreenResult& picked) {
        if (!picked.entity) return Outcome::changed(noObjectPickedReply);
        // The cast is unchecked and relies on the list screen handing back only objects. Unlike
        // "add object", picking leaves the object's parent as it was.
        appendToList(world, effect_.transforms, static_cast<DungeonObject*>(picked.entity));
        return Outcome::changed();
    });
}

Outcome EffectEditor::handleDel(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(deleteWhatReply);
    if (toLowerCopy(words[1]) == "condition") return deleteCondition(authoring, effect_.conditions, words);
    if (toLowerCopy(words[1]) != "object") return Outcome::changed();
    if (words.size() < 3) return Outcome::reply(whichObjectToDeleteReply);
    auto& transforms = effect_.transforms;
    DungeonObject* found = findByName(joinWords(words, 2, ' '), transforms);
    if (!found) return Outcome::reply(notHereReply);
    // The position is taken before the erase so that a refused deletion can put the object back in
    // the same place: the second of three returns as the second. The search cannot miss, since
    // found came from this very list.
    const auto at = static_cast<size_t>(std::find(transforms.begin(), transforms.end(), found) - transforms.begin());
    eraseFromList(world, transforms, at);
    // An object that also lies, or is listed, anywhere else is only taken off
    // this list; one that was only here goes from the world.
    if (!listedOutside(world, found) && !destroyUnlessOpen(authoring, found)) {
        // Reached only when the object is listed nowhere else and destroyUnlessOpen declined, so
        // the erase above has to be undone before replying.
        insertIntoList(world, transforms, at, found);
        return Outcome::reply(openElsewhereReply);
    }
    return Outcome::changed();
}
