// The worst worlds an author can make (bench/worst_worlds.h), each measured
// beside its plain counterpart, so that work which grows faster than the
// world shows at once: the dungeon check (as --check runs it, and on the
// check screen paged and drawn again twenty times), a world turn, a play
// command with the log drawn as the play screen draws it, and the text
// editor on a huge text.
//
// Each sample runs in a fresh process (see sampling.h) and builds its world
// itself; a round runs every sample once, and ratios are taken within each
// round, where both figures ran close together.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/process_memory.h"
#include "bench/sampling.h"
#include "bench/scripted_terminal.h"
#include "bench/worst_worlds.h"
#include "editor/editing.h"
#include "editor/room_editor.h"
#include "play/message_log.h"
#include "play/play_input.h"
#include "engine/play_session.h"
#include "engine/world_turn.h"
#include "ui/input.h"
#include "ui/text_editor.h"
#include "ui/window.h"
#include "world/check.h"
#include "world/journal.h"
#include "world/registry.h"

namespace {

constexpr int logRows = 22;
constexpr int terminalColumns = 80;

// ---- samples, each in a process of its own ----

// Writes over more memory than every cache of the machine holds, so that
// what follows finds none of the world there, whatever its size: work is
// then compared with work, not with what the caches happen to hold.
void evictCaches() {
    std::vector<char> evicting(size_t{256} << 20, 0);
    for (size_t at = 0; at < evicting.size(); at += 64) evicting[at] = 1;
}

// Reads every entity of the world once, and what each list of it holds:
// the floor under any work that looks at the whole world, as the check does.
long walkTheWorld(const World& world) {
    long sum = 0;
    const auto lists = [&](const auto&... list) { ((sum += static_cast<long>(list.size())), ...); };
    for (const DungeonEntity* e : world.entities) sum += e->uid + static_cast<long>(e->names.size());
    for (const DungeonRoom* r : world.rooms) lists(r->exits, r->objects, r->creatures);
    for (const DungeonObject* o : world.objects) lists(o->contents, o->ontops, o->triggers);
    for (const DungeonCreature* c : world.creatures) lists(c->objects);
    for (const DungeonEffect* e : world.effects) lists(e->transforms);
    return sum;
}

void sampleCheck(World& world, DungeonRoom&) {
    size_t found = 0;
    evictCaches();
    report("check", timed([&] { found = checkDungeon(world).size(); }));
    report("findings", static_cast<double>(found));
    evictCaches();
    volatile long sink = 0;
    report("walk", timed([&] { sink = walkTheWorld(world); }));
}

// The check screen opened from the room editor and left, and opened, paged
// down ten times, drawn anew ten times (as after a resize) and left: the
// findings are made once for both.
void sampleCheckScreen(World& world, DungeonRoom& room) {
    const ScriptedTerminal terminal;
    Authoring authoring(world);
    const auto run = [&](const std::string& keys) {
        terminal.type(keys + "exit\nexit\n");
        return timed([&] { RoomEditor(authoring, room).run(); });
    };
    terminal.type("exit\n");
    RoomEditor(authoring, room).run();
    std::string pages;
    for (int i = 0; i < 10; ++i) pages += "page_down\ncurses_resize\n";
    report("screen_open", run("check\n"));
    report("screen_paged", run("check\n" + pages));
}

void sampleTurn(World& world, DungeonRoom& room) {
    PlayState state(world);
    state.player = startNewPlayer(world);
    state.currentRoom = &room;
    for (int i = 0; i < 5; ++i) {
        const double turn = timed([&] { worldTurn(state); });
        state.messageLog.clear();
        if (i >= 2) report("turn", turn);
    }
}

// Play commands, each a whole cycle as the play screen makes it: the input
// handled, then the log drawn into its window.
void sampleCommand(World& world, DungeonRoom& room) {
    const ScriptedTerminal terminal(logRows + 2, terminalColumns);
    WINDOW* logWindow = makeWindow(logRows, terminalColumns, 1, 0);
    PlaySession session(world);
    PlayInput input(session);
    session.begin(&room, startNewPlayer(world));
    MessageLogLayout log;
    const auto cycle = [&](const char* line) {
        return timed([&] {
            input.handle(classifyLine(line));
            clearWindow(logWindow);
            log.draw(logWindow, input.scrollBack(), session.state().messageLog);
        });
    };
    // The log's first drawing lays out what the visit began with.
    report("first_draw", timed([&] { log.draw(logWindow, 0, session.state().messageLog); }));
    for (int i = 0; i < 3; ++i) {
        report("command", cycle("take pebble"));
        report("command", cycle("drop pebble"));
    }
    for (int i = 0; i < 3; ++i) report("page_up", cycle("page_up"));
    // Everything at hand taken and put down again: one line and one move for
    // each thing.
    for (int i = 0; i < 3; ++i) {
        report("take_all", cycle("take all"));
        report("drop_all", cycle("drop all"));
    }
    deleteWindow(logWindow);
}

std::string readWhole(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) throw std::runtime_error("cannot read " + path);
    std::string text(static_cast<size_t>(lseek(fd, 0, SEEK_END)), '\0');
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = pread(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
        if (n <= 0) throw std::runtime_error("short read of " + path);
        done += static_cast<size_t>(n);
    }
    close(fd);
    return text;
}

