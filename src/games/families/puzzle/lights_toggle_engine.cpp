/*
 * Keeps the state of a square toggle board that plays one of three puzzles: lights out, n queens
 * or a knight's tour. reset builds the start position for the configured mode. tap applies one
 * move and updates the moves, score and win flag, and setGrid replaces the board. Every mode uses
 * the same grid of flags, meaning lights that are on, placed queens, or squares the knight has
 * visited.
 */
#include "games/families/puzzle/lights_toggle_engine.h"

#include <algorithm>
#include <cstdlib>

namespace tolvaren {

LightsToggleEngine::LightsToggleEngine(LightsToggleConfig config, std::uint64_t seed)
    : config_(std::move(config)), random_(seed) {
    // A negative size becomes 0, which leaves an empty grid on which every tap is rejected.
    config_.size = std::max(0, config_.size);
    reset();
}

void LightsToggleEngine::reset() {
    moves_ = 0;
    score_ = 0;
    won_ = false;
    const auto n = static_cast<std::size_t>(size());
    grid_.assign(n, std::vector<bool>(n, false));
    knight_.reset();
    visited_ = 0;
    if (size() == 0) {
        return;
    }
    switch (config_.mode) {
        case ToggleBoardMode::lightsOut:
            // The scramble presses are not counted. Each press undoes itself and presses commute,
            // so repeating the same presses solves the board, which makes every scramble solvable.
            for (int i = 0; i < config_.scrambleMoves; ++i) {
                const int row = static_cast<int>(random_.nextInt(size()));
                const int col = static_cast<int>(random_.nextInt(size()));
                toggleLights(row, col, false);
            }
            // If the scramble ends all off, as with zero scramble moves or the same square pressed
            // twice, one centre press keeps the board from starting solved; on size 5 that press
            // is at square (2, 2).
            if (allOff()) {
                toggleLights(size() / 2, size() / 2, false);
            }
            break;
        case ToggleBoardMode::knightsTour:
            knight_ = Square{0, 0};
            grid_[0][0] = true;
            visited_ = 1;
            break;
        case ToggleBoardMode::nQueens:
            break;
    }
}

bool LightsToggleEngine::isOn(int row, int col) const {
    return inside(row, col) && grid_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void LightsToggleEngine::toggleLights(int row, int col, bool counted) {
    const int steps[5][2] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& step : steps) {
        const int r = row + step[0];
        const int c = col + step[1];
        // Presses at the edge are clipped: a corner press flips three squares and an edge press
        // flips four.
        if (inside(r, c)) {
            // vector<bool> returns a proxy object, so auto&& is needed to bind it and write
            // through it.
            auto&& light = grid_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            light = !light;
        }
    }
    if (counted) {
        ++moves_;
        score_ += kPressPoints;
    }
}

bool LightsToggleEngine::allOff() const {
    return std::all_of(grid_.begin(), grid_.end(), [](const auto& line) {
        return std::none_of(line.begin(), line.end(), [](bool on) { return on; });
    });
}

bool LightsToggleEngine::checkNQueensWin() const {
    std::vector<Square> queens;
    for (int r = 0; r < size(); ++r) {
        for (int c = 0; c < size(); ++c) {
            if (isOn(r, c)) {
                queens.emplace_back(r, c);
            }
        }
    }
    // Exactly size queens are needed. Then no pair may share a row, a column or a diagonal, and
    // equal row and column distances mean a shared diagonal.
    if (static_cast<int>(queens.size()) != size()) {
        return false;
    }
    for (std::size_t i = 0; i < queens.size(); ++i) {
        for (std::size_t j = i + 1; j < queens.size(); ++j) {
            const int dr = std::abs(queens[i].first - queens[j].first);
            const int dc = std::abs(queens[i].second - queens[j].second);
            if (dr == 0 || dc == 0 || dr == dc) {
                return false;
            }
        }
    }
    return true;
}

bool LightsToggleEngine::tap(int row, int col) {
    if (won_ || !inside(row, col)) {
        return false;
    }
    auto&& square = grid_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    switch (config_.mode) {
        case ToggleBoardMode::lightsOut:
            toggleLights(row, col, true);
            if (allOff()) {
                score_ += kLightsOutBonus;
                won_ = true;
            }
            return true;
        case ToggleBoardMode::nQueens:
            // A tap either places or removes a queen, and both count as a move that scores.
            square = !square;
            ++moves_;
            score_ += kQueenPoints;
            if (checkNQueensWin()) {
                score_ += kQueensBonus;
                won_ = true;
            }
            return true;
        case ToggleBoardMode::knightsTour: {
            if (!knight_) {
                return false;
            }
            const int dr = std::abs(row - knight_->first);
            const int dc = std::abs(col - knight_->second);
            // Only an L-shaped move to an unvisited square is accepted; a rejected tap changes
            // nothing and returns false.
            if (!((dr == 2 && dc == 1) || (dr == 1 && dc == 2)) || square) {
                return false;
            }
            knight_ = Square{row, col};
            square = true;
            ++visited_;
            ++moves_;
            score_ += kKnightPoints;
            // On size 5 the tour ends after 24 accepted moves, when all 25 squares are visited,
            // counting the start.
            if (visited_ == size() * size()) {
                score_ += kTourBonus;
                won_ = true;
            }
            return true;
        }
    }
    return false;
}

void LightsToggleEngine::setGrid(std::vector<std::vector<bool>> grid) {
    // A grid of the wrong shape is ignored. An accepted grid changes only the squares and leaves
    // the moves, score, win flag, knight and visited count as they were.
    if (static_cast<int>(grid.size()) != size()) {
        return;
    }
    for (const auto& line : grid) {
        if (static_cast<int>(line.size()) != size()) {
            return;
        }
    }
    grid_ = std::move(grid);
}

}  // namespace tolvaren
