/*
 * Turns the program's arguments into one checked CommandLine and carries out the actions that need
 * no screen. parseCommandLine lets getopt_long sort options from operands, gathers an action and a
 * list of files, and hands both to withFiles, which refuses a file count the action cannot take.
 * Mistakes travel as a Misused line with its problem text, not as an exception. printCheck and
 * printJson load into the caller's world, write to the streams they are given and finish through
 * outputWritten, so that a failed write changes the exit status.
 */
#include "app/command_line.h"

#include <getopt.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <ostream>

#include "persist/json_export.h"
#include "app/rescue.h"
#include "persist/load.h"
#include "persist/world_files.h"
#include "text/text_width.h"
#include "text/wording.h"
#include "world/check.h"

namespace {

CommandLine misused(std::string problem) {
    CommandLine line;
    line.action = CommandLine::Action::Misused;
    line.problem = std::move(problem);
    return line;
}

// Starts from a fresh line, so whatever stood before -h or -V, such as --plain or a file, is
// forgotten.
CommandLine only(CommandLine::Action action) {
    CommandLine line;
    line.action = action;
    return line;
}

// Numbered from past the largest unsigned char, so that a long option's value cannot be mistaken
// for a short option's letter, in parseCommandLine's switch or in refusal.
enum LongOnly { checkOption = 256, jsonOption, playOption, plainOption };

// The options that take a file may take it as --check=FILE; a file after
// them is an operand like any other, so that --check takes several.
const option longOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {"check", optional_argument, nullptr, checkOption},
    {"json", optional_argument, nullptr, jsonOption},
    {"play", optional_argument, nullptr, playOption},
    {"plain", no_argument, nullptr, plainOption},
    {nullptr, 0, nullptr, 0},
};

// What getopt refused: a letter it does not know, a long option it does not
// know, or one given a value it takes none of. A refused letter leaves optind
// on its cluster's word or past it, so the letter names itself.
std::string refusal(const std::string& argument, int shortOption) {
    // getopt leaves a refused letter in optopt: for -xh it is 'x', below 256, and the letter is
    // named without the rest of its cluster.
    if (shortOption > 0 && shortOption < checkOption)
        return std::string("unknown option -") + static_cast<char>(shortOption);
    // For --plain=yes the option's value is past the letters, so the text decides: the = is at 7,
    // and the five characters from 2 spell a known name, which gives "--plain takes no value".
    // Without an = or an exact match the whole word is reported as unknown.
    const size_t equals = argument.find('=');
    if (equals != std::string::npos)
        for (const option* o = longOptions; o->name != nullptr; ++o)
            if (argument.compare(2, equals - 2, o->name) == 0) return argument.substr(0, equals) + " takes no value";
    return "unknown option " + argument;
}

// The default stands for Visit: withFiles asks only about actions other than Play, and
// parseCommandLine returns Help, Version and Misused without going through withFiles.
const char* optionFor(CommandLine::Action action) {
    switch (action) {
        case CommandLine::Action::Check: return "--check";
        case CommandLine::Action::Json: return "--json";
        default: return "--play";
    }
}

