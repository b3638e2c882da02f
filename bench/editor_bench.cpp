// Room editor commands as the user meets them, each a whole cycle of reading
// the line, carrying it out and redrawing, in a small world and in a large
// one: a redraw after a change, "add object" (with the object editor it
// opens), "del object", and the object and room lists opened, paged and left.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "bench/scripted_terminal.h"
#include "bench/world_generator.h"
#include "editor/room_editor.h"
#include "ui/text_editor.h"
#include "world/lookup.h"
#include "world/registry.h"

namespace {

// The start room of a generated world, with a few things of its own.
DungeonRoom& prepareWorld(benchmark::State& state) {
    clearWorld();
    generateWorld(static_cast<size_t>(state.range(0)), 11);
    state.counters["entities"] = static_cast<double>(entities.size());
    return *startRoom;
}

void runEditor(const ScriptedTerminal& terminal, DungeonRoom& room, const std::string& lines) {
    terminal.type(lines + "exit\n");
    RoomEditor(room).run();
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

// Opening a picker on the whole world from the room editor, paging down three
// times and up once, and leaving it with nothing chosen.
void pickObject(benchmark::State& state) {
    ScriptedTerminal terminal;
    DungeonRoom& room = prepareWorld(state);
    for (auto _ : state) runEditor(terminal, room, "edit object\npage_down\npage_down\npage_down\npage_up\nexit\n");
    clearWorld();
}

void pickRoom(benchmark::State& state) {
    ScriptedTerminal terminal;
    DungeonRoom& room = prepareWorld(state);
    for (auto _ : state) runEditor(terminal, room, "go\npage_down\npage_down\npage_down\npage_up\nexit\n");
    clearWorld();
}

// A text pasted into the description editor: every character arrives at
// once, and Escape after them.
void pasteIntoTextEditor(benchmark::State& state) {
    ScriptedTerminal terminal;
    const std::string words = "The lamp hums quietly on its hook by the door, ";
    std::string text;
    while (text.size() < static_cast<size_t>(state.range(0))) text += words;
    text.resize(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        terminal.type(text + "\x1b");
        if (TextEditor("Description For Room:Hall", "").run().text != text) throw std::runtime_error("text lost");
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

BENCHMARK(redrawAfterAChange)->ArgName("entities")->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(addObject)->ArgName("entities")->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(delObject)->ArgName("entities")->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(pickObject)->ArgName("entities")->Arg(100)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(pickRoom)->ArgName("entities")->Arg(100)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(pasteIntoTextEditor)->ArgName("characters")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
