// The line mode and the outputs without a screen, through real processes:
// what they print, how they end, and when the line mode is chosen.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "file_text.h"
#include "terminal_rig.h"

namespace {

namespace fs = std::filesystem;

const fs::path fixtures = fs::path(__FILE__).parent_path() / "play_fixtures";
// This source lies one level below the project's root, hence the second parent_path().
const fs::path examples = fs::path(__FILE__).parent_path().parent_path() / "examples";

// Expected whenever standard input is a pipe, --plain was not given and TERM would do for the full
// screen.
const char* const pipeNote = "vorlenth: standard input is not a terminal; running in line mode, as with --plain.\n";

// The whole menu as the line mode prints it, at the start and again on each return from an editor
// or from play.
const char* const menuLines =
    "Vorlenth <-> Pre Alpha\n[Create] a Dungeon\n[Enter] Dungeon\n[Save] this map\n[Load] a map\n[Exit] this world\n";

rig::Feed lines(std::string input) {
    rig::Feed feed;
    feed.input = std::move(input);
    feed.set = {{"LC_ALL", "C.UTF-8"}, {"TERM", "xterm-256color"}};
    return feed;
}

// Asking for the line mode keeps the note about it off standard error, so callers can expect that
// to be empty. The arguments come by value because --plain is put in front of them.
rig::CommandResult plain(const fs::path& dir, const std::string& input, std::vector<std::string> arguments = {}) {
    arguments.insert(arguments.begin(), "--plain");
    return rig::runCommand(arguments, dir, lines(input));
}

// Whether the text holds a byte a terminal would take as a command: any
// control character but the line break, or a C1 one.
bool holdsRawControl(const std::string& text) {
    // The line break is let through even where it came out of a name, so a test that cares about
    // that must compare the exact text as well.
    for (size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters below 0x20.
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F) return true;
        if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0) return true;
    }
    return false;
}

std::vector<fs::path> rescueFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    // Only the directory itself is searched, and in no particular order, so callers rely on an
    // entry's position only where they expect a single file.
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind("vorlenth-rescue-", 0) == 0) found.push_back(entry.path());
    return found;
}

TEST(LineModeChoice, TheLineModeIsChosenWhereTheFullScreenCannotRunAndSaysWhyOnce) {
    // The note is all that may appear on standard error. Some rows have two reasons at once: with
    // TERM unset, dumb or unknown the input is a pipe too, and the note has to name the terminal
    // type, not the pipe.
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        std::vector<std::pair<std::string, std::string>> set;
        std::vector<std::string> unset;
        bool inputFromTerminal;
        bool outputToFile;
        std::string note;
    } cases[] = {
        {"a pipe", {}, {}, {}, false, false, pipeNote},
        {"a file", {}, {}, {}, true, true,
         "vorlenth: standard output is not a terminal; running in line mode, as with --plain.\n"},
        {"TERM unset", {}, {}, {"TERM"}, false, false,
         "vorlenth: TERM is not set; running in line mode, as with --plain.\n"},
        {"TERM=dumb", {}, {{"TERM", "dumb"}}, {}, false, false,
         "vorlenth: terminal type 'dumb' cannot place the cursor; running in line mode, as with --plain.\n"},
        {"an unknown TERM", {}, {{"TERM", "no-such\x1b[2J"}}, {}, false, false,
         "vorlenth: unknown terminal type 'no-such^[[2J'; running in line mode, as with --plain.\n"},
        {"asked for", {"--plain"}, {}, {}, false, false, ""},
    };
    for (const auto& c : cases) {
        rig::TempDir dir;
        rig::Feed feed = lines("exit\n");
        for (const auto& variable : c.set) feed.set.push_back(variable);
        // lines() has already set TERM, so for the "TERM unset" row the removal must win over the
        // setting.
        feed.unset = c.unset;
        feed.inputFromTerminal = c.inputFromTerminal;
        if (c.outputToFile) feed.outputFile = dir.path() / "out.txt";
        const rig::CommandResult run = rig::runCommand(c.arguments, dir.path(), feed);
        // With standard output sent to a file, what the program printed has to be read back from
        // there.
        const std::string out = c.outputToFile ? readFile(feed.outputFile) : run.out;
        EXPECT_EQ(run.status, 0) << c.what;
        EXPECT_EQ(run.err, c.note) << c.what;
        // Typed on a terminal, the line shows as the terminal echoed it; read
        // from a pipe, it is echoed after the prompt.
        EXPECT_EQ(out, std::string(menuLines) + (c.inputFromTerminal ? "> " : "> exit\n")) << c.what;
    }
}

