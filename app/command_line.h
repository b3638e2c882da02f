// The program's command line: the options, the file to start on, and the
// outputs that need no screen (the check, the export as JSON).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "world/world.h"

struct CommandLine {
    enum class Action {
        Play,     // start on the main menu, with `file` loaded when one is named
        Visit,    // play `file` from its start room, without the menu
        Help,     // print the usage
        Version,  // print the version
        Check,    // print the dungeon check of each of `files`
        Json,     // print the world of `file` as strict JSON
        Misused,  // print `problem` and the usage as an error
    };
    Action action = Action::Play;
    // The file named; for the check, the first of `files`.
    std::string file;
    // Every file named, in order.
    std::vector<std::string> files;
    std::string problem;
    // Lines in and out in place of the full screen.
    bool plain = false;
};

// How the program ends, for a script to tell.
namespace exitStatus {
constexpr int ok = 0;
// The check found something.
constexpr int findings = 1;
// A file could not be loaded, an output not written, or the program was
// started wrongly.
constexpr int trouble = 2;
// A visit with --play ended with the player dead or the game lost.
constexpr int lost = 3;
}  // namespace exitStatus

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

// Loads each file in turn into the world and writes each finding of the
// dungeon check to `out` as "FILE: finding", one a line; a file that cannot
// be loaded is reported to `err`. The exit status: findings when any file has
// some, trouble when any could not be loaded, memory ran out or `out` could
// not be written, ok otherwise.
int printCheck(World& world, const std::vector<std::string>& files, std::ostream& out, std::ostream& err);

// Loads the file into the world and writes it to `out` as strict JSON;
// trouble, reported to `err`, when it cannot be loaded, memory ran out or
// `out` could not be written.
int printJson(World& world, const std::string& file, std::ostream& out, std::ostream& err);

// `status` once everything written to `out` has reached it; otherwise
// trouble, with the reason on `err`.
int outputWritten(std::ostream& out, std::ostream& err, int status);

// A text (a file name, a message naming one) for a line on standard error:
// its control bytes in caret notation, as the line mode shows them.
std::string shownOnStandardError(const std::string& text);
