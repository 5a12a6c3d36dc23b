#include "games/families/casual/drop_merge_engine.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using tolvaren::DropMergeConfig;
using tolvaren::DropMergeEngine;

// One accepted drop with its merge chain and end tests on the largest grid
// the catalog allows (9 rows of 7, target tier 10), the columns taken in
// turn. Dealing again after the end stays outside the timed part.
void BM_DropMergeDrop(benchmark::State& state) {
    DropMergeConfig config;
    config.rows = 9;
    config.cols = 7;
    config.targetTier = 10;
    config.labels = {"2", "4", "8", "16", "32", "64", "128", "256", "512", "1024", "2048"};
    DropMergeEngine engine(config, 1);
    std::int64_t games = 1;
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (engine.won() || engine.lost()) {
            engine.reset();
            ++games;
        }
        int col = turn++ % config.cols;
        while (engine.cell(0, col) != 0) {
            col = (col + 1) % config.cols;
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine.dropInColumn(col));
    }
    state.counters["games"] = static_cast<double>(games);
}
BENCHMARK(BM_DropMergeDrop)->Unit(benchmark::kMicrosecond);

}  // namespace
