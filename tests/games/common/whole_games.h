#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"
#include "games/common/rules/game_outcome.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

namespace tolvaren {

inline std::ostream& operator<<(std::ostream& out, const GameOutcome& outcome) {
    return out << enumName(outcome.status).toStdString() << " " << outcome.score;
}

// One row of a table of whole games played against an engine without a
// view: the player's moves come from SeededRandom(seed).
struct WholeGame {
    GameDifficulty difficulty = GameDifficulty::normal;
    Opponent opponent = Opponent::computer;
    std::uint64_t seed = 0;
    GameOutcome expected;
};

// One of `choices`, drawn from `random`.
template <class T>
const T& anyOf(SeededRandom& random, const std::vector<T>& choices) {
    return choices.at(static_cast<std::size_t>(random.nextInt(static_cast<std::int64_t>(choices.size()))));
}

// Plays `engine` to its end: while it runs, `playerTurn(engine, random)`
// makes the move of the side to move (the player, or either player between
// two) and the engine then takes the computer's turn through
// `computerTurn(engine)`. The outcome at the end; a game that has not ended
// after `maxTurns` fails.
template <class Engine, class PlayerTurn, class ComputerTurn>
GameOutcome playToTheEnd(Engine& engine, std::uint64_t seed, const PlayerTurn& playerTurn,
                         const ComputerTurn& computerTurn, int maxTurns = 10000) {
    SeededRandom random(seed);
    for (int turn = 0; turn < maxTurns && !engine.outcome().isOver(); ++turn) {
        playerTurn(engine, random);
        computerTurn(engine);
    }
    EXPECT_TRUE(engine.outcome().isOver()) << "no end after " << maxTurns << " turns";
    return engine.outcome();
}

}  // namespace tolvaren
