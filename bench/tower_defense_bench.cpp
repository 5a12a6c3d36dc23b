#include "games/families/action/tower_defense_engine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using tolvaren::TdEnemy;
using tolvaren::TowerDefenseConfig;
using tolvaren::TowerDefenseEngine;

// One step on a full field: five lanes with level-3 turrets and an enemy on
// every cell (30 enemies, too strong to fall in one step).
void BM_TowerDefenseStepFullField(benchmark::State& state) {
    TowerDefenseConfig config;
    config.lanes = 5;
    config.targetScore = 1000000;
    TowerDefenseEngine engine(config, 1);
    std::vector<TdEnemy> field;
    for (int distance = 1; distance <= 6; ++distance) {
        for (int lane = 0; lane < config.lanes; ++lane) {
            field.push_back(TdEnemy{lane, distance, 1000});
        }
    }
    // Arg 1: the step of an odd tick (firing only); arg 2: of an even tick
    // (firing, moving, a breakthrough and an entry).
    for (int tick = 1; tick < state.range(0); ++tick) {
        engine.step();
    }
    engine.setField({3, 3, 3, 3, 3}, field, 0);
    // Steps are timed in batches of fresh copies of the full field, so that
    // laying it out again (outside the timed part) is not paid per step.
    constexpr int kBatch = 256;
    std::vector<TowerDefenseEngine> batch(kBatch, engine);
    for (auto _ : state) {
        state.PauseTiming();
        std::fill(batch.begin(), batch.end(), engine);
        state.ResumeTiming();
        for (TowerDefenseEngine& copy : batch) {
            copy.step();
        }
        benchmark::DoNotOptimize(batch.data());
    }
    state.counters["per_step"] =
        benchmark::Counter(kBatch, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TowerDefenseStepFullField)->Arg(1)->Arg(2)->Unit(benchmark::kNanosecond);

}  // namespace
