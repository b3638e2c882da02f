// Laying out the visible part of the play log must not grow with the length of
// the history: compare logs of 100 and 100 000 messages, at the bottom and
// scrolled back, laid out as the play screen lays them out, each message
// once.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "play/message_log.h"

namespace {

constexpr int logRows = 22;
constexpr int terminalColumns = 80;

std::vector<std::string> makeLog(size_t count) {
    const std::vector<std::string> samples = {
        ">take lamp",
        "Taken.",
        "`The Great Hall`\xAAYou see a #rred#w door, a ~bblue~e patch and a *bold* word. "
        "Dust lies thick on every shelf and the air smells of old candles and rain.",
        "There is a lamp here.",
    };
    std::vector<std::string> log;
    log.reserve(count);
    for (size_t i = 0; i < count; ++i) log.push_back(samples[i % samples.size()]);
    return log;
}

void layoutLog(benchmark::State& state) {
    const std::vector<std::string> log = makeLog(static_cast<size_t>(state.range(0)));
    const int scrollBack = static_cast<int>(state.range(1));
    MessageLogLayout layout;
    for (auto _ : state) {
        benchmark::DoNotOptimize(layout.rowsInView(logRows, terminalColumns, scrollBack, log));
    }
}

BENCHMARK(layoutLog)
    ->ArgNames({"messages", "scrollBack"})
    ->Args({100, 0})
    ->Args({100000, 0})
    ->Args({100, 50})
    ->Args({100000, 50})
    ->Args({100000, 10000});

}  // namespace
