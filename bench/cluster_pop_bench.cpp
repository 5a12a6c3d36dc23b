#include "games/families/casual/cluster_pop_engine.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <utility>

namespace {

using tolvaren::ClusterPopConfig;
using tolvaren::ClusterPopEngine;

std::optional<std::pair<int, int>> firstGroup(const ClusterPopEngine& engine) {
    for (int r = 0; r < engine.config().rows; ++r) {
        for (int c = 0; c < engine.config().cols; ++c) {
            if (engine.cell(r, c) != ClusterPopEngine::kEmpty && engine.findCluster(r, c).size() >= 2) {
                return std::make_pair(r, c);
            }
        }
    }
    return std::nullopt;
}

// One accepted tap with gravity and the end test on a 12 × 10 board of four
// colours that never reaches its goal. Finding the group to tap and dealing
// a new board once no group is left stay outside the timed part.
void BM_ClusterPopTap(benchmark::State& state) {
    ClusterPopConfig config;
    config.rows = 12;
    config.cols = 10;
    config.colorCount = 4;
    config.minCluster = 2;
    config.targetScore = 1 << 30;
    ClusterPopEngine engine(config, 1);
    std::int64_t deals = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto cell = firstGroup(engine);
        if (!cell || engine.won() || engine.lost()) {
            engine.reset();
            ++deals;
            cell = firstGroup(engine);
        }
        state.ResumeTiming();
        if (!cell) {
            state.SkipWithError("a fresh deal without a group");
            break;
        }
        const auto [row, col] = *cell;
        benchmark::DoNotOptimize(engine.tap(row, col));
    }
    state.counters["deals"] = static_cast<double>(deals);
}
BENCHMARK(BM_ClusterPopTap)->Unit(benchmark::kMicrosecond);

}  // namespace
