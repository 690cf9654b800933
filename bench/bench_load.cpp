// A level loaded cold, as on the first visit: a fresh host that has read no
// scene or template yet, timed from the scene's name to its objects awake
// (files read and parsed, templates built, fields loaded, callbacks run).
// Warm: the same level loaded again by the same host.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/bench_host.h"

namespace {

void BM_LoadLevelCold(benchmark::State& state, const char* level) {
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<rb::BenchHost>(RB_ASSETS_DIR);
        state.ResumeTiming();
        if (!bench->host().runtime().loadSceneNow(level)) {
            state.SkipWithError("the level did not load");
            break;
        }
        state.PauseTiming();
        bench.reset();
        state.ResumeTiming();
    }
}

void BM_LoadLevelWarm(benchmark::State& state, const char* level) {
    rb::BenchHost bench(RB_ASSETS_DIR);
    if (!bench.host().runtime().loadSceneNow(level)) state.SkipWithError("the level did not load");
    for (auto _ : state) bench.host().runtime().loadSceneNow(level);
}

}  // namespace

// Acts 1, 2 and 4, the slowest of each in the bench command's table.
BENCHMARK_CAPTURE(BM_LoadLevelCold, Level1, "Level1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLevelCold, Level17, "Level17")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLevelCold, Level30, "Level30")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLevelCold, Level21, "Level21")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLevelCold, Level45, "Level45")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLevelWarm, Level17, "Level17")->Unit(benchmark::kMillisecond);
