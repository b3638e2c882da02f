#include "editor/trigger_editor.h"

#include "editor/effect_editor.h"

void TriggerEditor::run(DungeonTrigger& trigger) {
    trigger_ = &trigger;
    runLoop({});
}

void TriggerEditor::fillCommandMap() {
    addCommand("add", &TriggerEditor::handleAdd);
    addCommand("exit", &TriggerEditor::handleExit);
}

void TriggerEditor::draw() {
    beginDraw();
    drawPane();
}

std::string TriggerEditor::handleAdd(const WordList& words) {
    if (words.size() >= 2 && words[1] == "effect") {
        auto* effect = new DungeonEffect();
        effect->parent = trigger_;
        trigger_->effects.push_back(effect);
        EffectEditor().run(*effect);
    }
    draw();
    return "";
}

std::string TriggerEditor::handleExit(const WordList&) { return "exit"; }