TEST(LineModeEnd, TheEndOfTheInputLeavesAsATerminalThatWentAway) {
    // None of these inputs leaves the program by itself; they just stop. Only a world with unsaved
    // changes is worth a rescue file, and the last row has saved its changes before the end. The
    // status is 0 either way.
    const struct {
        const char* what;
        std::string input;
        bool rescued;
    } cases[] = {
        {"an unchanged world at the menu", "", false},
        {"a changed world in an editor", "create\nadd object lamp\n", true},
        {"a changed world in the text editor", "create\nedit desc\nA bare hall.\n", true},
        {"a saved world", "create\nexit\nsave castle\n", false},
    };
    for (const auto& c : cases) {
        rig::TempDir dir;
        const rig::CommandResult run = plain(dir.path(), c.input);
        EXPECT_EQ(run.status, 0) << c.what;
        EXPECT_EQ(run.err, "") << c.what;
        const std::vector<fs::path> rescued = rescueFiles(dir.path());
        // An ASSERT, because the lines below read rescued[0] and must not run when no file was
        // found.
        ASSERT_EQ(rescued.size(), c.rescued ? 1u : 0u) << c.what << "\n" << run.out;
        if (!c.rescued) continue;
        EXPECT_NE(run.out.find("Unsaved changes were written to " + fs::absolute(rescued[0]).string() + ".\n"),
                  std::string::npos)
            << run.out;
        // "create" in an empty world makes the Start Room, so its name shows that the rescue file
        // holds the world and is not just an empty shell.
        EXPECT_NE(readFile(rescued[0]).find("\"names\":[\"Start Room\"]"), std::string::npos) << c.what;
    }
    rig::TempDir dir;
    // The third case once more, in a directory of its own, now for what the file says: the text
    // editor was never closed with a full stop, yet its line must be in the description.
    const rig::CommandResult run = plain(dir.path(), "create\nedit desc\nA bare hall.\n");
    EXPECT_NE(readFile(rescueFiles(dir.path()).at(0)).find("\"description\":\"A bare hall.\""), std::string::npos)
        << "the lines typed before the end are the text";
}

TEST(LineModeKeys, TheKeysAreLinesOfTheirOwn) {
    rig::TempDir dir;
    // The lambda is called on the spot, and the unnamed stream closes with the statement, before
    // the program looks for the file. Each object leaves a comma behind it, the last one too,
    // which the loader accepts.
    std::ofstream(dir.path() / "many.json") << [] {
        std::string text = "{\"rooms\":[{\"uid\":0,\"names\":[\"Hall\"],\"hasLight\":true}],\"objects\":[";
        for (int i = 1; i <= 21; ++i) text += "{\"uid\":" + std::to_string(i) + ",\"names\":[\"thing " + std::to_string(i) + "\"]},";
        return text + "]}";
    }();
    // The object list shows nineteen to a page of 24 rows and moves by three;
    // the next page prints only the entries it brings.
    const rig::CommandResult run =
        plain(dir.path(), "create\nedit object\n:pagedown\n:pageup\n:escape\n:escape\n:escape\n", {"many"});
    EXPECT_EQ(run.status, 0);
    // The first page shows 1 to 19. Moving by three makes it start at 4, so 20 and 21 are new and
    // printed; there is no 22. Moving back brings 1, 2 and 3, and the hint returns because entries
    // lie below the page again. The first :escape then leaves the list for the room editor.
    const std::string paged = "> :pagedown\n20   thing 20\n21   thing 21\n> :pageup\n1    thing 1\n2    thing 2\n3    thing 3\n"
                              "PgDown For More\n> :escape\nRoom: Hall\n";
    EXPECT_NE(run.out.find(paged), std::string::npos) << run.out;
    // The second :escape leads to the menu, printed whole, and the third ends the program, so
    // nothing may follow its echo.
    EXPECT_TRUE(run.out.ends_with("> :escape\n" + std::string(menuLines) + "> :escape\n")) << run.out;
    // Looking through a list changes nothing, so there is nothing to rescue.
    EXPECT_TRUE(rescueFiles(dir.path()).empty());
}

