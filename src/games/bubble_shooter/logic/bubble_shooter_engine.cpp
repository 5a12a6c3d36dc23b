/*
 * Runs the bubble shooter's rules on a 12 × 8 hex grid of colour numbers, where 0 means empty. The
 * constructor fills the top rows and draws the current and next colours. shoot turns the aim into
 * a FlyingBubble, and each step call moves it until it touches the ceiling or a bubble.
 * snapAndResolve then places it, pops its group, drops what no longer hangs from row 0 and scores,
 * or counts a miss that may push a new row in. cellX, neighbors and the collision tests all read
 * grid_ and rowParity_, so the hex geometry follows every parity flip.
 */
#include "games/bubble_shooter/logic/bubble_shooter_engine.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace tolvaren {
namespace {

SeededRandom makeRandom(std::optional<std::int64_t> seed) {
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

// Per difficulty: how many colours are dealt, and how many shots in a row without a pop bring a
// new row down.
struct DifficultyRow {
    int colorCount;
    int pushEveryShots;
};

constexpr std::array<DifficultyRow, 4> kRows{{{4, 6}, {5, 5}, {6, 4}, {6, 3}}};

const DifficultyRow& rowOf(GameDifficulty difficulty) {
    const auto index = static_cast<std::size_t>(difficulty);
    // An out-of-range difficulty falls back to row 1: 5 colours, a push every 5 shots.
    return kRows[index < kRows.size() ? index : 1];
}

// Neighbour offsets (row, column) of a shifted row and of an unshifted one.
constexpr std::array<std::pair<int, int>, 6> kShiftedNeighbors{{{-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, 0}, {1, 1}}};
// A shifted row sits half a bubble to the right, so its upper and lower neighbours are at col and
// col + 1; an unshifted row's are at col - 1 and col.
constexpr std::array<std::pair<int, int>, 6> kPlainNeighbors{{{-1, -1}, {-1, 0}, {0, -1}, {0, 1}, {1, -1}, {1, 0}}};

bool inside(int row, int col) {
    return row >= 0 && row < BubbleShooterEngine::kRows && col >= 0 && col < BubbleShooterEngine::kCols;
}

}  // namespace

BubbleShooterEngine::BubbleShooterEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed)
    : difficulty_(difficulty), random_(makeRandom(seed)) {
    // The grid is filled before the colours are drawn so pickActiveColor chooses from colours on
    // the board; with a seed this fixed order of draws reproduces the start.
    populateInitialRows();
    currentColor_ = pickActiveColor();
    nextColor_ = pickActiveColor();
}

int BubbleShooterEngine::colorCount() const {
    return rowOf(difficulty_).colorCount;
}

int BubbleShooterEngine::pushEveryShots() const {
    return rowOf(difficulty_).pushEveryShots;
}

int BubbleShooterEngine::cell(int row, int col) const {
    return inside(row, col) ? grid_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] : 0;
}

// A row is shifted when row + rowParity is odd. With parity 0, row 0 col 0 gives 21, and row 1 col
// 7 gives 294 + 21 + 21 = 336, exactly kRightLimit.
double BubbleShooterEngine::cellX(int row, int col) const {
    const bool shifted = (row + rowParity_) % 2 != 0;
    return 2 * kRadius * col + kRadius + (shifted ? kRadius : 0);
}

void BubbleShooterEngine::setGrid(const Grid& grid, int rowParity) {
    grid_ = grid;
    // Any non-zero parity becomes 1, since pushNewCeilingRow flips it with 1 - rowParity_.
    rowParity_ = rowParity == 0 ? 0 : 1;
}

void BubbleShooterEngine::setColors(int current, int next) {
    currentColor_ = current;
    nextColor_ = next;
}

void BubbleShooterEngine::populateInitialRows() {
    for (int row = 0; row < kInitialRows; ++row) {
        for (auto& value : grid_[static_cast<std::size_t>(row)]) {
            value = static_cast<int>(random_.nextInt(colorCount())) + 1;
        }
    }
}

// Collects each distinct colour on the grid and picks one of them, so queued colours are ones
// present now; an empty grid falls back to the full colour range.
int BubbleShooterEngine::pickActiveColor() {
    std::vector<int> present;
    for (const auto& row : grid_) {
        for (const int value : row) {
            if (value != 0 && std::find(present.begin(), present.end(), value) == present.end()) {
                present.push_back(value);
            }
        }
    }
    if (present.empty()) {
        return static_cast<int>(random_.nextInt(colorCount())) + 1;
    }
    return present[static_cast<std::size_t>(random_.nextInt(static_cast<std::int64_t>(present.size())))];
}

bool BubbleShooterEngine::shoot() {
    if (!canShoot()) {
        return false;
    }
    // Every clamped aim angle is negative, so vy is negative and the bubble moves up, where y
    // shrinks.
    flying_ = FlyingBubble{kLauncherX, kLauncherY, std::cos(aimAngle_) * kSpeed, std::sin(aimAngle_) * kSpeed,
                           currentColor_};
    currentColor_ = nextColor_;
    nextColor_ = pickActiveColor();
    return true;
}

