#include "editor/effect_editor.h"

void EffectEditor::run(DungeonEffect& effect) {
    effect_ = &effect;
    runLoop({});
}

void EffectEditor::fillCommandMap() { addCommand("exit", &EffectEditor::handleExit); }

void EffectEditor::draw() {
    beginDraw();
    drawPane();
}

std::string EffectEditor::handleExit(const WordList&) { return "exit"; }