TEST(LineModePlay, PlayFromTheMenuOrAnEditorPrintsItsLinesAndThenTheScreenWholeAgain) {
    rig::TempDir dir;
    fs::copy_file(fixtures / "castle.json", dir.path() / "castle.json");
    // Entering describes the room at once and "look" does so again, so the hall is expected twice.
    // One :escape leaves play for the menu, the other leaves the program.
    const rig::CommandResult fromMenu = plain(dir.path(), "enter\nlook\n:escape\n:escape\n", {"castle"});
    const std::string hall = "A vaulted hall.\nThere is a lamp here.\nThere is a chest here.\nThe oak door is shut.\n";
    EXPECT_TRUE(fromMenu.out.ends_with("> enter\n" + hall + "> look\n" + hall + "> :escape\n" + menuLines +
                                       "> :escape\n"))
        << fromMenu.out;
    // The input stops in the room editor, after a play-test in which the lamp was taken.
    const rig::CommandResult fromEditor = plain(dir.path(), "create\nplay\ntake lamp\n:escape\n", {"castle"});
    EXPECT_NE(fromEditor.out.find("> play\n" + hall + "> take lamp\nlamp taken.\n> :escape\nRoom: Great Hall\n"),
              std::string::npos)
        << fromEditor.out;
    // Had the lamp stayed taken, the world would count as changed, and the end of the input in an
    // editor would have left a rescue file.
    EXPECT_TRUE(rescueFiles(dir.path()).empty()) << "a play-test puts the world back";
}

TEST(LineModeText, TheTextEditorTakesLinesUpToAFullStop) {
    rig::TempDir dir;
    // The first text is closed by the full stop and kept. The second is given up with :escape, so
    // the file saved afterwards must still hold the first.
    const rig::CommandResult run = plain(dir.path(),
                                         "create\nedit desc\nA bare hall.\nStairs lead up.\n.\n"
                                         "edit desc\nnever kept\n:escape\nexit\nsave hall\nexit\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("> edit desc\nDungeon Edit: Description For Room:Start Room\n" + std::string(
                               "Type the new text, then a line holding only a full stop; :escape keeps the text as it "
                               "was.\nA bare hall.\nStairs lead up.\n.\nRoom: Start Room\n[Set](Name):Start Room\n"
                               "[Edit](Desc):A bare hall.\u00acStairs lead up.\n")),
              std::string::npos)
        << run.out;
    EXPECT_NE(readFile(dir.path() / "hall.json").find("\"description\":\"A bare hall.\xaaStairs lead up.\""),
              std::string::npos);
}

TEST(CheckOutput, EachFileFindingIsPrintedAfterItsNameAndTheStatusSaysTheWorst) {
    rig::TempDir dir;
    fs::copy_file(fixtures / "hatchery.json", dir.path() / "clean.json");
    std::string castle = readFile(fixtures / "castle.json");
    // This takes the room from exit north, uid 10. The chest keeps its coin here, so two findings
    // are expected and none about an object.
    const std::string north = "\"room\":1,},\n{\"uid\":11";
    castle.replace(castle.find(north), north.size(), "},\n{\"uid\":11");
    std::ofstream(dir.path() / "troubled.json") << castle;
    const std::string findings =
        "troubled.json: Exit north (uid 10) in Room Great Hall (uid 0) leads nowhere.\n"
        "troubled.json: Exit oak door (uid 11) in Room Great Hall (uid 0) is a door without another side.\n";
    // The worst status wins but hides nothing: in the last row the findings are still printed
    // although a file that cannot be opened raises the status from 1 to 2. The second row gives
    // the first file as the option's value and the next as a plain argument.
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string out, err;
    } cases[] = {
        {{"--check", "clean", "clean.json"}, 0, "", ""},
        {{"--check=clean", "troubled.json"}, 1, findings, ""},
        {{"troubled.json", "--check", "nosuch", "clean"}, 2, findings,
         "vorlenth: Could not open nosuch.json: No such file or directory\n"},
    };
    for (const auto& c : cases) {
        const rig::CommandResult run = rig::runCommand(c.arguments, dir.path());
        EXPECT_EQ(run.status, c.status) << c.arguments[1];
        EXPECT_EQ(run.out, c.out) << c.arguments[1];
        EXPECT_EQ(run.err, c.err) << c.arguments[1];
    }
}

