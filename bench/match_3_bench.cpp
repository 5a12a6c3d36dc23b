#include "games/match_3/logic/match_3_engine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace {

using tolvaren::GameDifficulty;
using tolvaren::Match3Engine;

// One accepted swap with its whole cascade (the hint's swap, found outside
// the timed part); a game that ends is replaced outside the timed part too.
void BM_Match3SwapWithCascade(benchmark::State& state) {
    const auto difficulty = static_cast<GameDifficulty>(state.range(0));
    std::uint64_t seed = 1;
    Match3Engine engine(difficulty, seed);
    for (auto _ : state) {
        state.PauseTiming();
        if (engine.isWon() || engine.isLost()) {
            engine = Match3Engine(difficulty, ++seed);
        }
        const auto hint = *engine.findHint();
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine.swap(hint.first.row, hint.first.column, hint.second.row, hint.second.column));
    }
}
BENCHMARK(BM_Match3SwapWithCascade)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// findHint on fresh boards of many seeds.
void BM_Match3FindHint(benchmark::State& state) {
    std::vector<Match3Engine> engines;
    for (std::uint64_t seed = 1; seed <= 64; ++seed) {
        engines.emplace_back(static_cast<GameDifficulty>(state.range(0)), seed);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engines[i++ % engines.size()].findHint());
    }
}
BENCHMARK(BM_Match3FindHint)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// The initial fill (construction) over 1,000 seeds. worst_us is the slowest
// seed, each seed timed by its fastest run (so that a preempted run on a busy
// machine does not count as the seed's cost); mean_us the mean of all runs.
void BM_Match3InitialFill(benchmark::State& state) {
    const auto difficulty = static_cast<GameDifficulty>(state.range(0));
    std::vector<double> fastest(1000, 1e18);
    double totalUs = 0;
    double fills = 0;
    for (auto _ : state) {
        for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
            const auto start = std::chrono::steady_clock::now();
            Match3Engine engine(difficulty, seed);
            const auto end = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(engine.board());
            const double us = std::chrono::duration<double, std::micro>(end - start).count();
            fastest[seed - 1] = std::min(fastest[seed - 1], us);
            totalUs += us;
            fills += 1;
        }
    }
    state.counters["worst_us"] = *std::max_element(fastest.begin(), fastest.end());
    state.counters["mean_us"] = fills > 0 ? totalUs / fills : 0;
}
BENCHMARK(BM_Match3InitialFill)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