void BubbleShooterEngine::swapBubbles() {
    if (canShoot()) {
        std::swap(currentColor_, nextColor_);
    }
}

void BubbleShooterEngine::adjustAim(double delta) {
    if (!std::isfinite(delta)) {
        return;
    }
    aimAngle_ = std::clamp(aimAngle_ + delta, kMinAim, kMaxAim);
}

void BubbleShooterEngine::setAimFromPoint(double x, double y) {
    // The negated comparison also rejects NaN. The point must be more than 12 units above the
    // launcher (y below 472); for example (178.5, 300) gives atan2(-184, 0) = -pi/2, straight up.
    if (!std::isfinite(x) || !std::isfinite(y) || !(y - kLauncherY < -kAimAboveLauncher)) {
        return;
    }
    aimAngle_ = std::clamp(std::atan2(y - kLauncherY, x - kLauncherX), kMinAim, kMaxAim);
}

bool BubbleShooterEngine::collidesWithAny(double x, double y) const {
    for (int row = 0; row < kRows; ++row) {
        const double dy = cellY(row) - y;
        // Rows too far away vertically are skipped before any column is checked. Contact means
        // centres within sqrt(1509.3225) = 38.85 units.
        if (dy * dy > kContactSquared) {
            continue;
        }
        for (int col = 0; col < kCols; ++col) {
            if (grid_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] == 0) {
                continue;
            }
            const double dx = cellX(row, col) - x;
            if (dx * dx + dy * dy <= kContactSquared) {
                return true;
            }
        }
    }
    return false;
}

// Replays step's motion in fixed 10-unit steps instead of time, with the same wall reflection and
// stop tests, so the dots follow a shot's path. It returns at most 53 points, and the touching
// point is kept.
std::vector<std::pair<double, double>> BubbleShooterEngine::computeAimRay() const {
    std::vector<std::pair<double, double>> points;
    points.reserve(kRayPoints + 1);
    double x = kLauncherX;
    double y = kLauncherY;
    double dx = kRayStep * std::cos(aimAngle_);
    const double dy = kRayStep * std::sin(aimAngle_);
    points.emplace_back(x, y);
    for (int i = 0; i < kRayPoints; ++i) {
        x += dx;
        if (x <= kLeftLimit) {
            x = kLeftLimit;
            dx = std::abs(dx);
        } else if (x >= kRightLimit) {
            x = kRightLimit;
            dx = -std::abs(dx);
        }
        y += dy;
        points.emplace_back(x, y);
        if (y <= kCeilingLimit || collidesWithAny(x, y)) {
            break;
        }
    }
    return points;
}

BubbleStepResult BubbleShooterEngine::step(double dt) {
    if (!flying_ || cleared_ || lost_) {
        return {0, cleared_, lost_};
    }
    // A non-finite dt counts as the minimum. dt is clamped to 0.001–0.033 s and split into 4
    // substeps of at most 680 × 0.033 / 4 ≈ 5.6 units, far below the 38.85-unit contact distance.
    const double h = std::clamp(std::isfinite(dt) ? dt : kMinDt, kMinDt, kMaxDt) / kSubSteps;
    FlyingBubble& bubble = *flying_;
    for (int i = 0; i < kSubSteps; ++i) {
        bubble.x += bubble.vx * h;
        bubble.y += bubble.vy * h;
        if (bubble.x <= kLeftLimit) {
            bubble.x = kLeftLimit;
            bubble.vx = std::abs(bubble.vx);
        } else if (bubble.x >= kRightLimit) {
            bubble.x = kRightLimit;
            bubble.vx = -std::abs(bubble.vx);
        }
        if (bubble.y <= kCeilingLimit || collidesWithAny(bubble.x, bubble.y)) {
            // Copied first, because snapAndResolve resets flying_, which holds the referenced
            // bubble.
            const FlyingBubble landed = bubble;
            return snapAndResolve(landed);
        }
    }
    return {0, false, false};
}

