#include "games/families/casual/tube_sort_engine.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>

namespace {

using tolvaren::TubeSortConfig;
using tolvaren::TubeSortEngine;

// A pour that the rules allow, preferring one onto a tube of its colour;
// none when the tubes are stuck.
std::pair<int, int> legalPour(const TubeSortEngine& engine, int turn) {
    const int n = static_cast<int>(engine.tubes().size());
    std::pair<int, int> found{-1, -1};
    for (int k = 0; k < n; ++k) {
        const int from = (k + turn) % n;
        for (int to = 0; to < n; ++to) {
            if (engine.canPour(from, to)) {
                if (!engine.tubes()[static_cast<std::size_t>(to)].empty()) {
                    return {from, to};
                }
                if (found.first < 0) {
                    found = {from, to};
                }
            }
        }
    }
    return found;
}

// One pour (the tap that lifts a tube and the tap that pours it) with the
// sorted test, at the largest tubes the catalog allows: 8 colours of 6
// units and 3 empty tubes. Choosing the pour and dealing again once stuck
// or solved stay outside the timed part.
void BM_TubeSortPour(benchmark::State& state) {
    TubeSortConfig config;
    config.colorCount = 8;
    config.capacity = 6;
    config.emptyTubes = 3;
    TubeSortEngine engine(config, 1);
    std::int64_t deals = 1;
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto pour = legalPour(engine, ++turn);
        if (pour.first < 0 || engine.solved() || engine.moves() > 200) {
            engine.reset();
            ++deals;
            pour = legalPour(engine, turn);
        }
        state.ResumeTiming();
        engine.tapTube(pour.first);
        benchmark::DoNotOptimize(engine.tapTube(pour.second));
    }
    state.counters["deals"] = static_cast<double>(deals);
}
BENCHMARK(BM_TubeSortPour)->Unit(benchmark::kMicrosecond);

}  // namespace
