#include "app/screens.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "app/main_menu.h"
#include "app/rescue.h"
#include "persist/file_write.h"
#include "persist/load.h"
#include "play/visit.h"
#include "text/text_width.h"
#include "text/wording.h"
#include "ui/display.h"
#include "ui/end_signals.h"
#include "ui/failure.h"
#include "ui/keys.h"
#include "ui/line_mode.h"
#include "ui/terminal.h"
#include "world/registry.h"

namespace {

// The page the line mode lays lists and the map out on, unless LINES and
// COLUMNS in the environment say otherwise, as they do for other programs.
constexpr int standardRows = 24;
constexpr int standardColumns = 80;
constexpr int largestPage = 10000;

int sizeFromEnvironment(const char* name, int standard) {
    const char* value = std::getenv(name);
    if (value == nullptr) return standard;
    char* end = nullptr;
    const long number = std::strtol(value, &end, 10);
    if (end == value || *end != '\0' || number <= 0 || number > largestPage) return standard;
    return static_cast<int>(number);
}

void useLineMode() {
    startLines();
    useDisplay(std::make_unique<LineMode>(STDIN_FILENO, stdout, !isatty(STDIN_FILENO),
                                          sizeFromEnvironment("LINES", standardRows),
                                          sizeFromEnvironment("COLUMNS", standardColumns)));
}

// The full screen where it can run, the line mode where it cannot or where
// the user asked for it; the reason is said once.
void chooseDisplay(bool plain) {
    if (plain) return useLineMode();
    std::string reason = lineModeReason();
    if (reason.empty() && startTerminal()) return;
    // TERM is set, or there would be a reason: curses knows the type no better.
    if (reason.empty()) reason = unknownTerminalNote(visibleText(std::getenv("TERM")));
    std::cerr << lineModeNote(reason) << std::endl;
    useLineMode();
}

// How a visit that is the whole program ends, for a script: its status.
int statusOf(VisitEnd end) {
    switch (end) {
        case VisitEnd::None:
        case VisitEnd::Left:
        case VisitEnd::Won: return exitStatus::ok;
        case VisitEnd::Fell:
        case VisitEnd::Lost: return exitStatus::lost;
    }
    return exitStatus::ok;
}

// --play: what play changes belongs to the game, so nothing is rescued when
// the program is ended from outside.
int runVisit(World& world, const CommandLine& line) {
    const PersistOutcome loaded = loadWorld(world, line.file);
    if (!loaded.ok || !world.startRoom) {
        std::cerr << "vorlenth: " << visibleText(loaded.ok ? noRoomToPlayNote(line.file) : loaded.message) << '\n';
        return exitStatus::trouble;
    }
    chooseDisplay(line.plain);
    handleEndSignals([] {}, removeUnfinishedFile);
    const std::unique_ptr<Visit> visit = visitFrom(world, *world.startRoom, *startNewPlayer(world), true);
    // The visit refuses what memory cannot hold; a failure beyond it ends
    // the program as SIGTERM would.
    if (const char* failure = failureOf([&] { visit->run(); })) endAfterFailure(failure);
    stopTerminal();
    return statusOf(visit->ended());
}

}  // namespace

int runScreens(World& world, const CommandLine& line) {
    if (line.action == CommandLine::Action::Visit) return runVisit(world, line);
    const std::string greeting = greetingAtStart(world, line.file);
    chooseDisplay(line.plain);
    handleEndSignals([&world] { rescueUnsavedWork(world); }, removeUnfinishedFile);
    // Each screen refuses what memory cannot hold; a failure beyond them
    // ends the program as SIGTERM would, with the work rescued.
    if (const char* failure = failureOf([&] { MainMenu(world, greeting).run(); })) endAfterFailure(failure);
    stopTerminal();
    // The terminal went away without a hang-up, or the line mode's input
    // ended: the work is kept as a hang-up would keep it.
    if (terminalLost()) rescueUnsavedWork(world);
    return exitStatus::ok;
}
