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
#include "ui/window.h"
#include "text/wording.h"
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

MainMenu::MainMenu() : CommandScreen({.hasPane = false}) {}

void MainMenu::fillCommandMap() {
    addCommand("create", &MainMenu::handleCreate);
    addCommand("enter", &MainMenu::handleEnter);
    addCommand("save", &MainMenu::handleSave);
    addCommand("load", &MainMenu::handleLoad);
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
}

Outcome MainMenu::leave() {
    askedToReplace_.clear();
    if (!worldChanged() || warnedOfUnsavedWork_) return Outcome::close();
    warnedOfUnsavedWork_ = true;
    return Outcome::reply(unsavedWorkReply);
}

// A question is answered by the very next command only: any command but
// "exit" between the warning and the next "exit" asks anew, and a save may
// replace the file only the line after it asked.
void MainMenu::commandBegins(const std::string& what) {
    if (splitWords(what).front() != "exit") warnedOfUnsavedWork_ = false;
    mayReplace_ = std::exchange(askedToReplace_, {});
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
    if (words.size() < 2) return Outcome::reply("Save to what filename?");
    const std::string name = words[1];
    const auto save = [name] { return Outcome::reply(saveWorld(name).message); };
    if (!startRoom) return save();
    const std::string path = name + ".json";
    if (asksBeforeReplacing(path)) return Outcome::reply(replaceFileQuestion(path));
    // A large world takes seconds to write; say what is going on meanwhile.
    return Outcome::notice("Saving " + path + " ...", save);
}

Outcome MainMenu::handleLoad(const WordList& words) {
    if (words.size() != 2) return Outcome::reply("Requires single filename to load");
    const std::string name = words[1];
    // A large world takes seconds to read; say what is going on meanwhile.
    return Outcome::notice("Loading " + name + ".json ...", [name] {
        const PersistOutcome loaded = loadWorld(name);
        if (loaded.ok) forgetHistory();
        return Outcome::reply(loaded.message);
    });
}
