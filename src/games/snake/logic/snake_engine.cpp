/*
 * Holds the snake game state on a kSize square grid: a head-first list of body cells, a pending
 * turn and an apple on a random free cell. step applies the pending turn and moves the head one
 * cell. It ends the game at a wall or on the body; eating grows the snake by keeping the tail and
 * respawns the apple. setState overwrites the body, direction and apple and clears game over,
 * leaving the score and the generator as they were.
 */
#include "games/snake/logic/snake_engine.h"

#include <algorithm>
#include <array>

namespace tolvaren {

const SnakeStepResult SnakeStepResult::moved{false, false};
const SnakeStepResult SnakeStepResult::ateApple{true, false};
const SnakeStepResult SnakeStepResult::ended{false, true};

namespace {

// A seed gives a repeatable run of apple positions; no seed gives an unseeded generator.
SeededRandom makeRandom(std::optional<std::int64_t> seed) {
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

SnakeCell moved(SnakeCell cell, GameDirection direction) {
    switch (direction) {
        case GameDirection::up: return {cell.row - 1, cell.col};
        case GameDirection::down: return {cell.row + 1, cell.col};
        case GameDirection::left: return {cell.row, cell.col - 1};
        case GameDirection::right: return {cell.row, cell.col + 1};
    }
    // Reached only for a value outside the four enumerators; the cell stays where it is.
    return cell;
}

}  // namespace

SnakeEngine::SnakeEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed)
    : difficulty_(difficulty), random_(makeRandom(seed)), body_{{8, 8}, {8, 7}, {8, 6}} {
    // Reserving the whole grid lets the body grow to every cell without reallocating.
    body_.reserve(static_cast<std::size_t>(kSize * kSize));
    spawnApple();
}

bool SnakeEngine::isOpposite(GameDirection a, GameDirection b) {
    switch (a) {
        case GameDirection::up: return b == GameDirection::down;
        case GameDirection::down: return b == GameDirection::up;
        case GameDirection::left: return b == GameDirection::right;
        case GameDirection::right: return b == GameDirection::left;
    }
    return false;
}

void SnakeEngine::setDirection(GameDirection direction) {
    // Turning straight back is refused. A later call replaces an earlier pending turn, so only the
    // last one before a step counts.
    if (!isOpposite(direction_, direction)) {
        nextDirection_ = direction;
    }
}

SnakeStepResult SnakeEngine::step() {
    if (gameOver_) {
        return SnakeStepResult::ended;
    }
    if (nextDirection_ && !isOpposite(direction_, *nextDirection_)) {
        direction_ = *nextDirection_;
        nextDirection_.reset();
    }
    const SnakeCell head = moved(body_.front(), direction_);
    if (head.row < 0 || head.row >= kSize || head.col < 0 || head.col >= kSize) {
        gameOver_ = true;
        return SnakeStepResult::ended;
    }
    const bool eats = head == apple_;
    // Without eating, the tail leaves its cell in this same step.
    const auto end = eats ? body_.end() : body_.end() - 1;
    // So a head may enter the cell the tail is leaving, unless this step eats, because then the
    // tail stays in place.
    if (std::find(body_.begin(), end, head) != end) {
        gameOver_ = true;
        return SnakeStepResult::ended;
    }
    body_.insert(body_.begin(), head);
    if (eats) {
        score_ += kApplePoints;
        spawnApple();
        return SnakeStepResult::ateApple;
    }
    body_.pop_back();
    return SnakeStepResult::moved;
}

void SnakeEngine::spawnApple() {
    // Marks every body cell in a flat row-major grid, so the free cells can be counted and
    // indexed.
    std::array<bool, kSize * kSize> covered{};
    for (const SnakeCell& cell : body_) {
        covered[static_cast<std::size_t>(cell.row * kSize + cell.col)] = true;
    }
    const auto free = std::count(covered.begin(), covered.end(), false);
    if (free == 0) {
        // The apple stays where it was; the next step ends the game.
        gameOver_ = true;
        return;
    }
    // The index counts down over the free cells in row-major order. For example, with free cells
    // 3, 7 and 9 and an index of 1, the apple lands on cell 7.
    auto index = random_.nextInt(free);
    for (int i = 0; i < kSize * kSize; ++i) {
        if (!covered[static_cast<std::size_t>(i)] && index-- == 0) {
            apple_ = {i / kSize, i % kSize};
            return;
        }
    }
}

void SnakeEngine::setState(std::vector<SnakeCell> body, GameDirection direction, SnakeCell apple) {
    body_ = std::move(body);
    direction_ = direction;
    // Clearing the pending turn keeps a turn queued on the old state from being applied to the
    // restored snake.
    nextDirection_.reset();
    apple_ = apple;
    gameOver_ = false;
}

}  // namespace tolvaren
