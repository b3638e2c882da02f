// Loading, saving and the world turn in large generated worlds, next to the
// floors under each: json-parser's parse of the same text alone with its
// default allocation, the same bytes streamed to a file as a save must write
// them (and a plain write and fsync of them), and one walk over every object
// a turn visits. Loads and saves are measured on every core the process may
// use, on one core and on two, each beside the same work on one thread.
//
// Each sample runs in a fresh process, so that the heap one measurement
// leaves behind (a freed parse tree, a freed world) cannot slow or speed up
// the next; the kinds of sample take turns, so that they share the machine's
// state. The program starts itself with --sample=KIND for every sample and
// prints, per size, the median with min and max of each figure, and the
// ratios the goals are stated in.
#include <fcntl.h>
#include <json.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/process_memory.h"
#include "bench/sampling.h"
#include "bench/scripted_terminal.h"
#include "bench/world_generator.h"
#include "editor/room_editor.h"
#include "persist/in_parallel.h"
#include "persist/load.h"
#include "persist/save.h"
#include "engine/world_turn.h"
#include "world/registry.h"

namespace {

constexpr unsigned seed = 7;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path);
}

void loadOrFail(World& world, const std::string& text, unsigned builders = 0) {
    if (!loadText(world, text, "bench.json", builders).ok) throw std::runtime_error("saved text does not load");
}

// One whole cycle of the room editor on the start room, as after any key
// that redraws: fresh windows, a command, and leaving.
double editorCycle(const ScriptedTerminal& terminal, World& world) {
    terminal.type("set light no\nexit\n");
    Authoring authoring(world);
    return timed([&] { RoomEditor(authoring, *world.startRoom).run(); });
}

void sampleParse(const std::string& textPath) {
    const std::string text = readFile(textPath);
    json_value* root = nullptr;
    const Clock::time_point start = Clock::now();
    report("parse", timed([&] { root = json_parse(text.data(), text.size()); }));
    if (!root) throw std::runtime_error("saved text does not parse");
    json_value_free(root);
    report("parse_and_free", secondsSince(start));
}

// A load on one thread alone, for the threads' gain.
void sampleLoadAlone(const std::string& textPath) {
    World world;
    const std::string text = readFile(textPath);
    report("load_one", timed([&] { loadOrFail(world, text, 1); }));
}

void sampleLoad(const std::string& textPath) {
    const ScriptedTerminal terminal;
    // The editor's first run ever is slower whatever came before it; one run
    // on a room of its own first keeps that out of the first key's figure.
    {
        World first;
        first.startRoom = createEntity<DungeonRoom>(first);
        editorCycle(terminal, first);
    }
    World world;
    const std::string text = readFile(textPath);
    resetPeak();
    const double before = residentBytes();
    const double load = timed([&] { loadOrFail(world, text); });
    // Before anything else allocates: the first allocation after a load is
    // where a heap full of freed pieces would show.
    const double firstKey = editorCycle(terminal, world);
    const double secondKey = editorCycle(terminal, world);
    report("held", residentBytes() - before);
    report("peak", peakBytes() - before);
    report("load", load);
    report("first_key", firstKey);
    report("second_key", secondKey);
    report("file", static_cast<double>(text.size()));
}

// A save as "save" makes it ("save"), or with the text made on one thread
// alone ("save_one"), into a file that does not exist yet.
void sampleSave(const std::string& kind, const std::string& textPath, const std::string& directory) {
    World world;
    {
        const std::string text = readFile(textPath);
        loadOrFail(world, text);
    }
    if (kind == "save") report("save_text", timed([&] { saveText(world); }));
    const std::string name = directory + "/saved";
    unlink((name + ".json").c_str());
    const unsigned makers = kind == "save" ? saveThreads(world) : 1;
    report(kind.c_str(), timed([&] {
               if (!saveWorld(world, name, makers).ok) throw std::runtime_error("save failed");
           }));
    if (readFile(name + ".json") != readFile(textPath)) throw std::runtime_error("saved text differs");
}

