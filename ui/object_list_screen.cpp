#include "ui/object_list_screen.h"

DungeonObject* ObjectListScreen::run(std::vector<DungeonObject*> offered) {
    objects_ = std::move(offered);
    chosen_ = nullptr;
    LoopStyle style;
    style.hasPane = false;
    runLoop(style);
    return chosen_;
}

void ObjectListScreen::fillCommandMap() { addCommand("exit", &ObjectListScreen::handleExit); }

void ObjectListScreen::draw() { beginDraw(); }

bool ObjectListScreen::interceptLine(const WordList&) { return false; }

std::string ObjectListScreen::handleNew(const WordList&) { return ""; }
std::string ObjectListScreen::handlePageUp(const WordList&) { return ""; }
std::string ObjectListScreen::handlePageDown(const WordList&) { return ""; }
std::string ObjectListScreen::handleExit(const WordList&) { return "exit"; }
