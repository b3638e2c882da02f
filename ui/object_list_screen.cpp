#include "ui/object_list_screen.h"

#include <algorithm>

#include "ui/color.h"
#include "ui/draw.h"
#include "ui/uid_choice.h"
#include "ui/window.h"

namespace {

// The list moves by this many entries per page key.
constexpr size_t pageStep = 3;
// The name column never starts before this, whatever the uids.
constexpr size_t minimumNameColumn = 5;

const char* const moreBelowText = "PgDown For More";

}  // namespace

DungeonObject* ObjectListScreen::run(std::vector<DungeonObject*> offered) {
    objects_ = withoutNulls(std::move(offered));
    firstShown_ = 0;
    chosen_ = nullptr;
    LoopStyle style;
    style.hasPane = false;
    runLoop(style);
    return chosen_;
}

void ObjectListScreen::fillCommandMap() {
    addCommand("new", &ObjectListScreen::handleNew);
    addCommand("page_up", &ObjectListScreen::handlePageUp);
    addCommand("page_down", &ObjectListScreen::handlePageDown);
    addCommand("exit", &ObjectListScreen::handleExit);
}

size_t ObjectListScreen::rowsForEntries() const {
    // Row 0 of the body stays blank and the last row is kept for the hint.
    return LINES > 5 ? static_cast<size_t>(LINES - 5) : 0;
}

bool ObjectListScreen::moreBelow() const { return firstShown_ + rowsForEntries() < objects_.size(); }

void ObjectListScreen::draw() {
    // A taller terminal than the one paged on would leave rows empty while
    // entries stay hidden above; step back while the list still reaches its
    // end. Paging alone never gets here.
    while (firstShown_ >= pageStep && firstShown_ - pageStep + rowsForEntries() >= objects_.size())
        firstShown_ -= pageStep;

    beginDraw();
    drawTitleBar(windows.header, "Object List", "[#/New](Name):");
    setColour(windows.body, colorPair(COLOR_WHITE, COLOR_BLACK));
    const size_t end = std::min(objects_.size(), firstShown_ + rowsForEntries());
    size_t nameColumn = minimumNameColumn;
    for (size_t i = firstShown_; i < end; ++i)
        nameColumn = std::max(nameColumn, std::to_string(objects_[i]->uid).size() + 1);
    for (size_t i = firstShown_; i < end; ++i) {
        const int row = static_cast<int>(i - firstShown_) + 1;
        drawBold(windows.body, row, 0, std::to_string(objects_[i]->uid));
        writeAt(windows.body, row, static_cast<int>(nameColumn), objects_[i]->getName());
    }
    if (moreBelow()) {
        const unsigned column = centredColumn(static_cast<unsigned>(COLS), std::string(moreBelowText).size());
        if (column < static_cast<unsigned>(COLS)) writeAt(windows.body, LINES - 4, static_cast<int>(column), moreBelowText);
    }
    refreshWindow(windows.body);
}

bool ObjectListScreen::interceptLine(const WordList& words) {
    if (!isDecimalInteger(words[0])) return false;
    chosen_ = entryWithUid(objects_, words[0]);
    if (chosen_)
        close();
    else
        showMessage("Id not found");
    return true;
}

std::string ObjectListScreen::handleNew(const WordList& words) {
    if (words.size() < 2) return "Provide an object name";
    chosen_ = new DungeonObject();
    chosen_->setName(joinWords(words, 1, ' '));
    close();
    return "";
}

std::string ObjectListScreen::handlePageUp(const WordList&) {
    firstShown_ = firstShown_ > pageStep ? firstShown_ - pageStep : 0;
    draw();
    return "";
}

std::string ObjectListScreen::handlePageDown(const WordList&) {
    if (moreBelow()) firstShown_ += pageStep;
    draw();
    return "";
}

std::string ObjectListScreen::handleExit(const WordList&) { return "exit"; }
