/*
 * Derives each achievement's value from the per-game statistics rows and the finished match,
 * merges it with the stored row, and upserts the result. Progress only grows, and an unlock time,
 * once set, is kept.
 */
#include "core/storage/achievement_evaluator.h"

#include "core/achievements/achievement_definitions.h"
#include "core/storage/database_tables.h"
#include "core/storage/sql_connection.h"
#include "core/storage/storage_queries.h"

#include <algorithm>
#include <optional>

namespace tolvaren {

void AchievementEvaluator::evaluate(SqlConnection& connection, const std::string& gameId,
                                    std::int64_t score, std::chrono::system_clock::time_point now) {
    std::int64_t plays = 0;
    std::int64_t wins = 0;
    std::int64_t games = 0;
    // Saturating addition makes very large totals stop at the limit instead of overflowing; games
    // counts statistics rows, one per game played.
    for (const auto& stat : storage_queries::allStatsUnordered(connection)) {
        plays = storage_queries::saturatingAdd(plays, stat.playCount);
        wins = storage_queries::saturatingAdd(wins, stat.winCount);
        ++games;
    }
    const auto nowSeconds = storage_queries::toEpochSeconds(now);

    for (const auto& definition : achievementDefinitions) {
        std::optional<std::int64_t> value;
        // Definitions not matched by these branches are skipped and left unwritten; score_2048 is
        // updated only when the finished match was game_2048.
        if (definition.id == "first_game" || definition.id == "ten_games" || definition.id == "fifty_games") {
            value = plays;
        } else if (definition.id == "first_win" || definition.id == "ten_victories") {
            value = wins;
        } else if (definition.id == "game_explorer" || definition.id == "tolvaren_legend") {
            value = games;
        } else if (definition.id == "score_2048" && gameId == "game_2048") {
            value = score;
        }
        if (!value) {
            continue;
        }
        const std::string id(definition.id);
        const auto row =
            connection.queryOne("SELECT * FROM \"achievements\" WHERE \"achievement_id\" = ?", {id});
        std::int64_t progress = *value;
        std::optional<std::int64_t> unlockedAt;
        if (row) {
            const auto stored = storage_queries::readAchievement(*row);
            // Taking the maximum keeps progress from falling: a stored 7 with a new value of 5
            // stays 7.
            progress = std::max(stored.progress, progress);
            if (stored.unlockedAt) {
                unlockedAt = stored.unlockedAt->time_since_epoch().count();
            }
        }
        // With no stored unlock and, say, progress 10 against a target of 10, the row is unlocked
        // at now; a later lower value cannot clear it.
        if (!unlockedAt && progress >= definition.target) {
            unlockedAt = nowSeconds;
        }
        database_tables::achievements().insert(
            connection,
            {{"achievement_id", id},
             {"game_id", definition.gameId ? SqlValue(std::string(*definition.gameId)) : SqlValue(nullptr)},
             {"progress", progress},
             {"target", definition.target},
             {"unlocked_at", unlockedAt ? SqlValue(*unlockedAt) : SqlValue(nullptr)}},
            SqlConflict::updateOnKey);
    }
}

}  // namespace tolvaren
