#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "file_text.h"
#include "terminal_rig.h"

namespace {

namespace fs = std::filesystem;
using rig::ScreenSession;

constexpr int messageRow = 22;  // on a 24-row terminal

void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::vector<std::string> fileNames(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// A start room holding `count` lamps, in the exact form the program writes.
std::string worldOfLamps(int count) {
    std::string objects;
    std::string list;
    for (int uid = 1; uid <= count; ++uid) {
        list += std::to_string(uid) + ",";
        objects += "{\"uid\":" + std::to_string(uid) +
                   ",\"parent\":0,\"names\":[\"lamp\"],\"description\":\"a brass lamp, polished\","
                   "\"durability\":100,\"mass\":1,\"size\":1,\"canOpen\":false,\"canTake\":true,"
                   "\"isOpen\":false,\"isLight\":true,\"isSurface\":false,\"contents\":[],\"actions\":[],"
                   "\"triggers\":[],\"ontops\":[],},\n";
    }
    return "{\n\"rooms\":[\n{\"uid\":0,\"names\":[\"Start Room\"],\"description\":\"\",\"hasLight\":true,"
           "\"objects\":[" + list + "],\"creatures\":[],\"exits\":[],},\n],\n"
           "\"objects\":[\n" + objects + "],\n"
           "\"creatures\":[\n],\n\"exits\":[\n],\n\"effects\":[\n],\n\"triggers\":[\n],\n\"actions\":[\n],\n}";
}

bool isRescueName(const std::string& name) {
    static const std::regex pattern("vorlenth-rescue-[0-9]{8}-[0-9]{6}\\.json");
    return std::regex_match(name, pattern);
}

// The text of the one rescue file in the directory, beside the files named;
// empty, with a failure, when there is none or more than one.
std::string rescuedText(const fs::path& dir, size_t otherFiles = 0) {
    std::vector<std::string> rescues;
    for (const std::string& name : fileNames(dir))
        if (isRescueName(name)) rescues.push_back(name);
    EXPECT_EQ(fileNames(dir).size(), rescues.size() + otherFiles);
    if (rescues.size() != 1) {
        ADD_FAILURE() << rescues.size() << " rescue files";
        return "";
    }
    return readFile(dir / rescues[0]);
}

// Waits a few seconds at most for the temporary file of a write under way
// (NAME.json.XXXXXX) to show in the directory, so that a signal can be sent
// while it is there; goes on regardless once the time is up.
void awaitTemporaryFile(const fs::path& dir) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().find(".json.") != std::string::npos) return;
    }
}

// The shell's modes: what the terminal must be given back in.
void expectShellModes(ScreenSession& s, const std::string& where) {
    const rig::TerminalModes modes = s.terminalModes();
    EXPECT_TRUE(modes.echo) << where;
    EXPECT_TRUE(modes.lineEditing) << where;
    EXPECT_FALSE(modes.alternateScreen) << where;
    EXPECT_TRUE(modes.cursorVisible) << where;
    EXPECT_FALSE(modes.applicationKeys) << where;
}

TEST(EndSignals, TheTerminalComesBackFromEveryScreen) {
    struct Row {
        const char* screen;
        std::vector<std::string> lines;
        int signal;
    };
    const Row rows[] = {
        {"menu", {}, SIGHUP},
        {"room editor", {"create"}, SIGHUP},
        {"object editor", {"create", "add object lamp"}, SIGTERM},
        {"text editor", {"create", "edit desc"}, SIGHUP},
        {"play", {"create", "exit", "enter"}, SIGTERM},
    };
    for (const Row& row : rows) {
        ScreenSession s(24, 80);
        for (const std::string& line : row.lines) s.line(line);
        const rig::TerminalModes curses = s.terminalModes();
        ASSERT_FALSE(curses.echo || curses.lineEditing) << row.screen;
        ASSERT_TRUE(curses.alternateScreen && curses.applicationKeys) << row.screen;
        s.signal(row.signal);
        EXPECT_EQ(s.waitExit(), 128 + row.signal) << row.screen;
        expectShellModes(s, row.screen);
    }
}

TEST(EndSignals, UnsavedChangesAreRescuedToAFileThatLoadsBack) {
    std::string rescued;
    {
        ScreenSession s(24, 80);
        for (const char* line : {"create", "add object lamp", "set desc a brass lamp, polished", "set light yes", "exit"})
            s.line(line);
        s.signal(SIGTERM);
        EXPECT_EQ(s.waitExit(), 128 + SIGTERM);
        rescued = rescuedText(s.dir());
        EXPECT_NE(s.outputSinceInput().find("Unsaved changes were written to"), std::string::npos);
    }
    EXPECT_EQ(rescued, worldOfLamps(1));
    ScreenSession s(24, 80);
    writeFile(s.dir() / "rescued.json", rescued);
    s.line("load rescued");
    s.line("save again");
    EXPECT_EQ(s.row(messageRow), "File written");
    EXPECT_EQ(readFile(s.dir() / "again.json"), rescued);
}

TEST(EndSignals, ClosingTheTerminalRescuesTheWorld) {
    ScreenSession s(24, 80);
    s.line("create");
    s.hangUp();
    EXPECT_EQ(s.waitExit(), 128 + SIGHUP);
    EXPECT_EQ(rescuedText(s.dir()), worldOfLamps(0));
}

// A visit ends as it does on leaving play: what the player carries is put
// down in the room, so the rescue holds the world a save after it would.
TEST(EndSignals, ARescueDuringAVisitPutsDownWhatThePlayerCarries) {
    ScreenSession s(24, 80);
    writeFile(s.dir() / "lamps.json", worldOfLamps(1));
    for (const char* line : {"load lamps", "enter", "take lamp", "i"}) s.line(line);
    s.signal(SIGHUP);
    EXPECT_EQ(s.waitExit(), 128 + SIGHUP);
    EXPECT_EQ(rescuedText(s.dir(), 1), worldOfLamps(1));
}

