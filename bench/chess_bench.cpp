// The chess computer at expert (three half-moves) on the start position and
// on a busy middle game, and perft 4 from the start for move generation.
#include "games/chess/logic/chess_engine.h"

#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdint>
#include <string>

namespace {

using tolvaren::ChessColor;
using tolvaren::ChessEngine;
using tolvaren::ChessMove;
using tolvaren::ChessPiece;
using tolvaren::ChessPieceType;

// The piece placement of a FEN record (its first rank is row 0).
ChessEngine::Board boardFromFen(const std::string& placement) {
    static const std::string kLetters = "pnbrqk";
    ChessEngine::Board board{};
    std::size_t square = 0;
    for (const char ch : placement) {
        if (std::isdigit(static_cast<unsigned char>(ch))) {
            square += static_cast<std::size_t>(ch - '0');
        } else if (ch != '/') {
            const auto type = kLetters.find(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
            board[square++] = ChessPiece{std::isupper(static_cast<unsigned char>(ch)) ? ChessColor::white
                                                                                      : ChessColor::black,
                                         static_cast<ChessPieceType>(type)};
        }
    }
    return board;
}

std::int64_t perft(const ChessEngine& engine, int depth) {
    const auto moves = engine.allLegalMoves(engine.turn());
    if (depth == 1) {
        return static_cast<std::int64_t>(moves.size());
    }
    std::int64_t leaves = 0;
    for (const ChessMove& move : moves) {
        ChessEngine next = engine;
        next.makeMove(move);
        leaves += perft(next, depth - 1);
    }
    return leaves;
}

void BM_ChessBestMove_Expert_Start(benchmark::State& state) {
    ChessEngine engine;
    engine.makeMove({52, 36});  // 1. e4: black to move
    for (auto _ : state) {
        benchmark::DoNotOptimize(ChessEngine::computeBestMove(engine.board(), tolvaren::GameDifficulty::expert));
    }
}
BENCHMARK(BM_ChessBestMove_Expert_Start)->Unit(benchmark::kMillisecond);

void BM_ChessBestMove_Expert_MiddleGame(benchmark::State& state) {
    // Every piece developed, many captures on both sides (black to move).
    const auto board = boardFromFen("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R");
    for (auto _ : state) {
        benchmark::DoNotOptimize(ChessEngine::computeBestMove(board, tolvaren::GameDifficulty::expert));
    }
}
BENCHMARK(BM_ChessBestMove_Expert_MiddleGame)->Unit(benchmark::kMillisecond);

void BM_ChessPerft4_Start(benchmark::State& state) {
    const ChessEngine start;
    for (auto _ : state) {
        benchmark::DoNotOptimize(perft(start, 4));
    }
}
BENCHMARK(BM_ChessPerft4_Start)->Unit(benchmark::kMillisecond);

}  // namespace
