// Loading an input script (the program's --input): parse and queue, for scripts in frame order and in
// reverse order. The time per event should stay flat as the script grows; "per_event" is that time.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/log.hpp"
#include "engine/input/scripted_input.hpp"

namespace {

std::string script(int events, bool reversed) {
    std::string text;
    text.reserve(static_cast<size_t>(events) * 20);
    for (int i = 0; i < events; ++i) {
        const int frame = reversed ? events - i : i + 1;
        text += std::to_string(frame) + (i % 2 ? " release space\n" : " press space\n");
    }
    return text;
}

void loadScript(benchmark::State& state, bool reversed) {
    const int events = static_cast<int>(state.range(0));
    const std::string text = script(events, reversed);
    for (auto _ : state) {
        engine::ScriptedInput input;
        if (!input.loadText(text, "bench.input")) state.SkipWithError("script refused");
        benchmark::DoNotOptimize(input.pending());
    }
    state.counters["per_event"] = benchmark::Counter(
        static_cast<double>(events), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_InputScriptLoadInOrder(benchmark::State& state) {
    loadScript(state, false);
}
void BM_InputScriptLoadReversed(benchmark::State& state) {
    loadScript(state, true);
}
BENCHMARK(BM_InputScriptLoadInOrder)->Arg(1000)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InputScriptLoadReversed)->Arg(1000)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
