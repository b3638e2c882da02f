#include "ui/room_list_screen.h"

DungeonRoom* RoomListScreen::run(std::vector<DungeonRoom*> offered, DungeonExit* exit) {
    rooms_ = std::move(offered);
    exit_ = exit;
    chosen_ = nullptr;
    runLoop({});
    return chosen_;
}

void RoomListScreen::fillCommandMap() { addCommand("exit", &RoomListScreen::handleExit); }

void RoomListScreen::draw() {
    beginDraw();
    drawPane();
}

bool RoomListScreen::interceptLine(const WordList&) { return false; }

std::string RoomListScreen::handleNew(const WordList&) { return ""; }
std::string RoomListScreen::handleExit(const WordList&) { return "exit"; }
