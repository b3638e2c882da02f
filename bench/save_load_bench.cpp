// Saving and loading whole worlds, next to json-parser's parse of the same
// text alone: the floor under any loader.
#include <benchmark/benchmark.h>
#include <json.h>

#include <map>
#include <stdexcept>
#include <string>

#include "bench/world_generator.h"
#include "persist/load.h"
#include "persist/save.h"
#include "world/registry.h"

namespace {

// One seed for all, so that for a given size each benchmark works on a world generated from the
// same input.
constexpr unsigned seed = 7;

// Generates and saves a world once per size and keeps the text, as the library may call a
// benchmark several times while it settles the iteration count. A miss empties the world before
// and after. The returned reference stays good because a std::map does not move its elements when
// others are added.
const std::string& savedText(size_t entityCount) {
    static std::map<size_t, std::string> texts;
    auto found = texts.find(entityCount);
    if (found != texts.end()) return found->second;
    clearWorld();
    generateWorld(entityCount, seed);
    std::string text = saveText();
    clearWorld();
    return texts.emplace(entityCount, std::move(text)).first->second;
}

void reportSize(benchmark::State& state, const std::string& text) {
    state.counters["entities"] = static_cast<double>(state.range(0));
    // Bytes over all iterations, from which the library works out the throughput.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_Save(benchmark::State& state) {
    clearWorld();
    generateWorld(static_cast<size_t>(state.range(0)), seed);
    // Declared outside the loop because its length is needed for the report afterwards.
    std::string text;
    for (auto _ : state) {
        text = saveText();
        benchmark::DoNotOptimize(text.data());
    }
    reportSize(state, text);
    clearWorld();
}

void BM_ParseOnly(benchmark::State& state) {
    const std::string& text = savedText(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        // Parsing and freeing the tree are both timed.
        json_value* root = json_parse(text.data(), text.size());
        if (!root) throw std::runtime_error("saved text does not parse");
        json_value_free(root);
    }
    reportSize(state, text);
}

void BM_Load(benchmark::State& state) {
    const std::string& text = savedText(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        if (!loadText(text, "bench.json").ok) throw std::runtime_error("saved text does not load");
        // Emptying the world is left out of the time, and it gives the next iteration an empty
        // world to load into. The last iteration does it too, so nothing is left to clear after
        // the loop.
        state.PauseTiming();
        clearWorld();
        state.ResumeTiming();
    }
    reportSize(state, text);
}

void sizes(benchmark::internal::Benchmark* b) {
    // Each size is ten times the one before, which shows whether the time grows in step with the
    // world.
    b->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Save)->Apply(sizes);
BENCHMARK(BM_ParseOnly)->Apply(sizes);
BENCHMARK(BM_Load)->Apply(sizes);

}  // namespace
