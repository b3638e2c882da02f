#include "editor/action_editor.h"

void ActionEditor::run(DungeonAction& action) {
    action_ = &action;
    runLoop({});
}

void ActionEditor::fillCommandMap() { addCommand("exit", &ActionEditor::handleExit); }

void ActionEditor::draw() {
    beginDraw();
    drawPane();
}

std::string ActionEditor::handleExit(const WordList&) { return "exit"; }
