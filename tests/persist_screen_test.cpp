/*
 * Drives the program's terminal screen with typed lines and checks what saving and loading worlds
 * reply and leave on disk. Each test starts its own 24 by 80 session, sends lines, and then looks
 * at the message row and at the files in the session's directory. The failed-save and failed-load
 * tests load the savedWorld text first, so that saving it again afterwards and comparing bytes
 * shows whether the world in memory was left as it was.
 */
#include <curses.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "file_text.h"
#include "terminal_rig.h"

namespace {

namespace fs = std::filesystem;
using rig::ScreenSession;

constexpr int messageRow = 22;  // on a 24-row terminal

// A world in the exact form the program writes it, trigger type included.
const char* const savedWorld =
    "{\n"
    "\"rooms\":[\n"
    "{\"uid\":0,\"names\":[\"Start Room\"],\"description\":\"\",\"hasLight\":true,"
    "\"objects\":[1,],\"creatures\":[],\"exits\":[],},\n"
    "],\n"
    "\"objects\":[\n"
    "{\"uid\":1,\"parent\":0,\"names\":[\"lamp\"],\"description\":\"bright\",\"durability\":100,"
    "\"mass\":1,\"size\":1,\"canOpen\":false,\"canTake\":true,\"isOpen\":false,\"isLight\":true,"
    "\"isSurface\":false,\"contents\":[],\"actions\":[],\"triggers\":[2,],\"ontops\":[],},\n"
    "],\n"
    "\"creatures\":[\n],\n"
    "\"exits\":[\n],\n"
    "\"effects\":[\n],\n"
    "\"triggers\":[\n"
    "{\"uid\":2,\"parent\":1,\"type\":2,\"needToHold\":true,\"output\":\"old\",\"magnitude\":3,"
    "\"objects\":[],\"rooms\":[],\"creatures\":[],\"effects\":[],},\n"
    "],\n"
    "\"actions\":[\n],\n"
    "}";

void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The reply stands alone on the message line, in plain text.
void expectMessage(const ScreenSession& s, const std::string& text) {
    EXPECT_EQ(s.row(messageRow), text) << s.screenDump();
    const rig::Cell first = s.cell(messageRow, 0);
    EXPECT_FALSE(first.bold);
    // Column 79 is the last of the 80. A shorter reply leaves it blank, so equal colours mean the
    // reply is drawn in the row's ordinary colour.
    EXPECT_EQ(first.foreground, s.cell(messageRow, 79).foreground);
}

TEST(SaveLoadScreen, SaveAsksForANameAndNeedsAWorld) {
    ScreenSession s(24, 80);
    s.line("save");
    expectMessage(s, "Save to what filename?");
    s.line("SAVE castle");
    expectMessage(s, "Must make a room first");
    EXPECT_FALSE(fs::exists(s.dir() / "castle.json"));
}

TEST(SaveLoadScreen, LoadedWorldSavesBackByteForByte) {
    ScreenSession s(24, 80);
    writeFile(s.dir() / "world.json", savedWorld);
    // The question this brings is a plain reply, not a prompt: the next line must still run as a
    // command and not be taken as the file name.
    s.line("save");
    s.line("load world");
    expectMessage(s, "Loaded world.json: 1 room, 1 object.");
    // Only the first word after the verb names the file, so this writes copy.json. Loading is
    // stricter and refuses a second word.
    s.line("save copy of it");
    expectMessage(s, "File written");
    EXPECT_EQ(readFile(s.dir() / "copy.json"), savedWorld);
}

TEST(SaveLoadScreen, LoadNeedsExactlyOneName) {
    ScreenSession s(24, 80);
    for (const char* line : {"load", "load two names"}) {
        s.line(line);
        expectMessage(s, "Requires single filename to load");
    }
}

TEST(SaveLoadScreen, FailedSaveSaysWhyAndKeepsTheWorld) {
    ScreenSession s(24, 80);
    writeFile(s.dir() / "world.json", savedWorld);
    // A directory in the file's place makes the write fail whatever rights the test runs with, and
    // the reply is the error at once, not the question about replacing.
    fs::create_directory(s.dir() / "castle.json");
    s.line("load world");
    s.line("save castle");
    expectMessage(s, "Could not write castle.json: Is a directory");
    EXPECT_TRUE(fs::is_directory(s.dir() / "castle.json"));
    s.line("save world");
    expectMessage(s, "File written");
    EXPECT_EQ(readFile(s.dir() / "world.json"), savedWorld);
}

TEST(SaveLoadScreen, FailedLoadSaysWhyAndChangesNothing) {
    ScreenSession s(24, 80);
    writeFile(s.dir() / "world.json", savedWorld);
    // The text breaks off after a whole room with uid 7. A load that added rooms while still
    // reading would leave that room in after.json.
    writeFile(s.dir() / "broken.json", "{\"rooms\":[{\"uid\":7},");
    s.line("load world");
    struct Row {
        const char* line;
        const char* message;
    };
    // A missing file is reported at once, but one that exists is asked about first, and only the
    // repeated line reads it and finds it broken. The question is longer than the row, so it is
    // expected cut at 80 characters, ending in "afr".
    const Row rows[] = {
        {"load missing", "Could not open missing.json: No such file or directory"},
        {"load broken", "The world is not empty: load again to add broken.json to it, or new to start afr"},
        {"load broken", "Could not load broken.json: not valid JSON (line 1)"},
    };
    for (const Row& row : rows) {
        s.line(row.line);
        expectMessage(s, row.message);
    }
    s.line("save after");
    expectMessage(s, "File written");
    EXPECT_EQ(readFile(s.dir() / "after.json"), savedWorld);
    EXPECT_EQ(readFile(s.dir() / "broken.json"), "{\"rooms\":[{\"uid\":7},");
}

TEST(SaveLoadScreen, LongWorkIsAnnouncedBeforeItStarts) {
    ScreenSession s(24, 80);
    writeFile(s.dir() / "world.json", savedWorld);
    s.line("load world");
    // The final reply has already taken the message row when the test looks, so the announcement
    // is sought in the output sent since the line was typed.
    EXPECT_NE(s.outputSinceInput().find("Loading world.json ..."), std::string::npos);
    expectMessage(s, "Loaded world.json: 1 room, 1 object.");
    s.line("save castle");
    EXPECT_NE(s.outputSinceInput().find("Saving castle.json ..."), std::string::npos);
    expectMessage(s, "File written");
    s.line("load missing");
    expectMessage(s, "Could not open missing.json: No such file or directory");
}

// Only a file that holds something else is asked about: not the file the
// world was loaded from (however it is named), not one it was saved to, not
// a new one. The same save as the very next line replaces it.
TEST(SaveLoadScreen, SavingOverAnotherFileAsksFirst) {
    ScreenSession s(24, 80);
    writeFile(s.dir() / "world.json", savedWorld);
    writeFile(s.dir() / "other.json", "another world");
    s.line("load world");
    struct Step {
        const char* line;
        const char* message;
    };
    // "./world" is the loaded file under another spelling, so it is not asked about. "look" and
    // "save elsewhere" each come between the question and its repeat, so the question is put
    // again. "SAVE other now" counts as the repeat, since the verb's case and the words after the
    // name do not matter. After that other.json is a file the world was saved to.
    const Step steps[] = {
        {"save ./world", "File written"},
        {"save other", "other.json already exists: save again to replace it."},
        {"look", "What are you doing, dave?"},
        {"save other", "other.json already exists: save again to replace it."},
        {"save elsewhere", "File written"},
        {"save other", "other.json already exists: save again to replace it."},
        {"SAVE other now", "File written"},
        {"save other", "File written"},
    };
    for (const Step& step : steps) {
        const std::string before = readFile(s.dir() / "other.json");
        s.line(step.line);
        expectMessage(s, step.message);
        // The std::string makes this a comparison of text; two const char* would be compared by
        // address.
        if (step.message != std::string("File written")) {
            EXPECT_EQ(readFile(s.dir() / "other.json"), before) << step.line;
        }
    }
    EXPECT_EQ(readFile(s.dir() / "other.json"), savedWorld);
}

// The rig fails a test on any sanitizer report, leaks at exit included.
TEST(SaveLoadScreen, MergeLoadsPlayAndReloadsLeaveNoLeakAtExit) {
    ScreenSession s(24, 80);
    writeFile(s.dir() / "world.json", savedWorld);
    // A load into a world that is not empty is given twice: it asks first.
    for (const char* line : {"load world", "load world", "load world", "enter", "take lamp", "exit", "load world",
                             "load world", "create", "del object lamp", "exit", "load world", "load world", "exit",
                             "exit"})
        s.line(line);
    EXPECT_EQ(s.waitExit(), 0);
}

}  // namespace
