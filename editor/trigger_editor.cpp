#include "editor/trigger_editor.h"

#include "editor/editing.h"
#include "editor/effect_editor.h"
#include "editor/effect_list.h"
#include "ui/draw.h"
#include "ui/window.h"

void TriggerEditor::run(DungeonTrigger& trigger) {
    const EditingScope scope(trigger);
    trigger_ = &trigger;
    runLoop({});
}

void TriggerEditor::fillCommandMap() {
    addCommand("add", &TriggerEditor::handleAdd);
    addCommand("del", &TriggerEditor::handleDel);
    addCommand("set", &TriggerEditor::handleSet);
    addCommand("edit", &TriggerEditor::handleEdit);
    addCommand("exit", &TriggerEditor::handleExit);
}

// The body keeps the terminal's own colours.
void TriggerEditor::draw() {
    beginDraw();
    const DungeonEntity* object = trigger_->parent;
    drawBreadcrumbHeader(windows.header, 3, "Trigger", nameOf(object ? object->parent : nullptr), nameOf(object),
                         trigger_->getName());
    paneLines.push_back("[Set](Type):" + trigger_->getName());
    paneLines.push_back("[Set](Output):" + trigger_->output);
    paneLines.push_back(std::string("[Set](Held):") + yesNo(trigger_->needToHold));
    paneLines.push_back("[Set](Magnitude)[#]:" + std::to_string(trigger_->magnitude));
    paneLines.push_back("[Add/Del/Edit #](Effect):");
    addEffectLines(paneLines, shownEffects(trigger_->effects));
    drawPane();
    refreshWindow(windows.body);
}

std::string TriggerEditor::editEffect(DungeonEffect& effect) {
    closeWindows();
    EffectEditor().run(effect);
    return redrawn();
}

std::string TriggerEditor::handleAdd(const WordList& words) {
    if (words.size() < 2) return "What do you want to add?";
    if (toLowerCopy(words[1]) == "effect")
        return editEffect(appendEffect(*trigger_, trigger_->effects, joinWords(words, 2, ' ')));
    return redrawn();
}

std::string TriggerEditor::handleDel(const WordList& words) {
    if (words.size() < 2) return "What do you want to delete?";
    if (words.size() >= 3 && toLowerCopy(words[1]) == "effect") {
        DungeonEffect* effect = effectAtPosition(shownEffects(trigger_->effects), words[2]);
        if (effect && !destroyUnlessOpen(effect)) return openElsewhereReply;
    }
    return redrawn();
}

std::string TriggerEditor::handleSet(const WordList& words) {
    if (words.size() < 2) return "What do you want to set?";
    if (words.size() < 3) return "Please supply the value directly in the command.";
    const std::string field = toLowerCopy(words[1]);
    if (field == "output") {
        trigger_->output = joinWords(words, 2, ' ');
    } else if (field == "type") {
        typeIndexOf(triggerTypeNames, joinWords(words, 2, ' '), trigger_->type);
    } else if (field == "magnitude") {
        if (!leadingInteger(words[2], trigger_->magnitude)) return badNumberReply;
    } else if (field == "held") {
        trigger_->needToHold = parseBool(words[2]);
    }
    return redrawn();
}

std::string TriggerEditor::handleEdit(const WordList& words) {
    if (words.size() < 2) return "What do you want to edit?";
    if (words.size() >= 3 && toLowerCopy(words[1]) == "effect")
        if (DungeonEffect* effect = effectAtPosition(shownEffects(trigger_->effects), words[2]))
            return editEffect(*effect);
    return redrawn();
}

std::string TriggerEditor::handleExit(const WordList&) { return "exit"; }
