/*
 * Plays five in a row on a flat 15 × 15 array of colour codes. play validates and lays a stone for
 * the side to move, then checks five-in-a-row through the point, then checks for a full board. The
 * computer picks its move by scoring each empty point within two cells of any stone with scoreCell
 * for both colours. playComputerTurn ties this into a turn: it acts only for white against the
 * computer. The line helpers come from the shared line_runs rules and read cells through cell().
 */
#include "games/gomoku/logic/gomoku_engine.h"

#include "games/common/rules/line_runs.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tolvaren {
namespace {

SeededRandom makeRandom(std::optional<std::int64_t> seed) {
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

// Scores one line by its stones and free ends. A four or three closed at both ends scores 0, like
// anything shorter than an open two.
int patternValue(int count, int open) {
    if (count >= 5) {
        return 100000;
    }
    if (count == 4) {
        return open == 2 ? 15000 : (open == 1 ? 3000 : 0);
    }
    if (count == 3) {
        return open == 2 ? 2000 : (open == 1 ? 300 : 0);
    }
    if (count == 2 && open == 2) {
        return 120;
    }
    return 0;
}

}  // namespace

GomokuEngine::GomokuEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed, Opponent opponent)
    : difficulty_(difficulty), opponent_(opponent), random_(makeRandom(seed)) {}

int GomokuEngine::run(int row, int col, int dr, int dc, int color) const {
    return lineRun(kSize, kSize, row, col, dr, dc, color, [this](int r, int c) { return cell(r, c); });
}

bool GomokuEngine::checkWin(int row, int col, int color) const {
    return makesLine(kSize, kSize, row, col, color, 5, [this](int r, int c) { return cell(r, c); });
}

int GomokuEngine::scoreCell(int row, int col, int color) const {
    int score = 0;
    for (const auto& [dr, dc] : kLineAxes) {
        // The stones of `color` already on each side of the point, so 1 + back + ahead is the line
        // the new stone would make.
        const int back = run(row, col, -dr, -dc, color);
        const int ahead = run(row, col, dr, dc, color);
        int open = 0;
        // The cell just past the run on this side counts as an open end only if it is on the board
        // and empty. With back = 1, ahead = 1 and both ends free, the line is an open three worth
        // 2000.
        const int br = row - dr * (back + 1);
        const int bc = col - dc * (back + 1);
        if (onBoard(br, bc) && cell(br, bc) == kEmpty) {
            ++open;
        }
        const int ar = row + dr * (ahead + 1);
        const int ac = col + dc * (ahead + 1);
        if (onBoard(ar, ac) && cell(ar, ac) == kEmpty) {
            ++open;
        }
        score += patternValue(1 + back + ahead, open);
    }
    return score;
}

bool GomokuEngine::play(int row, int col) {
    if (result_ != 0 || !onBoard(row, col) || cell(row, col) != kEmpty) {
        return false;
    }
    const int index = row * kSize + col;
    cells_[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(current_);
    lastMove_ = index;
    // Checked before the draw test, so a move that fills the board and makes five still wins.
    if (checkWin(row, col, current_)) {
        result_ = current_;
        return true;
    }
    bool anyEmpty = false;
    for (const auto value : cells_) {
        if (value == kEmpty) {
            anyEmpty = true;
            break;
        }
    }
    if (anyEmpty) {
        // The turn passes only while the game goes on; at the end current_ stays with the last
        // mover.
        current_ = current_ == kBlack ? kWhite : kBlack;
    } else {
        result_ = kDraw;
    }
    return true;
}

std::optional<GomokuPoint> GomokuEngine::pickAiMove() {
    if (result_ != 0) {
        return std::nullopt;
    }
    std::vector<GomokuPoint> candidates;
    candidates.reserve(kCells);
    for (int row = 0; row < kSize; ++row) {
        for (int col = 0; col < kSize; ++col) {
            if (cell(row, col) != kEmpty) {
                continue;
            }
            bool near = false;
            // Looks over the 5 × 5 square around the point, clipped at the edges. The search stops
            // at the first stone found.
            for (int r = std::max(0, row - 2); r <= std::min(kSize - 1, row + 2) && !near; ++r) {
                for (int c = std::max(0, col - 2); c <= std::min(kSize - 1, col + 2); ++c) {
                    if (cell(r, c) != kEmpty) {
                        near = true;
                        break;
                    }
                }
            }
            if (near) {
                candidates.push_back({row, col});
            }
        }
    }
    if (candidates.empty()) {
        // On an empty board, no point has a stone nearby, so the move is the centre, (7, 7).
        return GomokuPoint{kSize / 2, kSize / 2};
    }
    // On easy, 45% of moves are a uniformly random nearby point chosen without scoring.
    if (difficulty_ == GameDifficulty::easy && random_.nextDouble() < kEasyRandomShare) {
        return candidates[static_cast<std::size_t>(random_.nextInt(static_cast<std::int64_t>(candidates.size())))];
    }
    GomokuPoint best = candidates.front();
    double bestValue = -1;
    for (const GomokuPoint& point : candidates) {
        // Attack for white counts 1.1 times defence against black; the random part adds 0 to 3.
        const double value = 1.1 * scoreCell(point.row, point.col, kWhite) + scoreCell(point.row, point.col, kBlack) +
                             3.0 * random_.nextDouble();
        if (value > bestValue) {
            best = point;
            // Kept rounded: later candidates compare with the whole number.
            bestValue = std::round(value);
        }
    }
    return best;
}

void GomokuEngine::setPosition(const std::array<std::uint8_t, kCells>& cells, int current) {
    cells_ = cells;
    // Any value other than kWhite means black to play. The result is cleared without checking the
    // given cells for five.
    current_ = current == kWhite ? kWhite : kBlack;
    result_ = 0;
    lastMove_.reset();
}

bool GomokuEngine::playComputerTurn() {
    if (opponent_ != Opponent::computer || result_ != 0 || current_ != kWhite) {
        return false;
    }
    const auto point = pickAiMove();
    return point && play(point->row, point->col);
}

GameOutcome GomokuEngine::outcome() const {
    // Maps the result to a GameOutcome with the 800 / 100 / 200 scores. A black five is the
    // reference win passed to duelOutcome.
    return duelOutcome(result_ != 0, result_ == kDraw, result_ == kBlack, opponent_, kScores);
}

}  // namespace tolvaren
