// What keeping the dungeon safe costs: undo and redo of a "set", an "add
// object" and a "del object" in the room editor, in a small world and in one
// of about 100 000 entities (they should cost what the change costs, not what
// the world holds); and the copy of what play can change that a play-test
// makes and puts back, beside a load of the same world (the goal: at most a
// tenth of it).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/world_generator.h"
#include "editor/room_editor.h"
#include "persist/load.h"
#include "persist/save.h"
#include "world/journal.h"
#include "world/registry.h"
#include "world/play_snapshot.h"

namespace {

void freshWorld(World& world, benchmark::State& state) {
    generateWorld(world, static_cast<size_t>(state.range(0)), 1);
    state.counters["entities"] = static_cast<double>(world.entities.size());
}

// One pair of undo and redo of the change the line makes, each timed.
void undoAndRedo(benchmark::State& state, const std::string& line) {
    World world;
    freshWorld(world, state);
    Authoring authoring(world);
    RoomEditor editor(authoring, *world.startRoom);
    editor.respond("add object stone");
    editor.respond(line);
    for (auto _ : state) {
        editor.respond("undo");
        editor.respond("redo");
    }
}

void BM_UndoRedoSet(benchmark::State& state) { undoAndRedo(state, "set name Hall"); }
void BM_UndoRedoAddObject(benchmark::State& state) { undoAndRedo(state, "add object lantern"); }
void BM_UndoRedoDelObject(benchmark::State& state) { undoAndRedo(state, "del object stone"); }

// Made and put back, as a play-test does around its visit.
void BM_PlayTestCopy(benchmark::State& state) {
    World world;
    freshWorld(world, state);
    for (auto _ : state) {
        PlaySnapshot before(world);
        before.restore();
    }
}

void BM_LoadOfTheSameWorld(benchmark::State& state) {
    World world;
    freshWorld(world, state);
    const std::string text = saveText(world);
    for (auto _ : state) {
        state.PauseTiming();
        clearWorld(world);
        state.ResumeTiming();
        benchmark::DoNotOptimize(loadText(world, text, "bench.json").ok);
    }
}

}  // namespace

BENCHMARK(BM_UndoRedoSet)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoRedoAddObject)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoRedoDelObject)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayTestCopy)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadOfTheSameWorld)->Arg(100000)->Unit(benchmark::kMillisecond);
