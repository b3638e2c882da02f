#include "editor/object_editor.h"

void ObjectEditor::run(DungeonObject& object) {
    object_ = &object;
    runLoop({});
}

void ObjectEditor::fillCommandMap() { addCommand("exit", &ObjectEditor::handleExit); }

void ObjectEditor::draw() {
    beginDraw();
    drawPane();
}

std::string ObjectEditor::handleExit(const WordList&) { return "exit"; }