// Opening the text editor on the room's description and leaving it at once,
// beside reading the same bytes from a file.
void sampleEditorOpen(DungeonRoom& room, const std::string& directory) {
    const std::string path = directory + "/description-" + std::to_string(getpid());
    {
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || write(fd, room.description.data(), room.description.size()) !=
                          static_cast<ssize_t>(room.description.size()))
            throw std::runtime_error("cannot write " + path);
        close(fd);
    }
    report("read", timed([&] { readWhole(path); }));
    unlink(path.c_str());
    const ScriptedTerminal terminal(logRows + 2, terminalColumns);
    terminal.type("\x1b");
    report("editor_open", timed([&] { TextEditor("Description For Room:Library", room.description).run(); }));
}

// Keys at the start of the text, in its middle and at its end; the cursor
// gets there by Down, as a user's would. Each key is laid out as the editor
// does before it draws.
void sampleEditorKeys(DungeonRoom& room) {
    const size_t text = room.description.size();
    resetPeak();
    const double before = residentBytes();
    {
        TextEditor editor("Description For Room:Library", room.description);
        const auto key = [&](int k) {
            return timed([&] {
                editor.handleKey(k);
                editor.layOut(terminalColumns, logRows + 1);
            });
        };
        editor.layOut(terminalColumns, logRows + 1);
        const auto keysHere = [&](const char* figure) {
            double slowest = 0;
            for (int k : {int{'x'}, KEY_BACKSPACE, 10, KEY_BACKSPACE, KEY_RIGHT, KEY_DC, KEY_LEFT, KEY_DOWN, KEY_UP,
                          KEY_END, KEY_HOME, 9, KEY_BACKSPACE, KEY_BACKSPACE, KEY_BACKSPACE, KEY_BACKSPACE})
                slowest = std::max(slowest, key(k));
            report(figure, slowest);
        };
        // Down until the cursor is past `position`, or on the last line.
        const auto downTo = [&](size_t position) {
            size_t keys = 0;
            double slowest = 0;
            const double all = timed([&] {
                for (size_t before = SIZE_MAX; editor.position() < position && editor.position() != before; ++keys) {
                    before = editor.position();
                    slowest = std::max(slowest, key(KEY_DOWN));
                }
            });
            report("down_mean", all / static_cast<double>(std::max<size_t>(keys, 1)));
            report("down_slowest", slowest);
        };
        keysHere("key_start");
        downTo(text / 2);
        keysHere("key_middle");
        downTo(text);
        keysHere("key_end");
        report("editor_peak", peakBytes() - before);
    }
    report("text", static_cast<double>(text));
}

