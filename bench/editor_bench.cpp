// Room editor commands as the user meets them, each a whole cycle of reading
// the line, carrying it out and redrawing, in a small world and in one of
// about 100 000 entities: a redraw after a change, "add object" (with the
// object editor it opens), "del object", the dungeon check, choosing a room
// by name in the room list, and a paste of 100 000 characters into the
// command line. The map, which lays out only what the view reaches, is
// measured at 100 entities and at 1 000 000: opened and left, moved by the
// arrow and page keys, and redrawn at a new terminal size; so are the object
// and room lists, opened, paged and left. And a text of up to 100 000
// characters pasted into the description editor.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "bench/scripted_terminal.h"
#include "bench/world_generator.h"
#include "editor/room_editor.h"
#include "editor/room_map_screen.h"
#include "ui/text_editor.h"
#include "world/lookup.h"
#include "world/registry.h"

namespace {

// The start room of a generated world, with a few things of its own.
DungeonRoom& prepareWorld(World& world, benchmark::State& state) {
    generateWorld(world, static_cast<size_t>(state.range(0)), 11);
    state.counters["entities"] = static_cast<double>(world.entities.size());
    return *world.startRoom;
}

void runEditor(const ScriptedTerminal& terminal, World& world, DungeonRoom& room, const std::string& lines) {
    terminal.type(lines + "exit\n");
    Authoring authoring(world);
    RoomEditor(authoring, room).run();
}

void redrawAfterAChange(benchmark::State& state) {
    ScriptedTerminal terminal;
    World world;
    DungeonRoom& room = prepareWorld(world, state);
    for (auto _ : state) runEditor(terminal, world, room, "set light no\n");
}

void addObject(benchmark::State& state) {
    ScriptedTerminal terminal;
    World world;
    DungeonRoom& room = prepareWorld(world, state);
    for (auto _ : state) {
        runEditor(terminal, world, room, "add object bench stone\nexit\n");
        state.PauseTiming();
        destroyEntity(world, findByName("bench stone", room.objects));
        state.ResumeTiming();
    }
}

void delObject(benchmark::State& state) {
    ScriptedTerminal terminal;
    World world;
    DungeonRoom& room = prepareWorld(world, state);
    for (auto _ : state) {
        state.PauseTiming();
        auto* stone = createEntity<DungeonObject>(world);
        stone->setName("bench stone");
        stone->parent = &room;
        room.objects.push_back(stone);
        state.ResumeTiming();
        runEditor(terminal, world, room, "del object bench stone\n");
    }
}

// Opening a picker on the whole world from the room editor, paging down three
// times and up once, and leaving it with nothing chosen.
void pickObject(benchmark::State& state) {
    ScriptedTerminal terminal;
    World world;
    DungeonRoom& room = prepareWorld(world, state);
    for (auto _ : state)
        runEditor(terminal, world, room, "edit object\npage_down\npage_down\npage_down\npage_up\nexit\n");
}

void pickRoom(benchmark::State& state) {
    ScriptedTerminal terminal;
    World world;
    DungeonRoom& room = prepareWorld(world, state);
    for (auto _ : state) runEditor(terminal, world, room, "go\npage_down\npage_down\npage_down\npage_up\nexit\n");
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

void checkTheDungeon(benchmark::State& state) {
    ScriptedTerminal terminal;
    World world;
    DungeonRoom& room = prepareWorld(world, state);
    for (auto _ : state) runEditor(terminal, world, room, "check\nexit\n");
}

// The last room of the list, so the whole list is searched; the editor then
// carries on there, and the next run starts on the start room again.
void chooseARoomByName(benchmark::State& state) {
    ScriptedTerminal terminal;
    World world;
    DungeonRoom& room = prepareWorld(world, state);
    world.rooms.back()->setName("bench far room");
    for (auto _ : state) runEditor(terminal, world, room, "go\nbench far room\n");
}

// More than the pipe holds, so it is written while the editor reads; all
// but the first 8192 bytes are refused by the full line.
void pasteIntoTheCommandLine(benchmark::State& state) {
    ScriptedTerminal terminal;
    World world;
    DungeonRoom& room = prepareWorld(world, state);
    const std::string pasted(100000, 'x');
    for (auto _ : state) {
        std::thread typist([&] { terminal.type(pasted + "\nexit\n"); });
        Authoring authoring(world);
        RoomEditor(authoring, room).run();
        typist.join();
    }
}

BENCHMARK(checkTheDungeon)->ArgName("entities")->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(chooseARoomByName)->ArgName("entities")->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(pasteIntoTheCommandLine)->ArgName("entities")->Arg(100)->Unit(benchmark::kMillisecond);

void openMap(benchmark::State& state) {
    ScriptedTerminal terminal;
    World world;
    DungeonRoom& room = prepareWorld(world, state);
    for (auto _ : state) runEditor(terminal, world, room, "map\nexit\n");
}

// Up, right, down, left, then a page up and down, as xterm sends them.
void moveMap(benchmark::State& state) {
    ScriptedTerminal terminal;
    World world;
    DungeonRoom& room = prepareWorld(world, state);
    for (auto _ : state) runEditor(terminal, world, room, "map\n\x1bOA\x1bOC\x1bOB\x1bOD\x1b[5~\x1b[6~exit\n");
}

// The map opened, then drawn again at another size four times.
void resizeMap(benchmark::State& state) {
    ScriptedTerminal terminal;
    World world;
    DungeonRoom& room = prepareWorld(world, state);
    bool large = false;
    for (auto _ : state) {
        large = !large;
        resize_term(large ? 40 : 24, large ? 132 : 80);
        for (int i = 0; i < 4; ++i) ungetch(KEY_RESIZE);
        terminal.type("exit\n");
        RoomMapScreen(world, room).run();
    }
    resize_term(24, 80);
}

BENCHMARK(redrawAfterAChange)->ArgName("entities")->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(addObject)->ArgName("entities")->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(delObject)->ArgName("entities")->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(pickObject)->ArgName("entities")->Arg(100)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(pickRoom)->ArgName("entities")->Arg(100)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(pasteIntoTextEditor)->ArgName("characters")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(openMap)->ArgName("entities")->Arg(100)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(moveMap)->ArgName("entities")->Arg(100)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(resizeMap)->ArgName("entities")->Arg(100)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace
