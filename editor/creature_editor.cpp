/*
 * Runs the screen of one creature. Its description is offered as a text field, which the base
 * class can replace from the line or open in the text editor, while names and numbers go through
 * the shared recorded setters. Both "set" and "edit" try the text field by its word, and "add" and
 * "del" deal with names alone.
 */
#include "editor/creature_editor.h"

#include <curses.h>

#include <memory>


CreatureEditor::CreatureEditor(Authoring& authoring, DungeonCreature& creature)
    : EditorScreen(authoring), creature_(creature), editing_(authoring, creature) {}

void CreatureEditor::fillEditorCommands() {
    addCommand("set", &CreatureEditor::handleSet, commandHelp::creatureSet);
    addCommand("edit", &CreatureEditor::handleEdit, commandHelp::descEdit);
    addCommand("add", &CreatureEditor::handleAdd, commandHelp::nameAdd);
    addCommand("del", &CreatureEditor::handleDel, commandHelp::nameDel);
}

// Built anew on each call, so the heading carries the current name. The pointer leads to the
// creature's own string, which is what makes a set or an edit change the creature rather than a
// copy.
std::vector<TextField> CreatureEditor::textFields() {
    return {{{"description", "desc"}, "Editing Description For Creature:" + creature_.getName(),
             &creature_.description}};
}

void CreatureEditor::draw() {
    beginDraw();
    breadcrumbHeader(2, "Creature", nameOf(creature_.parent), creature_.getName(), "");
    bodyColours(COLOR_WHITE, COLOR_BLACK);
    paneLines.push_back("[Add/Del/Set](Name):" + joinedNames(creature_));
    paneLines.push_back(descriptionLine("[Edit](Desc):", creature_.description));
    paneLines.push_back("[Set](Hitpoints):" + std::to_string(creature_.hitpoints));
    paneLines.push_back("[Set](Alignment):" + std::to_string(creature_.alignment));
}

Outcome CreatureEditor::handleSet(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(setWhatReply);
    if (words.size() < 3) return Outcome::reply(valueInLineReply);
    const std::string field = toLowerCopy(words[1]);
    const std::string value = joinWords(words, 2, ' ');
    // An empty optional means that the word names no text field, and the plain fields below get
    // their turn.
    if (auto set = setTextFieldFrom(words)) return std::move(*set);
    if (field == "name") {
        renameEntity(world, creature_, value);
    } else if (field == "hitpoints") {
        // Returned at once, because a bad number yields a reply that the shared redraw at the end
        // would swallow.
        return setNumber(world, creature_.hitpoints, words[2]);
    } else if (field == "alignment") {
        return setNumber(world, creature_.alignment, words[2]);
    } else {
        return Outcome::reply(cannotSetReply);
    }
    return Outcome::changed();
}

Outcome CreatureEditor::handleEdit(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(editWhatReply);
    const std::string kind = toLowerCopy(words[1]);
    // "edit name Rat" works as "set name Rat": handleSet looks at the words from the second on and
    // never at the command word.
    if (kind == "name") return handleSet(words);
    if (auto opened = editTextFieldFrom(words)) return std::move(*opened);
    return Outcome::reply(cannotEditReply);
}

Outcome CreatureEditor::handleAdd(const WordList& words) { return addOnlyName(world, words, creature_); }

Outcome CreatureEditor::handleDel(const WordList& words) { return deleteOnlyName(world, words, creature_); }
