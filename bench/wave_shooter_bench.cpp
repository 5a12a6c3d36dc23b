#include "games/families/action/wave_shooter_engine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using tolvaren::WaveEnemy;
using tolvaren::WaveShooterConfig;
using tolvaren::WaveShooterEngine;

// One step on a full board: five lanes with an enemy on every row above the
// hero (35 enemies, too strong to fall in one step).
void BM_WaveShooterStepFullField(benchmark::State& state) {
    WaveShooterConfig config;
    config.lanes = 5;
    config.targetScore = 1000000;
    WaveShooterEngine engine(config, 1);
    std::vector<WaveEnemy> field;
    for (int row = 0; row < WaveShooterEngine::kHeroRow; ++row) {
        for (int lane = 0; lane < config.lanes; ++lane) {
            field.push_back(WaveEnemy{lane, row, 1000});
        }
    }
    // Arg 1: the step of an odd tick (firing only); arg 2: of an even tick
    // (firing, moving, a breakthrough and an entry).
    for (int tick = 1; tick < state.range(0); ++tick) {
        engine.step();
    }
    engine.setEnemies(field);
    // Steps are timed in batches of fresh copies of the full field, so that
    // laying it out again (outside the timed part) is not paid per step.
    constexpr int kBatch = 256;
    std::vector<WaveShooterEngine> batch(kBatch, engine);
    for (auto _ : state) {
        state.PauseTiming();
        std::fill(batch.begin(), batch.end(), engine);
        state.ResumeTiming();
        for (WaveShooterEngine& copy : batch) {
            copy.step();
        }
        benchmark::DoNotOptimize(batch.data());
    }
    state.counters["per_step"] =
        benchmark::Counter(kBatch, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WaveShooterStepFullField)->Arg(1)->Arg(2)->Unit(benchmark::kNanosecond);

}  // namespace
