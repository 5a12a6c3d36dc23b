/*
 * Implements the rules and the computer opponent of the short go game. tryPlace is the only
 * placement path for both colours: it sets the stone, removes enemy groups that groupAndLiberties
 * finds without liberties, and undoes a suicide. playHuman applies the player's stone and the
 * score, then either ends the game through finishByScore or lets aiTurn answer. aiTurn ranks every
 * empty point by a noisy heuristic and plays the first legal one.
 */
#include "games/go_baduk/logic/go_baduk_engine.h"

#include <algorithm>
#include <cstdlib>

namespace tolvaren {

GoBadukEngine::GoBadukEngine(std::uint64_t seed) : random_(seed) {
    // reset clears only the board and the counters and never reseeds random_, so a restart
    // continues the same random sequence.
    reset();
}

void GoBadukEngine::reset() {
    board_ = Board{};
    blackCaptures_ = 0;
    whiteCaptures_ = 0;
    moves_ = 0;
    score_ = 0;
    result_ = 0;
}

// Fills out in the order up, down, left, right and skips points off the board; for example, corner
// (0, 0) yields (1, 0) and (0, 1) and returns 2.
int GoBadukEngine::neighbors(int row, int col, std::array<Point, 4>& out) {
    static constexpr std::array<Point, 4> kSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    int count = 0;
    for (const Point& step : kSteps) {
        const int r = row + step.row;
        const int c = col + step.col;
        if (onBoard(r, c)) {
            out[static_cast<std::size_t>(count++)] = {r, c};
        }
    }
    return count;
}

// An empty or off-board point gives an empty group with 0 liberties.
std::pair<std::vector<GoBadukEngine::Point>, int> GoBadukEngine::groupAndLiberties(int row, int col) const {
    std::vector<Point> group;
    if (!onBoard(row, col) || at(row, col) == kEmpty) {
        return {group, 0};
    }
    const int color = at(row, col);
    // seen keeps each stone from being pushed twice, and liberty keeps an empty point shared by
    // several stones from counting twice; for example, two black stones at (4, 4) and (4, 5) on an
    // empty board have 6 liberties, not 8.
    std::array<std::array<bool, kSize>, kSize> seen{};
    std::array<std::array<bool, kSize>, kSize> liberty{};
    int liberties = 0;
    // A depth-first flood fill over same-coloured neighbours, using an explicit stack.
    std::vector<Point> stack{{row, col}};
    seen[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = true;
    std::array<Point, 4> around{};
    while (!stack.empty()) {
        const Point point = stack.back();
        stack.pop_back();
        group.push_back(point);
        const int n = neighbors(point.row, point.col, around);
        for (int i = 0; i < n; ++i) {
            const auto r = static_cast<std::size_t>(around[static_cast<std::size_t>(i)].row);
            const auto c = static_cast<std::size_t>(around[static_cast<std::size_t>(i)].col);
            const int value = board_[r][c];
            if (value == kEmpty) {
                if (!liberty[r][c]) {
                    liberty[r][c] = true;
                    ++liberties;
                }
            } else if (value == color && !seen[r][c]) {
                seen[r][c] = true;
                stack.push_back(around[static_cast<std::size_t>(i)]);
            }
        }
    }
    return {group, liberties};
}

int GoBadukEngine::tryPlace(int row, int col, int color) {
    // Off-board or occupied points are refused before anything changes.
    if (!onBoard(row, col) || at(row, col) != kEmpty) {
        return -1;
    }
    // The stone goes down first so that the enemy groups' liberty counts no longer include this
    // point.
    cell(row, col) = color;
    const int enemy = color == kBlack ? kWhite : kBlack;
    int captured = 0;
    std::array<Point, 4> around{};
    const int n = neighbors(row, col, around);
    for (int i = 0; i < n; ++i) {
        const Point p = around[static_cast<std::size_t>(i)];
        // A group touched twice is already gone at the second touch.
        if (at(p.row, p.col) != enemy) {
            continue;
        }
        const auto [group, liberties] = groupAndLiberties(p.row, p.col);
        if (liberties == 0) {
            for (const Point& stone : group) {
                cell(stone.row, stone.col) = kEmpty;
            }
            captured += static_cast<int>(group.size());
        }
    }
    // The suicide test comes after captures: a stone with no liberty of its own is legal when it
    // captured, because the removed stones free points next to it.
    if (captured > 0 || groupAndLiberties(row, col).second > 0) {
        return captured;
    }
    // Refusal leaves the board as it was, since no capture happened.
    cell(row, col) = kEmpty;
    return -1;
}

bool GoBadukEngine::playHuman(int row, int col) {
    if (result_ != 0) {
        return false;
    }
    const int captured = tryPlace(row, col, kBlack);
    if (captured < 0) {
        return false;
    }
    blackCaptures_ += captured;
    moves_ += 1;
    // For example, a stone that captures 2 adds 120 × 2 + 20 = 260 points.
    score_ += kCaptureScore * captured + kStoneScore;
    // The game can end on the player's stone, and the computer does not answer it.
    if (blackCaptures_ >= kCapturesToEnd || moves_ >= kStonesToEnd) {
        finishByScore();
    } else {
        aiTurn();
    }
    return true;
}

void GoBadukEngine::aiTurn() {
    struct Candidate {
        Point point;
        int score = 0;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(kSize * kSize);
    std::array<Point, 4> around{};
    for (int row = 0; row < kSize; ++row) {
        for (int col = 0; col < kSize; ++col) {
            if (at(row, col) != kEmpty) {
                continue;
            }
            // Each empty point starts from a random term, so equal positions do not always get the
            // same reply.
            int value = static_cast<int>(random_.nextInt(10));
            const int n = neighbors(row, col, around);
            for (int i = 0; i < n; ++i) {
                const int stone = at(around[static_cast<std::size_t>(i)].row, around[static_cast<std::size_t>(i)].col);
                // Adds 15 for each adjacent black stone and 5 for each adjacent white stone, which
                // favours contact with the player's stones.
                value += stone == kBlack ? 15 : stone == kWhite ? 5 : 0;
            }
            // Centre bias: 2 × (9 − Manhattan distance from (4, 4)), so 18 at the centre and 2 in
            // a corner.
            value += 2 * (9 - std::abs(row - 4) - std::abs(col - 4));
            candidates.push_back({{row, col}, value});
        }
    }
    // Stable, so that equal scores keep the scan order on every platform.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    // Candidates are tried best first; suicides are refused by tryPlace, so the computer plays the
    // first legal point in that order.
    for (const Candidate& candidate : candidates) {
        const int captured = tryPlace(candidate.point.row, candidate.point.col, kWhite);
        if (captured >= 0) {
            whiteCaptures_ += captured;
            if (whiteCaptures_ >= kCapturesToEnd) {
                finishByScore();
            }
            return;
        }
    }
    // Reached only when no empty point is legal for white, which ends the game.
    finishByScore();
}

void GoBadukEngine::finishByScore() {
    // Each capture counts twice and each stone on the board once; for example, black with 3
    // captures and 20 stones has 26, and white with 2 captures and 24 stones has 28, so the player
    // loses.
    int black = 2 * blackCaptures_;
    int white = 2 * whiteCaptures_;
    for (const auto& line : board_) {
        for (const int value : line) {
            black += value == kBlack ? 1 : 0;
            white += value == kWhite ? 1 : 0;
        }
    }
    // A tie counts as the player's win and earns the bonus.
    if (black < white) {
        result_ = 2;
    } else {
        result_ = 1;
        score_ += kWinBonus;
    }
}

}  // namespace tolvaren
