#pragma once

#include "core/random/seeded_random.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tolvaren {

// The settings of one target aim variant. accentColor (0xAARRGGBB) paints
// the target's middle ring, fieldColor the sky; icon and actionLabel are
// carried, not shown.
struct TargetAimConfig {
    int shots = 8;
    int targetScore = 750;
    std::uint32_t accentColor = 0xFFDC2626;
    std::uint32_t fieldColor = 0xFF1E293B;
    std::string icon;
    std::string actionLabel;
};

// Target aim rules in normalised field units (0..1 each way, y downwards):
// a target and a side wind are drawn (three nextDouble: x, y, wind); a shot
// lands at the tap shifted by the wind and clamped to the field and scores
// 200, 120, 60 or 0 by its distance from the target's centre (strictly under
// 0.06, 0.13, 0.22). Reaching the target score wins, also on the last shot;
// running out of shots below it loses; otherwise a new target and wind.
class TargetAimEngine {
public:
    TargetAimEngine(TargetAimConfig config, std::uint64_t seed);

    // Shots refilled, score 0, no hit marker, then a new target and wind.
    void reset();
    // The points of the shot; 0 and nothing changed after the end.
    int shoot(double x, double y);

    // The wind as the HUD writes it (UTF-8): w = round(wind × 100), "0" for
    // no wind, "→ +w" blowing right, "← -w" blowing left.
    static std::string windText(double wind);

    const TargetAimConfig& config() const { return config_; }
    double targetX() const { return targetX_; }
    double targetY() const { return targetY_; }
    double wind() const { return wind_; }
    std::optional<double> lastHitX() const { return lastHitX_; }
    std::optional<double> lastHitY() const { return lastHitY_; }
    int shotsLeft() const { return shotsLeft_; }
    int score() const { return score_; }
    bool won() const { return won_; }
    bool lost() const { return lost_; }

    // The points for a distance from the target's centre.
    static int pointsAt(double distance);
    // Places the target and wind (tests set up shots with it).
    void setTarget(double x, double y, double wind);

private:
    void nextTarget();

    TargetAimConfig config_;
    SeededRandom random_;
    double targetX_ = 0.5;
    double targetY_ = 0.4;
    double wind_ = 0.0;
    std::optional<double> lastHitX_;
    std::optional<double> lastHitY_;
    int shotsLeft_ = 0;
    int score_ = 0;
    bool won_ = false;
    bool lost_ = false;
};

}  // namespace tolvaren
