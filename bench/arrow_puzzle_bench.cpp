#include "games/arrow_puzzle/logic/arrow_puzzle_engine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace {

using tolvaren::ArrowPuzzleEngine;
using tolvaren::ArrowPuzzleSetup;
using tolvaren::GameDifficulty;

// A new expert (7 x 7) board for each of 1,000 seeds; every iteration runs
// all 1,000. The counters give the mean and the worst single generation.
void BM_ArrowPuzzleGenerateExpert1000Seeds(benchmark::State& state) {
    double worstUs = 0;
    for (auto _ : state) {
        for (std::int64_t seed = 0; seed < 1000; ++seed) {
            const auto begin = std::chrono::steady_clock::now();
            ArrowPuzzleEngine engine(GameDifficulty::expert, ArrowPuzzleSetup{seed});
            benchmark::DoNotOptimize(engine.remainingCount());
            const auto end = std::chrono::steady_clock::now();
            worstUs = std::max(worstUs, std::chrono::duration<double, std::micro>(end - begin).count());
        }
    }
    state.counters["worst_us"] = worstUs;
    state.counters["mean_us"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1000,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert) ;
}
BENCHMARK(BM_ArrowPuzzleGenerateExpert1000Seeds)->Unit(benchmark::kMillisecond);

}  // namespace
