#include "editor/exit_editor.h"

DungeonRoom* ExitEditor::run(DungeonExit& exit) {
    exit_ = &exit;
    result_ = nullptr;
    LoopStyle style;
    style.dispatchesExit = true;
    runLoop(style);
    return result_;
}

void ExitEditor::fillCommandMap() { addCommand("exit", &ExitEditor::handleExit); }

void ExitEditor::draw() {
    beginDraw();
    drawPane();
}

void ExitEditor::handleReply(const std::string& reply) {
    if (reply == "room") {
        result_ = exit_->room;
        close();
    } else if (reply == "exit") {
        close();
    } else {
        CommandScreen::handleReply(reply);
    }
}

std::string ExitEditor::handleExit(const WordList&) { return "exit"; }
