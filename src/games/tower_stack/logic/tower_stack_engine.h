#pragma once

#include "core/registry/game_difficulty.h"

#include <vector>

namespace tolvaren {

// One placed slab of the tower: its left edge and width in units.
struct StackedSlab {
    double x = 0;
    double width = 0;

    friend bool operator==(const StackedSlab&, const StackedSlab&) = default;
};

// Tower stack on a row 360 units wide: a slab slides between the edges
// above the tower and a drop cuts it to its overlap with the top slab. A
// drop within 6 units of the top slab's left edge is perfect: the new slab
// sits on it, 4 units wider (at most 190), and scores 50 + 20 per perfect
// drop in a row; any other drop scores 25. An overlap of 4 units or less
// ends the game. The slide speeds up by 6 units/s per slab, up to 460. The
// game has no chance element. Fields are public: the view draws them and
// tests set them.
class TowerStackEngine {
public:
    static constexpr double kWidth = 360;
    static constexpr double kMaxSpeed = 460;
    static constexpr double kMaxSlabWidth = 190;

    explicit TowerStackEngine(GameDifficulty difficulty);

    // Slides the slab by dt (clamped to 0.001 .. 0.03 s); nothing once over.
    void step(double dt);
    // Places the sliding slab; false when the game is, or now becomes, over.
    bool drop();

    // The tower, bottom first.
    const std::vector<StackedSlab>& stack() const { return slabs; }
    // The slide speed for the current tower.
    double slideSpeed() const;
    static double baseSpeed(GameDifficulty difficulty);

    GameDifficulty difficulty;
    std::vector<StackedSlab> slabs;
    double movingX = 0;
    double movingWidth = 180;
    double direction = 1;
    int score = 0;
    int perfectStreak = 0;
    bool over = false;

private:
    void spawnNextSlab();
};

}  // namespace tolvaren
