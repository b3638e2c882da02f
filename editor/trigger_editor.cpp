/*
 * Shows one trigger and changes its type, magnitude and held flag. EffectListEditor does the rest,
 * reaching the trigger's effects, output and conditions through the overrides. The trigger is held
 * by reference and edited in place, so it must outlive the editor.
 */
#include "editor/trigger_editor.h"

#include "editor/effect_list.h"

TriggerEditor::TriggerEditor(Authoring& authoring, DungeonTrigger& trigger)
    : EffectListEditor(authoring, trigger, "Trigger"), trigger_(trigger) {}

EffectListEditor::CommandsHelp TriggerEditor::commandsHelp() const {
    return {commandHelp::triggerSet, commandHelp::triggerEdit, commandHelp::triggerAdd, commandHelp::triggerDel};
}

// The body keeps the terminal's own colours.
void TriggerEditor::draw() {
    drawHeader();
    paneLines.push_back("[Set](Type):" + trigger_.getName());
    paneLines.push_back(fittedTextLine("[Set](Output):", trigger_.output));
    paneLines.push_back(std::string("[Set](Held):") + yesNo(trigger_.needToHold));
    paneLines.push_back("[Set](Magnitude)[#]:" + std::to_string(trigger_.magnitude));
    addEffectLines();
}

std::vector<DungeonEffect*> TriggerEditor::effectsShown() const { return shownEffects(trigger_.effects); }

DungeonEffect& TriggerEditor::appendEffect(const std::string& typeText) {
    // The leading :: is needed: inside the class the plain name finds this method, which hides the
    // free function.
    return ::appendEffect(world, trigger_, trigger_.effects, typeText);
}

Outcome TriggerEditor::setHolderField(const std::string& field, const WordList& words) {
    // The value begins at words[2], after the command and the field; only a type may run over
    // several words.
    if (field == "type") {
        setType(world, triggerTypeNames, joinWords(words, 2, ' '), trigger_.type);
    } else if (field == "magnitude") {
        return setNumber(world, trigger_.magnitude, words[2]);
    } else if (field == "held") {
        return setFlag(world, trigger_.needToHold, words[2]);
    }
    return Outcome::changed();
}
