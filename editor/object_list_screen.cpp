#include "editor/object_list_screen.h"

#include <algorithm>

#include "text/wording.h"
#include "ui/color.h"
#include "ui/draw.h"
#include "ui/window.h"
#include "world/places.h"

namespace {

// The list moves by this many entries per page key.
constexpr size_t pageStep = 3;
// The name column never starts before this, whatever the uids.
constexpr size_t minimumNameColumn = 5;

const char* const moreBelowText = "PgDown For More";

// The name, and where the object lies when it lies anywhere.
std::string entryText(const DungeonObject& object, PlaceFinder& places) {
    const Placement placed = places.placementOf(object);
    const DungeonEntity* holder = placed.holder;
    if (!holder) return object.getName();
    std::string where;
    if (holder->kind == KindPlayer)
        where = carriedText;
    else if (holder->kind == KindCreature)
        where = heldByText(holder->getName());
    else
        where = placed.onTop ? lyingOnText(holder->getName()) : lyingInText(holder->getName());
    return object.getName() + " " + where;
}

}  // namespace

ObjectListScreen::ObjectListScreen(World& world)
    : PickerScreen({.hasPane = false}, world, world.objects,
                   {objectNameNeededReply, commandHelp::objectChoice, commandHelp::newObject}) {}

void ObjectListScreen::fillCommandMap() {
    PickerScreen::fillCommandMap();
    addCommand(keyWord(InputKind::PageUp), &ObjectListScreen::handlePageUp, commandHelp::pageUp);
    addCommand(keyWord(InputKind::PageDown), &ObjectListScreen::handlePageDown, commandHelp::pageDown);
}

size_t ObjectListScreen::rowsForEntries() const {
    // Row 0 of the body stays blank and the last row is kept for the hint.
    return LINES > 5 ? static_cast<size_t>(LINES - 5) : 0;
}

bool ObjectListScreen::moreBelow() const { return firstShown_ + rowsForEntries() < entries().size(); }

void ObjectListScreen::draw() {
    const auto& objects = entries();
    // A taller terminal than the one paged on would leave rows empty while
    // entries stay hidden above; step back while the list still reaches its
    // end. Paging alone never gets here.
    while (firstShown_ >= pageStep && firstShown_ - pageStep + rowsForEntries() >= objects.size())
        firstShown_ -= pageStep;

    beginDraw();
    drawTitleBar(windows.header, "Object List", "[#/New](Name):");
    setColour(windows.body, colorPair(COLOR_WHITE, COLOR_BLACK));
    const size_t end = std::min(objects.size(), firstShown_ + rowsForEntries());
    // The same column on every page of an ordinary world, so the names do
    // not jump while paging.
    const int nameColumn = static_cast<int>(uidColumnWidth(world(), objects, firstShown_, end, minimumNameColumn));
    PlaceFinder places(world());
    for (size_t i = firstShown_; i < end; ++i) {
        const int row = static_cast<int>(i - firstShown_) + 1;
        drawBold(windows.body, row, 0, std::to_string(objects[i]->uid));
        writeAt(windows.body, row, nameColumn, entryText(*objects[i], places));
    }
    if (moreBelow()) {
        const unsigned column = centredColumn(static_cast<unsigned>(COLS), std::string(moreBelowText).size());
        if (column < static_cast<unsigned>(COLS)) writeAt(windows.body, LINES - 4, static_cast<int>(column), moreBelowText);
    }
    refreshWindow(windows.body);
}

bool ObjectListScreen::page(InputKind key) {
    if (key == InputKind::PageUp)
        handlePageUp({});
    else
        handlePageDown({});
    draw();
    return true;
}

// Paging redraws the whole picker, so any message goes.
Outcome ObjectListScreen::handlePageUp(const WordList&) {
    firstShown_ = firstShown_ > pageStep ? firstShown_ - pageStep : 0;
    return Outcome::changed();
}

Outcome ObjectListScreen::handlePageDown(const WordList&) {
    if (moreBelow()) firstShown_ += pageStep;
    return Outcome::changed();
}
