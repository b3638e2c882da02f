#include "editor/action_editor.h"

#include "editor/effect_editor.h"

void ActionEditor::run(DungeonAction& action) {
    action_ = &action;
    runLoop({});
}

void ActionEditor::fillCommandMap() {
    addCommand("add", &ActionEditor::handleAdd);
    addCommand("exit", &ActionEditor::handleExit);
}

void ActionEditor::draw() {
    beginDraw();
    drawPane();
}

std::string ActionEditor::handleAdd(const WordList& words) {
    if (words.size() >= 2 && words[1] == "effect") {
        auto* effect = new DungeonEffect();
        effect->parent = action_;
        action_->effects.push_back(effect);
        EffectEditor().run(*effect);
    }
    draw();
    return "";
}

std::string ActionEditor::handleExit(const WordList&) { return "exit"; }
