/*
 * Checks the command line at three depths. The parser is called directly with a table of argument
 * lists; then the program runs as a process in a temporary directory, and its exit status,
 * standard output and standard error are compared; last, full-screen sessions started with a file
 * name are read from the screen. The process tests hold the program to one scale of statuses: 0
 * when nothing is wrong, 1 for findings, 2 for misuse, a file that cannot be opened or output that
 * cannot be written.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "persist/world_files.h"
#include "screen_expect.h"
#include "terminal_rig.h"

namespace {

namespace fs = std::filesystem;
using rig::ScreenSession;

// Taken from the path the compiler saw, so the source tree must still be in place when the tests
// run.
const fs::path fixtures = fs::path(__FILE__).parent_path() / "play_fixtures";

TEST(CommandLine, ArgumentsChooseWhatTheProgramDoes) {
    using Action = CommandLine::Action;
    // A row pins all three fields, so a misuse must also leave the file empty: "a", "b" gives no
    // file although "a" came first. The first problem wins over what follows it, which is why
    // --frobnicate before --help is a misuse and not a request for help.
    const struct {
        std::vector<std::string> arguments;
        Action action;
        std::string file;
        std::string problem;
    } cases[] = {
        {{}, Action::Play, "", ""},
        {{"castle"}, Action::Play, "castle", ""},
        {{"--help"}, Action::Help, "", ""},
        {{"castle", "--version"}, Action::Version, "", ""},
        {{"--check", "castle.json"}, Action::Check, "castle.json", ""},
        {{"castle", "--check"}, Action::Check, "castle", ""},
        {{"--", "--help"}, Action::Play, "--help", ""},
        {{"-"}, Action::Play, "-", ""},
        {{"--check"}, Action::Misused, "", "--check needs a file"},
        {{"a", "b"}, Action::Misused, "", "one file at most"},
        {{"-x"}, Action::Misused, "", "unknown option -x"},
        {{"--plain", "-xy"}, Action::Misused, "", "unknown option -x"},
        {{"--frobnicate", "--help"}, Action::Misused, "", "unknown option --frobnicate"},
    };
    for (const auto& c : cases) {
        const CommandLine line = parseCommandLine(c.arguments);
        // front() on an empty vector is undefined, and the first row has no arguments.
        const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.file, c.file) << shown;
        EXPECT_EQ(line.problem, c.problem) << shown;
    }
    // The suffix is added only where the name does not end in it already, and a doubled one is
    // left alone.
    EXPECT_EQ(jsonFileName("castle"), "castle.json");
    EXPECT_EQ(jsonFileName("dir/castle.json"), "dir/castle.json");
    EXPECT_EQ(jsonFileName("castle.json.json"), "castle.json.json");
}

TEST(CommandLineRun, HelpAndVersionGoToStandardOutput) {
    rig::TempDir dir;
    const rig::CommandResult help = rig::runCommand({"--help"}, dir.path());
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, usageText());
    // usageText() is the program's own text, so the comparison above would follow any change to
    // it; this one fixes the first line. rfind from position 0 can match only at the very start.
    EXPECT_EQ(help.out.rfind("Usage: vorlenth [FILE]\n", 0), 0u);
    EXPECT_EQ(help.err, "");
    const rig::CommandResult version = rig::runCommand({"--version"}, dir.path());
    EXPECT_EQ(version.status, 0);
    // The version CMakeLists.txt sets, then who holds the program and under
    // which licence.
    EXPECT_EQ(version.out, "vorlenth " VORLENTH_CMAKE_VERSION "\n"
                           "Copyright (c) 2026 The Vorlenth developers\n"
                           "MIT licence: free to use, copy, change and pass on, without warranty.\n");
    EXPECT_EQ(version.err, "");
}

TEST(CommandLineRun, AMisusePrintsTheUsageToStandardErrorWithStatusTwo) {
    rig::TempDir dir;
    // The vector's type is written out because nested braces alone give the loop nothing to deduce
    // from.
    for (const auto& [arguments, problem] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--frobnicate"}, "unknown option --frobnicate"},
             {{"a.json", "b.json"}, "one file at most"},
             {{"--check"}, "--check needs a file"}}) {
        const rig::CommandResult run = rig::runCommand(arguments, dir.path());
        EXPECT_EQ(run.status, 2) << problem;
        EXPECT_EQ(run.out, "") << problem;
        // The reason comes first and the usage after it, both on standard error, so standard
        // output stays empty for whoever reads it through a pipe.
        EXPECT_EQ(run.err, "vorlenth: " + problem + "\n" + usageText()) << problem;
    }
}

// The castle's oak door has no other side; a copy with an exit to nowhere and
// a coin lying nowhere has those too.
void writeTroubledCastle(const fs::path& path) {
    // If the fixture's wording changes, find returns npos and replace throws std::out_of_range, so
    // the test stops there instead of checking an undamaged castle.
    std::ifstream in(fixtures / "castle.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The match runs on into exit 11 to single out the exit just before it, uid 10, which loses
    // its room and nothing else.
    const std::string north = "\"room\":1,},\n{\"uid\":11";
    text.replace(text.find(north), north.size(), "},\n{\"uid\":11");
    // The coin, uid 4, stays in the list of objects but no longer has anything that holds it.
    const std::string coinInChest = "\"contents\":[4,]";
    text.replace(text.find(coinInChest), coinInChest.size(), "\"contents\":[]");
    // The unnamed stream is closed at the end of this statement, so the whole file is on disk
    // before the program is started.
    std::ofstream(path) << text;
}

TEST(CommandLineRun, CheckPrintsOneFindingALineAndSaysByItsStatus) {
    rig::TempDir dir;
    fs::create_directory(dir.path() / "dungeons");
    fs::copy_file(fixtures / "hatchery.json", dir.path() / "dungeons" / "hatchery.json");
    writeTroubledCastle(dir.path() / "troubled.json");

    // With or without the suffix the same file is meant, also below a directory.
    for (const char* clean : {"dungeons/hatchery", "dungeons/hatchery.json"}) {
        const rig::CommandResult run = rig::runCommand({"--check", clean}, dir.path());
        EXPECT_EQ(run.status, 0) << clean;
        EXPECT_EQ(run.out, "") << clean;
        EXPECT_EQ(run.err, "") << clean;
    }
    // The option may follow the file. Findings carry the name as it was typed, "troubled", while
    // the message for a file that cannot be opened, further down, names it with the suffix.
    const rig::CommandResult troubled = rig::runCommand({"troubled", "--check"}, dir.path());
    EXPECT_EQ(troubled.status, 1);
    EXPECT_EQ(troubled.out,
              "troubled: Exit north (uid 10) in Room Great Hall (uid 0) leads nowhere.\n"
              "troubled: Exit oak door (uid 11) in Room Great Hall (uid 0) is a door without another side.\n"
              "troubled: Object coin (uid 4) lies nowhere.\n");
    EXPECT_EQ(troubled.err, "");
    const rig::CommandResult missing = rig::runCommand({"--check", "nosuch"}, dir.path());
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "vorlenth: Could not open nosuch.json: No such file or directory\n");
}

// A hand-written file may place an object twice, or inside itself: it loads
// as written, and the check says so.
TEST(CommandLineRun, CheckReportsObjectsInTwoPlacesAndInsideThemselves) {
    rig::TempDir dir;
    // The hall lists 1 and 2, and the box lists 1 and 2 again. So the cup and the box have two
    // places each, and the box also holds itself: three findings from two objects.
    std::ofstream(dir.path() / "tangled.json")
        << R"({"rooms":[{"uid":0,"names":["Hall"],"hasLight":true,"objects":[1,2,],},],)"
        << R"("objects":[{"uid":1,"names":["cup"],},)"
        << R"({"uid":2,"names":["box"],"canOpen":true,"isOpen":true,"contents":[1,2,],},],})";
    const rig::CommandResult run = rig::runCommand({"--check", "tangled"}, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "tangled: Object cup (uid 1) lies in 2 places: in Room Hall (uid 0), inside Object box (uid 2).\n"
              "tangled: Object box (uid 2) lies in 2 places: in Room Hall (uid 0), inside Object box (uid 2).\n"
              "tangled: Object box (uid 2) lies inside itself.\n");
    EXPECT_EQ(run.err, "");
}

// Output that never reached standard output is no success.
TEST(CommandLineRun, StandardOutputThatCannotBeWrittenEndsWithStatusTwo) {
    rig::TempDir dir;
    fs::copy_file(fixtures / "hatchery.json", dir.path() / "hatchery.json");
    writeTroubledCastle(dir.path() / "troubled.json");
    // The troubled castle alone would end with 1; the failed write outranks its findings.
    const struct {
        std::vector<std::string> arguments;
        int status;
    } cases[] = {
        {{"--help"}, 2},
        {{"--version"}, 2},
        {{"--check", "troubled"}, 2},
        // Nothing found is nothing to write.
        {{"--check", "hatchery"}, 0},
    };
    for (const auto& c : cases) {
        // On Linux each write to /dev/full fails with ENOSPC, which is where "No space left on
        // device" comes from.
        const rig::CommandResult run = rig::runCommand(c.arguments, dir.path(), std::chrono::seconds(15), "/dev/full");
        EXPECT_EQ(run.status, c.status) << c.arguments.back();
        EXPECT_EQ(run.err, c.status == 0 ? "" : "vorlenth: could not write standard output: No space left on device\n")
            << c.arguments.back();
    }
}

// In caret notation, as the line mode shows them; of a cluster of short
// options, the first one unknown is named.
TEST(CommandLineRun, ControlBytesInANameAreShownAsTheLineModeShowsThem) {
    rig::TempDir dir;
    // A control byte is shown as ^ and the character 0x40 above it: 0x1B gives ^[, 0x07 gives ^G
    // and 0x01 gives ^A.
    const rig::CommandResult missing = rig::runCommand({"--check", "a\x1b]0;b\x07\x01"}, dir.path());
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "vorlenth: Could not open a^[]0;b^G^A.json: No such file or directory\n");
    // The escape byte is the first letter of the cluster, so it alone is named and "[2J" is not
    // repeated.
    const rig::CommandResult misused = rig::runCommand({"-\x1b[2J"}, dir.path());
    EXPECT_EQ(misused.status, 2);
    EXPECT_EQ(misused.err, "vorlenth: unknown option -^[\n" + usageText());
}

// `vorlenth FILE` starts on the menu with the file loaded as load would load
// it, and says so on the message line.
TEST(CommandLineRun, AFileNamedAtStartIsLoadedAndTheMenuSaysSo) {
    // The program loads its file as it starts, so the session has to run this on its directory
    // before that.
    const auto withCastle = [](const fs::path& dir) {
        fs::create_directory(dir / "dungeons");
        fs::copy_file(fixtures / "castle.json", dir / "dungeons" / "castle.json");
    };
    const std::string absolute = (fixtures / "castle.json").string();
    const struct {
        std::string file;
        std::string said;
    } cases[] = {
        {"dungeons/castle", "Loaded dungeons/castle.json."},
        {"dungeons/castle.json", "Loaded dungeons/castle.json."},
        {absolute, "Loaded " + absolute + "."},
    };
    for (const auto& c : cases) {
        ScreenSession s(24, 80, {c.file}, withCastle);
        EXPECT_EQ(screentest::messageLine(s), c.said) << c.file;
        // The room's name in the top row shows that the world itself arrived, not just the
        // message.
        s.line("enter");
        EXPECT_NE(s.row(0).find("Great Hall"), std::string::npos) << c.file << "\n" << s.screenDump();
        s.press(rig::Key::Escape);
        // Loaded as the file stands: nothing unsaved, and nothing to undo.
        s.line("create");
        s.line("undo");
        EXPECT_EQ(screentest::messageLine(s), "Nothing to undo.") << c.file;
    }
}

TEST(CommandLineRun, AFileThatCannotBeLoadedLeavesTheWorldEmptyAndSaysWhy) {
    ScreenSession s(24, 80, {"nosuch"}, [](const fs::path& dir) { std::ofstream(dir / "broken.json") << "{\"rooms\":["; });
    EXPECT_EQ(screentest::messageLine(s), "Could not open nosuch.json: No such file or directory");
    // Entering is refused for want of a room, which proves that the failed load left none behind.
    s.line("enter");
    EXPECT_EQ(screentest::messageLine(s), "Must make a room first");
    ScreenSession broken(24, 80, {"broken.json"},
                         [](const fs::path& dir) { std::ofstream(dir / "broken.json") << "{\"rooms\":["; });
    // Only the beginning is compared; the rest of the message is left free.
    EXPECT_EQ(screentest::messageLine(broken).rfind("Could not load broken.json: not valid JSON", 0), 0u)
        << screentest::messageLine(broken);
}

}  // namespace