// A whole edit of the description from the room editor, with the history
// that undo keeps of it: what it takes beyond the text the world holds. The
// room editor's command is carried out as its loop carries it out: the
// text editor it opens runs, and what it hands back goes into the world
// within the same change.
void sampleEditorHistory(World& world, DungeonRoom& room) {
    const ScriptedTerminal terminal(logRows + 2, terminalColumns);
    Authoring authoring(world);
    RoomEditor editor(authoring, room);
    resetPeak();
    const double before = residentBytes();
    const double took = timed([&] {
        Outcome outcome = editor.respond("edit desc");
        std::unique_ptr<Screen> textEditor = outcome.takeScreen();
        terminal.type("x\x1b");
        const ScreenResult edited = textEditor->run();
        textEditor.reset();
        openChange(world, "edit desc");
        outcome.resume(edited);
        closeChange(world);
    });
    report("history_peak", peakBytes() - before);
    report("edit", took);
    report("text", static_cast<double>(room.description.size()));
    if (room.description.front() != 'x') throw std::runtime_error("the edit was lost");
}

// ---- the parent: which samples, and what they mean together ----

struct Run {
    const char* kind;
    const char* world;
    size_t size;
};

std::string label(const Run& run) { return std::string(run.kind) + " " + run.world + " " + std::to_string(run.size); }

struct Sizes {
    size_t doors, objects, depth, entities, textBytes;
};

std::vector<Run> runsFor(const Sizes& n) {
    std::vector<Run> runs;
    for (const char* world : {"hub", "doors"}) {
        runs.push_back({"check", world, n.doors / 10});
        runs.push_back({"check", world, n.doors});
        runs.push_back({"check", (std::string(world) == "hub" ? "hub_plain" : "doors_plain"), n.doors});
    }
    for (const auto& [world, size] : std::vector<std::pair<const char*, size_t>>{
             {"exits", n.doors}, {"exits_plain", n.doors}, {"container", n.objects}, {"container_plain", n.objects},
             {"nested", n.depth}, {"nested_plain", n.depth}, {"generated", n.entities / 10},
             {"generated", n.entities}})
        runs.push_back({"check", world, size});
    runs.push_back({"check_screen", "hub", n.doors});
    for (const auto& [world, size] : std::vector<std::pair<const char*, size_t>>{
             {"proximity", n.objects}, {"age", n.objects}, {"container", n.objects}, {"container_plain", n.objects},
             {"nested", n.depth}, {"nested_plain", n.depth}})
        runs.push_back({"turn", world, size});
    for (const auto& [world, size] : std::vector<std::pair<const char*, size_t>>{
             {"description", n.textBytes}, {"description_plain", 1}, {"exits", n.doors}, {"exits_plain", n.doors},
             {"hub", n.doors}, {"hub_plain", n.doors}, {"container", n.objects}, {"container_plain", n.objects},
             {"nested", n.depth}, {"nested_plain", n.depth}, {"proximity", n.objects}, {"age", n.objects},
             {"container_plain", n.objects / 10}})
        runs.push_back({"command", world, size});
    for (const char* kind : {"editor_open", "editor_keys", "editor_history"})
        runs.push_back({kind, "description", n.textBytes});
    return runs;
}

// Two runs' figures side by side, the first over the second.
struct Pair {
    const char* what;
    Run over;
    Run under;
    const char* figure;
    double limit;
};

