/*
 * Starts the program: main hands the arguments to run inside failureOf, run parses them and sends
 * the action to its printer or to the screens, and the exit status comes back the same way.
 * Actions that need no screen return before runScreens is reached.
 */
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/screens.h"
#include "ui/failure.h"

namespace {

int run(const std::vector<std::string>& arguments) {
    World world;
    const CommandLine line = parseCommandLine(arguments);
    switch (line.action) {
        case CommandLine::Action::Help:
            std::cout << usageText();
            return outputWritten(std::cout, std::cerr, exitStatus::ok);
        case CommandLine::Action::Version:
            std::cout << versionText();
            return outputWritten(std::cout, std::cerr, exitStatus::ok);
        case CommandLine::Action::Misused:
            // The problem may quote an argument with control bytes in it, so it is made visible
            // first.
            std::cerr << "vorlenth: " << shownOnStandardError(line.problem) << '\n' << usageText();
            return exitStatus::trouble;
        case CommandLine::Action::Check:
            return printCheck(world, line.files, std::cout, std::cerr);
        case CommandLine::Action::Json:
            return printJson(world, line.file, std::cout, std::cerr);
        // Both go on to runScreens, which looks at the action again to tell them apart.
        case CommandLine::Action::Play:
        case CommandLine::Action::Visit:
            break;
    }
    return runScreens(world, line);
}

}  // namespace

int main(int argc, char** argv) {
    int status = exitStatus::trouble;
    // A failure inside run leaves status unset by it and comes back as text to print.
    if (const char* failure = failureOf([&] { status = run(std::vector<std::string>(argv + 1, argv + argc)); })) {
        std::fprintf(stderr, "vorlenth: %s\n", failure);
        return exitStatus::trouble;
    }
    return status;
}
