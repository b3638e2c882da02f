#include "editor/object_list_screen.h"

#include <algorithm>

#include <curses.h>

#include "text/wording.h"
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
    return bodyRows() > 2 ? static_cast<size_t>(bodyRows() - 2) : 0;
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
    titleHeader("Object List", "[#/New](Name):");
    bodyColours(COLOR_WHITE, COLOR_BLACK);
    const size_t end = std::min(objects.size(), firstShown_ + rowsForEntries());
    // The same column on every page of an ordinary world, so the names do
    // not jump while paging.
    const int nameColumn = static_cast<int>(uidColumnWidth(world(), objects, firstShown_, end, minimumNameColumn));
    PlaceFinder places(world());
    for (size_t i = firstShown_; i < end; ++i) {
        ViewRow& row = view().row(i - firstShown_ + 1);
        row.spans.push_back({.text = std::to_string(objects[i]->uid), .bold = true});
        row.spans.push_back({.text = entryText(*objects[i], places), .column = nameColumn});
    }
    if (moreBelow() && bodyRows() > 0)
        view().row(static_cast<size_t>(bodyRows() - 1)).spans.push_back({.text = moreBelowText, .centred = true});
}

bool ObjectListScreen::page(InputKind key) {
    if (key == InputKind::PageUp)
        handlePageUp({});
    else
        handlePageDown({});
    redraw();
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
