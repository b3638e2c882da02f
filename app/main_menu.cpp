#include "app/main_menu.h"

#include <cstdlib>
#include <exception>

#include "app/persist_commands.h"
#include "editor/room_editor.h"
#include "play/enter.h"
#include "ui/color.h"
#include "ui/draw.h"
#include "ui/line_reader.h"
#include "ui/terminal.h"
#include "ui/window.h"

namespace {

const char* const title = "Vorlenth <-> Pre Alpha";
const char* const menuLines[] = {
    "[Create] a Dungeon", "[Enter] Dungeon", "[Save] this map", "[Load] a map",
    "[Exit] this world",
};
constexpr int titleRow = 3;
constexpr int firstMenuRow = 5;

}  // namespace

void MainMenu::fillCommandMap() {
    commands_["create"] = &MainMenu::handleCreate;
    commands_["exit"] = &MainMenu::handleExit;
    commands_["curses_resize"] = &MainMenu::handleCursesResize;
    commands_["save"] = &MainMenu::handleSave;
    commands_["load"] = &MainMenu::handleLoad;
    commands_["enter"] = &MainMenu::handleEnter;
}

void MainMenu::run() {
    fillCommandMap();
    draw();
    LineReader reader;
    for (;;) handleLine(reader.readCommand(inputLine_, ">"));
}

void MainMenu::handleLine(WordList words) {
    if (words.empty()) {
        if (!lastLineRecognised_) showMessage(messageLine_, unknownCommandReply);
        return;
    }
    toLower(words[0]);
    auto found = commands_.find(words[0]);
    lastLineRecognised_ = found != commands_.end();
    if (!lastLineRecognised_) {
        showMessage(messageLine_, unknownCommandReply);
        return;
    }
    runHandler(found->second, words);
}

void MainMenu::runHandler(Handler handler, const WordList& words) {
    // A failing handler must not take the world down with the process.
    try {
        (this->*handler)(words);
    } catch (const std::exception&) {
        draw();
        showMessage(messageLine_, "Something went wrong.");
    }
}

void MainMenu::draw() {
    clearWindow(stdscr);
    deleteWindows();
    inputLine_ = makeWindow(1, COLS, LINES - 1, 0);
    messageLine_ = makeWindow(1, COLS, LINES - 2, 0);
    body_ = makeWindow(LINES - 2, COLS, 0, 0);
    refreshWindow(stdscr);
    refreshWindow(inputLine_);
    refreshWindow(messageLine_);
    refreshWindow(body_);

    setColour(body_, colorPair(COLOR_RED, COLOR_BLACK));
    drawCentredBold(body_, titleRow, title);
    setColour(body_, colorPair(COLOR_CYAN, COLOR_BLACK));
    int row = firstMenuRow;
    for (const char* line : menuLines) drawBold(body_, row++, 0, line);
    refreshWindow(body_);
}

void MainMenu::deleteWindows() {
    deleteWindow(inputLine_);
    deleteWindow(messageLine_);
    deleteWindow(body_);
}

void MainMenu::handleExit(const WordList&) {
    stopTerminal();
    std::exit(0);
}

void MainMenu::handleCursesResize(const WordList&) {
    adoptTerminalSize();
    draw();
}

void MainMenu::handleCreate(const WordList&) {
    deleteWindows();
    editStartRoom();
    draw();
}

void MainMenu::handleSave(const WordList& words) { saveCommand(words, messageLine_); }

void MainMenu::handleLoad(const WordList& words) { loadCommand(words, messageLine_); }

void MainMenu::handleEnter(const WordList&) {
    if (enterDungeon(messageLine_)) draw();
}
