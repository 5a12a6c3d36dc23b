/*
 * Runs a placement game for two sides on a square board kept as one row-major vector of 0 (empty),
 * 1 (player) and 2 (computer). play() is the entry point: it places the player's piece through
 * applyMove, scores it, runs evaluateEnd, then lets aiMove answer and checks the end again.
 * Territory capture only changes applyMove, the full-board count in evaluateEnd and the computer's
 * choice. In connect mode the computer tries placements with completingCell, which writes each
 * empty cell and then clears it again. The seeded generator is used only to pick among the cells
 * nearest the middle.
 */
#include "games/families/tabletop/strategy_board_engine.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace tolvaren {

// size_ is read from config_ after the move, so config_ must stay declared before size_; the size
// is clamped to at least 1 so the board is never empty.
StrategyBoardEngine::StrategyBoardEngine(StrategyBoardConfig config, std::uint64_t seed, bool vsAi)
    : config_(std::move(config)), vsAi_(vsAi), size_(std::max(1, config_.size)), random_(seed) {
    reset();
}

void StrategyBoardEngine::reset() {
    board_.assign(static_cast<std::size_t>(size_ * size_), 0);
    currentPlayer_ = 1;
    result_ = running;
    score_ = 0;
    moves_ = 0;
    lastAiMove_.reset();
    // The four corners are set last, so each game starts 2 : 2 in capture mode; in connect mode
    // the board starts empty.
    if (config_.mode == StrategyBoardMode::territoryCapture) {
        const int last = size_ - 1;
        at(0, 0) = 1;
        at(last, last) = 1;
        at(0, last) = 2;
        at(last, 0) = 2;
    }
}

// A vector of the wrong length is ignored, and result, score and turn are left as they were.
void StrategyBoardEngine::setBoardForTest(const std::vector<int>& cells) {
    if (cells.size() == board_.size()) {
        board_ = cells;
    }
}

int StrategyBoardEngine::count(int player) const {
    return static_cast<int>(std::count(board_.begin(), board_.end(), player));
}

// A refused move returns before anything is written, so the board, score and turn stay the same.
bool StrategyBoardEngine::play(int row, int col) {
    if (result_ != running || row < 0 || col < 0 || row >= size_ || col >= size_ || at(row, col) != 0) {
        return false;
    }
    applyMove(row, col, currentPlayer_);
    ++moves_;
    // Only the player's moves score, so with vsAi false player 2 never adds points.
    if (currentPlayer_ == 1) {
        score_ += kMovePoints;
    }
    evaluateEnd();
    if (result_ != running) {
        return true;
    }
    currentPlayer_ = currentPlayer_ == 1 ? 2 : 1;
    // The computer answers inside the same call, so play() returns with the player to move again
    // unless the game ended; after a computer win currentPlayer_ stays 2.
    if (currentPlayer_ == 2 && vsAi_) {
        aiMove();
        evaluateEnd();
        if (result_ == running) {
            currentPlayer_ = 1;
        }
    }
    return true;
}

// Captures look at one ring only: each of the up to eight neighbours holding the other side is
// flipped, and a flipped piece does not flip its own neighbours.
void StrategyBoardEngine::applyMove(int row, int col, int player) {
    at(row, col) = player;
    if (config_.mode != StrategyBoardMode::territoryCapture) {
        return;
    }
    const int other = player == 1 ? 2 : 1;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            const int r = row + dr;
            const int c = col + dc;
            if ((dr != 0 || dc != 0) && r >= 0 && c >= 0 && r < size_ && c < size_ && at(r, c) == other) {
                at(r, c) = player;
            }
        }
    }
}

// Every run is scanned from its first cell in four forward directions (right, down, down-right,
// down-left), so the backward directions are never needed.
bool StrategyBoardEngine::hasConnectN(int player) const {
    static constexpr std::array<std::pair<int, int>, 4> kDirections{{{0, 1}, {1, 0}, {1, 1}, {1, -1}}};
    const int target = config_.connectTarget;
    for (int row = 0; row < size_; ++row) {
        for (int col = 0; col < size_; ++col) {
            if (cell(row, col) != player) {
                continue;
            }
            for (const auto& [dr, dc] : kDirections) {
                bool line = true;
                for (int step = 1; step < target && line; ++step) {
                    const int r = row + dr * step;
                    const int c = col + dc * step;
                    line = r >= 0 && c >= 0 && r < size_ && c < size_ && cell(r, c) == player;
                }
                if (line) {
                    return true;
                }
            }
        }
    }
    return false;
}

