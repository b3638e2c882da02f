// Memory running out on the screens, in a build of the program in which
// SIGUSR2 makes the next allocations fail: the line is refused with "Out of
// memory." and everything else carries on; where not even that can be
// shown, the program ends as SIGTERM would end it, the work rescued.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "terminal_rig.h"

namespace {

namespace fs = std::filesystem;
using rig::ScreenSession;

constexpr int messageRow = 22;  // on a 24-row terminal: the message line, or play's newest line

// The program with the allocations a signal makes fail, `count` at a time.
class FailingProgram {
public:
    explicit FailingProgram(int count) { setenv("VORLENTH_FAILING_ALLOCATIONS", std::to_string(count).c_str(), 1); }
    ~FailingProgram() { unsetenv("VORLENTH_FAILING_ALLOCATIONS"); }
    FailingProgram(const FailingProgram&) = delete;
    FailingProgram& operator=(const FailingProgram&) = delete;
};

// Types the line with memory running out as Enter is pressed: the line is
// long enough that taking it from the line reader needs memory of its own.
void lineAsMemoryRunsOut(ScreenSession& s, const std::string& line) {
    s.type(line);
    s.signal(SIGUSR2);
    s.line("");
}

TEST(OutOfMemory, TheLineIsRefusedAndTheScreenCarriesOn) {
    struct Row {
        const char* screen;
        std::vector<std::string> before;
        std::string line;
        std::string afterwards;  // shown once the same line is typed again
    };
    const Row rows[] = {
        {"menu", {"create", "exit"}, "save the-castle-on-the-hill", "File written"},
        {"room editor", {"create"}, "set name The Hall of the Mountain King", "[Set](Name):The Hall of the Mountain King"},
        {"play", {"create", "exit", "enter"}, "look at the moon over the hills", "You don't see that here."},
    };
    const FailingProgram failing(1);
    for (const Row& row : rows) {
        ScreenSession s(24, 80, {}, {}, ScreenSession::Start::Plain, VORLENTH_FAILING);
        for (const std::string& line : row.before) s.line(line);
        lineAsMemoryRunsOut(s, row.line);
        EXPECT_EQ(s.row(messageRow), "Out of memory.") << row.screen << "\n" << s.screenDump();
        ASSERT_TRUE(s.running()) << row.screen;
        s.line(row.line);
        EXPECT_NE(s.screenDump().find(row.afterwards), std::string::npos) << row.screen << "\n" << s.screenDump();
    }
}

TEST(OutOfMemory, WhereNotEvenThatCanBeShownTheProgramEndsAndRescuesTheWork) {
    // One allocation fails taking the line, the next redrawing the menu to
    // say so.
    const FailingProgram failing(2);
    ScreenSession s(24, 80, {}, {}, ScreenSession::Start::Plain, VORLENTH_FAILING);
    for (const char* line : {"create", "add object lamp", "exit", "exit"}) s.line(line);
    lineAsMemoryRunsOut(s, "save the-castle-on-the-hill");
    s.expectedErrorOutput();
    EXPECT_EQ(s.waitExit(), 128 + SIGTERM);
    EXPECT_EQ(s.errorOutput(), "vorlenth: Out of memory.\n");
    const rig::TerminalModes modes = s.terminalModes();
    EXPECT_TRUE(modes.echo && modes.lineEditing);
    EXPECT_FALSE(modes.alternateScreen);
    std::vector<std::string> rescued;
    for (const auto& entry : fs::directory_iterator(s.dir()))
        if (entry.path().filename().string().rfind("vorlenth-rescue-", 0) == 0) rescued.push_back(entry.path());
    ASSERT_EQ(rescued.size(), 1u);
    EXPECT_FALSE(fs::exists(s.dir() / "the-castle-on-the-hill.json"));
}

}  // namespace
