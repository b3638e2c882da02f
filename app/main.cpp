#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/main_menu.h"
#include "app/rescue.h"
#include "persist/file_write.h"
#include "ui/end_signals.h"
#include "ui/failure.h"
#include "ui/keys.h"
#include "ui/terminal.h"

namespace {

int play(World& world, const CommandLine& line) {
    const std::string greeting = greetingAtStart(world, line.file);
    startTerminal();
    handleEndSignals([&world] { rescueUnsavedWork(world); }, removeUnfinishedFile);
    // Each screen refuses what memory cannot hold; a failure beyond them
    // ends the program as SIGTERM would, with the work rescued.
    if (const char* failure = failureOf([&] { MainMenu(world, greeting).run(); })) endAfterFailure(failure);
    stopTerminal();
    // The terminal went away without a hang-up: the work is kept as a hang-up
    // would keep it.
    if (terminalLost()) rescueUnsavedWork(world);
    return 0;
}

int run(const std::vector<std::string>& arguments) {
    World world;
    const CommandLine line = parseCommandLine(arguments);
    switch (line.action) {
        case CommandLine::Action::Help:
            std::cout << usageText();
            return outputWritten(std::cout, std::cerr, 0);
        case CommandLine::Action::Version:
            std::cout << versionText();
            return outputWritten(std::cout, std::cerr, 0);
        case CommandLine::Action::Misused:
            std::cerr << "vorlenth: " << shownOnStandardError(line.problem) << '\n' << usageText();
            return 2;
        case CommandLine::Action::Check:
            return printCheck(world, line.file, std::cout, std::cerr);
        case CommandLine::Action::Play:
            break;
    }
    return play(world, line);
}

}  // namespace

int main(int argc, char** argv) {
    int status = 2;
    if (const char* failure = failureOf([&] { status = run(std::vector<std::string>(argv + 1, argv + argc)); })) {
        std::fprintf(stderr, "vorlenth: %s\n", failure);
        return 2;
    }
    return status;
}