// A play-test puts back what it changed before the rescue: the world rescued
// is the one edited.
TEST(EndSignals, ARescueDuringAPlayTestHoldsTheWorldNotTheCopy) {
    ScreenSession s(24, 80);
    for (const char* line : {"create", "add object lamp", "set openable yes", "exit", "play", "open lamp"})
        s.line(line);
    s.signal(SIGTERM);
    EXPECT_EQ(s.waitExit(), 128 + SIGTERM);
    const std::string rescued = rescuedText(s.dir());
    EXPECT_NE(rescued.find("\"canOpen\":true,\"canTake\":true,\"isOpen\":false,"), std::string::npos) << rescued;
}

// Under nohup a closed terminal sends no signal the program heeds: its reads
// fail, every screen is left, and the work is rescued all the same.
TEST(EndSignals, ATerminalGoneWithoutAHangUpRescuesTheWorld) {
    ScreenSession s(24, 80, {}, {}, ScreenSession::Start::HangUpIgnored);
    for (const char* line : {"create", "add object lamp", "set desc a brass lamp, polished", "set light yes"})
        s.line(line);
    s.hangUp();
    EXPECT_EQ(s.waitExit(), 0);
    EXPECT_EQ(rescuedText(s.dir()), worldOfLamps(1));
}

// The text editor holds its text until it is left: an end keeps it.
TEST(EndSignals, ARescueKeepsTheTextBeingEdited) {
    ScreenSession s(24, 80);
    s.line("create");
    s.line("edit desc");
    s.type("Half a thought");
    s.signal(SIGTERM);
    EXPECT_EQ(s.waitExit(), 128 + SIGTERM);
    EXPECT_NE(rescuedText(s.dir()).find("\"description\":\"Half a thought\""), std::string::npos);
}

TEST(EndSignals, NothingIsWrittenWhenNothingChanged) {
    for (int signal : {SIGHUP, SIGTERM}) {
        ScreenSession s(24, 80);
        writeFile(s.dir() / "lamps.json", worldOfLamps(2));
        s.line("load lamps");
        s.line("create");
        s.signal(signal);
        EXPECT_EQ(s.waitExit(), 128 + signal);
        EXPECT_EQ(fileNames(s.dir()), std::vector<std::string>{"lamps.json"});
        EXPECT_EQ(readFile(s.dir() / "lamps.json"), worldOfLamps(2));
    }
}

// The save goes on to its end, so the file asked for is written whole and
// the world counts as kept: no temporary file, and nothing to rescue.
TEST(EndSignals, ASignalDuringALargeSaveLetsItFinish) {
    const std::string world = worldOfLamps(30000);
    ScreenSession s(24, 80);
    writeFile(s.dir() / "lamps.json", world);
    s.line("load lamps");
    s.startLine("save copy", "Saving copy.json ...");
    awaitTemporaryFile(s.dir());
    s.signal(SIGTERM);
    EXPECT_EQ(s.waitExit(), 128 + SIGTERM);
    EXPECT_EQ(fileNames(s.dir()), (std::vector<std::string>{"copy.json", "lamps.json"}));
    EXPECT_EQ(readFile(s.dir() / "copy.json"), world);
    expectShellModes(s, "after the save");
}

// A second signal ends the program at once, whatever it is doing; neither a
// temporary file nor half a file is left, and the old files are as they were.
TEST(EndSignals, ASecondSignalEndsAtOnceLeavingNoHalfFile) {
    const std::string world = worldOfLamps(30000);
    for (const char* during : {"a save", "the rescue"}) {
        ScreenSession s(24, 80);
        writeFile(s.dir() / "lamps.json", world);
        for (const char* line : {"load lamps", "create", "add object lamp", "exit", "exit"}) s.line(line);
        if (std::string(during) == "a save") {
            s.startLine("save lamps", "Saving lamps.json ...");
            s.signal(SIGTERM);
        } else {
            s.signal(SIGTERM);
        }
        awaitTemporaryFile(s.dir());
        s.signal(SIGHUP);
        // Ended by the second signal, or by the first when it was all done
        // before the second came.
        const int status = s.waitExit();
        EXPECT_TRUE(status == 128 + SIGHUP || status == 128 + SIGTERM) << during << ": " << status;
        for (const std::string& name : fileNames(s.dir())) {
            EXPECT_TRUE(name == "lamps.json" || isRescueName(name)) << name << " left during " << during;
            // The old world, or the whole of the new one.
            const std::string text = readFile(s.dir() / name);
            EXPECT_TRUE(text == world || (text.size() > world.size() && text.back() == '}')) << name;
        }
        expectShellModes(s, during);
    }
}

TEST(EndSignals, SavingPastTheFileSizeLimitFailsAndTheProgramGoesOn) {
    ScreenSession s(24, 80);
    writeFile(s.dir() / "lamps.json", worldOfLamps(200));
    s.line("load lamps");
    const rlimit small{4096, 4096};
    ASSERT_EQ(prlimit(s.pid(), RLIMIT_FSIZE, &small, nullptr), 0);
    s.line("save copy");
    EXPECT_EQ(s.row(messageRow), "Could not write copy.json: File too large");
    s.line("save");
    EXPECT_EQ(s.row(messageRow), "Save to what filename?");
    EXPECT_EQ(fileNames(s.dir()), std::vector<std::string>{"lamps.json"});
}

}  // namespace
