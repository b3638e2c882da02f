// Room editor commands as the user meets them, each a whole cycle of reading
// the line, carrying it out and redrawing, in a small world and in one of
// about 100 000 entities: a redraw after a change, "add object" (with the
// object editor it opens) and "del object".
#include <benchmark/benchmark.h>
#include <curses.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "bench/world_generator.h"
#include "editor/room_editor.h"
#include "world/lookup.h"
#include "world/registry.h"

namespace {

// A curses screen that draws into /dev/null and reads its keys from a pipe
// the benchmark fills with the lines to type.
class ScriptedTerminal {
public:
    ScriptedTerminal() {
        std::setlocale(LC_ALL, "C.UTF-8");
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
        keys_ = fdopen(fds[0], "r");
        writeEnd_ = fds[1];
        out_ = std::fopen("/dev/null", "w");
        screen_ = newterm("xterm-256color", out_, keys_);
        if (screen_ == nullptr) throw std::runtime_error("newterm failed");
        start_color();
        resize_term(24, 80);
    }
    ~ScriptedTerminal() {
        endwin();
        delscreen(screen_);
        std::fclose(out_);
        std::fclose(keys_);
        close(writeEnd_);
    }
    ScriptedTerminal(const ScriptedTerminal&) = delete;
    ScriptedTerminal& operator=(const ScriptedTerminal&) = delete;

    void type(const std::string& keys) const {
        if (write(writeEnd_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
            throw std::runtime_error("write failed");
    }

private:
    std::FILE* keys_ = nullptr;
    std::FILE* out_ = nullptr;
    int writeEnd_ = -1;
    SCREEN* screen_ = nullptr;
};

// The start room of a generated world, with a few things of its own.
DungeonRoom& prepareWorld(benchmark::State& state) {
    clearWorld();
    generateWorld(static_cast<size_t>(state.range(0)), 11);
    state.counters["entities"] = static_cast<double>(entities.size());
    return *startRoom;
}

void runEditor(const ScriptedTerminal& terminal, DungeonRoom& room, const std::string& lines) {
    terminal.type(lines + "exit\n");
    RoomEditor().run(room);
}

void redrawAfterAChange(benchmark::State& state) {
    ScriptedTerminal terminal;
    DungeonRoom& room = prepareWorld(state);
    for (auto _ : state) runEditor(terminal, room, "set light no\n");
    clearWorld();
}

void addObject(benchmark::State& state) {
    ScriptedTerminal terminal;
    DungeonRoom& room = prepareWorld(state);
    for (auto _ : state) {
        runEditor(terminal, room, "add object bench stone\nexit\n");
        state.PauseTiming();
        destroyEntity(findByName("bench stone", room.objects));
        state.ResumeTiming();
    }
    clearWorld();
}

void delObject(benchmark::State& state) {
    ScriptedTerminal terminal;
    DungeonRoom& room = prepareWorld(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto* stone = new DungeonObject();
        stone->setName("bench stone");
        stone->parent = &room;
        room.objects.push_back(stone);
        state.ResumeTiming();
        runEditor(terminal, room, "del object bench stone\n");
    }
    clearWorld();
}

BENCHMARK(redrawAfterAChange)->ArgName("entities")->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(addObject)->ArgName("entities")->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(delObject)->ArgName("entities")->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