TEST(CommandLineOptions, ShortOptionsAndMisusesEndAsUsersOfOtherToolsExpect) {
    rig::TempDir dir;
    // A long option may be shortened, as --vers for --version. The last row is no misuse, only a
    // file that cannot be opened: it ends with 2 as well, but its problem is left empty so that no
    // usage text is looked for.
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string out, problem;
    } cases[] = {
        {{"-h"}, 0, "Usage: vorlenth [FILE]\n", ""},
        {{"-V"}, 0, "vorlenth 0.1\n", ""},
        {{"--vers"}, 0, "vorlenth 0.1\n", ""},
        {{"--json"}, 2, "", "--json needs a file"},
        {{"--json", "a", "b"}, 2, "", "one file at most"},
        {{"--play"}, 2, "", "--play needs a file"},
        {{"--check", "a", "--json", "b"}, 2, "", "--check, --json and --play go one at a time"},
        {{"--plain=yes"}, 2, "", "--plain takes no value"},
        {{"-q"}, 2, "", "unknown option -q"},
        {{"--json", "nosuch"}, 2, "", ""},
    };
    for (const auto& c : cases) {
        const rig::CommandResult run = rig::runCommand(c.arguments, dir.path());
        EXPECT_EQ(run.status, c.status) << c.arguments[0];
        // Only as much as the row gives is compared, so -h needs no more than the first line of
        // the usage.
        EXPECT_EQ(run.out.substr(0, c.out.size()), c.out) << c.arguments[0];
        if (!c.problem.empty()) {
            EXPECT_EQ(run.err.rfind("vorlenth: " + c.problem + "\nUsage:", 0), 0u) << run.err;
        }
    }
}

// What python's json module makes of the output, as the lines it prints.
std::string throughPython(const fs::path& json, const std::string& program) {
    // The program stands between single quotes for the shell, so it must hold none itself and
    // writes its Python strings with double quotes. The path is not quoted and must be free of
    // blanks and shell characters.
    const std::string command = std::string(VORLENTH_PYTHON3) + " -c '" + program + "' < " + json.string();
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    // Python ends with a status other than 0 when json.load raises, so output that is not valid
    // JSON fails here, before any text is compared.
    EXPECT_EQ(pclose(pipe), 0) << command;
    return out;
}

TEST(JsonOutput, TheWorldIsPrintedAsJsonThatPythonReads) {
    rig::TempDir dir;
    const rig::CommandResult run = rig::runCommand({"--json", (examples / "farmhouse").string()}, dir.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    std::ofstream(dir.path() / "farmhouse.out") << run.out;
    // The first 17 characters of the description are the 16 of the marked-up title and its line
    // break. repr writes that break as \n, which keeps the result on one line.
    EXPECT_EQ(throughPython(dir.path() / "farmhouse.out",
                            "import json, sys\n"
                            "world = json.load(sys.stdin)\n"
                            "print(sorted(world))\n"
                            "print(world[\"rooms\"][0][\"names\"], repr(world[\"rooms\"][0][\"description\"][:17]))\n"
                            "print(len(world[\"objects\"]), world[\"objects\"][0][\"contents\"])"),
              "['actions', 'conditions', 'counters', 'creatures', 'effects', 'exits', 'objects', 'rooms', 'triggers']\n"
              "['Farmyard'] '`*The Old Farm*`\\n'\n"
              "7 [6]\n");
}

// A world whose texts hold every control character there is, but NUL, which
// ends a string in a file: the room's name, the exit's name, a description.
std::string hostileWorld() {
    std::string controls;
    for (int c = 1; c < 0x20; ++c) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", c);
        controls += escape;
    }
    controls += "\\u007f";
    for (int c = 0x80; c < 0xA0; ++c) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04x", c);
        controls += escape;
    }
    // The exit has a parent but no room, which gives --check something to report that names both
    // the exit and the room.
    return "{\"rooms\":[{\"uid\":0,\"names\":[\"Hall" + controls + "\"],\"description\":\"A" + controls +
           "\",\"hasLight\":true,\"exits\":[1]}],\"exits\":[{\"uid\":1,\"parent\":0,\"names\":[\"out" + controls +
           "\"]}]}";
}

