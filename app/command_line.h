// The program's command line: the options, the file to start on, and the
// check that runs without the screen.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "world/world.h"

struct CommandLine {
    enum class Action {
        Play,     // start on the screens, with `file` loaded when one is named
        Help,     // print the usage
        Version,  // print the version
        Check,    // print the dungeon check of `file`
        Misused,  // print `problem` and the usage as an error
    };
    Action action = Action::Play;
    std::string file;
    std::string problem;
};

// The arguments after the program's name.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

std::string usageText();
std::string versionText();

// Loads the file named on the command line into the world, if one is, as
// the menu's load does, and says what the menu's message line shows first:
// whether it loaded, or the notice of a rescue file waiting in the working
// directory, which takes the place of a load that went well and follows one
// that did not.
std::string greetingAtStart(World& world, const std::string& file);

// Loads the file into the world and writes each finding of the dungeon check
// to `out`, one a line; a file that cannot be loaded is reported to `err`.
// The exit status: 0 for no findings, 1 for some, 2 when the file could not
// be loaded, memory ran out or `out` could not be written.
int printCheck(World& world, const std::string& file, std::ostream& out, std::ostream& err);

// `status` once everything written to `out` has reached it; otherwise 2,
// with the reason on `err`.
int outputWritten(std::ostream& out, std::ostream& err, int status);

// A text (a file name, a message naming one) as the screens show it, its
// control bytes replaced, for a line on standard error.
std::string shownOnStandardError(const std::string& text);
