#pragma once

#include "core/storage/database_rows.h"
#include "core/storage/sql_connection.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace tolvaren::storage_queries {

// a + b, held at the 64-bit limits instead of overflowing.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b);

// Whole seconds since the epoch; the fraction of a second is dropped.
std::int64_t toEpochSeconds(std::chrono::system_clock::time_point time);
// Whole seconds since the epoch, rounded down (1969-12-31T23:59:59.5 is
// 1969-12-31T23:59:59).
std::int64_t toEpochSeconds(std::chrono::sys_time<std::chrono::microseconds> time);
StoredTime toStoredTime(std::chrono::system_clock::time_point time);

GameStat readGameStat(const SqlRow& row);
Achievement readAchievement(const SqlRow& row);

// All game_stats rows, most recently played first (NULLs last).
std::vector<GameStat> allStats(SqlConnection& connection);
// All game_stats rows in table order.
std::vector<GameStat> allStatsUnordered(SqlConnection& connection);
// The game ids of all favorites rows, in row order.
std::vector<std::string> favoriteIds(SqlConnection& connection);
// All achievements rows, in row order.
std::vector<Achievement> allAchievements(SqlConnection& connection);

}  // namespace tolvaren::storage_queries
