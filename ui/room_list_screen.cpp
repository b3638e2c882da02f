/*
 * Runs the room picker: run() stores the rooms offered, the loop draws them and takes typed lines,
 * and the room picked is left in chosen_ for run() to return. A line starting with a number is
 * settled in interceptLine(), while "new" and "exit" have handlers of their own. Both ways of
 * choosing set chosen_ before they call close().
 */
#include "ui/room_list_screen.h"

#include <algorithm>

#include "ui/color.h"
#include "ui/draw.h"
#include "text/text_width.h"
#include "ui/uid_choice.h"
#include "ui/window.h"

namespace {

const char* const choiceCrumb = "[#/New](Name):";
const char* const separator = " \u00bb ";

// A room line shows this much of the description, in characters.
constexpr size_t descriptionShown = 30;
constexpr size_t narrowestUidColumn = 5;

// The first `count` characters of the text; a UTF-8 sequence is never cut.
std::string firstCharacters(const std::string& text, size_t count) {
    size_t end = 0;
    // Stops early when the text runs out, so a short description comes back whole.
    for (size_t n = 0; n < count && end < text.size(); ++n) end = nextCharacter(text, end);
    return text.substr(0, end);
}

// Wide enough that the longest uid listed keeps a space before its name.
size_t uidColumnWidth(const std::vector<DungeonRoom*>& rooms) {
    size_t width = narrowestUidColumn;
    // The extra one is the space: uid 12345 makes the column 6 wide, while uids of up to four
    // digits leave it at 5.
    for (const DungeonRoom* room : rooms) width = std::max(width, std::to_string(room->uid).size() + 1);
    return width;
}

std::string roomLine(const DungeonRoom& room, size_t uidWidth) {
    std::string uid = std::to_string(room.uid);
    if (uid.size() < uidWidth) uid.resize(uidWidth, ' ');
    return uid + room.getName() + " (" + firstCharacters(room.description, descriptionShown) + " ...)";
}

}  // namespace

DungeonRoom* RoomListScreen::run(std::vector<DungeonRoom*> offered, DungeonExit* exit) {
    rooms_ = withoutNulls(std::move(offered));
    exit_ = exit;
    // Reset so that leaving without a choice returns null even after an earlier run picked a room.
    chosen_ = nullptr;
    runLoop({});
    return chosen_;
}

void RoomListScreen::fillCommandMap() {
    addCommand("new", &RoomListScreen::handleNew);
    addCommand("exit", &RoomListScreen::handleExit);
}

void RoomListScreen::draw() {
    beginDraw();
    if (exit_)
        drawBreadcrumbHeader(windows.header, 2, "Exit Room List",
                             exit_->parent ? exit_->parent->getName() : std::string(), exit_->getName(),
                             choiceCrumb);
    else
        drawTitleBar(windows.header, "Room List", choiceCrumb);
    setColour(windows.body, colorPair(COLOR_WHITE, COLOR_BLACK));
    const size_t uidWidth = uidColumnWidth(rooms_);
    for (const DungeonRoom* room : rooms_) {
        paneLines.push_back(roomLine(*room, uidWidth));
        for (const DungeonExit* exit : room->exits)
            if (exit && exit->room) paneLines.push_back("       " + exit->getName() + separator + exit->room->getName());
    }
    drawPane();
}

bool RoomListScreen::interceptLine(const WordList& words) {
    // A number counts as handled even when no room has that uid; the user gets the message and the
    // list stays open.
    if (!isDecimalInteger(words[0])) return false;
    chosen_ = entryWithUid(rooms_, words[0]);
    if (chosen_)
        close();
    else
        showMessage("Id not found");
    return true;
}

std::string RoomListScreen::handleNew(const WordList& words) {
    if (words.size() < 2) return "Provide a room name";
    // The new room is not added to rooms_; its bare pointer goes to the caller of run(), and
    // nothing here deletes it.
    chosen_ = new DungeonRoom();
    chosen_->setName(joinWords(words, 1, ' '));
    close();
    return "";
}

std::string RoomListScreen::handleExit(const WordList&) { return "exit"; }
