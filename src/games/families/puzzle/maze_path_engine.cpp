/*
 * Carves and plays a square maze stored as a grid of wall flags. reset() makes the side odd, walls
 * every cell, carves passages from (1, 1) by iterative depth-first search using the engine's
 * generator, then places the player and opens the goal corner. move() checks the target cell with
 * isWall(), treats the edge as wall, and updates position, count, score and the won flag together.
 * setWalls() replaces the grid only when both dimensions match the current side.
 */
#include "games/families/puzzle/maze_path_engine.h"

#include <array>
#include <cassert>
#include <utility>

namespace tolvaren {

MazePathEngine::MazePathEngine(MazePathConfig config, std::uint64_t seed) : config_(std::move(config)), random_(seed) {
    reset();
}

void MazePathEngine::reset() {
    // For example, size 8 gives 9 and size 9 stays 9, so the odd coordinates 1..n-2 become the
    // cells and the even ones the walls between them.
    n_ = config_.size % 2 == 0 ? config_.size + 1 : config_.size;
    assert(n_ >= 3);
    walls_.assign(static_cast<std::size_t>(n_), std::vector<bool>(static_cast<std::size_t>(n_), true));
    moves_ = 0;
    score_ = 0;
    won_ = false;
    // When assert is compiled out, a side below 3 returns here with no carve, and the player keeps
    // its previous coordinates.
    if (n_ < 3) {
        return;
    }
    carve(1, 1);
    playerR_ = 1;
    playerC_ = 1;
    walls_[static_cast<std::size_t>(goalR())][static_cast<std::size_t>(goalC())] = false;
}

void MazePathEngine::carve(int row, int col) {
    // Depth first with an explicit stack. A cell is opened and shuffles its
    // four directions when it is first reached, before any neighbour is
    // carved; its next direction is tried only once the branch before it has
    // been carved to the end.
    using Dir = std::pair<int, int>;
    struct Frame {
        int row;
        int col;
        std::array<Dir, 4> dirs;
        int next;
    };
    std::vector<Frame> stack;
    const auto enter = [&](int r, int c) {
        walls_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = false;
        Frame frame{r, c, {Dir{-2, 0}, Dir{2, 0}, Dir{0, -2}, Dir{0, 2}}, 0};
        random_.shuffle(frame.dirs);
        stack.push_back(frame);
    };
    enter(row, col);
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next == 4) {
            stack.pop_back();
            continue;
        }
        const auto [dr, dc] = top.dirs[static_cast<std::size_t>(top.next++)];
        const int r = top.row + dr;
        const int c = top.col + dc;
        // A target must lie two cells away, strictly inside the border, and still be a wall, that
        // is, not yet visited. With n = 9, (1, 1) rejects (-1, 1) and accepts (3, 1). Refusing
        // visited cells keeps loops out of the maze.
        if (r <= 0 || c <= 0 || r >= n_ - 1 || c >= n_ - 1 || !isWall(r, c)) {
            continue;
        }
        // Halving the step gives the wall between the two cells: from (1, 1) with (2, 0) this
        // opens (2, 1).
        walls_[static_cast<std::size_t>(top.row + dr / 2)][static_cast<std::size_t>(top.col + dc / 2)] = false;
        enter(r, c);  // `top` is not used after this
    }
}

bool MazePathEngine::isWall(int row, int col) const {
    // Coordinates outside the grid count as walls, so steps and slides stop at the edge without a
    // separate bounds check.
    return !inside(row, col) || walls_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

bool MazePathEngine::move(int dr, int dc) {
    // A zero step is refused because on ice the slide loop below would never leave an unchanged
    // cell.
    if (won_ || (dr == 0 && dc == 0)) {
        return false;
    }
    int r = playerR_ + dr;
    int c = playerC_ + dc;
    if (isWall(r, c)) {
        return false;
    }
    if (config_.iceSlide) {
        // For example, on ice in a row open from (1, 1) to (1, 5), move(0, 1) ends at (1, 5) and
        // counts once. The slide also stops early on the goal.
        while (!(r == goalR() && c == goalC()) && !isWall(r + dr, c + dc)) {
            r += dr;
            c += dc;
        }
    }
    playerR_ = r;
    playerC_ = c;
    ++moves_;
    score_ += kMovePoints;
    if (r == goalR() && c == goalC()) {
        score_ += kGoalBonus;
        won_ = true;
    }
    return true;
}

void MazePathEngine::setWalls(std::vector<std::vector<bool>> walls, int playerRow, int playerCol) {
    // On a size mismatch the call does nothing. Moves, score and won are never reset here.
    if (static_cast<int>(walls.size()) != n_) {
        return;
    }
    for (const auto& line : walls) {
        if (static_cast<int>(line.size()) != n_) {
            return;
        }
    }
    walls_ = std::move(walls);
    walls_[static_cast<std::size_t>(goalR())][static_cast<std::size_t>(goalC())] = false;
    playerR_ = playerRow;
    playerC_ = playerCol;
}

}  // namespace tolvaren