// Places the bubble in the empty cell whose centre is nearest the landing point, with ties keeping
// the first cell in row-major order. A full grid places nothing, and only the end checks run.
BubbleStepResult BubbleShooterEngine::snapAndResolve(const FlyingBubble& bubble) {
    flying_.reset();
    std::optional<BubbleCell> best;
    double bestDistance = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kCols; ++col) {
            if (grid_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] != 0) {
                continue;
            }
            const double dx = cellX(row, col) - bubble.x;
            const double dy = cellY(row) - bubble.y;
            const double distance = dx * dx + dy * dy;
            if (!best || distance < bestDistance) {
                best = BubbleCell{row, col};
                bestDistance = distance;
            }
        }
    }
    int popped = 0;
    if (best) {
        grid_[static_cast<std::size_t>(best->row)][static_cast<std::size_t>(best->col)] = bubble.color;
        const std::vector<BubbleCell> cluster = findSameColorCluster(best->row, best->col, bubble.color);
        if (static_cast<int>(cluster.size()) < kMinCluster) {
            ++shotsWithoutPop_;
            if (shotsWithoutPop_ >= pushEveryShots()) {
                shotsWithoutPop_ = 0;
                pushNewCeilingRow();
            }
        } else {
            for (const BubbleCell& c : cluster) {
                grid_[static_cast<std::size_t>(c.row)][static_cast<std::size_t>(c.col)] = 0;
            }
            const int dropped = dropFloatingBubbles();
            popped = static_cast<int>(cluster.size());
            // Example: 4 popped and 2 dropped score 20 × 4 + 40 × 2 = 160.
            score_ += kPopPoints * popped + kDropPoints * dropped;
            shotsWithoutPop_ = 0;
        }
    }
    // Checked after any push, so a push that moves a bubble into row 11 loses on that same shot.
    if (gridEmpty()) {
        cleared_ = true;
    } else if (std::any_of(grid_.back().begin(), grid_.back().end(), [](int value) { return value != 0; })) {
        lost_ = true;
    }
    return {popped, cleared_, lost_};
}

std::vector<BubbleCell> BubbleShooterEngine::neighbors(int row, int col) const {
    std::vector<BubbleCell> result;
    result.reserve(6);
    const auto& offsets = (row + rowParity_) % 2 != 0 ? kShiftedNeighbors : kPlainNeighbors;
    for (const auto& [dr, dc] : offsets) {
        if (inside(row + dr, col + dc)) {
            result.push_back({row + dr, col + dc});
        }
    }
    return result;
}

// Breadth-first flood fill through neighbours of the colour; the start is included whatever its
// own colour, and marking on enqueue lists each cell once.
std::vector<BubbleCell> BubbleShooterEngine::findSameColorCluster(int row, int col, int color) const {
    std::vector<BubbleCell> result;
    if (!inside(row, col)) {
        return result;
    }
    std::array<std::array<bool, kCols>, kRows> visited{};
    std::deque<BubbleCell> queue{{row, col}};
    visited[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = true;
    while (!queue.empty()) {
        const BubbleCell current = queue.front();
        queue.pop_front();
        result.push_back(current);
        for (const BubbleCell& n : neighbors(current.row, current.col)) {
            auto& seen = visited[static_cast<std::size_t>(n.row)][static_cast<std::size_t>(n.col)];
            if (!seen && cell(n.row, n.col) == color) {
                seen = true;
                queue.push_back(n);
            }
        }
    }
    return result;
}

// Marks everything reachable from occupied row-0 cells through occupied neighbours of any colour,
// then clears and counts the occupied cells left unmarked.
int BubbleShooterEngine::dropFloatingBubbles() {
    std::array<std::array<bool, kCols>, kRows> reached{};
    std::deque<BubbleCell> queue;
    for (int col = 0; col < kCols; ++col) {
        if (grid_[0][static_cast<std::size_t>(col)] != 0) {
            reached[0][static_cast<std::size_t>(col)] = true;
            queue.push_back({0, col});
        }
    }
    while (!queue.empty()) {
        const BubbleCell current = queue.front();
        queue.pop_front();
        for (const BubbleCell& n : neighbors(current.row, current.col)) {
            auto& seen = reached[static_cast<std::size_t>(n.row)][static_cast<std::size_t>(n.col)];
            if (!seen && cell(n.row, n.col) != 0) {
                seen = true;
                queue.push_back(n);
            }
        }
    }
    int dropped = 0;
    for (std::size_t row = 0; row < grid_.size(); ++row) {
        for (std::size_t col = 0; col < grid_[row].size(); ++col) {
            if (grid_[row][col] != 0 && !reached[row][col]) {
                grid_[row][col] = 0;
                ++dropped;
            }
        }
    }
    return dropped;
}

void BubbleShooterEngine::pushNewCeilingRow() {
    // Rows copy from the bottom up, so each source is read before it is overwritten; the old row
    // 11 is discarded.
    for (std::size_t row = grid_.size() - 1; row >= 1; --row) {
        grid_[row] = grid_[row - 1];
    }
    // Flipping parity keeps each moved bubble's offset: (r + 1) + (1 - p) has the same parity as r
    // + p.
    rowParity_ = 1 - rowParity_;
    for (auto& value : grid_[0]) {
        value = static_cast<int>(random_.nextInt(colorCount())) + 1;
    }
}

bool BubbleShooterEngine::gridEmpty() const {
    return std::all_of(grid_.begin(), grid_.end(), [](const auto& row) {
        return std::all_of(row.begin(), row.end(), [](int value) { return value == 0; });
    });
}

}  // namespace tolvaren
