// One command cycle of play: matching the line, the world turn it causes, and
// laying out the visible log, in a small world with a short log and in a
// world of about 100 000 entities with a log of 100 000 messages; and the
// same for lines that use no turn, where matching is most of the work; two
// turns and a look in a world with conditions everywhere beside the same
// world without them; and a turn and an undo of it alone, up to a world of
// about 1 000 000 entities: undo costs what the turn cost, not what the world
// holds.
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "bench/world_generator.h"
#include "play/message_log.h"
#include "engine/play_session.h"
#include "world/registry.h"

namespace {

constexpr int logRows = 22;
constexpr int terminalColumns = 80;

void fillLog(std::vector<std::string>& log, size_t count) {
    const std::vector<std::string> samples = {
        ">take lamp", "lamp taken.", "There is a chest here. Inside it you see ", "  a coin",
        "A long room, its walls hung with #rred#w banners and ~bblue~e cloth, the air *still* and cold.",
    };
    while (log.size() < count) log.push_back(samples[log.size() % samples.size()]);
}

void cycleOf(benchmark::State& state, std::initializer_list<const char*> lines, bool conditions = false) {
    World world;
    generateWorld(world, static_cast<size_t>(state.range(0)), 7);
    if (conditions) addConditions(world);
    auto* pebble = createEntity<DungeonObject>(world);
    pebble->setName("pebble");
    world.startRoom->objects.push_back(pebble);

    PlaySession session(world);
    session.begin(world.startRoom, startNewPlayer(world));
    std::vector<std::string>& log = session.state().messageLog;
    fillLog(log, static_cast<size_t>(state.range(1)));
    const size_t baseLength = log.size();
    MessageLogLayout layout;

    for (auto _ : state) {
        for (const char* line : lines) {
            session.command(line);
            benchmark::DoNotOptimize(layout.rowsInView(logRows, terminalColumns, 0, log));
        }
        // Triggers keep talking every turn; keep the log at the size measured.
        log.resize(baseLength);
    }
    state.counters["objects"] = static_cast<double>(world.objects.size());
}

void commandCycle(benchmark::State& state) { cycleOf(state, {"take pebble", "drop pebble"}); }
// The same two turns and a look, in the world as generated and in the same
// world with a condition on every trigger and a further description with a
// condition on every room and object.
void conditionalCycle(benchmark::State& state) {
    cycleOf(state, {"take pebble", "drop pebble", "look"}, state.range(1) != 0);
}
void turnlessCycle(benchmark::State& state) { cycleOf(state, {"look at pebble", "inventory"}); }

// One world turn ("wait"), or the undo of one, each timed alone.
void timedTurn(benchmark::State& state, bool undoing) {
    World world;
    generateWorld(world, static_cast<size_t>(state.range(0)), 7);
    PlaySession session(world);
    session.begin(world.startRoom, startNewPlayer(world));
    const size_t baseLength = session.state().messageLog.size();
    // The world's triggers settle in the first turns.
    for (int i = 0; i < 3; ++i) session.command("wait");
    for (auto _ : state) {
        if (undoing) state.PauseTiming();
        session.command("wait");
        if (undoing) {
            state.ResumeTiming();
            session.command("undo");
        }
        state.PauseTiming();
        if (!undoing) session.command("undo");
        session.state().messageLog.resize(baseLength);
        state.ResumeTiming();
    }
}

void turn(benchmark::State& state) { timedTurn(state, false); }
void undoneTurn(benchmark::State& state) { timedTurn(state, true); }

BENCHMARK(turn)->ArgNames({"entities"})->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(undoneTurn)->ArgNames({"entities"})->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK(commandCycle)
    ->ArgNames({"entities", "messages"})
    ->Args({100, 100})
    ->Args({100, 100000})
    ->Args({100000, 100})
    ->Args({100000, 100000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(conditionalCycle)
    ->ArgNames({"entities", "conditions"})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(turnlessCycle)
    ->ArgNames({"entities", "messages"})
    ->Args({100, 100})
    ->Args({100000, 100})
    ->Unit(benchmark::kMillisecond);

}  // namespace