// The files the action needs: one at most for the menu, one for a visit or
// an export, one or more for the check.
CommandLine withFiles(CommandLine line) {
    using Action = CommandLine::Action;
    if (line.files.empty() && line.action != Action::Play)
        return misused(std::string(optionFor(line.action)) + " needs a file");
    if (line.files.size() > 1 && line.action != Action::Check) return misused("one file at most");
    // The actions that take a single file read `file`; it stays empty for a menu started without
    // one.
    if (!line.files.empty()) line.file = line.files.front();
    return line;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    // getopt takes the first word for the program's name and begins at the second, so a name goes
    // in front of the arguments.
    std::vector<std::string> words{"vorlenth"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // getopt wants char pointers it can reorder. They point into words, which must outlive argv
    // and must not grow once the pointers are taken.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(words.size());

    // The action starts as Play, which in the loop below also means that no action option has been
    // seen yet.
    CommandLine line;
    // The usage says what went wrong; getopt's own words would say it twice.
    opterr = 0;
    // Zero starts getopt afresh, as a second parse in one process needs.
    optind = 0;
    for (int found; (found = getopt_long(argc, argv.data(), "hV", longOptions, nullptr)) != -1;) {
        switch (found) {
            // Returns at once, so a mistake further on goes unnoticed: --help --bogus prints the
            // help, --bogus --help is refused.
            case 'h': return only(CommandLine::Action::Help);
            case 'V': return only(CommandLine::Action::Version);
            case plainOption: line.plain = true; break;
            case checkOption:
            case jsonOption:
            case playOption: {
                const auto action = found == checkOption  ? CommandLine::Action::Check
                                    : found == jsonOption ? CommandLine::Action::Json
                                                          : CommandLine::Action::Visit;
                // The same option may come again, so --check=a --check=b gathers two files, while
                // --check --json is refused.
                if (line.action != CommandLine::Action::Play && line.action != action)
                    return misused("--check, --json and --play go one at a time");
                line.action = action;
                // An optional value counts only when joined with =. For --check=a optarg is a; for
                // --check a it is null, and a is picked up as an operand after the loop.
                if (optarg != nullptr) line.files.emplace_back(optarg);
                break;
            }
            // optind already stands past a refused long option, so the word before it is the one
            // to name.
            default: return misused(refusal(argv[static_cast<size_t>(optind - 1)], optopt));
        }
    }
    // getopt has moved the operands behind the options.
    for (int i = optind; i < argc; ++i) line.files.emplace_back(argv[static_cast<size_t>(i)]);
    // The number of files can be judged only here, once the operands have joined the values given
    // with =.
    return withFiles(std::move(line));
}

// Goes to standard output for --help and to standard error after a mistake. The exit codes it
// promises are the values in exitStatus and must change with them.
std::string usageText() {
    return "Usage: vorlenth [FILE]\n"
           "       vorlenth --plain [FILE]\n"
           "       vorlenth --play FILE [--plain]\n"
           "       vorlenth --check FILE...\n"
           "       vorlenth --json FILE\n"
           "       vorlenth --help | --version\n"
           "Builds and plays text adventures in the terminal, starting on FILE when one\n"
           "is named (.json is added when its name lacks it).\n"
           "  --plain       lines of text in and out instead of the full screen, for\n"
           "                screen readers and scripts (chosen by itself when the input\n"
           "                or output is not a terminal, or TERM is unset, unknown or dumb)\n"
           "  --play FILE   play FILE from its start room, without the menu; exit with 3\n"
           "                when the game is lost or the player dies\n"
           "  --check FILE  print what the dungeon check finds in each FILE as FILE: text,\n"
           "                one a line, and exit with 0 when it finds nothing, 1 when it\n"
           "                finds something, 2 when a FILE cannot be loaded\n"
           "  --json FILE   print the world of FILE as strict JSON, for other tools\n"
           "  -h, --help    print this usage\n"
           "  -V, --version print the version\n";
}

std::string versionText() {
    return std::string("vorlenth ") + VORLENTH_VERSION + "\n" + VORLENTH_COPYRIGHT +
           "\nMIT licence: free to use, copy, change and pass on, without warranty.\n";
}

std::string greetingAtStart(World& world, const std::string& file) {
    // With no file named, this counts as a load that went well and has nothing to say, so the
    // lines at the end need no separate case for it.
    PersistOutcome loaded{true, {}};
    if (!file.empty()) {
        loaded = loadWorld(world, file);
        if (loaded.ok) {
            // Must come before rescueWaitingNotice: a rescue file loaded here is marked as read
            // first, so that the notice does not announce it as still waiting.
            noteLoaded(jsonFileName(file));
            loaded.message = loadedReply(jsonFileName(file));
        }
    }
    const std::string rescue = rescueWaitingNotice();
    if (rescue.empty()) return loaded.message;
    return loaded.ok ? rescue : loaded.message + ". " + rescue;
}

int printCheck(World& world, const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
    try {
        int status = exitStatus::ok;
        for (const std::string& file : files) {
            // Loading adds to what the world already holds; without this the second file would be
            // checked together with the first.
            clearWorld(world);
            const PersistOutcome loaded = loadWorld(world, file);
            if (!loaded.ok) {
                err << "vorlenth: " << shownOnStandardError(loaded.message) << '\n';
                // Trouble outranks findings: one file with findings and one that cannot be loaded
                // give 2 in either order. The files that follow are still checked.
                status = exitStatus::trouble;
                continue;
            }
            const std::vector<Finding> findings = checkDungeon(world);
            for (const Finding& finding : findings)
                out << visibleText(file) << ": " << visibleText(plainText(finding)) << '\n';
            if (!findings.empty() && status == exitStatus::ok) status = exitStatus::findings;
        }
        return outputWritten(out, err, status);
    } catch (const std::bad_alloc&) {
        // Running out of memory ends the whole run, including the files not yet reached.
        err << "vorlenth: " << outOfMemoryReply << '\n';
        return exitStatus::trouble;
    }
}

int printJson(World& world, const std::string& file, std::ostream& out, std::ostream& err) {
    try {
        // The world is not cleared first, so the caller must pass an empty one for the export to
        // hold this file alone.
        const PersistOutcome loaded = loadWorld(world, file);
        if (!loaded.ok) {
            err << "vorlenth: " << shownOnStandardError(loaded.message) << '\n';
            return exitStatus::trouble;
        }
        out << exportJson(world);
        return outputWritten(out, err, exitStatus::ok);
    } catch (const std::bad_alloc&) {
        err << "vorlenth: " << outOfMemoryReply << '\n';
        return exitStatus::trouble;
    }
}

int outputWritten(std::ostream& out, std::ostream& err, int status) {
    // Cleared so that an errno left by an earlier call is not given as the reason; if it is still
    // zero after the flush, the note goes out without one.
    errno = 0;
    out.flush();
    // Also catches a write that failed before the flush, since the stream keeps its failed state.
    if (out) return status;
    // Kept before anything is written to err, which may set errno itself.
    const int error = errno;
    err << "vorlenth: " << outputNotWrittenNote;
    if (error != 0) err << ": " << std::strerror(error);
    err << '\n';
    return exitStatus::trouble;
}

std::string shownOnStandardError(const std::string& text) { return visibleText(text); }
