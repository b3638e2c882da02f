#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/main_menu.h"
#include "app/rescue.h"
#include "persist/file_write.h"
#include "ui/end_signals.h"
#include "ui/keys.h"
#include "ui/terminal.h"

int main(int argc, char** argv) {
    World world;
    const CommandLine line = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
        case CommandLine::Action::Help:
            std::cout << usageText();
            return 0;
        case CommandLine::Action::Version:
            std::cout << versionText();
            return 0;
        case CommandLine::Action::Misused:
            std::cerr << "vorlenth: " << line.problem << '\n' << usageText();
            return 2;
        case CommandLine::Action::Check:
            return printCheck(world, line.file, std::cout, std::cerr);
        case CommandLine::Action::Play:
            break;
    }
    const std::string greeting = greetingAtStart(world, line.file);
    startTerminal();
    handleEndSignals([&world] { rescueUnsavedWork(world); }, removeUnfinishedFile);
    MainMenu(world, greeting).run();
    stopTerminal();
    // The terminal went away without a hang-up: the work is kept as a hang-up
    // would keep it.
    if (terminalLost()) rescueUnsavedWork(world);
}
