#pragma once

#include "core/registry/game_difficulty.h"
#include "core/storage/app_database.h"
#include "core/storage/database_rows.h"
#include "core/storage/storage_future.h"
#include "core/storage/watch_subscription.h"

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolvaren {

// The only gateway to the application database: match records, statistics,
// saved games, level progress, favourites, achievements, daily challenges and
// the sync snapshot. It keeps no state of its own; every operation reads the
// tables anew.
//
// Every operation is one job on the database worker and returns a
// StorageFuture (see storage_future.h for awaiting it on the UI thread with
// `then` or blocking with `wait`). A failure (SQLite error, failed write
// check, closed database) is the future's StorageError; operations never
// retry. Only loadGameState absorbs an unusable payload (it loads as none).
// Read-then-write sequences run in one transaction, so overlapping calls never
// interleave.
class GameStorage {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // The named arguments of recordMatchResult.
    struct MatchResult {
        std::string gameId;
        GameDifficulty difficulty = GameDifficulty::normal;
        std::int64_t score = 0;
        std::int64_t durationMs = 0;
        std::string result;  // "won", "lost" or "draw"
    };

    // The named arguments of recordLevelCompletion.
    struct LevelCompletion {
        std::string gameId;
        std::int64_t level = 1;
        std::int64_t stars = 1;
        std::int64_t score = 0;
    };

    // The named arguments of markDailyChallengeCompleted.
    struct DailyCompletion {
        std::string dateKey;  // "YYYY-MM-DD"
        std::string gameId;
        std::int64_t seed = 0;
        std::int64_t score = 0;
    };

    // `clock` gives "now" (the device clock when empty).
    explicit GameStorage(AppDatabase& database, Clock clock = {});

    // The statistics row of one game, or none.
    StorageFuture<std::optional<GameStat>> getStats(const std::string& gameId);
    // All statistics rows, most recently played first.
    std::unique_ptr<WatchSubscription<std::vector<GameStat>>> watchAllStats();
    // The favourite game ids, each once, in row order.
    std::unique_ptr<WatchSubscription<std::vector<std::string>>> watchFavoriteIds();
    // True when the game is now a favourite, false when it no longer is.
    StorageFuture<bool> toggleFavorite(const std::string& gameId);
    // All achievement rows.
    std::unique_ptr<WatchSubscription<std::vector<Achievement>>> watchAchievements();

    // Stores `state` (a JSON object) as the game's one saved game. Fails
    // without writing when `state` is not an object or holds a value JSON
    // cannot encode (a non-finite number, text that is not UTF-8).
    StorageFuture<void> saveGameState(const std::string& gameId, GameDifficulty difficulty,
                                      const nlohmann::json& state);
    // The saved JSON object, or none (also for a payload that is not valid
    // JSON or not an object).
    StorageFuture<std::optional<nlohmann::json>> loadGameState(const std::string& gameId);
    // A stored payload text as loadGameState gives it: a JSON object, or none.
    static std::optional<nlohmann::json> decodeSavedPayload(const std::string& text);
    StorageFuture<void> clearGameState(const std::string& gameId);

    // Records the match and updates the game's statistics in one transaction,
    // then re-evaluates the achievements. An error in the first step writes
    // nothing; an error in the evaluation keeps the record, the statistics and
    // the achievements evaluated before it.
    StorageFuture<void> recordMatchResult(const MatchResult& match);

    // Level -> stars of the game's completed levels.
    StorageFuture<std::map<int, int>> getLevelStarsMap(const std::string& gameId);
    // Keeps the best stars (clamped to 1..3) and score of the level.
    StorageFuture<void> recordLevelCompletion(const LevelCompletion& completion);
    // Keeps the best score of the day and the latest completion time.
    StorageFuture<void> markDailyChallengeCompleted(const DailyCompletion& completion);

    // The sync snapshot document (version 1) of statistics, favourites and achievements.
    StorageFuture<nlohmann::ordered_json> exportSyncSnapshot();
    // Folds a received snapshot into the local tables; only ever adds rows or
    // raises values. A count of a non-numeric JSON type stops the merge with a
    // StorageError (Kind::typeError); what was merged before it stays.
    StorageFuture<void> mergeSyncSnapshot(const nlohmann::json& snapshot);

    // Expires with this object: work that may outlive it (a continuation
    // still waiting on the event loop) checks it before calling it again.
    std::weak_ptr<const void> lifetime() const { return lifetime_; }

private:
    std::chrono::system_clock::time_point now() const;

    AppDatabase& database_;
    Clock clock_;
    std::shared_ptr<const void> lifetime_ = std::make_shared<char>(0);
};

}  // namespace tolvaren
