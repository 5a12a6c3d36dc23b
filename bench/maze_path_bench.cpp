#include "games/families/puzzle/maze_path_engine.h"

#include <benchmark/benchmark.h>

namespace {

// Carving one 15 × 15 maze (the largest a variant plays) from the engine's
// generator, as a restart does.
void BM_MazePathCarve15(benchmark::State& state) {
    tolvaren::MazePathConfig config;
    config.size = 15;
    tolvaren::MazePathEngine engine(config, 1);
    for (auto _ : state) {
        engine.reset();
        benchmark::DoNotOptimize(engine.walls().data());
    }
}
BENCHMARK(BM_MazePathCarve15)->Unit(benchmark::kMicrosecond);

}  // namespace
