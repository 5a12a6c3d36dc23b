// A falling blocks lock that clears four rows: a vertical I dropped into the
// one open column beside four full rows, then the next piece's spawn.
#include "games/falling_blocks/logic/falling_blocks_engine.h"

#include <benchmark/benchmark.h>

namespace {

using tolvaren::FallingBlocksEngine;

void BM_FallingBlocksLockFourLines(benchmark::State& state) {
    FallingBlocksEngine::Grid grid{};
    for (std::size_t row = 16; row < 20; ++row) {
        for (std::size_t col = 1; col < 10; ++col) {
            grid[row][col] = static_cast<int>(col % 7) + 1;
        }
    }
    grid[15][4] = 3;  // something above that moves down
    const tolvaren::FallingPiece column{1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 16, 0};
    FallingBlocksEngine engine(tolvaren::GameDifficulty::normal, 7);
    for (auto _ : state) {
        engine.setGrid(grid);
        engine.setCurrent(column);
        benchmark::DoNotOptimize(engine.stepDown());
    }
}
BENCHMARK(BM_FallingBlocksLockFourLines)->Unit(benchmark::kMicrosecond);

}  // namespace
