// Writing files at the edges: long names, owners, a directory that takes no
// temporary file (on a full disk too), a new file that must not replace one,
// and a write cut short by a signal.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "file_text.h"
#include "persist/file_write.h"
#include "persist/save.h"
#include "tests/temp_dir.h"
#include "tests/world_fixture.h"

namespace {

namespace fs = std::filesystem;

// Root's writes are never refused; the cases that need a refusal run as
// this user when the test runs as root.
constexpr uid_t otherUser = 65534;

void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

void makeStartRoom(World& world, const std::string& description = "") {
    world.startRoom = createEntity<DungeonRoom>(world);
    world.startRoom->setName("Start Room");
    world.startRoom->description = description;
}

// Hands what the test made to the user the step will run as.
void handOver(const fs::path& path) {
    if (geteuid() == 0) {
        EXPECT_EQ(chown(path.c_str(), otherUser, otherUser), 0) << path;
    }
}

// Runs the step in a child process (as otherUser when asked to and the test
// runs as root) and returns the message it gave.
std::string inChild(const std::function<std::string()>& step, bool asOtherUser = false) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        if (asOtherUser && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(otherUser) != 0 || setuid(otherUser) != 0))
            _exit(2);
        const std::string message = step();
        const bool sent = write(pipeEnds[1], message.data(), message.size()) == static_cast<ssize_t>(message.size());
        _exit(sent ? 0 : 3);
    }
    close(pipeEnds[1]);
    std::string message;
    char buffer[256];
    ssize_t n;
    while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0) message.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    return message;
}

// A small tmpfs in a mount namespace of this test's own, so that it goes
// with the process whatever happens; owned by the user the steps run as.
class SmallDisk {
public:
    explicit SmallDisk(const char* size) {
        char pattern[] = "/tmp/vorlenth-disk-XXXXXX";
        if (mkdtemp(pattern) == nullptr) return;
        path_ = pattern;
        const std::string options = std::string("size=") + size + ",mode=0755,uid=" + std::to_string(otherUser) +
                                    ",gid=" + std::to_string(otherUser);
        if (geteuid() != 0) {
            why_ = "mounting a tmpfs needs root";
        } else if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            why_ = std::string("no mount namespace: ") + std::strerror(errno);
        } else if (mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            why_ = std::string("tmpfs refused: ") + std::strerror(errno);
        } else {
            mounted_ = true;
        }
    }
    ~SmallDisk() {
        if (mounted_) umount(path_.c_str());
        if (!path_.empty()) rmdir(path_.c_str());
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& whyNot() const { return why_; }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
    bool mounted_ = false;
    std::string why_;
};

// A directory `d` that takes no new file, holding a castle.json that the
// user may write, under `top`, which is also the working directory of the
// steps and their HOME and TMPDIR: every place where a copy could be kept.
class RefusingDirectory {
public:
    explicit RefusingDirectory(const fs::path& top) : top_(top), previous_(fs::current_path()) {
        handOver(top);
        fs::create_directory(top / "d");
        writeFile(top / "d" / "castle.json", "old world, longer than the new one will be .....................");
        handOver(top / "d");
        handOver(top / "d" / "castle.json");
        fs::permissions(top / "d", fs::perms::owner_read | fs::perms::owner_exec);
        fs::current_path(top);
        setenv("HOME", top.c_str(), 1);
        setenv("TMPDIR", top.c_str(), 1);
    }
    ~RefusingDirectory() {
        std::error_code ignored;
        fs::permissions(top_ / "d", fs::perms::owner_all, ignored);
        fs::current_path(previous_, ignored);
    }
    RefusingDirectory(const RefusingDirectory&) = delete;
    RefusingDirectory& operator=(const RefusingDirectory&) = delete;

private:
    fs::path top_;
    fs::path previous_;
};

using FileWriting = WorldTest;

TEST_F(FileWriting, AnyNameTheDirectoryTakesSaves) {
    TempDir dir;
    makeStartRoom(world);
    const std::string longest(250, 'n');  // 255 bytes with ".json", the usual limit
    const PersistOutcome saved = saveWorld(world, longest);
    EXPECT_EQ(saved.message, "File written");
    const PersistOutcome tooLong = saveWorld(world, longest + "n");
    EXPECT_EQ(tooLong.message, "Could not write " + longest + "n.json: File name too long");
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{longest + ".json"});
}

