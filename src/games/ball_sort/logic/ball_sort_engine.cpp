/*
 * Implements ball sort moves and saves on top of the shared tube-sort puzzle, which holds the
 * tubes and the undo history. A move is checked by the shared rules and only then applied, and
 * restoring runs through the shared reader.
 */
#include "games/ball_sort/logic/ball_sort_engine.h"

#include <exception>

namespace tolvaren {

BallSortEngine::BallSortEngine(GameDifficulty difficulty, BallSortSetup setup)
    : TubeSortPuzzle(difficulty, kUndoLimit, setup.seed, std::move(setup.initialTubes), setup.initialMoves) {}

bool BallSortEngine::canMove(int from, int to) const {
    return TubeSortRules::canMoveTop(tubes(), from, to);
}

bool BallSortEngine::moveBall(int from, int to) {
    if (!canMove(from, to)) {
        return false;
    }
    // beginMove is reached only after the check passes, so a refused move leaves the tubes and the
    // history untouched.
    SortTubes& tubes = beginMove();
    SortTube& source = tubes[static_cast<std::size_t>(from)];
    // The ball is pushed before it is popped, because source.back() must be read while the ball is
    // still there.
    tubes[static_cast<std::size_t>(to)].push_back(source.back());
    source.pop_back();
    return true;
}

std::int64_t BallSortEngine::calculateScore() const {
    // For C = 5 and 30 moves: 220 × 5 + 10 × (40 − 30) = 1200.
    return scoreOf(220, 10, 8);
}

SavedGamePayload BallSortEngine::toJson() const {
    return savedPayload();
}

std::optional<BallSortEngine> BallSortEngine::fromJson(const SavedGamePayload& payload, GameDifficulty difficulty) {
    try {
        SavedGameReader reader(payload);
        BallSortSetup setup;
        // Engaging the optional makes the constructor take these tubes as they stand instead of
        // dealing.
        setup.initialTubes.emplace();
        readSaved(reader, difficulty, *setup.initialTubes, setup.initialMoves);
        // A payload of another difficulty or a malformed one leaves the reader failed, which
        // becomes an empty result.
        if (!reader.ok()) {
            return std::nullopt;
        }
        return BallSortEngine(difficulty, std::move(setup));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace tolvaren
