// The go computer's answer on a half-full board: 40 stones, 20 of each
// colour, scattered by a fixed seed (only points where a stone keeps a
// liberty), then the computer's scoring, sort and placement.
#include "core/random/seeded_random.h"
#include "games/go_baduk/logic/go_baduk_engine.h"

#include <benchmark/benchmark.h>

namespace {

using tolvaren::GoBadukEngine;

GoBadukEngine halfFullBoard() {
    GoBadukEngine engine(2026);
    tolvaren::SeededRandom random(7);
    int placed = 0;
    while (placed < 40) {
        const int row = static_cast<int>(random.nextInt(GoBadukEngine::kSize));
        const int col = static_cast<int>(random.nextInt(GoBadukEngine::kSize));
        if (engine.at(row, col) != GoBadukEngine::kEmpty) {
            continue;
        }
        engine.setStoneForTest(row, col, placed % 2 == 0 ? GoBadukEngine::kBlack : GoBadukEngine::kWhite);
        if (engine.groupAndLiberties(row, col).second == 0) {
            engine.setStoneForTest(row, col, GoBadukEngine::kEmpty);
            continue;
        }
        ++placed;
    }
    return engine;
}

void BM_GoBadukAiTurn_HalfFullBoard(benchmark::State& state) {
    const GoBadukEngine start = halfFullBoard();
    for (auto _ : state) {
        state.PauseTiming();
        GoBadukEngine engine = start;
        state.ResumeTiming();
        engine.aiTurnForTest();
        benchmark::DoNotOptimize(engine.board());
    }
}
BENCHMARK(BM_GoBadukAiTurn_HalfFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
