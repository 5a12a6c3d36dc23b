// The xiangqi engine: the computer's move from the start position, and all
// of red's moves of the start position generated 10,000 times.
#include "games/xiangqi/logic/xiangqi_engine.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using tolvaren::XiangqiEngine;
using tolvaren::XqPos;

// Each iteration copies the seeded start position, so every aiMove searches the same position;
// moveCount is kept alive so the search cannot be dropped.
void BM_XiangqiAiMove_Start(benchmark::State& state) {
    const XiangqiEngine start(20261216);
    for (auto _ : state) {
        XiangqiEngine engine = start;
        engine.aiMove();
        benchmark::DoNotOptimize(engine.moveCount());
    }
}
BENCHMARK(BM_XiangqiAiMove_Start)->Unit(benchmark::kMicrosecond);

void BM_XiangqiRedMoves_Start_10000(benchmark::State& state) {
    // The engine is never changed, so all 10,000 rounds ask for the moves of the same red pieces
    // of the start position.
    const XiangqiEngine engine(1);
    std::size_t total = 0;
    for (auto _ : state) {
        for (int round = 0; round < 10000; ++round) {
            for (int row = 0; row < XiangqiEngine::kRows; ++row) {
                for (int col = 0; col < XiangqiEngine::kCols; ++col) {
                    const auto piece = engine.pieceAt(row, col);
                    // Empty cells and black pieces are skipped; total adds up across rounds and
                    // iterations and only feeds DoNotOptimize.
                    if (piece && piece->isRed) {
                        const std::vector<XqPos> moves = engine.getLegalMoves(row, col);
                        total += moves.size();
                    }
                }
            }
        }
        benchmark::DoNotOptimize(total);
    }
}
// Milliseconds, since one iteration is 10,000 full passes over the board.
BENCHMARK(BM_XiangqiRedMoves_Start_10000)->Unit(benchmark::kMillisecond);

}  // namespace