// What controls in hostileWorld() must look like, in the same order: 0x01 as ^A up to 0x1F as ^_,
// then 0x7F as ^?, then 0x80 as M-^@ up to 0x9F as M-^_. A line feed among them shows as ^J and
// must not break the line.
std::string visibleControls() {
    std::string shown;
    for (int c = 1; c < 0x20; ++c) shown += std::string("^") + static_cast<char>(c + 0x40);
    shown += "^?";
    for (int c = 0x80; c < 0xA0; ++c) shown += std::string("M-^") + static_cast<char>(c == 0x9F ? '_' : c - 0x40);
    return shown;
}

TEST(ControlCharacters, NoOutputWritesAControlCharacterOfAWorldOrAFileNameRaw) {
    rig::TempDir dir;
    // The file name carries an escape sequence too. The raw name has to open the file, while
    // messages show it in caret notation.
    std::ofstream(dir.path() / "hostile\x1b]2;x\x07.json") << hostileWorld();
    const std::string file = "hostile\x1b]2;x\x07";
    const std::string shownFile = "hostile^[]2;x^G";

    const rig::CommandResult screens = plain(dir.path(), "create\n:escape\n:escape\n", {file});
    EXPECT_NE(screens.out.find("Loaded " + shownFile + ".json."), std::string::npos) << screens.out;
    EXPECT_NE(screens.out.find("Room: Hall" + visibleControls() + "\n"), std::string::npos) << screens.out;
    EXPECT_NE(screens.out.find("  out" + visibleControls() + " \u00bb (nowhere)\n"), std::string::npos);

    const rig::CommandResult play = rig::runCommand({"--play", file, "--plain"}, dir.path(), lines("look\n"));
    // Play describes the room once at the start and once for "look"; at the end of the input the
    // open prompt is closed with a line break.
    EXPECT_EQ(play.out, "A" + visibleControls() + "\n> look\nA" + visibleControls() + "\n> \n");

    const rig::CommandResult check = rig::runCommand({"--check", file}, dir.path());
    EXPECT_EQ(check.out, shownFile + ": Exit out" + visibleControls() + " (uid 1) in Room Hall" + visibleControls() +
                             " (uid 0) leads nowhere.\n");

    // Here the characters must survive, not be replaced by caret notation: they are written as
    // escapes, and Python has to get each of them back.
    const rig::CommandResult json = rig::runCommand({"--json", file}, dir.path());
    EXPECT_EQ(json.status, 0);
    std::ofstream(dir.path() / "hostile.out") << json.out;
    std::string expected;
    // The codes 1 to 31 and 127 to 159, each followed by a space. The empty last argument of
    // Python's print yields the same space at the end.
    for (int c = 1; c < 0xA0; ++c)
        if (c < 0x20 || c >= 0x7F) expected += std::to_string(c) + " ";
    EXPECT_EQ(throughPython(dir.path() / "hostile.out",
                            "import json, sys\n"
                            "name = json.load(sys.stdin)[\"rooms\"][0][\"names\"][0]\n"
                            "print(name[:4], \" \".join(str(ord(c)) for c in name[4:]), \"\")"),
              "Hall " + expected + "\n");

    const rig::CommandResult missing = rig::runCommand({"--check", "no\x1b[2Jsuch"}, dir.path());
    EXPECT_EQ(missing.err, "vorlenth: Could not open no^[[2Jsuch.json: No such file or directory\n");

    // Both streams of all five runs, so that an error message cannot let through what the normal
    // output holds back.
    for (const rig::CommandResult* run : {&screens, &play, &check, &json, &missing}) {
        EXPECT_FALSE(holdsRawControl(run->out)) << run->out;
        EXPECT_FALSE(holdsRawControl(run->err)) << run->err;
    }
}

}  // namespace
