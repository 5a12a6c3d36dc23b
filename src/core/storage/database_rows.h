#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace tolvaren {

// A date-time as the database holds it: whole seconds since the Unix epoch.
using StoredTime = std::chrono::sys_seconds;

// The rows of the application database, one field per column in column order.

// game_saves: at most one saved game per game.
struct GameSave {
    std::string gameId;
    std::string difficulty;
    std::string mode;
    std::string payloadJson;
    StoredTime updatedAt;
    bool operator==(const GameSave&) const = default;
};

// game_records: one row per finished match.
struct GameRecord {
    std::int64_t id = 0;
    std::string gameId;
    std::string difficulty;
    std::string mode;
    std::int64_t score = 0;
    std::int64_t durationMs = 0;
    std::string result;
    StoredTime playedAt;
    bool operator==(const GameRecord&) const = default;
};

// game_stats: running totals per game.
struct GameStat {
    std::string gameId;
    std::int64_t playCount = 0;
    std::int64_t winCount = 0;
    std::int64_t bestScore = 0;
    std::int64_t totalDurationMs = 0;
    std::optional<StoredTime> lastPlayedAt;
    bool operator==(const GameStat&) const = default;
};

// favorites: the set of favourite games.
struct Favorite {
    std::string gameId;
    StoredTime createdAt;
    bool operator==(const Favorite&) const = default;
};

// achievements: progress of each achievement.
struct Achievement {
    std::string achievementId;
    std::optional<std::string> gameId;
    std::int64_t progress = 0;
    std::int64_t target = 0;
    std::optional<StoredTime> unlockedAt;
    bool operator==(const Achievement&) const = default;
};

// daily_challenges: one row per won daily challenge date.
struct DailyChallenge {
    std::string dateKey;
    std::string gameId;
    std::int64_t seed = 0;
    bool completed = false;
    std::int64_t bestScore = 0;
    std::optional<StoredTime> completedAt;
    bool operator==(const DailyChallenge&) const = default;
};

// game_level_progress: stars and best score per completed level.
struct GameLevelProgressData {
    std::string gameId;
    std::int64_t level = 0;
    std::int64_t stars = 1;
    std::int64_t bestScore = 0;
    StoredTime completedAt;
    bool operator==(const GameLevelProgressData&) const = default;
};

}  // namespace tolvaren
