/*
 * Builds the records and modules that the arcade family tests share. Each family's config gets
 * defaults for the values the tests vary, and fixed colours, icon names and labels fill the rest.
 * arcadeModule wraps any view builder in a FamilyGameModule whose metadata comes from the id
 * alone. The module keeps the builder and later calls it with a parent widget and the session
 * controller to make the view.
 */
#pragma once

// Records of the ball rally, lane dodge, target aim and timing tap families
// as the catalog variants give them, and modules of test records.

#include "games/families/arcade/ball_rally_game.h"
#include "games/families/arcade/lane_dodge_game.h"
#include "games/families/arcade/target_aim_game.h"
#include "games/families/arcade/timing_tap_game.h"
#include "games/families/family_game_module.h"

#include <functional>
#include <memory>

namespace tolvaren::testing {

// The parameters come speed first, but BallRallyConfig takes the goal first, so they are swapped
// when the record is built.
inline BallRallyConfig rallyRecord(double speed = 240.0, int target = 5) {
    return BallRallyConfig{target, speed, 0xFF22C55E, 0xFF14532D, "sports_soccer_rounded"};
}

// collect is the third parameter but the last config field; tickMs is the interval the view tests
// pass to timerInterval to advance one tick.
inline LaneDodgeConfig laneRecord(int lanes = 4, int target = 600, bool collect = false, int tickMs = 300) {
    return LaneDodgeConfig{lanes, target, tickMs, 0xFFEAB308, "egg_rounded", "dangerous_rounded", "star_rounded",
                           collect};
}

inline TargetAimConfig aimRecord(int shots = 8, int target = 750) {
    return TargetAimConfig{shots, target, 0xFFDC2626, 0xFF1E293B, "gps_fixed_rounded", "Throw Dart"};
}

inline TimingTapConfig timingRecord(int target = 650, double speed = 1.0, double zone = 0.22) {
    return TimingTapConfig{target, speed, zone, 0xFF0EA5E9, "set_meal_rounded", "REEL IN"};
}

inline GameMetadata arcadeMetadata(const QString& id) {
    GameMetadata metadata;
    metadata.id = id;
    // The keys come from the id, e.g. "rally_win" gives "pc_rally_win_t" and "pc_rally_win_d".
    metadata.titleKey = QStringLiteral("pc_") + id + QStringLiteral("_t");
    metadata.descriptionKey = QStringLiteral("pc_") + id + QStringLiteral("_d");
    metadata.category = GameCategory::arcade;
    metadata.dailyEligible = true;
    metadata.resumable = true;
    return metadata;
}

// A module of test records whose builder is `build`.
inline std::shared_ptr<FamilyGameModule> arcadeModule(
    const QString& id, std::function<QWidget*(QWidget*, GameSessionController*)> build) {
    // Every module gets these same three lane keys, two colours and icon, whatever its family.
    return std::make_shared<FamilyGameModule>(
        arcadeMetadata(id),
        QStringList{QStringLiteral("pc_lane_r1"), QStringLiteral("pc_lane_r2"), QStringLiteral("pc_lane_r3")},
        std::vector<QColor>{QColor(0xEA, 0xB3, 0x08), QColor(0xCA, 0x8A, 0x04)}, QStringLiteral("star_rounded"),
        std::nullopt, std::move(build));
}

}  // namespace tolvaren::testing
