#include "editor/trigger_editor.h"

void TriggerEditor::run(DungeonTrigger& trigger) {
    trigger_ = &trigger;
    runLoop({});
}

void TriggerEditor::fillCommandMap() { addCommand("exit", &TriggerEditor::handleExit); }

void TriggerEditor::draw() {
    beginDraw();
    drawPane();
}

std::string TriggerEditor::handleExit(const WordList&) { return "exit"; }
