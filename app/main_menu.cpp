#include "app/main_menu.h"

#include <utility>

#include "app/rescue.h"
#include "editor/editing.h"
#include "editor/room_editor.h"
#include "persist/load.h"
#include "persist/world_files.h"
#include "play/enter.h"
#include "text/wording.h"
#include "ui/keys.h"
#include "ui/window.h"
#include "world/changes.h"
#include "world/journal.h"

namespace {

const char* const title = "Vorlenth <-> Pre Alpha";
const char* const menuLines[] = {
    "[Create] a Dungeon", "[Enter] Dungeon", "[Save] this map", "[Load] a map",
    "[Exit] this world",
};
constexpr int titleRow = 3;
constexpr int firstMenuRow = 5;
constexpr int menuLineCount = sizeof menuLines / sizeof menuLines[0];

}  // namespace

MainMenu::MainMenu(World& world, std::string greeting)
    : CommandScreen({.hasPane = false, .headerless = true, .keepsReplyOnResize = true}),
      world_(world),
      authoring_(world),
      greeting_(std::move(greeting)),
      save_(world) {}

MenuLayout menuLayout(int rows) {
    // The title, a blank row, then the lines; then without the blank row;
    // then the lines alone.
    const int withGap = menuLineCount + 2;
    if (rows >= firstMenuRow + menuLineCount) return {titleRow, firstMenuRow};
    if (rows >= withGap) return {rows - withGap, rows - menuLineCount};
    if (rows == menuLineCount + 1) return {0, 1};
    return {-1, 0};
}

void MainMenu::fillCommandMap() {
    addCommand("create", &MainMenu::handleCreate, commandHelp::create);
    addCommand("enter", &MainMenu::handleEnter, commandHelp::enter);
    addCommand("save", &MainMenu::handleSave, commandHelp::menuSave);
    addCommand("load", &MainMenu::handleLoad, commandHelp::load);
    addCommand("new", &MainMenu::handleNew, commandHelp::newWorld);
    addCommand("undo", &MainMenu::handleUndo, commandHelp::menuUndo);
    addCommand("redo", &MainMenu::handleRedo, commandHelp::redo);
    addCommand(backToRoomEditorWord, &MainMenu::handleCreate, commandHelp::menuRoom);
    addCommand(keyWord(InputKind::Resize), &MainMenu::handleCursesResize, commandHelp::cursesResize);
}

const char* MainMenu::exitHelp() const { return commandHelp::menuExit; }

void MainMenu::draw() {
    beginDraw();
    const MenuLayout layout = menuLayout(bodyRows());
    if (layout.titleRow >= 0)
        view().row(static_cast<size_t>(layout.titleRow))
            .spans.push_back({.text = title, .centred = true, .bold = true, .colours = ViewColours{COLOR_RED, COLOR_BLACK}});
    size_t row = static_cast<size_t>(layout.firstLineRow);
    for (const char* line : menuLines)
        view().row(row++).spans.push_back({.text = line, .bold = true, .colours = ViewColours{COLOR_CYAN, COLOR_BLACK}});
    view().message = std::exchange(greeting_, {});
}

bool MainMenu::goesAheadDespiteUnsavedWork(const std::string& command) {
    if (!worldChanged(world_) || warnedFor_ == command) return true;
    warnedFor_ = command;
    return false;
}

Outcome MainMenu::leave() {
    save_.lineBegins();
    // A terminal that is gone answers no question; main rescues the work.
    if (terminalLost()) return Outcome::close();
    if (!goesAheadDespiteUnsavedWork(keyWord(InputKind::Escape))) return Outcome::reply(unsavedWorkReply);
    return Outcome::close();
}

// A key pressed once too often must not lose the world: the warning stands,
// and the typed "exit" it names is what leaves.
Outcome MainMenu::escape() {
    save_.lineBegins();
    askedToLoad_.clear();
    if (terminalLost() || !worldChanged(world_)) return Outcome::close();
    warnedFor_ = keyWord(InputKind::Escape);
    return Outcome::reply(unsavedWorkReply);
}

// A question is answered by the very next command only: any other command
// between the warning and the warned one asks anew, and a save may replace
// the file only the line after it asked.
void MainMenu::commandBegins(const std::string& what) {
    const std::string word = toLowerCopy(splitWords(what).front());
    if (word != warnedFor_) warnedFor_.clear();
    if (word != "load") askedToLoad_.clear();
    save_.lineBegins();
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

// After a visit that changed the world, the menu says how to take it back.
Outcome MainMenu::handleEnter(const WordList&) {
    if (!world_.startRoom) return Outcome::reply(noStartRoomReply);
    return Outcome::open(startVisit(world_), [](const ScreenResult& visit) { return Outcome::changed(visit.text); });
}

Outcome MainMenu::handleUndo(const WordList&) {
    const auto undone = undoChange(world_);
    return Outcome::reply(undone ? undoneReply(*undone) : nothingToUndoReply);
}

Outcome MainMenu::handleRedo(const WordList&) {
    const auto redone = redoChange(world_);
    return Outcome::reply(redone ? redoneReply(*redone) : nothingToRedoReply);
}

Outcome MainMenu::handleSave(const WordList& words) { return save_.saveNamed(words); }

Outcome MainMenu::handleLoad(const WordList& words) {
    if (words.size() != 2) return Outcome::reply(loadOneFileReply);
    const std::string name = words[1];
    const std::string file = jsonFileName(name);
    // A file that cannot be read is said so at once: there is nothing to ask.
    if (!world_.entities.empty() && askedToLoad_ != file && isReadableFile(file)) {
        askedToLoad_ = file;
        return Outcome::reply(loadIntoWorldQuestion(file));
    }
    askedToLoad_.clear();
    // A large world takes seconds to read; say what is going on meanwhile.
    return Outcome::notice(loadingNotice(file), [this, name, file] {
        const size_t rooms = world_.rooms.size();
        const size_t objects = world_.objects.size();
        const PersistOutcome loaded = loadWorld(world_, name);
        if (!loaded.ok) return Outcome::reply(loaded.message);
        noteLoaded(file);
        return Outcome::reply(
            loadedCountsReply(file, world_.rooms.size() - rooms, world_.objects.size() - objects));
    });
}
