#include "games/sliding_puzzle/logic/sliding_puzzle_engine.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using tolvaren::GameDifficulty;
using tolvaren::SlidingPuzzleEngine;

// One seeded deal (the blank's random walk). Argument: the difficulty
// index; expert (5 x 5, 360 steps) is the longest walk.
void BM_SlidingPuzzleDeal(benchmark::State& state) {
    const auto difficulty = static_cast<GameDifficulty>(state.range(0));
    std::int64_t seed = 0;
    for (auto _ : state) {
        SlidingPuzzleEngine engine(difficulty, {.seed = ++seed});
        benchmark::DoNotOptimize(engine.board().data());
    }
}
BENCHMARK(BM_SlidingPuzzleDeal)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
