/*
 * Reads stored rows into GameStat and Achievement records, converts clock times to whole epoch
 * seconds, and runs whole-table reads of game_stats, favorites and achievements. The row readers
 * are shared: the table reads here use them, and other code can use them for single rows it has
 * fetched itself. Time columns hold epoch seconds as integers, and a NULL time column reads as an
 * empty optional.
 */
#include "core/storage/storage_queries.h"

#include <limits>

namespace tolvaren::storage_queries {

namespace {

// A NULL column gives none; any integer is taken as seconds since the epoch, e.g. 60 gives one
// minute past the epoch.
std::optional<StoredTime> optionalTime(const SqlRow& row, std::string_view column) {
    const auto seconds = row.optionalInteger(column);
    if (!seconds) {
        return std::nullopt;
    }
    return StoredTime(std::chrono::seconds(*seconds));
}

}  // namespace

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // An overflow is only possible when both operands share a sign, so the sign of b tells which
    // limit was passed: max + 1 gives max, and min + (-1) gives min.
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

std::int64_t toEpochSeconds(std::chrono::system_clock::time_point time) {
    // duration_cast truncates toward zero, so a time half a second before the epoch gives 0, where
    // the microsecond overload below gives -1.
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

std::int64_t toEpochSeconds(std::chrono::sys_time<std::chrono::microseconds> time) {
    // floor rounds toward negative infinity: -500000 microseconds gives -1 second, and 1500000
    // gives 1.
    return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}

StoredTime toStoredTime(std::chrono::system_clock::time_point time) {
    return StoredTime(std::chrono::seconds(toEpochSeconds(time)));
}

GameStat readGameStat(const SqlRow& row) {
    return GameStat{
        .gameId = row.text("game_id"),
        .playCount = row.integer("play_count"),
        .winCount = row.integer("win_count"),
        .bestScore = row.integer("best_score"),
        .totalDurationMs = row.integer("total_duration_ms"),
        .lastPlayedAt = optionalTime(row, "last_played_at"),
    };
}

Achievement readAchievement(const SqlRow& row) {
    return Achievement{
        .achievementId = row.text("achievement_id"),
        .gameId = row.optionalText("game_id"),
        .progress = row.integer("progress"),
        .target = row.integer("target"),
        .unlockedAt = optionalTime(row, "unlocked_at"),
    };
}

namespace {

std::vector<GameStat> readStats(const std::vector<SqlRow>& rows) {
    std::vector<GameStat> stats;
    // One record per row, so the vector needs no further growth.
    stats.reserve(rows.size());
    for (const auto& row : rows) {
        stats.push_back(readGameStat(row));
    }
    return stats;
}

}  // namespace

std::vector<GameStat> allStats(SqlConnection& connection) {
    return readStats(connection.query("SELECT * FROM \"game_stats\" ORDER BY \"last_played_at\" DESC"));
}

std::vector<GameStat> allStatsUnordered(SqlConnection& connection) {
    return readStats(connection.query("SELECT * FROM \"game_stats\""));
}

std::vector<std::string> favoriteIds(SqlConnection& connection) {
    std::vector<std::string> ids;
    for (const auto& row : connection.query("SELECT \"game_id\" FROM \"favorites\"")) {
        // game_id is the key, so every id appears once.
        ids.push_back(row.text("game_id"));
    }
    return ids;
}

// Each row becomes one record; a row whose game_id is NULL keeps an empty gameId rather than being
// skipped.
std::vector<Achievement> allAchievements(SqlConnection& connection) {
    std::vector<Achievement> achievements;
    for (const auto& row : connection.query("SELECT * FROM \"achievements\"")) {
        achievements.push_back(readAchievement(row));
    }
    return achievements;
}

}  // namespace tolvaren::storage_queries
