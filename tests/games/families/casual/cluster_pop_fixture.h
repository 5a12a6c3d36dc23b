#pragma once

// Cluster pop records and modules for the family tests: the palette and
// symbols every cluster variant plays with, and a module of a test record.

#include "games/families/casual/cluster_pop_game.h"
#include "games/families/family_game_module.h"

#include <memory>

namespace tolvaren::testing {

inline ClusterPopConfig clusterRecord(int rows, int cols, int colours, int target, bool hexOffset = false) {
    ClusterPopConfig config;
    config.rows = rows;
    config.cols = cols;
    config.colorCount = colours;
    config.minCluster = 2;
    config.targetScore = target;
    config.palette = {0xFFEF4444, 0xFF3B82F6, 0xFF10B981, 0xFFF59E0B,
                      0xFF8B5CF6, 0xFFEC4899, 0xFF06B6D4, 0xFFF97316};
    config.symbols = {"star_rounded", "favorite_rounded", "diamond_rounded", "bolt_rounded", "eco_rounded",
                      "pets_rounded", "cake_rounded",     "cookie_rounded",  "public_rounded"};
    config.hexOffset = hexOffset;
    return config;
}

inline GameMetadata clusterMetadata(const QString& id) {
    return GameMetadata{id,
                        QStringLiteral("pb_") + id + QStringLiteral("_t"),
                        QStringLiteral("pb_") + id + QStringLiteral("_d"),
                        GameCategory::casual,
                        GameEngineTier::plainCanvas,
                        {GameMode::singlePlayer},
                        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
                        /*dailyEligible=*/true,
                        /*resumable=*/false,
                        /*isFeatured=*/false,
                        {}};
}

// A module whose builder makes a cluster pop view of `record` (with the
// test's frame ticker when given).
inline std::shared_ptr<FamilyGameModule> clusterModule(const QString& id, ClusterPopConfig record,
                                                       std::optional<QString> badge = std::nullopt,
                                                       FrameTicker* ticker = nullptr) {
    return std::make_shared<FamilyGameModule>(
        clusterMetadata(id),
        QStringList{QStringLiteral("pb_cluster_r1"), QStringLiteral("pb_cluster_r2"), QStringLiteral("pb_cluster_r3")},
        std::vector<QColor>{QColor(0x63, 0x66, 0xF1), QColor(0x8B, 0x5C, 0xF6)}, QStringLiteral("hexagon_rounded"),
        std::move(badge), [record, ticker](QWidget* parent, GameSessionController* controller) -> QWidget* {
            return new ClusterPopView(controller, record, parent, ticker);
        });
}

// The first cell of a group that a tap clears; none when no group is left.
inline std::optional<std::pair<int, int>> firstGroup(const ClusterPopEngine& engine) {
    for (int r = 0; r < engine.config().rows; ++r) {
        for (int c = 0; c < engine.config().cols; ++c) {
            if (engine.cell(r, c) != ClusterPopEngine::kEmpty &&
                static_cast<int>(engine.findCluster(r, c).size()) >= engine.config().minCluster) {
                return std::make_pair(r, c);
            }
        }
    }
    return std::nullopt;
}

}  // namespace tolvaren::testing
