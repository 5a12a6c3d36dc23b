// The gomoku computer's choice on a crowded board: 120 stones, 60 of each
// colour, scattered over the middle of the board by a fixed seed.
#include "core/random/seeded_random.h"
#include "games/gomoku/logic/gomoku_engine.h"

#include <benchmark/benchmark.h>

namespace {

using tolvaren::GomokuEngine;

GomokuEngine crowdedBoard(tolvaren::GameDifficulty difficulty) {
    tolvaren::SeededRandom random(2026);
    std::array<std::uint8_t, GomokuEngine::kCells> cells{};
    int placed = 0;
    while (placed < 120) {
        const auto index = static_cast<std::size_t>(random.nextInt(GomokuEngine::kCells));
        if (cells[index] == 0) {
            cells[index] = static_cast<std::uint8_t>(1 + placed % 2);
            ++placed;
        }
    }
    GomokuEngine engine(difficulty, 1);
    engine.setPosition(cells, GomokuEngine::kWhite);
    return engine;
}

void BM_GomokuPickAiMove_120Stones(benchmark::State& state) {
    GomokuEngine engine = crowdedBoard(tolvaren::GameDifficulty::hard);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.pickAiMove());
    }
}
BENCHMARK(BM_GomokuPickAiMove_120Stones)->Unit(benchmark::kMicrosecond);

}  // namespace
