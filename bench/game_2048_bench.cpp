#include "games/game_2048/logic/game_2048_engine.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// One move on a game in progress, cycling through the four directions; a
// game that ends is replaced by a new one outside the timed part.
// Argument: the difficulty index (0 easy is the largest grid, 5 x 5).
void BM_Game2048Move(benchmark::State& state) {
    using tolvaren::Game2048Engine;
    using tolvaren::Game2048Move;
    const auto config = tolvaren::Game2048Config::forDifficultyIndex(static_cast<int>(state.range(0)));
    const Game2048Move order[] = {Game2048Move::left, Game2048Move::down, Game2048Move::right, Game2048Move::up};
    std::int64_t seed = 1;
    Game2048Engine engine(config, {.seed = seed});
    std::uint64_t step = 0;
    std::int64_t moved = 0;
    for (auto _ : state) {
        const auto result = engine.move(order[step++ & 3u]);
        moved += result.moved ? 1 : 0;
        if (result.won || result.lost) {
            state.PauseTiming();
            engine = Game2048Engine(config, {.seed = ++seed});
            state.ResumeTiming();
        }
    }
    state.counters["moved%"] = benchmark::Counter(100.0 * static_cast<double>(moved) / static_cast<double>(state.iterations()));
    state.counters["games"] = static_cast<double>(seed);
}
BENCHMARK(BM_Game2048Move)->Arg(0)->Arg(1);

}  // namespace
