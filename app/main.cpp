#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/screens.h"
#include "text/text_width.h"

int main(int argc, char** argv) {
    const CommandLine line = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
        case CommandLine::Action::Help:
            std::cout << usageText();
            return finishOutput(exitStatus::ok, std::cout, std::cerr);
        case CommandLine::Action::Version:
            std::cout << versionText();
            return finishOutput(exitStatus::ok, std::cout, std::cerr);
        case CommandLine::Action::Misused:
            std::cerr << "vorlenth: " << visibleText(line.problem) << '\n' << usageText();
            return exitStatus::trouble;
        case CommandLine::Action::Check:
            return finishOutput(printCheck(line.files, std::cout, std::cerr), std::cout, std::cerr);
        case CommandLine::Action::Json:
            return finishOutput(printJson(line.file, std::cout, std::cerr), std::cout, std::cerr);
        case CommandLine::Action::Play:
        case CommandLine::Action::Visit:
            break;
    }
    return runScreens(line);
}
