/*
 * Shows rooms as pane lines, each followed by its exits that lead somewhere, and makes those lines
 * only as far as the view has come. draw sets the cursor (nextRoom_, nextExit_, roomLineMade_)
 * back to the first room and fixes the uid column's width; extendPane then carries on from the
 * cursor, so paging adds lines without making the earlier ones again.
 */
#include "editor/room_list_screen.h"

#include "editor/editing.h"
#include "text/text_width.h"
#include "ui/draw.h"

namespace {

const char* const choiceCrumb = "[#/New](Name):";

// A room line shows this much of the description, in characters.
constexpr size_t descriptionShown = 30;
constexpr size_t narrowestUidColumn = 5;

// The first `count` characters of the text; a UTF-8 sequence is never cut.
std::string firstCharacters(const std::string& text, size_t count) {
    // A byte offset that moves by whole characters; text shorter than count comes back whole.
    size_t end = 0;
    for (size_t n = 0; n < count && end < text.size(); ++n) end = nextCharacter(text, end);
    return text.substr(0, end);
}

std::string roomLine(const DungeonRoom& room, size_t uidWidth) {
    std::string uid = std::to_string(room.uid);
    // Padding only: resize would cut a uid wider than the column.
    if (uid.size() < uidWidth) uid.resize(uidWidth, ' ');
    return uid + room.getName() + " (" + firstCharacters(room.description, descriptionShown) + " ...)";
}

}  // namespace

RoomListScreen::RoomListScreen(World& world, const DungeonExit* exit)
    : PickerScreen({}, world, world.rooms, {roomNameNeededReply, commandHelp::roomChoice, commandHelp::newRoom}),
      exit_(exit) {}

void RoomListScreen::draw() {
    beginDraw();
    if (exit_)
        breadcrumbHeader(2, "Exit Room List", nameOf(exit_->parent), exit_->getName(),
                             choiceCrumb);
    else
        titleHeader("Room List", choiceCrumb);
    bodyColours(COLOR_WHITE, COLOR_BLACK);
    nextRoom_ = 0;
    nextExit_ = 0;
    roomLineMade_ = false;
    // No more rooms than lines can come before the last row shown.
    uidWidth_ = uidColumnWidth(world(), entries(), 0, scrollOffset + rowsShown() + 2, narrowestUidColumn);
    extendPane(scrollOffset + rowsShown() + 1);
}

bool RoomListScreen::page(InputKind key) {
    extendPane(scrollOffset + rowsShown() + 2);
    scrollPane(key);
    return true;
}

size_t RoomListScreen::rowsShown() const { return static_cast<size_t>(bodyRows()); }

void RoomListScreen::extendPane(size_t count) {
    const std::vector<DungeonRoom*>& rooms = entries();
    // A pass makes at most one line, so the count is checked against lines, not passes. A room
    // with two exits, one leading nowhere, takes four passes for two lines: its own, one exit, the
    // skipped exit, and the step to the next room.
    while (paneLines.size() < count && nextRoom_ < rooms.size()) {
        const DungeonRoom& room = *rooms[nextRoom_];
        if (!roomLineMade_) {
            paneLines.push_back(roomLine(room, uidWidth_));
            roomLineMade_ = true;
        } else if (nextExit_ < room.exits.size()) {
            const DungeonExit* exit = room.exits[nextExit_++];
            if (exit && exit->room)
                paneLines.push_back("       " + exit->getName() + crumbSeparator + exit->room->getName());
        } else {
            ++nextRoom_;
            nextExit_ = 0;
            roomLineMade_ = false;
        }
    }
}