TEST_F(FileWriting, ReplacingKeepsOwnerGroupAndMode) {
    if (geteuid() != 0) GTEST_SKIP() << "only root may save another user's file";
    TempDir dir;
    writeFile("castle.json", "their world");
    ASSERT_EQ(chown("castle.json", otherUser, otherUser), 0);
    fs::permissions("castle.json", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    makeStartRoom(world);
    ASSERT_TRUE(saveWorld(world, "castle").ok);
    struct stat info {};
    ASSERT_EQ(stat("castle.json", &info), 0);
    EXPECT_EQ(info.st_uid, otherUser);
    EXPECT_EQ(info.st_gid, otherUser);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_NE(readFile("castle.json"), "their world");
}

TEST_F(FileWriting, ANewFileNeverReplacesOne) {
    TempDir dir;
    writeFile("kept.json", "kept");
    fs::create_symlink("nowhere.json", "dangling.json");
    struct Row {
        const char* path;
        const char* message;
    };
    const Row rows[] = {
        {"kept.json", "Could not write kept.json: File exists"},
        {"dangling.json", "Could not write dangling.json: File exists"},
        {"fresh.json", "File written"},
    };
    for (const Row& row : rows) EXPECT_EQ(writeNewFile(row.path, "new").message, row.message) << row.path;
    EXPECT_EQ(readFile("kept.json"), "kept");
    EXPECT_EQ(readFile("fresh.json"), "new");
    EXPECT_FALSE(fs::exists("nowhere.json"));
    EXPECT_EQ(dir.fileNames(), (std::vector<std::string>{"dangling.json", "fresh.json", "kept.json"}));
}

// A program that ends at once from a signal handler removes the temporary
// file of the write under way; the file-size limit raises the signal in the
// middle of the write, while that file exists.
TEST_F(FileWriting, AWriteCutShortByASignalLeavesNoTemporaryFile) {
    TempDir dir;
    writeFile("castle.json", "old world");
    const std::string message = inChild([] {
        signal(SIGXFSZ, [](int) {
            removeUnfinishedFile();
            _exit(0);
        });
        const rlimit small{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &small);
        return writeFileSafely("castle.json", std::string(1 << 20, 'x')).message;
    });
    EXPECT_EQ(message, "");
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"castle.json"});
    EXPECT_EQ(readFile("castle.json"), "old world");
}

// A text of several pieces, each sent to the disk while the next is made:
// the file is the text byte for byte, and a disk that fills part way refuses
// the save with the old file kept and nothing left behind.
TEST_F(FileWriting, ASaveInManyPiecesIsWholeOrNotAtAll) {
    TempDir dir;
    makeStartRoom(world, std::string(3 << 20, 'x'));
    EXPECT_EQ(saveWorld(world, "castle").message, "File written");
    EXPECT_EQ(readFile("castle.json"), saveText(world));

    SmallDisk disk("3m");
    if (!disk.mounted()) GTEST_SKIP() << "no small disk to fill: " << disk.whyNot();
    const std::string castle = (disk.path() / "castle").string();
    world.startRoom->description = std::string(2 << 20, 'y');
    ASSERT_EQ(saveWorld(world, castle).message, "File written");
    const std::string old = readFile(castle + ".json");
    world.startRoom->description = std::string(4 << 20, 'z');
    EXPECT_EQ(saveWorld(world, castle).message, "Could not write " + castle + ".json: No space left on device");
    EXPECT_EQ(readFile(castle + ".json"), old);
    EXPECT_EQ(namesIn(disk.path()), std::vector<std::string>{"castle.json"});
}

TEST_F(FileWriting, ARewriteInPlaceChangesTheFileItselfAndLeavesNoCopy) {
    TempDir dir;
    const RefusingDirectory refusing(fs::current_path());
    makeStartRoom(world);
    struct stat before {};
    ASSERT_EQ(stat("d/castle.json", &before), 0);
    EXPECT_EQ(inChild([this] { return saveWorld(world, "d/castle").message; }, true), "File written");
    struct stat after {};
    ASSERT_EQ(stat("d/castle.json", &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(readFile("d/castle.json"), saveText(world));
    EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"d"});
}

// The new text needs more than the disk has: the rewrite is refused before a
// byte of the file changes, and the copy of the old bytes goes again.
TEST_F(FileWriting, AFullDiskRefusesARewriteInPlaceWithTheFileAsItWas) {
    SmallDisk disk("1m");
    if (!disk.mounted()) GTEST_SKIP() << "no small disk to fill: " << disk.whyNot();
    const RefusingDirectory refusing(disk.path());
    const std::string old = readFile("d/castle.json");
    makeStartRoom(world, std::string(2 << 20, 'x'));
    EXPECT_EQ(inChild([this] { return saveWorld(world, "d/castle").message; }, true),
              "Could not write d/castle.json: No space left on device");
    EXPECT_EQ(readFile("d/castle.json"), old);
    EXPECT_EQ(namesIn(disk.path()), std::vector<std::string>{"d"});
    EXPECT_EQ(namesIn(disk.path() / "d"), std::vector<std::string>{"castle.json"});
}

}  // namespace
