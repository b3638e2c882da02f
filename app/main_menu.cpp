#include "app/main_menu.h"

#include <utility>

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
#include "world/journal.h"
#include "world/registry.h"

namespace {

const char* const title = "Vorlenth <-> Pre Alpha";
const char* const menuLines[] = {
    "[Create] a Dungeon", "[Enter] Dungeon", "[Save] this map", "[Load] a map",
    "[Exit] this world",
};
constexpr int titleRow = 3;
constexpr int firstMenuRow = 5;

}  // namespace

MainMenu::MainMenu(std::string greeting) : CommandScreen({.hasPane = false}), greeting_(std::move(greeting)) {}

void MainMenu::fillCommandMap() {
    addCommand("create", &MainMenu::handleCreate);
    addCommand("enter", &MainMenu::handleEnter);
    addCommand("save", &MainMenu::handleSave);
    addCommand("load", &MainMenu::handleLoad);
    addCommand("new", &MainMenu::handleNew);
    addCommand("curses_resize", &MainMenu::handleCursesResize);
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
    if (!worldChanged() || warnedFor_ == command) return true;
    warnedFor_ = command;
    return false;
}

Outcome MainMenu::leave() {
    askedToReplace_.clear();
    // A terminal that is gone answers no question; main rescues the work.
    if (terminalLost()) return Outcome::close();
    if (!goesAheadDespiteUnsavedWork("exit")) return Outcome::reply(unsavedWorkReply);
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
    clearWorld();
    forgetWorldFiles();
    return Outcome::reply(worldEmptiedReply);
}

// The resize key is handled by every screen; the menu also knows the word.
Outcome MainMenu::handleCursesResize(const WordList&) {
    adoptTerminalSize();
    return Outcome::changed();
}

Outcome MainMenu::handleCreate(const WordList&) { return Outcome::open(startRoomEditor()); }

Outcome MainMenu::handleEnter(const WordList&) {
    if (!startRoom) return Outcome::reply(noStartRoomReply);
    // Play moves things about for good, past what the editors recorded (and
    // replaces the player whose hands a recorded deletion may name).
    forgetHistory();
    return Outcome::open(startVisit(), [](const ScreenResult&) {
        forgetHistory();
        return Outcome::changed();
    });
}

// The question about replacing a file holds for the very next line only.
bool MainMenu::asksBeforeReplacing(const std::string& path) {
    if (path == mayReplace_ || !replacesAnotherFile(path)) return false;
    askedToReplace_ = path;
    return true;
}

Outcome MainMenu::handleSave(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(saveWhereReply);
    const std::string name = words[1];
    const auto save = [name] { return Outcome::reply(saveWorld(name).message); };
    if (!startRoom) return save();
    const std::string path = name + ".json";
    if (asksBeforeReplacing(path)) return Outcome::reply(replaceFileQuestion(path));
    // A large world takes seconds to write; say what is going on meanwhile.
    return Outcome::notice("Saving " + path + " ...", save);
}

Outcome MainMenu::handleLoad(const WordList& words) {
    if (words.size() != 2) return Outcome::reply(loadOneFileReply);
    const std::string name = words[1];
    // A large world takes seconds to read; say what is going on meanwhile.
    return Outcome::notice("Loading " + name + ".json ...", [name] {
        const PersistOutcome loaded = loadWorld(name);
        if (loaded.ok) forgetHistory();
        return Outcome::reply(loaded.message);
    });
}
