#include "editor/creature_editor.h"

void CreatureEditor::run(DungeonCreature& creature) {
    creature_ = &creature;
    runLoop({});
}

void CreatureEditor::fillCommandMap() { addCommand("exit", &CreatureEditor::handleExit); }

void CreatureEditor::draw() {
    beginDraw();
    drawPane();
}

std::string CreatureEditor::handleExit(const WordList&) { return "exit"; }
