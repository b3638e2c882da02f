/*
 * Runs the screen of one variant, which has a single text field and a list of conditions. The text
 * goes through the base class's text field helpers, and the conditions through the shared
 * condition commands, which get the whole line and pick the number or type out of it themselves.
 * Adding or editing a condition opens a further screen on top of this one.
 */
#include "editor/description_editor.h"

#include <curses.h>

#include "editor/condition_list.h"

DescriptionEditor::DescriptionEditor(Authoring& authoring, DungeonDescription& description)
    : EditorScreen(authoring), description_(description), editing_(authoring, description) {}

void DescriptionEditor::fillEditorCommands() {
    addCommand("set", &DescriptionEditor::handleSet, commandHelp::variantSet);
    addCommand("edit", &DescriptionEditor::handleEdit, commandHelp::variantEdit);
    addCommand("add", &DescriptionEditor::handleAdd, commandHelp::conditionsAdd);
    addCommand("del", &DescriptionEditor::handleDel, commandHelp::conditionsDel);
}

std::vector<TextField> DescriptionEditor::textFields() {
    return {{{"text"}, "Variant Of:" + nameOf(description_.parent), &description_.text}};
}

void DescriptionEditor::draw() {
    beginDraw();
    const DungeonEntity* holder = description_.parent;
    // The header climbs two levels, to the holder and to the holder's own parent. The null check
    // is needed because a variant without a holder has no second level to read; nameOf turns
    // either gap into an empty name.
    breadcrumbHeader(3, "Variant", nameOf(holder ? holder->parent : nullptr), nameOf(holder),
                         variantCrumb);
    bodyColours(COLOR_WHITE, COLOR_BLACK);
    paneLines.push_back(descriptionLine("[Set/Edit](Text):", description_.text));
    // The label appears even while there are no conditions.
    addConditionLinesEvenWhenNone(paneLines, description_.conditions);
}

Outcome DescriptionEditor::handleSet(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(setWhatReply);
    if (words.size() < 3) return Outcome::reply(valueInLineStopReply);
    if (auto set = setTextFieldFrom(words)) return std::move(*set);
    return Outcome::reply(cannotSetStopReply);
}

Outcome DescriptionEditor::handleEdit(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(editWhatReply);
    // Checked before the text fields. For "edit condition 2" the third word is the position; a
    // missing or unknown one is answered by the shared code.
    if (toLowerCopy(words[1]) == "condition") return editCondition(authoring, description_.conditions, words);
    if (auto opened = editTextFieldFrom(words)) return std::move(*opened);
    return Outcome::reply(cannotEditStopReply);
}

Outcome DescriptionEditor::handleAdd(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(addWhatReply);
    if (toLowerCopy(words[1]) != "condition") return Outcome::reply(cannotAddReply);
    // The description is passed as the holder as well as through its list, since the new condition
    // needs it as its parent.
    return addCondition(authoring, description_, description_.conditions, words);
}

Outcome DescriptionEditor::handleDel(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(deleteWhatReply);
    if (toLowerCopy(words[1]) != "condition") return Outcome::reply(cannotDeleteReply);
    // Refused with a reply when the condition, or anything destroyed along with it, is open in an
    // editor.
    return deleteCondition(authoring, description_.conditions, words);
}
