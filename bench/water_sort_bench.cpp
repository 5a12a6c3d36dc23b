#include "games/water_sort/logic/water_sort_engine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace {

using tolvaren::WaterSortEngine;
using tolvaren::WaterSortSetup;
using tolvaren::GameDifficulty;

// One expert deal (12 tubes, up to 20 shuffles of 40 units), each iteration
// on the next seed.
void BM_WaterSortDealExpert(benchmark::State& state) {
    std::int64_t seed = 0;
    for (auto _ : state) {
        WaterSortSetup setup;
        setup.seed = ++seed;
        WaterSortEngine engine(GameDifficulty::expert, setup);
        benchmark::DoNotOptimize(engine.tubes().data());
    }
}
BENCHMARK(BM_WaterSortDealExpert);

// The slowest of the deals of expert seeds 1 to 1,000, each timed on its
// own; the counter worst_us is the figure against the goal of 50 µs.
void BM_WaterSortDealExpertWorstOf1000(benchmark::State& state) {
    double worst = 0;
    for (auto _ : state) {
        for (std::int64_t seed = 1; seed <= 1000; ++seed) {
            WaterSortSetup setup;
            setup.seed = seed;
            const auto begin = std::chrono::steady_clock::now();
            WaterSortEngine engine(GameDifficulty::expert, setup);
            benchmark::DoNotOptimize(engine.tubes().data());
            const auto end = std::chrono::steady_clock::now();
            worst = std::max(worst, std::chrono::duration<double, std::micro>(end - begin).count());
        }
    }
    state.counters["worst_us"] = worst;
}
BENCHMARK(BM_WaterSortDealExpertWorstOf1000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