std::vector<Pair> pairsFor(const Sizes& n) {
    const double tenfold = 11;
    return {
        {"check: hub / its plain exits", {"check", "hub", n.doors}, {"check", "hub_plain", n.doors}, "check", 0},
        {"check: hub, 10x the doors", {"check", "hub", n.doors}, {"check", "hub", n.doors / 10}, "check", tenfold},
        {"check: doors / plain exits", {"check", "doors", n.doors}, {"check", "doors_plain", n.doors}, "check", 0},
        {"check: doors, 10x the doors", {"check", "doors", n.doors}, {"check", "doors", n.doors / 10}, "check",
         tenfold},
        {"check: one room's exits / a ring", {"check", "exits", n.doors}, {"check", "exits_plain", n.doors}, "check",
         0},
        {"check: a container / loose", {"check", "container", n.objects}, {"check", "container_plain", n.objects},
         "check", 0},
        {"check: nested / side by side", {"check", "nested", n.depth}, {"check", "nested_plain", n.depth}, "check",
         0},
        {"check: generated, 10x entities", {"check", "generated", n.entities},
         {"check", "generated", n.entities / 10}, "check", tenfold},
        // The floor: what reaching each entity once costs at both sizes.
        {"walk: generated, 10x entities", {"check", "generated", n.entities}, {"check", "generated", n.entities / 10},
         "walk", 0},
        {"check / walk, generated", {"check", "generated", n.entities}, {"check", "generated", n.entities}, "check/walk",
         0},
        {"check screen: 20 redraws / none", {"check_screen", "hub", n.doors}, {"check_screen", "hub", n.doors},
         "screen_paged/screen_open", 1.5},
        {"turn: Proximity / Age", {"turn", "proximity", n.objects}, {"turn", "age", n.objects}, "turn", 2},
        {"turn: a container / loose", {"turn", "container", n.objects}, {"turn", "container_plain", n.objects}, "turn",
         0},
        {"turn: nested / side by side", {"turn", "nested", n.depth}, {"turn", "nested_plain", n.depth}, "turn", 0},
        {"command: huge / short description", {"command", "description", n.textBytes},
         {"command", "description_plain", 1}, "command", 2},
        {"page up: huge / short description", {"command", "description", n.textBytes},
         {"command", "description_plain", 1}, "page_up", 2},
        {"command: one room's exits / a ring", {"command", "exits", n.doors}, {"command", "exits_plain", n.doors},
         "command", 0},
        {"command: hub / its plain exits", {"command", "hub", n.doors}, {"command", "hub_plain", n.doors}, "command",
         0},
        {"command: a container / loose", {"command", "container", n.objects},
         {"command", "container_plain", n.objects}, "command", 0},
        {"command: nested / side by side", {"command", "nested", n.depth}, {"command", "nested_plain", n.depth},
         "command", 0},
        {"command: Proximity / Age", {"command", "proximity", n.objects}, {"command", "age", n.objects}, "command",
         2},
        {"take all: loose, 10x the objects", {"command", "container_plain", n.objects},
         {"command", "container_plain", n.objects / 10}, "take_all", 0},
        {"drop all: loose, 10x the objects", {"command", "container_plain", n.objects},
         {"command", "container_plain", n.objects / 10}, "drop_all", 0},
        {"text editor: open / read the text", {"editor_open", "description", n.textBytes},
         {"editor_open", "description", n.textBytes}, "editor_open/read", 2},
        {"text editor: peak / text", {"editor_keys", "description", n.textBytes},
         {"editor_keys", "description", n.textBytes}, "editor_peak/text", 3},
        {"edit with its history: peak / text", {"editor_history", "description", n.textBytes},
         {"editor_history", "description", n.textBytes}, "history_peak/text", 3},
    };
}

// A figure's values, one a round: the median of what each round's sample
// reported (a sample may report several).
std::vector<double> perRound(const std::vector<Figures>& rounds, const std::string& figure) {
    std::vector<double> values;
    for (const Figures& round : rounds) {
        const auto found = round.find(figure);
        if (found != round.end()) values.push_back(median(found->second));
    }
    return values;
}

void printPair(const Pair& pair, const std::map<std::string, std::vector<Figures>>& byRun) {
    const std::string figure = pair.figure;
    const size_t slash = figure.find('/');
    const std::string over = slash == std::string::npos ? figure : figure.substr(0, slash);
    const std::string under = slash == std::string::npos ? figure : figure.substr(slash + 1);
    const auto a = byRun.find(label(pair.over));
    const auto b = byRun.find(label(pair.under));
    if (a == byRun.end() || b == byRun.end()) return;
    printRoundRatios(pair.what, perRound(a->second, over), perRound(b->second, under), pair.limit);
}

// A figure that must stay below a time of its own, in seconds.
struct Bound {
    const char* what;
    Run run;
    const char* figure;
    double limit;
};

std::vector<Bound> boundsFor(const Sizes& n) {
    return {
        {"check of the hub", {"check", "hub", n.doors}, "check", 1},
        {"check of the doors", {"check", "doors", n.doors}, "check", 1},
        {"check of the generated world", {"check", "generated", n.entities}, "check", 1},
        {"text editor key at the start", {"editor_keys", "description", n.textBytes}, "key_start", 0.005},
        {"text editor key in the middle", {"editor_keys", "description", n.textBytes}, "key_middle", 0.005},
        {"text editor key at the end", {"editor_keys", "description", n.textBytes}, "key_end", 0.005},
        {"text editor Down, slowest", {"editor_keys", "description", n.textBytes}, "down_slowest", 0.005},
    };
}

