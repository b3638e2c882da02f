/*
 * Draws the map around one room and closes on the room the author picks. A typed line meets
 * interceptLine first: the map's own commands go on to their handlers, and roomNamed looks up
 * anything else. layOutMap makes the body's rows and refreshes shown_ together, so a name is
 * matched first against the rooms now in view. Moving the view changes focus_ only; centre_ stays
 * the room whose exits "go" follows.
 */
#include "editor/room_map_screen.h"

#include <memory>

#include "editor/editing.h"
#include "editor/room_list_screen.h"
#include "ui/map_page.h"
#include "world/lookup.h"

namespace {

Outcome choose(DungeonRoom& room) { return Outcome::close({&room, {}}); }

}  // namespace

// Empty lines are ignored because interceptLine reads words[0] unchecked.
RoomMapScreen::RoomMapScreen(World& world, DungeonRoom& centre)
    : CommandScreen({.ignoresEmptyLines = true, .hasPane = false}), world_(world), centre_(centre), save_(world) {}

void RoomMapScreen::fillCommandMap() {
    addCommand("go", &RoomMapScreen::handleGo, commandHelp::mapGo);
    addCommand("save", &RoomMapScreen::handleSave, commandHelp::save);
    addCommand(backToRoomEditorWord, &RoomMapScreen::handleBackToRoomEditor, commandHelp::roomFromList);
}

const char* RoomMapScreen::exitHelp() const { return commandHelp::mapExit; }

std::vector<std::string> RoomMapScreen::otherLinesHelp() const { return {commandHelp::mapChoice}; }

// save_ has to hear of each line, not just saves, so that its leave to replace a file lapses.
void RoomMapScreen::commandBegins(const std::string&) { save_.lineBegins(); }

Outcome RoomMapScreen::backTowardsRoomEditor(const ScreenResult& result) {
    return passTowardsRoomEditor(result, nullptr);
}

Outcome RoomMapScreen::handleSave(const WordList& words) { return save_.saveNamedOrOwn(words); }

// The room editor stays on its room, as after "exit".
Outcome RoomMapScreen::handleBackToRoomEditor(const WordList&) { return closeTowardsRoomEditor(nullptr); }

void RoomMapScreen::draw() {
    beginDraw();
    titleHeader("Map", centre_.getName());
    layOutMap();
}

void RoomMapScreen::layOutMap() {
    MapPage page = composeMapPage(centre_, focus_, bodyRows(), bodyColumns(), everything_, terminalGlyphs());
    // The rows come first, since the next line moves the rooms out of the page.
    view().rows = mapRows(page);
    shown_ = std::move(page.rooms);
}

// The map's own words come first; any other line names a room.
std::optional<Outcome> RoomMapScreen::interceptLine(const WordList& words) {
    // The first word alone decides, in any case: "Save Point" is taken as a save, so a room of
    // that name is reached by its uid or through the list.
    if (knowsCommand(toLowerCopy(words[0]))) return std::nullopt;
    if (DungeonRoom* room = roomNamed(words)) return choose(*room);
    return Outcome::reply(notHereReply);
}

DungeonRoom* RoomMapScreen::roomNamed(const WordList& words) const {
    int32_t uid = 0;
    // A lone number is tried as a uid, then falls through to the names, so a room called "1984" is
    // still found when no room has that uid.
    if (words.size() == 1 && isDecimalInteger(words[0]) && leadingInteger(words[0], uid))
        if (DungeonRoom* room = findByUid(world_.rooms, uid)) return room;
    const std::string name = joinWords(words, 0, ' ');
    if (DungeonRoom* room = findByName(name, shown_)) return room;
    return findByName(name, world_.rooms);
}

Outcome RoomMapScreen::handleGo(const WordList& words) {
    if (words.size() == 1)
        return Outcome::open(std::make_unique<RoomListScreen>(world_, nullptr), [](const ScreenResult& chosen) {
            // Nothing chosen keeps the map open; a chosen room closes the map with the same
            // result, as if picked here.
            if (!chosen.entity) return Outcome::changed();
            return Outcome::close(chosen);
        });
    const DungeonExit* exit = findByName(joinWords(words, 1, ' '), centre_.exits);
    if (!exit) return Outcome::reply(notHereReply);
    if (!exit->room) return Outcome::reply(leadsNowhereReply);
    return choose(*exit->room);
}

bool RoomMapScreen::page(InputKind key) {
    return takeKey(key == InputKind::PageUp ? KEY_PPAGE : KEY_NPAGE);
}

// The page keys are taken here too, so that they keep the line typed.
bool RoomMapScreen::takeKey(int key) {
    const std::optional<GridCell> move = viewMoveFor(key, bodyRows());
    if (!move) return false;
    moveView(move->x, move->y);
    return true;
}

void RoomMapScreen::moveView(int dx, int dy) {
    focus_.x += dx;
    focus_.y += dy;
    // Laying out again also renews shown_, which roomNamed depends on.
    layOutMap();
    showBody();
}
