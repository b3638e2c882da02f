/*
 * Supplies the parts of the effect list editor that are particular to an action: the pane it
 * draws, the fields that can be set, and the names and effects that commands work on. It keeps a
 * reference to the action and not a copy, so edits land directly in the world's data and the
 * action must outlive the editor.
 */
#include "editor/action_editor.h"

#include <curses.h>

#include "editor/effect_list.h"

ActionEditor::ActionEditor(Authoring& authoring, DungeonAction& action)
    : EffectListEditor(authoring, action, "Action"), action_(action) {}

EffectListEditor::CommandsHelp ActionEditor::commandsHelp() const {
    return {commandHelp::actionSet, commandHelp::actionEdit, commandHelp::actionAdd, commandHelp::actionDel,
            commandHelp::actionSetMore};
}

void ActionEditor::draw() {
    drawHeader();
    bodyColours(COLOR_WHITE, COLOR_BLACK);
    paneLines.push_back("[Add/Del/Set](Name):" + joinedNames(action_));
    paneLines.push_back(fittedTextLine("[Set](Output):", action_.output));
    paneLines.push_back(std::string("[Set](Held):") + yesNo(action_.needToHold));
    // The refusal matters only with conditions, and shows with them.
    if (!shownEntries(action_.conditions).empty() || !action_.refusal.empty())
        paneLines.push_back(fittedTextLine("[Set](Refusal):", action_.refusal));
    addEffectLines();
}

// Hands out a pointer to the refusal itself, so text written through the field changes the action
// directly.
std::vector<TextField> ActionEditor::otherTextFields() {
    return {{{"refusal"}, "Refusal For Action:" + action_.getName(), &action_.refusal}};
}

std::vector<DungeonEffect*> ActionEditor::effectsShown() const { return shownEffects(action_.effects); }

DungeonEffect& ActionEditor::appendEffect(const std::string& typeText) {
    // The leading colons pick the free function; without them the name would find this method,
    // which takes other arguments.
    return ::appendEffect(world, action_, action_.effects, typeText);
}

Outcome ActionEditor::addOther(const std::string& kind, const WordList& words) {
    return kind == "name" ? addNameFrom(world, words, action_) : Outcome::changed();
}

Outcome ActionEditor::deleteOther(const std::string& kind, const WordList& words) {
    return kind == "name" ? deleteNameFrom(world, words, action_) : Outcome::changed();
}

// Needs at least three words, as the value starts at index 2. A name takes the rest of the line,
// so "set name push hard" gives "push hard", while held reads a single word.
Outcome ActionEditor::setHolderField(const std::string& field, const WordList& words) {
    if (field == "name")
        renameEntity(world, action_, joinWords(words, 2, ' '));
    else if (field == "held")
        return setFlag(world, action_.needToHold, words[2]);
    return Outcome::changed();
}
