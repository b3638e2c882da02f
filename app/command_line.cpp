#include "app/command_line.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <ostream>

#include "app/rescue.h"
#include "persist/load.h"
#include "persist/world_files.h"
#include "text/text_width.h"
#include "text/wording.h"
#include "world/check.h"

namespace {

CommandLine misused(std::string problem) { return {CommandLine::Action::Misused, {}, std::move(problem)}; }

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
            files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            return {CommandLine::Action::Help, {}, {}};
        } else if (argument == "--version") {
            return {CommandLine::Action::Version, {}, {}};
        } else if (argument == "--check") {
            line.action = CommandLine::Action::Check;
        } else {
            return misused("unknown option " + argument);
        }
    }
    if (files.size() > 1) return misused("one file at most");
    if (line.action == CommandLine::Action::Check && files.empty()) return misused("--check needs a file");
    if (!files.empty()) line.file = files.front();
    return line;
}

std::string usageText() {
    return "Usage: vorlenth [FILE]\n"
           "       vorlenth --check FILE\n"
           "       vorlenth --help | --version\n"
           "Builds and plays text adventures in the terminal, starting on FILE when one\n"
           "is named (.json is added when its name lacks it).\n"
           "  --check FILE  print what the dungeon check finds in FILE, one a line, and\n"
           "                exit with 0 when it finds nothing, 1 when it finds something,\n"
           "                2 when FILE cannot be loaded\n"
           "  --help        print this usage\n"
           "  --version     print the version\n";
}

std::string versionText() {
    return std::string("vorlenth ") + VORLENTH_VERSION + "\n" + VORLENTH_COPYRIGHT +
           "\nMIT licence: free to use, copy, change and pass on, without warranty.\n";
}

std::string greetingAtStart(World& world, const std::string& file) {
    PersistOutcome loaded{true, {}};
    if (!file.empty()) {
        loaded = loadWorld(world, file);
        if (loaded.ok) {
            noteLoaded(jsonFileName(file));
            loaded.message = loadedReply(jsonFileName(file));
        }
    }
    const std::string rescue = rescueWaitingNotice();
    if (rescue.empty()) return loaded.message;
    return loaded.ok ? rescue : loaded.message + ". " + rescue;
}

int printCheck(World& world, const std::string& file, std::ostream& out, std::ostream& err) {
    try {
        const PersistOutcome loaded = loadWorld(world, file);
        if (!loaded.ok) {
            err << "vorlenth: " << shownOnStandardError(loaded.message) << '\n';
            return 2;
        }
        const std::vector<Finding> findings = checkDungeon(world);
        for (const Finding& finding : findings) out << finding.text << '\n';
        return outputWritten(out, err, findings.empty() ? 0 : 1);
    } catch (const std::bad_alloc&) {
        err << "vorlenth: " << outOfMemoryReply << '\n';
        return 2;
    }
}

int outputWritten(std::ostream& out, std::ostream& err, int status) {
    errno = 0;
    out.flush();
    if (out) return status;
    const int error = errno;
    err << "vorlenth: " << outputNotWrittenNote;
    if (error != 0) err << ": " << std::strerror(error);
    err << '\n';
    return 2;
}

std::string shownOnStandardError(const std::string& text) { return displayText(text); }
