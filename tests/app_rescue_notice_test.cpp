#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/rescue.h"
#include "screen_expect.h"
#include "temp_dir.h"
#include "terminal_rig.h"

namespace {

namespace fs = std::filesystem;
using rig::ScreenSession;

const fs::path fixtures = fs::path(__FILE__).parent_path() / "play_fixtures";
const std::string rescue = "vorlenth-rescue-20261231-150211";
const std::string rescueNotice = "Work rescued on 31 Dec 15:02: type load " + rescue;

// The file read once after it was written, as a load or any reader leaves it.
void markRead(const fs::path& path) {
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0) << path;
    const timespec times[2] = {{status.st_mtim.tv_sec + 1, status.st_mtim.tv_nsec}, {0, UTIME_OMIT}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

bool readSinceWritten(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status.st_atim.tv_sec > status.st_mtim.tv_sec ||
           (status.st_atim.tv_sec == status.st_mtim.tv_sec && status.st_atim.tv_nsec > status.st_mtim.tv_nsec);
}

void putCastle(const fs::path& path) { fs::copy_file(fixtures / "castle.json", path); }

// The newest unread rescue file is named; names the program does not write,
// files already read and folders are passed over.
TEST(RescueNotice, NamesTheNewestRescueFileNotReadSinceItWasWritten) {
    const struct {
        std::vector<std::string> files;
        std::vector<std::string> read;
        std::string notice;
    } cases[] = {
        {{}, {}, ""},
        {{"castle.json", "vorlenth-rescue.json"}, {}, ""},
        {{rescue + ".json"}, {}, rescueNotice},
        {{"vorlenth-rescue-20270105-090500.json"}, {}, "Work rescued on 5 Jan 09:05: type load vorlenth-rescue-20270105-090500"},
        {{"vorlenth-rescue-20261224-221500.json", rescue + ".json", rescue + "-2.json", rescue + "-10.json"},
         {},
         "Work rescued on 31 Dec 15:02: type load " + rescue + "-10"},
        {{"vorlenth-rescue-20261224-221500.json", rescue + ".json"},
         {rescue + ".json"},
         "Work rescued on 24 Dec 22:15: type load vorlenth-rescue-20261224-221500"},
        {{rescue + ".json"}, {rescue + ".json"}, ""},
        {{"vorlenth-rescue-20261331-150211.json", "vorlenth-rescue-2026123-150211.json",
          "vorlenth-rescue-20261231-156011.json", rescue + ".json.old", rescue + "-x.json", rescue + ".JSON"},
         {},
         ""},
    };
    for (const auto& c : cases) {
        TempDir dir;
        for (const std::string& file : c.files) putCastle(file);
        for (const std::string& file : c.read) markRead(file);
        EXPECT_EQ(rescueWaitingNotice(), c.notice) << testing::PrintToString(c.files);
    }
    TempDir dir;
    fs::create_directory("vorlenth-rescue-20270101-000000.json");
    putCastle(rescue + ".json");
    EXPECT_EQ(rescueWaitingNotice(), rescueNotice);
}

// A loaded rescue file is read even where reads leave the access time alone;
// another file loaded is left as it is.
TEST(RescueNotice, ALoadMarksOnlyARescueFileRead) {
    TempDir dir;
    putCastle(rescue + ".json");
    putCastle("castle.json");
    noteLoaded("castle.json");
    EXPECT_FALSE(readSinceWritten("castle.json"));
    noteLoaded(rescue + ".json");
    EXPECT_TRUE(readSinceWritten(rescue + ".json"));
    EXPECT_EQ(rescueWaitingNotice(), "");
}

const auto withRescueAndCastle = [](const fs::path& dir) {
    putCastle(dir / (rescue + ".json"));
    putCastle(dir / "castle.json");
};

TEST(RescueNoticeScreen, TheMenuAnnouncesTheRescueFileUntilItIsLoaded) {
    ScreenSession s(24, 80, {}, withRescueAndCastle);
    EXPECT_EQ(screentest::messageLine(s), rescueNotice);
    s.line("load " + rescue);
    EXPECT_EQ(screentest::messageLine(s).rfind("Loaded " + rescue + ".json: ", 0), 0u);
    s.line("enter");
    EXPECT_NE(s.row(0).find("Great Hall"), std::string::npos) << s.screenDump();
    EXPECT_TRUE(readSinceWritten(s.dir() / (rescue + ".json")));
}

// The notice takes the place of "Loaded ..." and follows why a file could not
// be loaded; a rescue file named at start is loaded and so not announced.
TEST(RescueNoticeScreen, AFileNamedAtStartSharesTheMessageLine) {
    const struct {
        std::string file;
        std::string said;
    } cases[] = {
        {"castle", rescueNotice},
        {"nosuch", "Could not open nosuch.json: No such file or directory. " + rescueNotice},
        {rescue, "Loaded " + rescue + ".json."},
    };
    for (const auto& c : cases) {
        ScreenSession s(24, 132, {c.file}, withRescueAndCastle);
        EXPECT_EQ(screentest::messageLine(s), c.said) << c.file;
    }
}

}  // namespace
