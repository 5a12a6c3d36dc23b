#pragma once

#include "core/daily/daily_challenge_descriptor.h"
#include "core/registry/game_module.h"
#include "core/storage/database_rows.h"

#include <QDate>
#include <QHash>
#include <QStringList>

#include <optional>
#include <vector>

namespace tolvaren {

class DailyChallengeService;
class GameRegistry;

// What the home screen shows, computed from the registry, the statistics
// rows and the local date at every rebuild.
struct HomeModel {
    static constexpr int kFeaturedCount = 16;

    QHash<QString, GameStat> statsById;
    QStringList eligibleIds;  // daily-eligible ids in registration order
    std::optional<DailyChallengeDescriptor> daily;
    GameModulePtr dailyModule;
    std::vector<GameModulePtr> recentlyPlayed;  // most recent first, no limit
    std::vector<GameModulePtr> featured;        // at most 16

    // The best score of a game's statistics row, none without a row.
    std::optional<std::int64_t> bestScoreOf(const QString& gameId) const;

    // `stats` in the storage's order (most recently played first).
    static HomeModel build(const GameRegistry& registry, const std::vector<GameStat>& stats,
                           const DailyChallengeService* dailyService, const QDate& today);

    // Played games by play count and then best score (highest first, ties in
    // registration order), then the unplayed ones shuffled with the date's
    // seed, cut to 16.
    static std::vector<GameModulePtr> featuredGames(const std::vector<GameModulePtr>& modules,
                                                    const QHash<QString, GameStat>& statsById,
                                                    const QDate& today);

    // year × 10000 + month × 100 + day.
    static int dateSeed(const QDate& date);
};

}  // namespace tolvaren
