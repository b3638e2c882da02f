// Memory running out at each allocation in turn, on every thread, while the
// world is saved, loaded and checked: each step either does its whole work
// or says that memory ran out and leaves the world and its files as they
// were. A thread that cannot be started leaves its work to the caller.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "failing_allocation.h"
#include "file_text.h"
#include "persist/in_parallel.h"
#include "persist/load.h"
#include "persist/save.h"
#include "persist/text_parts.h"
#include "tests/temp_dir.h"
#include "tests/world_fixture.h"

namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Runs the step with the allocation `n` allocations into it failing, for
// n = 0, 1, 2 ... until one runs through without reaching its failure; the
// check is given n and whether the failure was met. `prepare` runs first
// each time, with memory to spare.
template <class Prepare, class Step, class Check>
void failingInTurn(Prepare&& prepare, Step&& step, Check&& check) {
    for (size_t n = 0;; ++n) {
        prepare();
        const size_t failedBefore = failing_allocation::failed();
        failing_allocation::failSoon(n);
        step();
        failing_allocation::stop();
        const bool met = failing_allocation::failed() > failedBefore;
        check(n, met);
        if (!met) break;
    }
}

// A hall with a room no exit reaches, a chest holding a lamp, and enough
// objects that the text comes in several parts.
void buildWorld(World& world) {
    DungeonRoom* hall = named<DungeonRoom>(world, {"Hall"});
    world.startRoom = hall;
    named<DungeonRoom>(world, {"Attic"});
    DungeonObject* chest = container(world, "chest", false);
    chest->parent = hall;
    hall->objects.push_back(chest);
    DungeonObject* lamp = object(world, "lamp");
    lamp->parent = chest;
    chest->contents.push_back(lamp);
    for (int i = 0; i < 40; ++i) {
        DungeonObject* stone = object(world, ("stone " + std::to_string(i)).c_str());
        stone->parent = hall;
        hall->objects.push_back(stone);
    }
}

TEST(OutOfMemory, ARangeWhoseThreadCannotStartIsDoneHere) {
    constexpr size_t count = 64;
    std::vector<std::atomic<int>> done(count);
    bool threw = false;
    failingInTurn(
        [&] {
            for (auto& d : done) d = 0;
            threw = false;
        },
        [&] {
            try {
                inParallel(count, 4, [&](size_t begin, size_t end) {
                    for (size_t i = begin; i < end; ++i) ++done[i];
                });
            } catch (const std::bad_alloc&) {
                threw = true;
            }
        },
        [&](size_t n, bool) {
            // Memory for the threads' bookkeeping may run out before any
            // starts; once one runs, every range is done exactly once.
            for (size_t i = 0; i < count; ++i) EXPECT_EQ(done[i], threw ? 0 : 1) << "failing " << n << ", " << i;
        });
}

TEST(OutOfMemory, TextInPartsIsWholeOrEndsInTheFailure) {
    std::vector<TextPart> parts;
    std::string whole;
    for (int i = 0; i < 12; ++i) {
        parts.push_back([i](JsonText& out) { out.raw(std::string(300, static_cast<char>('a' + i))); });
        whole += std::string(300, static_cast<char>('a' + i));
    }
    std::string handed;
    bool threw = false;
    failingInTurn(
        [&] {
            handed.clear();
            threw = false;
        },
        [&] {
            try {
                TextInParts text(parts, 3);
                for (std::string_view piece = text.next(); !piece.empty(); piece = text.next()) handed.append(piece);
            } catch (const std::bad_alloc&) {
                threw = true;
            }
        },
        [&](size_t n, bool) {
            if (threw)
                EXPECT_EQ(whole.compare(0, handed.size(), handed), 0) << "failing " << n;
            else
                EXPECT_EQ(handed, whole) << "failing " << n;
        });
}

class OutOfMemoryInTheWorld : public WorldTest {};

