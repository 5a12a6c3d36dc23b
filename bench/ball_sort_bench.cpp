#include "games/ball_sort/logic/ball_sort_engine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace {

using tolvaren::BallSortEngine;
using tolvaren::BallSortSetup;
using tolvaren::GameDifficulty;

// One expert deal (12 tubes, up to 20 shuffles of 40 units), each iteration
// on the next seed.
void BM_BallSortDealExpert(benchmark::State& state) {
    std::int64_t seed = 0;
    for (auto _ : state) {
        BallSortSetup setup;
        setup.seed = ++seed;
        BallSortEngine engine(GameDifficulty::expert, setup);
        benchmark::DoNotOptimize(engine.tubes().data());
    }
}
BENCHMARK(BM_BallSortDealExpert);

// The slowest of the deals of expert seeds 1 to 1,000, each timed on its
// own; the counter worst_us is the figure against the goal of 50 µs.
void BM_BallSortDealExpertWorstOf1000(benchmark::State& state) {
    double worst = 0;
    for (auto _ : state) {
        for (std::int64_t seed = 1; seed <= 1000; ++seed) {
            BallSortSetup setup;
            setup.seed = seed;
            const auto begin = std::chrono::steady_clock::now();
            BallSortEngine engine(GameDifficulty::expert, setup);
            benchmark::DoNotOptimize(engine.tubes().data());
            const auto end = std::chrono::steady_clock::now();
            worst = std::max(worst, std::chrono::duration<double, std::micro>(end - begin).count());
        }
    }
    state.counters["worst_us"] = worst;
}
BENCHMARK(BM_BallSortDealExpertWorstOf1000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