bool writeAllOf(int fd, const char* bytes, size_t count) {
    for (size_t done = 0; done < count;) {
        const ssize_t n = write(fd, bytes + done, count - done);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// The floor under a save: the same bytes written as a save must write them
// and nothing made on the way, a megabyte at a time, each sent on to the
// disk at once, then one fsync, the rename into place and the directory's
// sync.
void sampleStream(const std::string& textPath, const std::string& directory) {
    constexpr size_t piece = size_t{1} << 20;
    const std::string text = readFile(textPath);
    const std::string path = directory + "/streamed.json";
    unlink(path.c_str());
    report("stream", timed([&] {
               std::string temporary = path + ".XXXXXX";
               const int fd = mkstemp(temporary.data());
               bool written = fd >= 0;
               for (size_t at = 0; written && at < text.size(); at += piece) {
                   const size_t count = std::min(piece, text.size() - at);
                   written = writeAllOf(fd, text.data() + at, count);
                   sync_file_range(fd, static_cast<off_t>(at), static_cast<off_t>(count), SYNC_FILE_RANGE_WRITE);
               }
               if (!written || fsync(fd) != 0 || close(fd) != 0 || rename(temporary.c_str(), path.c_str()) != 0)
                   throw std::runtime_error("stream failed");
               const int dirFd = open(directory.c_str(), O_RDONLY | O_DIRECTORY);
               if (dirFd < 0 || fsync(dirFd) != 0 || close(dirFd) != 0) throw std::runtime_error("stream failed");
           }));
}

void sampleWrite(const std::string& textPath, const std::string& directory) {
    const std::string text = readFile(textPath);
    const std::string path = directory + "/written.json";
    unlink(path.c_str());
    report("write", timed([&] {
               const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
               size_t done = 0;
               while (fd >= 0 && done < text.size()) {
                   const ssize_t n = write(fd, text.data() + done, text.size() - done);
                   if (n <= 0) break;
                   done += static_cast<size_t>(n);
               }
               if (fd < 0 || done != text.size() || fsync(fd) != 0 || close(fd) != 0)
                   throw std::runtime_error("write failed");
           }));
}

// The objects a turn visits, in its order, each read once: the floor under
// any turn.
long walkObjects(const std::vector<DungeonObject*>& list) {
    long sum = 0;
    for (const DungeonObject* o : list)
        if (o) sum += o->age + static_cast<long>(o->triggers.size());
    for (const DungeonObject* o : list)
        if (o && !o->contents.empty()) sum += walkObjects(o->contents);
    return sum;
}

// One round of turns: a cold one, then a few of a world already in the
// caches, each with a walk.
void sampleTurn(const std::string& textPath) {
    constexpr int warmTurns = 3;
    World world;
    {
        const std::string text = readFile(textPath);
        loadOrFail(world, text);
    }
    PlayState state(world);
    state.player = startNewPlayer(world);
    state.currentRoom = world.startRoom;
    // The generated world's triggers fire in its first turns (Evil ones at
    // once, Age ones after three) and transform thousands of objects; that
    // first turn is reported on its own, and the turns measured against the
    // walk are those of the world once it has settled.
    report("first_turn", timed([&] { worldTurn(state); }));
    for (int quiet = 0, turns = 0; quiet < 5 && turns < 30; ++turns) {
        quiet = state.messageLog.empty() ? quiet + 1 : 0;
        state.messageLog.clear();
        worldTurn(state);
    }
    state.messageLog.clear();
    // A cold turn finds none of the world in the caches: it follows a write
    // over more than every cache of the machine holds.
    {
        std::vector<char> evicting(size_t{256} << 20, 0);
        for (size_t at = 0; at < evicting.size(); at += 64) evicting[at] = 1;
        report("cold_turn", timed([&] { worldTurn(state); }));
        state.messageLog.clear();
    }
    // The caches take a few turns to fill with what a turn reads.
    for (int warming = 0; warming < 20; ++warming) {
        worldTurn(state);
        state.messageLog.clear();
    }
    volatile long sink = 0;
    for (int i = 0; i < warmTurns; ++i) {
        report("turn", timed([&] { worldTurn(state); }));
        state.messageLog.clear();
        report("walk", timed([&] {
                   long sum = walkObjects(state.player->inventory);
                   for (const DungeonRoom* room : world.rooms) sum += walkObjects(room->objects);
                   sink = sum;
               }));
    }
}

// ---- the parent: starting samples and summing them up ----

struct Goal {
    const char* what;
    const char* numerator;
    const char* denominator;
    double limit;
};

const Goal goals[] = {
    {"load / parse alone", "load", "parse", 1.0},
    {"load / parse and free", "load", "parse_and_free", 1.0},
    {"first key / second key", "first_key", "second_key", 2.0},
    {"held after load / file", "held", "file", 2.0},
    {"peak during load / file", "peak", "file", 0},
    {"save / streamed write", "save", "stream", 1.3},
    {"save / write+fsync", "save", "write", 1.5},
    {"save text, one thread / write+fsync", "save_text", "write", 0},
    {"load / load on one thread", "load", "load_one", 0},
    {"save / save on one thread", "save", "save_one", 0},
    {"world turn / walk", "turn", "walk", 2.0},
};

std::vector<size_t> sizesFrom(const std::string& list) {
    std::vector<size_t> sizes;
    std::istringstream in(list);
    for (std::string item; std::getline(in, item, ',');) sizes.push_back(std::stoul(item));
    return sizes;
}

// A generated world's text, for profiling one kind of sample on its own
// (--sample=generate --entities=N --text=PATH).
size_t writeGenerated(size_t size, const std::string& textPath) {
    World world;
    generateWorld(world, size, seed);
    const size_t entityCount = world.entities.size();
    writeFile(textPath, saveText(world));
    return entityCount;
}

// The first `count` cores of those this process may use.
std::vector<int> firstCores(size_t count) {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cores;
    if (sched_getaffinity(0, sizeof set, &set) != 0) return cores;
    for (int core = 0; core < CPU_SETSIZE && cores.size() < count; ++core)
        if (CPU_ISSET(core, &set)) cores.push_back(core);
    return cores;
}

std::string coreList(const std::vector<int>& cores) {
    std::string list;
    for (int core : cores) {
        if (!list.empty()) list += ',';
        list += std::to_string(core);
    }
    return list;
}

// Loads and saves on one core and on two (as under taskset -c 0 and
// taskset -c 0,1), each beside the same work on one thread and the streamed
// floor, rounds as in the main run.
void runFewCores(const std::vector<size_t>& sizes, int samples, std::map<size_t, std::string>& textPaths,
                 const std::string& directory) {
    const char* const kinds[] = {"load", "load_one", "save", "save_one", "stream", "write"};
    for (size_t count : {size_t{1}, size_t{2}}) {
        const std::vector<int> cores = firstCores(count);
        if (cores.size() < count) continue;
        std::map<size_t, Figures> bySize;
        for (int i = 0; i < samples; ++i)
            for (size_t size : sizes)
                for (const char* kind : kinds)
                    for (auto& [name, values] :
                         runSample(kind, {"--text=" + textPaths[size], "--dir=" + directory}, cores))
                        bySize[size][name].insert(bySize[size][name].end(), values.begin(), values.end());
        for (size_t size : sizes) {
            Figures& figures = bySize[size];
            std::printf("\n%zu core%s (taskset -c %s), world of %zu: a file of %.1f MB\n", count,
                        count == 1 ? "" : "s", coreList(cores).c_str(), size, median(figures["file"]) / 1e6);
            for (const char* name : kinds) std::printf("  %-16s %s\n", name, spread(figures[name], 1e3, "ms").c_str());
            printRoundRatios("load / load on one thread", figures["load"], figures["load_one"], 1.05);
            printRoundRatios("save / save on one thread", figures["save"], figures["save_one"], 1.05);
            printRoundRatios("save / streamed write", figures["save"], figures["stream"], 1.3);
            printRoundRatios("save / write+fsync", figures["save"], figures["write"], 0);
            std::fflush(stdout);
        }
    }
}

int runParent(const std::vector<size_t>& sizes, int samples) {
    char pattern[] = "/tmp/vorlenth-bench-XXXXXX";
    const std::string directory = mkdtemp(pattern);
    std::printf("world_bench: %u cores this process may use, %d rounds, each sample in a fresh process\n",
                usableCores(), samples);
    std::map<size_t, Figures> bySize;
    std::map<size_t, std::string> textPaths;
    std::map<size_t, size_t> entityCounts;
    for (size_t size : sizes) {
        textPaths[size] = directory + "/world-" + std::to_string(size) + ".json";
        entityCounts[size] = writeGenerated(size, textPaths[size]);
    }
    // Round by round, each size in turn, so that the sizes of one round ran
    // close together and their scaling can be taken round by round too.
    for (int i = 0; i < samples; ++i)
        for (size_t size : sizes)
            for (const char* kind : {"parse", "load", "load_one", "save", "save_one", "stream", "write", "turn"})
                for (auto& [name, values] : runSample(kind, {"--text=" + textPaths[size], "--dir=" + directory}))
                    bySize[size][name].insert(bySize[size][name].end(), values.begin(), values.end());

    for (size_t size : sizes) {
        const size_t entityCount = entityCounts[size];
        Figures& figures = bySize[size];
        std::printf("\n%zu entities, a file of %.1f MB\n", entityCount, median(figures["file"]) / 1e6);
        for (const char* name : {"parse", "parse_and_free", "load", "load_one", "first_key", "second_key",
                                 "save_text", "save", "save_one", "stream", "write", "first_turn", "cold_turn",
                                 "turn", "walk"})
            std::printf("  %-16s %s\n", name, spread(figures[name], 1e3, "ms").c_str());
        for (const char* name : {"held", "peak"})
            std::printf("  %-16s %s\n", name, spread(figures[name], 1e-6, "MB").c_str());
        for (const Goal& goal : goals)
            printRoundRatios(goal.what, figures[goal.numerator], figures[goal.denominator], goal.limit);
        std::fflush(stdout);
    }
    if (sizes.size() > 1) {
        std::printf("\nscaling, each size against the one before it (goal: 10x entities <= 11x time)\n");
        for (size_t i = 1; i < sizes.size(); ++i) {
            const double entitiesRatio = static_cast<double>(sizes[i]) / static_cast<double>(sizes[i - 1]);
            // Each sample of a load or a save starts a fresh process, and a
            // cold turn finds nothing in the caches, so these compare work
            // with work. A turn after many others finds the world in the
            // caches while it fits them, and so does the walk under it: they
            // show what the caches do, and have no goal.
            for (const char* name : {"load", "save", "cold_turn", "turn", "walk"}) {
                char what[64];
                std::snprintf(what, sizeof what, "%s, %gx entities", name, entitiesRatio);
                const bool measuresWork = std::string_view(name) != "turn" && std::string_view(name) != "walk";
                printRoundRatios(what, bySize[sizes[i]][name], bySize[sizes[i - 1]][name],
                                 measuresWork ? entitiesRatio * 1.1 : 0);
            }
        }
    }
    runFewCores(sizes, samples, textPaths, directory);
    for (size_t size : sizes) unlink(textPaths[size].c_str());
    for (const char* leftover : {"/saved.json", "/written.json", "/streamed.json"})
        unlink((directory + leftover).c_str());
    rmdir(directory.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string kind = option(argc, argv, "sample", "");
    const int samples = std::stoi(option(argc, argv, "samples", "7"));
    try {
        if (kind.empty()) return runParent(sizesFrom(option(argc, argv, "sizes", "10000,100000,1000000")), samples);
        const std::string textPath = option(argc, argv, "text", "");
        const std::string directory = option(argc, argv, "dir", ".");
        if (kind == "parse") sampleParse(textPath);
        else if (kind == "load") sampleLoad(textPath);
        else if (kind == "load_one") sampleLoadAlone(textPath);
        else if (kind == "save" || kind == "save_one") sampleSave(kind, textPath, directory);
        else if (kind == "stream") sampleStream(textPath, directory);
        else if (kind == "write") sampleWrite(textPath, directory);
        else if (kind == "turn") sampleTurn(textPath);
        else if (kind == "generate") writeGenerated(std::stoul(option(argc, argv, "entities", "100000")), textPath);
        else throw std::runtime_error("unknown sample " + kind);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "world_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
