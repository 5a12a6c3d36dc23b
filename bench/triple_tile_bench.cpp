#include "games/families/casual/triple_tile_engine.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using tolvaren::TripleTileConfig;
using tolvaren::TripleTileEngine;

// The next tile of a clean clear: the lowest symbol in the tray, else any.
int nextTap(const TripleTileEngine& engine) {
    const auto& board = engine.board();
    const int wanted = engine.tray().empty() ? -1 : engine.tray().front();
    int any = -1;
    for (int i = 0; i < static_cast<int>(board.size()); ++i) {
        const int symbol = board[static_cast<std::size_t>(i)];
        if (symbol == TripleTileEngine::kEmpty) {
            continue;
        }
        if (symbol == wanted) {
            return i;
        }
        any = any < 0 ? i : any;
    }
    return any;
}

// One accepted tap on the largest board the catalog allows (9 symbols in 4
// groups of 3: 108 tiles). Finding the tile and dealing again after a clear
// stay outside the timed part.
void BM_TripleTileTap(benchmark::State& state) {
    TripleTileConfig config;
    config.symbolCount = 9;
    config.matchGroupSize = 3;
    config.setsPerSymbol = 4;
    TripleTileEngine engine(config, 1);
    std::int64_t deals = 1;
    for (auto _ : state) {
        state.PauseTiming();
        if (engine.won() || engine.lost()) {
            engine.reset();
            ++deals;
        }
        const int index = nextTap(engine);
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine.tapBoard(index));
    }
    state.counters["deals"] = static_cast<double>(deals);
}
BENCHMARK(BM_TripleTileTap)->Unit(benchmark::kMicrosecond);

}  // namespace
