#include "app/main_menu.h"

#include <utility>

#include "app/rescue.h"
#include "editor/room_editor.h"
#include "persist/load.h"
#include "persist/save.h"
#include "persist/world_files.h"
#include "play/enter.h"
#include "text/wording.h"
#include "ui/color.h"
#include "ui/draw.h"
#include "ui/keys.h"
#include "ui/window.h"
#include "world/changes.h"

namespace {

const char* const title = "Vorlenth <-> Pre Alpha";
const char* const menuLines[] = {
    "[Create] a Dungeon", "[Enter] Dungeon", "[Save] this map", "[Load] a map",
    "[Exit] this world",
};
constexpr int titleRow = 3;
constexpr int firstMenuRow = 5;

}  // namespace

MainMenu::MainMenu(World& world, std::string greeting)
    : CommandScreen({.hasPane = false}), world_(world), authoring_(world), greeting_(std::move(greeting)) {}

void MainMenu::fillCommandMap() {
    addCommand("create", &MainMenu::handleCreate);
    addCommand("enter", &MainMenu::handleEnter);
    addCommand("save", &MainMenu::handleSave);
    addCommand("load", &MainMenu::handleLoad);
    addCommand("new", &MainMenu::handleNew);
    addCommand(keyWord(InputKind::Resize), &MainMenu::handleCursesResize);
}

void MainMenu::draw() {
    clearWindow(stdscr);
    createHeaderlessWindows(windows);
    setColour(windows.body, colorPair(COLOR_RED, COLOR_BLACK));
    drawCentredBold(windows.body, titleRow, title);
    setColour(windows.body, colorPair(COLOR_CYAN, COLOR_BLACK));
    int row = firstMenuRow;
    for (const char* line : menuLines) drawBold(windows.body, row++, 0, line);
    refreshWindow(windows.body);
    if (!greeting_.empty()) showMessage(greeting_);
    greeting_.clear();
}

bool MainMenu::goesAheadDespiteUnsavedWork(const std::string& command) {
    if (!worldChanged(world_) || warnedFor_ == command) return true;
    warnedFor_ = command;
    return false;
}

Outcome MainMenu::leave() {
    askedToReplace_.clear();
    // A terminal that is gone answers no question; main rescues the work.
    if (terminalLost()) return Outcome::close();
    if (!goesAheadDespiteUnsavedWork(keyWord(InputKind::Escape))) return Outcome::reply(unsavedWorkReply);
    return Outcome::close();
}

// A question is answered by the very next command only: any other command
// between the warning and the warned one asks anew, and a save may replace
// the file only the line after it asked.
void MainMenu::commandBegins(const std::string& what) {
    if (splitWords(what).front() != warnedFor_) warnedFor_.clear();
    mayReplace_ = std::exchange(askedToReplace_, {});
}

// The files the old world came from no longer hold the new one, so a save
// over them asks first.
Outcome MainMenu::handleNew(const WordList&) {
    if (!goesAheadDespiteUnsavedWork("new")) return Outcome::reply(newUnsavedWorkReply);
    warnedFor_.clear();
    clearWorld(world_);
    return Outcome::reply(worldEmptiedReply);
}

// The resize key is handled by every screen; the menu also knows the word.
Outcome MainMenu::handleCursesResize(const WordList&) {
    adoptTerminalSize();
    return Outcome::changed();
}

Outcome MainMenu::handleCreate(const WordList&) { return Outcome::open(startRoomEditor(authoring_)); }

Outcome MainMenu::handleEnter(const WordList&) {
    if (!world_.startRoom) return Outcome::reply(noStartRoomReply);
    return Outcome::open(startVisit(world_));
}

// The question about replacing a file holds for the very next line only.
bool MainMenu::asksBeforeReplacing(const std::string& path) {
    if (path == mayReplace_ || !replacesAnotherFile(world_, path)) return false;
    askedToReplace_ = path;
    return true;
}

Outcome MainMenu::handleSave(const WordList& words) {
    if (words.size() < 2) return Outcome::reply("Save to what filename?");
    const std::string name = words[1];
    const auto save = [this, name] { return Outcome::reply(saveWorld(world_, name).message); };
    if (!world_.startRoom) return save();
    const std::string path = name + ".json";
    if (asksBeforeReplacing(path)) return Outcome::reply(replaceFileQuestion(path));
    // A large world takes seconds to write; say what is going on meanwhile.
    return Outcome::notice("Saving " + path + " ...", save);
}

Outcome MainMenu::handleLoad(const WordList& words) {
    if (words.size() != 2) return Outcome::reply("Requires single filename to load");
    const std::string name = words[1];
    // A large world takes seconds to read; say what is going on meanwhile.
    return Outcome::notice("Loading " + name + ".json ...", [this, name] {
        const PersistOutcome loaded = loadWorld(world_, name);
        if (loaded.ok) noteLoaded(name + ".json");
        return Outcome::reply(loaded.message);
    });
}