// The player's line is checked first and earns kWinPoints; a full board is a draw in connect mode,
// while in capture mode the pieces are counted, for example 20 : 16 on a 6 × 6 board is a player
// win.
void StrategyBoardEngine::evaluateEnd() {
    if (config_.mode == StrategyBoardMode::connectN) {
        if (hasConnectN(1)) {
            result_ = playerWon;
            score_ += kWinPoints;
            return;
        }
        if (hasConnectN(2)) {
            result_ = computerWon;
            return;
        }
    }
    // While any cell is empty and nobody has a line, the game keeps running.
    if (std::find(board_.begin(), board_.end(), 0) != board_.end()) {
        return;
    }
    if (config_.mode == StrategyBoardMode::connectN) {
        result_ = draw;
        return;
    }
    const int mine = count(1);
    const int theirs = count(2);
    if (mine > theirs) {
        result_ = playerWon;
        score_ += kWinPoints;
    } else if (theirs > mine) {
        result_ = computerWon;
    } else {
        result_ = draw;
    }
}

// Each candidate is written, tested with hasConnectN and cleared before the next, so the board is
// the same on return; the first cell in row-major order that completes a line wins.
std::optional<int> StrategyBoardEngine::completingCell(const std::vector<int>& empty, int player) {
    for (const int index : empty) {
        board_[static_cast<std::size_t>(index)] = player;
        const bool line = hasConnectN(player);
        board_[static_cast<std::size_t>(index)] = 0;
        if (line) {
            return index;
        }
    }
    return std::nullopt;
}

void StrategyBoardEngine::aiMove() {
    std::vector<int> empty;
    for (int index = 0; index < size_ * size_; ++index) {
        if (board_[static_cast<std::size_t>(index)] == 0) {
            empty.push_back(index);
        }
    }
    if (empty.empty()) {
        return;
    }
    // The first empty cell is the default choice for the branches below.
    int chosen = empty.front();
    if (config_.mode == StrategyBoardMode::territoryCapture) {
        int best = -1;
        for (const int index : empty) {
            const int row = index / size_;
            const int col = index % size_;
            int captured = 0;
            for (int r = std::max(0, row - 1); r <= std::min(size_ - 1, row + 1); ++r) {
                for (int c = std::max(0, col - 1); c <= std::min(size_ - 1, col + 1); ++c) {
                    captured += cell(r, c) == 1 ? 1 : 0;
                }
            }
            // The 3 × 3 window counts player pieces around the empty cell; the strict comparison
            // keeps the earliest cell on ties, so an empty board region with no player neighbours
            // still picks the first empty cell.
            if (captured > best) {
                best = captured;
                chosen = index;
            }
        }
    } else if (const auto win = completingCell(empty, 2)) {
        // A winning cell is taken before a blocking one, so the computer never blocks when it can
        // win.
        chosen = *win;
    } else if (const auto block = completingCell(empty, 1)) {
        chosen = *block;
    } else {
        // Cells are ordered by Manhattan distance to (size / 2, size / 2); on a 6 × 6 board that
        // is (3, 3), so index 21 comes first, then its four neighbours at distance 1, ties kept in
        // row-major order by the stable sort.
        const int middle = size_ / 2;
        std::stable_sort(empty.begin(), empty.end(), [this, middle](int a, int b) {
            const int da = std::abs(a / size_ - middle) + std::abs(a % size_ - middle);
            const int db = std::abs(b / size_ - middle) + std::abs(b % size_ - middle);
            return da < db;
        });
        // With fewer than three empty cells the draw is limited to the cells that remain.
        const int k = std::min(static_cast<int>(empty.size()), 3);
        chosen = empty[static_cast<std::size_t>(random_.nextInt(k))];
    }
    applyMove(chosen / size_, chosen % size_, 2);
    lastAiMove_ = std::make_pair(chosen / size_, chosen % size_);
}

}  // namespace tolvaren
