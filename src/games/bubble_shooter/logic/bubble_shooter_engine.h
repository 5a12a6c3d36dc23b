#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tolvaren {

// The bubble in flight: centre and velocity in world units (per second).
struct FlyingBubble {
    double x = 0;
    double y = 0;
    double vx = 0;
    double vy = 0;
    int color = 0;
};

// What one frame did: the size of the group a landed bubble popped (0 when
// nothing popped; dropped bubbles are not counted) and the end flags.
struct BubbleStepResult {
    int popped = 0;
    bool won = false;
    bool lost = false;

    friend bool operator==(const BubbleStepResult&, const BubbleStepResult&) = default;
};

struct BubbleCell {
    int row = 0;
    int col = 0;
    friend bool operator==(const BubbleCell&, const BubbleCell&) = default;
};

// Bubble shooter in a 357 × 520 world: a hexagonal grid of 12 rows by 8
// cells hangs from the ceiling (rows offset alternately by half a bubble,
// which ones by `rowParity`). A shot leaves the launcher at 680 units/s,
// bounces off the side walls and snaps into the nearest empty cell when it
// touches the ceiling or a bubble; a group of three or more of its colour
// pops (20 each) and whatever no longer hangs from row 0 drops (40 each).
// After `pushEveryShots` shots in a row that pop nothing a new random row
// pushes the grid down. Cleared grid: won; a bubble in row 11: lost.
class BubbleShooterEngine {
public:
    static constexpr int kRows = 12;
    static constexpr int kCols = 8;
    static constexpr int kInitialRows = 5;
    static constexpr double kWorldWidth = 357;
    static constexpr double kWorldHeight = 520;
    static constexpr double kRadius = 21;
    static constexpr double kRowHeight = 36.4;
    static constexpr double kLauncherX = 178.5;
    static constexpr double kLauncherY = 484;
    static constexpr double kLeftLimit = 21;
    static constexpr double kRightLimit = 336;
    static constexpr double kCeilingLimit = 21;
    static constexpr double kContactSquared = 1509.3225;  // (0.925 of a diameter)²
    static constexpr double kSpeed = 680;
    static constexpr double kMinAim = -2.961592653589793;  // -(pi - 0.18)
    static constexpr double kMaxAim = -0.18;
    static constexpr double kStraightUp = -1.5707963267948966;
    static constexpr double kAimAboveLauncher = 12;
    static constexpr double kMinDt = 0.001;
    static constexpr double kMaxDt = 0.033;
    static constexpr int kSubSteps = 4;
    static constexpr int kPopPoints = 20;
    static constexpr int kDropPoints = 40;
    static constexpr int kMinCluster = 3;
    static constexpr int kRayPoints = 52;
    static constexpr double kRayStep = 10;
    // The top edge of row 11's bubbles.
    static constexpr double kDangerY = kRowHeight * (kRows - 1);

    using Grid = std::array<std::array<int, kCols>, kRows>;

    // An unseeded generator when there is no seed.
    BubbleShooterEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed);

    bool canShoot() const { return !flying_ && !cleared_ && !lost_; }
    bool shoot();
    void swapBubbles();
    void adjustAim(double delta);
    // Aims at a world point more than 12 units above the launcher; lower
    // points leave the aim as it is.
    void setAimFromPoint(double x, double y);
    // The guide: the launcher, then points 10 units apart along the path,
    // reflected at the walls, up to the ceiling or the first contact.
    std::vector<std::pair<double, double>> computeAimRay() const;
    BubbleStepResult step(double dt);

    int colorCount() const;
    int pushEveryShots() const;

    const Grid& grid() const { return grid_; }
    // 0 for an empty cell or one outside the grid.
    int cell(int row, int col) const;
    int rowParity() const { return rowParity_; }
    double aimAngle() const { return aimAngle_; }
    int currentColor() const { return currentColor_; }
    int nextColor() const { return nextColor_; }
    int shotsWithoutPop() const { return shotsWithoutPop_; }
    int score() const { return score_; }
    const std::optional<FlyingBubble>& flying() const { return flying_; }
    bool cleared() const { return cleared_; }
    bool lost() const { return lost_; }
    GameDifficulty difficulty() const { return difficulty_; }

    // The centre of a cell for the current row parity.
    double cellX(int row, int col) const;
    static double cellY(int row) { return kRowHeight * row + kRadius; }
    // The in-grid neighbours of a cell, in the order of the hex table.
    std::vector<BubbleCell> neighbors(int row, int col) const;

    // Sets a position directly (tests and benchmarks).
    void setGrid(const Grid& grid, int rowParity = 0);
    void setColors(int current, int next);
    void setFlying(std::optional<FlyingBubble> bubble) { flying_ = bubble; }
    void setShotsWithoutPop(int shots) { shotsWithoutPop_ = shots; }

private:
    void populateInitialRows();
    int pickActiveColor();
    bool collidesWithAny(double x, double y) const;
    BubbleStepResult snapAndResolve(const FlyingBubble& bubble);
    std::vector<BubbleCell> findSameColorCluster(int row, int col, int color) const;
    int dropFloatingBubbles();
    void pushNewCeilingRow();
    bool gridEmpty() const;

    GameDifficulty difficulty_;
    SeededRandom random_;
    Grid grid_{};
    int rowParity_ = 0;
    double aimAngle_ = kStraightUp;
    int currentColor_ = 1;
    int nextColor_ = 1;
    int shotsWithoutPop_ = 0;
    int score_ = 0;
    std::optional<FlyingBubble> flying_;
    bool cleared_ = false;
    bool lost_ = false;
};

}  // namespace tolvaren
