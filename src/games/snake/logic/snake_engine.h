#pragma once

#include "core/input/game_direction.h"
#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tolvaren {

struct SnakeCell {
    int row = 0;
    int col = 0;
    friend bool operator==(const SnakeCell&, const SnakeCell&) = default;
};

// What one step did: the snake ate the apple, or the game is over.
struct SnakeStepResult {
    bool ate = false;
    bool gameOver = false;

    static const SnakeStepResult moved;
    static const SnakeStepResult ateApple;
    static const SnakeStepResult ended;

    friend bool operator==(const SnakeStepResult&, const SnakeStepResult&) = default;
};

// Snake on a 16 × 16 board: one cell per step in the heading, an apple makes
// the snake one cell longer and scores 20; leaving the board or running into
// the body ends the game, as does a board with no free cell for an apple.
// The head may enter the cell the tail leaves in the same step (unless it
// eats, when the tail stays).
class SnakeEngine {
public:
    static constexpr int kSize = 16;
    static constexpr int kApplePoints = 20;

    // An unseeded generator when there is no seed.
    SnakeEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed);

    // Queues a turn for the next step unless it reverses the current heading;
    // a later turn in the same step replaces an earlier one.
    void setDirection(GameDirection direction);
    SnakeStepResult step();

    // The snake, head first.
    const std::vector<SnakeCell>& body() const { return body_; }
    SnakeCell apple() const { return apple_; }
    GameDirection direction() const { return direction_; }
    std::optional<GameDirection> nextDirection() const { return nextDirection_; }
    int score() const { return score_; }
    bool gameOver() const { return gameOver_; }
    GameDifficulty difficulty() const { return difficulty_; }

    static bool isOpposite(GameDirection a, GameDirection b);

    // Sets a position directly (tests and benchmarks): the body head first,
    // the heading and the apple.
    void setState(std::vector<SnakeCell> body, GameDirection direction, SnakeCell apple);

private:
    void spawnApple();

    GameDifficulty difficulty_;
    SeededRandom random_;
    std::vector<SnakeCell> body_;
    GameDirection direction_ = GameDirection::right;
    std::optional<GameDirection> nextDirection_;
    SnakeCell apple_;
    int score_ = 0;
    bool gameOver_ = false;
};

}  // namespace tolvaren