TEST_F(OutOfMemoryInTheWorld, ASaveWritesTheWholeFileOrLeavesTheOldOne) {
    TempDir dir;
    buildWorld(world);
    const std::string text = saveText(world);
    PersistOutcome outcome;
    for (unsigned makers : {1u, 3u}) {
        failingInTurn([] { writeFile("castle.json", "old world"); }, [&] { outcome = saveWorld(world, "castle", makers); },
            [&](size_t n, bool) {
                if (outcome.ok) {
                    EXPECT_TRUE(readFile("castle.json") == text) << makers << " makers, failing " << n;
                } else {
                    EXPECT_EQ(outcome.message, "Could not write castle.json: Cannot allocate memory") << n;
                    EXPECT_EQ(readFile("castle.json"), "old world") << makers << " makers, failing " << n;
                }
                EXPECT_EQ(dir.fileNames(), std::vector<std::string>{"castle.json"}) << n;
            });
    }
}

TEST_F(OutOfMemoryInTheWorld, ALoadAddsTheWholeFileOrNothing) {
    buildWorld(world);
    const std::string text = saveText(world);
    for (unsigned builders : {1u, 4u}) {
        PersistOutcome outcome;
        failingInTurn([&] { clearWorld(world); }, [&] { outcome = loadText(world, text, "castle.json", builders); },
            [&](size_t n, bool) {
                if (outcome.ok) {
                    EXPECT_TRUE(saveText(world) == text) << builders << " builders, failing " << n;
                } else {
                    EXPECT_EQ(outcome.message, "Could not load castle.json: out of memory") << n;
                    EXPECT_TRUE(world.entities.empty()) << builders << " builders, failing " << n;
                }
            });
    }
}

TEST_F(OutOfMemoryInTheWorld, TheCheckFromTheCommandLineEndsWithStatusTwo) {
    TempDir dir;
    buildWorld(world);
    writeFile("castle.json", saveText(world));
    clearWorld(world);
    std::ostringstream findings;
    std::ostringstream problems;
    const std::vector<std::string> files{"castle"};
    const int expected = printCheck(world, files, findings, problems);
    ASSERT_EQ(expected, 1);
    const std::string expectedFindings = findings.str();
    int status = 0;
    failingInTurn(
        [&] {
            clearWorld(world);
            findings.str("");
            problems.str("");
        },
        [&] { status = printCheck(world, files, findings, problems); },
        [&](size_t n, bool) {
            if (status == expected) {
                EXPECT_EQ(findings.str(), expectedFindings) << "failing " << n;
                return;
            }
            EXPECT_EQ(status, 2) << "failing " << n;
            EXPECT_TRUE(problems.str() == "vorlenth: Out of memory.\n" ||
                        problems.str() == "vorlenth: Could not load castle.json: out of memory\n")
                << "failing " << n << ": " << problems.str();
        });
}

}  // namespace

namespace {

// The address space this process has mapped, in bytes.
size_t mappedBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    statm >> pages;
    return pages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// Runs the step in a child process whose address space may grow by `room`
// bytes at most; the child's exit status.
template <class Step>
int withRoomFor(size_t room, Step&& step) {
    const pid_t child = fork();
    if (child == 0) {
        const struct rlimit limit = {mappedBytes() + room, RLIM_INFINITY};
        if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(3);
        _exit(step());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The parser's memory is mapped for it a block at a time: when the system
// refuses a block, the parser only fails, and the file is no less valid.
TEST_F(OutOfMemoryInTheWorld, AParserWithoutMemorySaysSo) {
    std::string text = "{\"rooms\":[";
    while (text.size() < (size_t{24} << 20)) text += "{\"uid\":1,\"names\":[\"a\",\"b\",\"c\",\"d\"],},";
    text += "],}";
    const int status = withRoomFor(size_t{64} << 20, [&] {
        const PersistOutcome outcome = loadText(world, text, "castle.json", 1);
        return outcome.message == "Could not load castle.json: out of memory" ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
