#include "games/block_puzzle/logic/block_puzzle_engine.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using tolvaren::BlockPuzzleEngine;
using tolvaren::BlockPuzzleSetup;
using tolvaren::GameDifficulty;

// A crowded easy (10 x 10) board: every cell filled but two isolated holes
// per row and column, so no line completes and nothing larger than the
// single square fits. The tray holds the square, the 3 x 3 square and the
// straight four: after the square is placed the game-over check tries the
// two others at every cell and finds nothing (the slowest case).
BlockPuzzleEngine crowdedEngine() {
    std::vector<int> board(100, 3);
    for (int i = 0; i < 10; ++i) {
        board[static_cast<std::size_t>(i * 10 + i)] = 0;
        board[static_cast<std::size_t>(i * 10 + (i + 5) % 10)] = 0;
    }
    return BlockPuzzleEngine(GameDifficulty::easy, BlockPuzzleSetup{1, board, std::vector<std::optional<std::int64_t>>{0, 13, 9}, 0});
}

// One placement with its game-over check; the engine is copied from the
// crowded start before each placement (the copy is part of the time).
void BM_BlockPuzzlePlaceCrowded10x10(benchmark::State& state) {
    const BlockPuzzleEngine start = crowdedEngine();
    bool over = false;
    for (auto _ : state) {
        BlockPuzzleEngine engine = start;
        const auto result = engine.place(0, 4, 4);
        over = result.gameOver;
        benchmark::DoNotOptimize(result);
    }
    state.counters["gameOver"] = over ? 1 : 0;
}
BENCHMARK(BM_BlockPuzzlePlaceCrowded10x10)->Unit(benchmark::kMicrosecond);

// The copy alone, to subtract from the figure above.
void BM_BlockPuzzleCopyOnly(benchmark::State& state) {
    const BlockPuzzleEngine start = crowdedEngine();
    for (auto _ : state) {
        BlockPuzzleEngine engine = start;
        benchmark::DoNotOptimize(engine.board().data());
    }
}
BENCHMARK(BM_BlockPuzzleCopyOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
