#include "games/parking_jam/logic/parking_jam_engine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace {

using tolvaren::GameDifficulty;
using tolvaren::ParkingJamEngine;

// A new expert (8 x 8) lot for each of 1,000 seeds; every iteration runs
// all 1,000. Each seed's time is its fastest run over the iterations (so
// that a preemption of the process does not count as a slow seed);
// worst_us is the slowest seed, mean_us the mean of one generation.
void BM_ParkingJamGenerateExpert1000Seeds(benchmark::State& state) {
    constexpr int kSeeds = 1000;
    std::vector<double> fastestUs(kSeeds, 1e18);
    for (auto _ : state) {
        for (int seed = 0; seed < kSeeds; ++seed) {
            const auto begin = std::chrono::steady_clock::now();
            ParkingJamEngine engine(GameDifficulty::expert, seed);
            benchmark::DoNotOptimize(engine.cars().size());
            const auto end = std::chrono::steady_clock::now();
            auto& fastest = fastestUs[static_cast<std::size_t>(seed)];
            fastest = std::min(fastest, std::chrono::duration<double, std::micro>(end - begin).count());
        }
    }
    state.counters["worst_us"] = *std::max_element(fastestUs.begin(), fastestUs.end());
    state.counters["mean_us"] = benchmark::Counter(static_cast<double>(state.iterations()) * kSeeds,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ParkingJamGenerateExpert1000Seeds)->Unit(benchmark::kMillisecond);

}  // namespace
