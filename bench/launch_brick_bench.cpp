#include "games/families/casual/launch_brick_engine.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using tolvaren::LaunchBrickConfig;
using tolvaren::LaunchBrickEngine;

// One accepted shot with the new row it spawns on the largest grid the
// catalog allows (8 columns, 10 rows, a goal of 10,000), the columns taken
// in turn. Dealing again after the end stays outside the timed part.
void BM_LaunchBrickShot(benchmark::State& state) {
    LaunchBrickConfig config;
    config.cols = 8;
    config.rows = 10;
    config.targetScore = 10000;
    LaunchBrickEngine engine(config, 1);
    std::int64_t games = 1;
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (engine.won() || engine.lost()) {
            engine.reset();
            ++games;
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine.fireColumn(turn++ % config.cols));
    }
    state.counters["games"] = static_cast<double>(games);
}
BENCHMARK(BM_LaunchBrickShot)->Unit(benchmark::kMicrosecond);

}  // namespace
