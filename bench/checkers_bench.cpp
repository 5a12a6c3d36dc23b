// The checkers computer's choice (greedy and, on easy, random): the opening
// and a middle game reached by twenty-one random legal moves from a fixed seed.
#include "core/random/seeded_random.h"
#include "games/checkers/logic/checkers_engine.h"

#include <benchmark/benchmark.h>

namespace {

using tolvaren::CheckersEngine;
using tolvaren::GameDifficulty;

// Plays 21 random legal moves from a fresh engine. If the game has ended or the side to move is
// not kTop, it starts again with a new engine. The generator seeded with 7 is shared by all
// attempts, so each attempt draws new moves.
CheckersEngine middleGame(GameDifficulty difficulty) {
    tolvaren::SeededRandom random(7);
    for (;;) {
        CheckersEngine engine(difficulty, 1);
        for (int ply = 0; ply < 21 && !engine.isOver(); ++ply) {
            const auto moves = engine.legalMoves(engine.turn());
            // The random index picks one of the legal moves of the side to move.
            engine.applyMove(moves[static_cast<std::size_t>(random.nextInt(static_cast<std::int64_t>(moves.size())))]);
        }
        if (!engine.isOver() && engine.turn() == CheckersEngine::kTop) {
            return engine;
        }
    }
}

// Times the computer's choice in the position after a single opening move from (5, 2) to (4, 3).
void BM_CheckersPickAiMove_Opening(benchmark::State& state) {
    CheckersEngine engine(GameDifficulty::normal, 1);
    engine.applyMove({5, 2, 4, 3, std::nullopt, std::nullopt});
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.pickAiMove());
    }
}
BENCHMARK(BM_CheckersPickAiMove_Opening)->Unit(benchmark::kMicrosecond);

void BM_CheckersPickAiMove_MiddleGame(benchmark::State& state) {
    CheckersEngine engine = middleGame(GameDifficulty::normal);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.pickAiMove());
    }
}
BENCHMARK(BM_CheckersPickAiMove_MiddleGame)->Unit(benchmark::kMicrosecond);

// Runs the same middle-game search on easy, so the position may differ from the normal case.
void BM_CheckersPickAiMove_Easy(benchmark::State& state) {
    CheckersEngine engine = middleGame(GameDifficulty::easy);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.pickAiMove());
    }
}
BENCHMARK(BM_CheckersPickAiMove_Easy)->Unit(benchmark::kMicrosecond);

}  // namespace
