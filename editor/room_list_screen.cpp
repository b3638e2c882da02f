#include "editor/room_list_screen.h"

#include "editor/editing.h"
#include "text/text_width.h"
#include "ui/color.h"
#include "ui/draw.h"
#include "ui/window.h"

namespace {

const char* const choiceCrumb = "[#/New](Name):";

// A room line shows this much of the description, in characters.
constexpr size_t descriptionShown = 30;
constexpr size_t narrowestUidColumn = 5;

// The first `count` characters of the text; a UTF-8 sequence is never cut.
std::string firstCharacters(const std::string& text, size_t count) {
    size_t end = 0;
    for (size_t n = 0; n < count && end < text.size(); ++n) end = nextCharacter(text, end);
    return text.substr(0, end);
}

std::string roomLine(const DungeonRoom& room, size_t uidWidth) {
    std::string uid = std::to_string(room.uid);
    if (uid.size() < uidWidth) uid.resize(uidWidth, ' ');
    return uid + room.getName() + " (" + firstCharacters(room.description, descriptionShown) + " ...)";
}

}  // namespace

RoomListScreen::RoomListScreen(std::vector<DungeonRoom*> offered, const DungeonExit* exit)
    : PickerScreen({}, std::move(offered), "Provide a room name"), exit_(exit) {}

void RoomListScreen::draw() {
    beginDraw();
    if (exit_)
        drawBreadcrumbHeader(windows.header, 2, "Exit Room List", nameOf(exit_->parent), exit_->getName(),
                             choiceCrumb);
    else
        drawTitleBar(windows.header, "Room List", choiceCrumb);
    setColour(windows.body, colorPair(COLOR_WHITE, COLOR_BLACK));
    const size_t uidWidth = uidColumnWidth(entries(), narrowestUidColumn);
    for (const DungeonRoom* room : entries()) {
        paneLines.push_back(roomLine(*room, uidWidth));
        for (const DungeonExit* exit : room->exits)
            if (exit && exit->room)
                paneLines.push_back("       " + exit->getName() + crumbSeparator + exit->room->getName());
    }
    drawPane();
}
