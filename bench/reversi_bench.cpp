// The reversi computer's choice: the opening, and a middle game reached by
// twenty random legal plays from a fixed seed.
#include "core/random/seeded_random.h"
#include "games/reversi/logic/reversi_engine.h"

#include <benchmark/benchmark.h>

namespace {

using tolvaren::ReversiEngine;

// Plays up to twenty random legal plies from one generator seeded with 7 and keeps the result only
// if the game is still going and it is white's turn. Otherwise it starts a fresh engine while the
// generator carries on, so each retry draws different moves, yet the position returned is the same
// on every run.
ReversiEngine middleGame() {
    tolvaren::SeededRandom random(7);
    for (;;) {
        ReversiEngine engine(tolvaren::GameDifficulty::normal, 1);
        for (int ply = 0; ply < 20 && !engine.isOver(); ++ply) {
            const auto moves = engine.legalMoves(engine.currentPlayer());
            const auto move = moves[static_cast<std::size_t>(random.nextInt(static_cast<std::int64_t>(moves.size())))];
            engine.play(move.row, move.col);
        }
        if (!engine.isOver() && engine.currentPlayer() == ReversiEngine::kWhite) {
            return engine;
        }
    }
}

void BM_ReversiPickAiMove_Opening(benchmark::State& state) {
    ReversiEngine engine(tolvaren::GameDifficulty::normal, 1);
    // A single play at row 2, column 3 sets up the position. The loop only asks for a move and
    // never plays it.
    engine.play(2, 3);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.pickAiMove());
    }
}
BENCHMARK(BM_ReversiPickAiMove_Opening)->Unit(benchmark::kMicrosecond);

void BM_ReversiPickAiMove_MiddleGame(benchmark::State& state) {
    ReversiEngine engine = middleGame();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.pickAiMove());
    }
}
BENCHMARK(BM_ReversiPickAiMove_MiddleGame)->Unit(benchmark::kMicrosecond);

}  // namespace
