#pragma once

#include "core/random/seeded_random.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tolvaren {

// One item lying in the mine; positions are fractions of the field (x of
// its width, y of its height), the radius a fraction of its width.
struct MinerItem {
    double x = 0;
    double y = 0;
    double radius = 0;
    int value = 0;
    double weight = 1;
    std::uint32_t color = 0;  // ARGB
    bool taken = false;

    static MinerItem gem(double x, double y);
    static MinerItem gold(double x, double y);
    static MinerItem stone(double x, double y);
};

// The claw game: a claw swings from a winch at (0.5, 0.12); a launch sends it
// out along its angle until it grabs the first untaken item in reach or
// leaves the field, then reels it in (slower the heavier the item). A return
// costs a shot and adds the item's value; reaching the goal wins at once, and
// running out of shots or items below it loses. Each step is 0.016 s.
class GoldMinerEngine {
public:
    enum ClawState { swinging = 0, goingOut = 1, reelingIn = 2 };

    static constexpr int kItemCount = 9;
    static constexpr int kShots = 10;
    static constexpr double kStepSeconds = 0.016;
    static constexpr double kWinchX = 0.5;
    static constexpr double kWinchY = 0.12;
    static constexpr double kMaxAngle = 1.1;
    static constexpr double kSwingSpeed = 1.45;  // rad/s
    static constexpr double kRestLength = 0.1;
    static constexpr double kOutPerStep = 0.0136;
    static constexpr double kReach = 0.025;
    static constexpr double kEmptyReelSpeed = 1.05;
    static constexpr double kLoadedReelSpeed = 0.85;  // divided by the weight

    GoldMinerEngine(int level, std::uint64_t seed);

    static int goalForLevel(int level) { return level * 100 + 300; }

    // Deals a new mine from the same generator and starts over (the goal stays).
    void reset();
    // Sends the claw out when it swings and the game is open; otherwise nothing.
    void launchClaw();
    // One fixed step of 0.016 s; nothing once won or lost.
    void step();

    int goal() const { return goal_; }
    const std::vector<MinerItem>& items() const { return items_; }
    double angle() const { return angle_; }
    double swingDirection() const { return swingDirection_; }
    double ropeLength() const { return ropeLength_; }
    int clawState() const { return clawState_; }
    const std::optional<MinerItem>& heldItem() const { return heldItem_; }
    int money() const { return money_; }
    int attemptsLeft() const { return attemptsLeft_; }
    bool won() const { return won_; }
    bool lost() const { return lost_; }
    bool isOver() const { return won_ || lost_; }
    // Where the claw hangs now, in field fractions.
    double clawX() const;
    double clawY() const;

    // For tests: lays out the mine and points the claw.
    void setItems(std::vector<MinerItem> items) { items_ = std::move(items); }
    void setAngle(double angle) { angle_ = angle; }

private:
    void dealMine();
    void reelIn();

    SeededRandom random_;
    int goal_;
    std::vector<MinerItem> items_;
    double angle_ = 0;
    double swingDirection_ = 1;
    double ropeLength_ = kRestLength;
    int clawState_ = swinging;
    std::optional<MinerItem> heldItem_;
    int money_ = 0;
    int attemptsLeft_ = kShots;
    bool won_ = false;
    bool lost_ = false;
};

}  // namespace tolvaren
