#pragma once

#include "core/random/seeded_random.h"

#include <cstdint>
#include <string>

namespace tolvaren {

// The settings of one timing tap variant. accentColor (0xAARRGGBB) paints the
// zone, the button and the stage; icon is shown on the stage block and the
// button; actionLabel is carried, not shown.
struct TimingTapConfig {
    int targetScore = 650;
    double baseSpeed = 1.0;  // bar lengths per second before the streak bonus
    double zoneWidth = 0.22;
    std::uint32_t accentColor = 0xFF6366F1;
    std::string icon;
    std::string actionLabel;
};

// Timing tap rules: a cursor sweeps the bar 0..1 at baseSpeed + 0.05 × streak
// bar lengths per second (one tick of 16 ms at a time), bouncing at both
// ends. A press within half the zone width of the zone's centre is a hit:
// the streak grows and scores 15 × streak plus 120 (perfect, within 0.35 of
// the half width) or 80, and the zone moves (one nextDouble). Any other press
// is a miss: the streak breaks and a life goes; the third miss loses.
// Reaching the target score wins.
class TimingTapEngine {
public:
    static constexpr double kDt = 0.016;
    static constexpr double kStreakSpeed = 0.05;
    static constexpr int kLives = 3;

    TimingTapEngine(TimingTapConfig config, std::uint64_t seed);

    // Cursor at 0 moving right, zone at 0.5, score, streak, lives and presses
    // back to the start; draws nothing.
    void reset();
    void tick();
    // True for a hit; false for a miss or after the end (nothing changed then).
    bool tap();

    const TimingTapConfig& config() const { return config_; }
    double cursor() const { return cursor_; }
    int direction() const { return direction_; }
    double zoneCenter() const { return zoneCenter_; }
    // Whether a press now would hit.
    bool inZone() const;
    int score() const { return score_; }
    int streak() const { return streak_; }
    int lives() const { return lives_; }
    int taps() const { return taps_; }
    bool won() const { return won_; }
    bool lost() const { return lost_; }

    // Places the cursor (tests set up presses with it).
    void setCursor(double cursor) { cursor_ = cursor; }
    void setZoneCenter(double center) { zoneCenter_ = center; }

private:
    TimingTapConfig config_;
    SeededRandom random_;
    double cursor_ = 0.0;
    int direction_ = 1;
    double zoneCenter_ = 0.5;
    int score_ = 0;
    int streak_ = 0;
    int lives_ = kLives;
    int taps_ = 0;
    bool won_ = false;
    bool lost_ = false;
};

}  // namespace tolvaren