void printBound(const Bound& bound, const std::map<std::string, std::vector<Figures>>& byRun) {
    const auto found = byRun.find(label(bound.run));
    if (found == byRun.end()) return;
    const std::vector<double> values = perRound(found->second, bound.figure);
    if (values.empty()) return;
    const double worst = *std::max_element(values.begin(), values.end());
    std::printf("  %-32s %s  (goal < %g ms in every round: %s)\n", bound.what, spread(values, 1e3, "ms").c_str(),
                bound.limit * 1e3, worst < bound.limit ? "holds" : "MISSED");
}

int runParent(const Sizes& sizes, int rounds) {
    char pattern[] = "/tmp/vorlenth-worst-XXXXXX";
    const std::string directory = mkdtemp(pattern);
    std::printf("worst_bench: %u cores, %d rounds, each sample in a fresh process\n",
                std::thread::hardware_concurrency(), rounds);
    std::printf("%zu doors, %zu objects, nested %zu deep, %zu entities, a text of %zu MB\n", sizes.doors,
                sizes.objects, sizes.depth, sizes.entities, sizes.textBytes >> 20);
    std::fflush(stdout);
    const std::vector<Run> runs = runsFor(sizes);
    std::map<std::string, std::vector<Figures>> byRun;
    for (int round = 0; round < rounds; ++round)
        for (const Run& run : runs)
            byRun[label(run)].push_back(runSample(
                run.kind, {"--world=" + std::string(run.world), "--size=" + std::to_string(run.size),
                           "--dir=" + directory}));
    std::printf("\nmedians of the rounds, with their range\n");
    for (const Run& run : runs)
        for (const auto& [figure, values] : byRun[label(run)].front()) {
            const std::vector<double> rounded = perRound(byRun[label(run)], figure);
            const bool bytes = figure.find("peak") != std::string::npos || figure == "text";
            const bool count = figure == "findings";
            std::printf("  %-40s %-14s %s\n", label(run).c_str(), figure.c_str(),
                        count ? spread(rounded, 1, "").c_str()
                              : bytes ? spread(rounded, 1e-6, "MB").c_str() : spread(rounded, 1e3, "ms").c_str());
        }
    std::printf("\nratios, each the median of the rounds' own, with their range\n");
    for (const Pair& pair : pairsFor(sizes)) printPair(pair, byRun);
    std::printf("\nbounds\n");
    for (const Bound& bound : boundsFor(sizes)) printBound(bound, byRun);
    rmdir(directory.c_str());
    return 0;
}

int runOneSample(const std::string& kind, const std::string& worldName, size_t size, const std::string& directory) {
    // Never freed: the process ends with the sample, and freeing a world of
    // a million entities would only add to the time the round takes.
    World& world = *new World;
    DungeonRoom& room = buildWorstWorld(world, worldName, size);
    if (kind == "check") sampleCheck(world, room);
    else if (kind == "check_screen") sampleCheckScreen(world, room);
    else if (kind == "turn") sampleTurn(world, room);
    else if (kind == "command") sampleCommand(world, room);
    else if (kind == "editor_open") sampleEditorOpen(room, directory);
    else if (kind == "editor_keys") sampleEditorKeys(room);
    else if (kind == "editor_history") sampleEditorHistory(world, room);
    else throw std::runtime_error("unknown sample " + kind);
    std::fflush(stdout);
    _exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    const auto number = [&](const char* name, const char* fallback) {
        return std::stoul(option(argc, argv, name, fallback));
    };
    try {
        const std::string kind = option(argc, argv, "sample", "");
        if (!kind.empty())
            return runOneSample(kind, option(argc, argv, "world", ""), number("size", "0"),
                                option(argc, argv, "dir", "."));
        const Sizes sizes{number("doors", "100000"), number("objects", "100000"), number("depth", "10000"),
                          number("entities", "1000000"), number("text-mb", "200") << 20};
        return runParent(sizes, static_cast<int>(number("samples", "9")));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "worst_bench: %s\n", e.what());
        return 1;
    }
}
