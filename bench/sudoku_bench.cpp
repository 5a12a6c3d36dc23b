#include "games/sudoku/logic/sudoku_engine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>

namespace {

using tolvaren::GameDifficulty;
using tolvaren::SudokuEngine;

// One seeded deal, cycling through seeds 1 to 1000.
// Argument: the difficulty index.
void BM_SudokuDeal(benchmark::State& state) {
    const auto difficulty = static_cast<GameDifficulty>(state.range(0));
    std::int64_t seed = 0;
    for (auto _ : state) {
        seed = seed % 1000 + 1;
        SudokuEngine engine(difficulty, {.seed = seed});
        benchmark::DoNotOptimize(engine.board().data());
    }
}
BENCHMARK(BM_SudokuDeal)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The processor time of this thread, in milliseconds: on a busy machine the
// wall clock also counts the time other processes ran.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Every deal of seeds 1 to 1000 once per iteration; the counters give the
// slowest deal (wall clock and processor time) and its seed (the search has
// a heavy tail on a few seeds).
void BM_SudokuDealWorstOf1000Seeds(benchmark::State& state) {
    const auto difficulty = static_cast<GameDifficulty>(state.range(0));
    double worstMs = 0;
    double worstCpuMs = 0;
    std::int64_t worstSeed = 0;
    for (auto _ : state) {
        for (std::int64_t seed = 1; seed <= 1000; ++seed) {
            const auto begin = std::chrono::steady_clock::now();
            const double cpuBegin = threadCpuMs();
            SudokuEngine engine(difficulty, {.seed = seed});
            benchmark::DoNotOptimize(engine.board().data());
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
            worstCpuMs = std::max(worstCpuMs, threadCpuMs() - cpuBegin);
            if (ms > worstMs) {
                worstMs = ms;
                worstSeed = seed;
            }
        }
    }
    state.counters["worst_ms"] = worstMs;
    state.counters["worst_cpu_ms"] = worstCpuMs;
    state.counters["worst_seed"] = static_cast<double>(worstSeed);
}
BENCHMARK(BM_SudokuDealWorstOf1000Seeds)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
