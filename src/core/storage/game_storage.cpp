/*
 * Implements the storage operations as SQL jobs on AppDatabase. Each method checks its input and
 * reads now() on the calling thread. It then captures its arguments by value in a lambda that
 * database_.run executes on the connection, or it registers a query with database_.watch for the
 * tables the query reads. Read-then-write steps are wrapped in connection.transaction. Achievement
 * evaluation and snapshot merging use transactionKeepingCompletedSteps instead. Rows are written
 * through the database_tables helpers, and storage_queries converts rows and times.
 */
#include "core/storage/game_storage.h"

#include "core/storage/achievement_evaluator.h"
#include "core/storage/database_tables.h"
#include "core/storage/storage_queries.h"
#include "core/storage/sync_snapshot.h"

#include <algorithm>
#include <cmath>

namespace tolvaren {

namespace {

using nlohmann::json;

// Written to the mode column of every saved game and match record stored here.
constexpr const char* kSinglePlayer = "singlePlayer";

// JSON writes NaN and infinities as null; a saved game holding one would not
// load back as it was saved, so it is refused.
bool holdsNonFiniteNumber(const json& value) {
    // Only floating values can be NaN or infinite; JSON integers are always finite, so they fall
    // through to false.
    if (value.is_number_float()) {
        return !std::isfinite(value.get<double>());
    }
    // Arrays and objects are searched recursively. Iterating an object yields its values, and the
    // keys are strings, so they need no check.
    if (value.is_structured()) {
        return std::any_of(value.begin(), value.end(), [](const json& item) { return holdsNonFiniteNumber(item); });
    }
    return false;
}

}  // namespace

// `clock` may be empty; now() then falls back to the system clock.
GameStorage::GameStorage(AppDatabase& database, Clock clock) : database_(database), clock_(std::move(clock)) {}

std::chrono::system_clock::time_point GameStorage::now() const {
    // An empty std::function tests false, so a default-constructed Clock means the device clock.
    return clock_ ? clock_() : std::chrono::system_clock::now();
}

// Gives none rather than an error when the game has never been recorded.
StorageFuture<std::optional<GameStat>> GameStorage::getStats(const std::string& gameId) {
    return database_.run<std::optional<GameStat>>([gameId](SqlConnection& connection) -> std::optional<GameStat> {
        const auto row = connection.queryOne("SELECT * FROM \"game_stats\" WHERE \"game_id\" = ?", {gameId});
        if (!row) {
            return std::nullopt;
        }
        return storage_queries::readGameStat(*row);
    });
}

std::unique_ptr<WatchSubscription<std::vector<GameStat>>> GameStorage::watchAllStats() {
    // The table list ties the watch to game_stats, so any committed write there re-runs allStats.
    return database_.watch<std::vector<GameStat>>({"game_stats"}, &storage_queries::allStats);
}

std::unique_ptr<WatchSubscription<std::vector<std::string>>> GameStorage::watchFavoriteIds() {
    return database_.watch<std::vector<std::string>>({"favorites"}, &storage_queries::favoriteIds);
}

StorageFuture<bool> GameStorage::toggleFavorite(const std::string& gameId) {
    // The timestamp is taken at call time, not when the job runs.
    const auto createdAt = storage_queries::toEpochSeconds(now());
    return database_.run<bool>([gameId, createdAt](SqlConnection& connection) {
        // Check and change share one transaction, so two toggles cannot both see "absent" and both
        // insert.
        return connection.transaction([&] {
            const auto row =
                connection.queryOne("SELECT \"game_id\" FROM \"favorites\" WHERE \"game_id\" = ?", {gameId});
            if (row) {
                connection.execute("DELETE FROM \"favorites\" WHERE \"game_id\" = ?", {gameId});
                // False means the row existed and has now been removed.
                return false;
            }
            database_tables::favorites().insert(connection, {{"game_id", gameId}, {"created_at", createdAt}});
            return true;
        });
    });
}

std::unique_ptr<WatchSubscription<std::vector<Achievement>>> GameStorage::watchAchievements() {
    return database_.watch<std::vector<Achievement>>({"achievements"}, &storage_queries::allAchievements);
}

StorageFuture<void> GameStorage::saveGameState(const std::string& gameId, GameDifficulty difficulty,
                                               const nlohmann::json& state) {
    // Both checks run before anything is queued, so a rejected state returns an already failed
    // future and touches no row.
    if (!state.is_object()) {
        return StorageFuture<void>::failed(
            StorageError(StorageError::Kind::encoding, "a saved game must be a JSON object"));
    }
    if (holdsNonFiniteNumber(state)) {
        return StorageFuture<void>::failed(
            StorageError(StorageError::Kind::encoding, "a saved game holds a number JSON cannot encode"));
    }
    std::string payload;
    try {
        // dump throws on strings that are not valid UTF-8; that case is reported as an encoding
        // error instead of escaping.
        payload = state.dump();
    } catch (const json::exception& error) {
        return StorageFuture<void>::failed(StorageError(StorageError::Kind::encoding, error.what()));
    }
    const auto updatedAt = storage_queries::toEpochSeconds(now());
    return database_.run<void>([gameId, difficulty, payload = std::move(payload), updatedAt](SqlConnection& connection) {
        // updateOnKey turns a key conflict into an update, so saving again replaces the game's
        // previous save.
        database_tables::gameSaves().insert(connection,
                                            {{"game_id", gameId},
                                             {"difficulty", std::string(gameDifficultyName(difficulty))},
                                             {"mode", std::string(kSinglePlayer)},
                                             {"payload_json", payload},
                                             {"updated_at", updatedAt}},
                                            SqlConflict::updateOnKey);
    });
}

StorageFuture<std::optional<nlohmann::json>> GameStorage::loadGameState(const std::string& gameId) {
    return database_.run<std::optional<json>>([gameId](SqlConnection& connection) -> std::optional<json> {
        const auto row =
            connection.queryOne("SELECT \"payload_json\" FROM \"game_saves\" WHERE \"game_id\" = ?", {gameId});
        if (!row) {
            return std::nullopt;
        }
        // An unusable payload loads as no saved game; the row stays until the
        // next save or delete replaces it.
        const auto& value = row->at("payload_json");
        // A payload column holding a non-text value loads as no saved game, just like unparsable
        // text.
        const auto* text = std::get_if<std::string>(&value);
        if (text == nullptr) {
            return std::nullopt;
        }
        return decodeSavedPayload(*text);
    });
}

std::optional<nlohmann::json> GameStorage::decodeSavedPayload(const std::string& text) {
    // With exceptions disabled, bad text yields a discarded value instead of throwing.
    auto decoded = json::parse(text, nullptr, false);
    // Valid JSON that is not an object, such as "[1,2]", is also treated as no save.
    if (decoded.is_discarded() || !decoded.is_object()) {
        return std::nullopt;
    }
    return decoded;
}

StorageFuture<void> GameStorage::clearGameState(const std::string& gameId) {
    return database_.run<void>([gameId](SqlConnection& connection) {
        // Deleting a game that has no save matches no row.
        connection.execute("DELETE FROM \"game_saves\" WHERE \"game_id\" = ?", {gameId});
    });
}

StorageFuture<void> GameStorage::recordMatchResult(const MatchResult& match) {
    // Kept as a full time_point for the achievement evaluator; only the stored columns get whole
    // seconds.
    const auto playedAt = now();
    return database_.run<void>([match, playedAt](SqlConnection& connection) {
        const auto seconds = storage_queries::toEpochSeconds(playedAt);
        // Only the exact text "won" counts as a win; "lost", "draw" or anything else adds a play
        // but no win.
        const bool won = match.result == "won";
        // The match row and the statistics change commit together, so a failure leaves neither.
        connection.transaction([&] {
            database_tables::gameRecords().insert(connection,
                                                  {{"game_id", match.gameId},
                                                   {"difficulty", std::string(gameDifficultyName(match.difficulty))},
                                                   {"mode", std::string(kSinglePlayer)},
                                                   {"score", match.score},
                                                   {"duration_ms", match.durationMs},
                                                   {"result", match.result},
                                                   {"played_at", seconds}});
            const auto row =
                connection.queryOne("SELECT * FROM \"game_stats\" WHERE \"game_id\" = ?", {match.gameId});
            const auto& stats = database_tables::gameStats();
            // First match of a game: play_count 1, win_count 1 or 0, and best_score and total
            // duration taken from this match.
            if (!row) {
                stats.insert(connection, {{"game_id", match.gameId},
                                          {"play_count", std::int64_t{1}},
                                          {"win_count", std::int64_t{won ? 1 : 0}},
                                          {"best_score", match.score},
                                          {"total_duration_ms", match.durationMs},
                                          {"last_played_at", seconds}});
                return;
            }
            // Existing row: counters grow, and best_score keeps the larger value. For example,
            // stored 120 and new 90 keeps 120.
            const auto stored = storage_queries::readGameStat(*row);
            stats.update(connection,
                         {{"play_count", storage_queries::saturatingAdd(stored.playCount, 1)},
                          {"win_count", storage_queries::saturatingAdd(stored.winCount, won ? 1 : 0)},
                          {"best_score", std::max(stored.bestScore, match.score)},
                          {"total_duration_ms", storage_queries::saturatingAdd(stored.totalDurationMs, match.durationMs)},
                          {"last_played_at", seconds}},
                         {{"game_id", match.gameId}});
        });
        // Runs after the first transaction has closed, so its failure cannot undo the match record
        // or the statistics, and the evaluator sees the updated statistics.
        connection.transactionKeepingCompletedSteps(
            [&] { AchievementEvaluator::evaluate(connection, match.gameId, match.score, playedAt); });
    });
}

StorageFuture<std::map<int, int>> GameStorage::getLevelStarsMap(const std::string& gameId) {
    return database_.run<std::map<int, int>>([gameId](SqlConnection& connection) {
        std::map<int, int> stars;
        const auto rows = connection.query(
            "SELECT \"level\", \"stars\" FROM \"game_level_progress\" WHERE \"game_id\" = ?", {gameId});
        for (const auto& row : rows) {
            // Stored integers are narrowed to int for the map.
            stars.emplace(static_cast<int>(row.integer("level")), static_cast<int>(row.integer("stars")));
        }
        return stars;
    });
}

StorageFuture<void> GameStorage::recordLevelCompletion(const LevelCompletion& completion) {
    const auto completedAt = storage_queries::toEpochSeconds(now());
    return database_.run<void>([completion, completedAt](SqlConnection& connection) {
        connection.transaction([&] {
            // Out-of-range input is pulled into 1..3: 0 becomes 1 and 5 becomes 3.
            auto stars = std::clamp<std::int64_t>(completion.stars, 1, 3);
            auto score = completion.score;
            const auto row = connection.queryOne(
                "SELECT \"stars\", \"best_score\" FROM \"game_level_progress\" WHERE \"game_id\" = ? AND \"level\" = ?",
                {completion.gameId, completion.level});
            if (row) {
                // Stars and score are maximised separately, so both bests may come from different
                // runs. For example, stored 3 stars/500 and new 2 stars/700 stores 3/700.
                stars = std::max(row->integer("stars"), stars);
                score = std::max(row->integer("best_score"), score);
            }
            // completed_at always takes this call's time, even when neither best improved.
            database_tables::gameLevelProgress().insert(connection,
                                                        {{"game_id", completion.gameId},
                                                         {"level", completion.level},
                                                         {"stars", stars},
                                                         {"best_score", score},
                                                         {"completed_at", completedAt}},
                                                        SqlConflict::updateOnKey);
        });
    });
}

StorageFuture<void> GameStorage::markDailyChallengeCompleted(const DailyCompletion& completion) {
    const auto completedAt = storage_queries::toEpochSeconds(now());
    return database_.run<void>([completion, completedAt](SqlConnection& connection) {
        connection.transaction([&] {
            auto score = completion.score;
            // Keyed by date only: a later completion of the same day overwrites game_id and seed,
            // but best_score keeps the maximum.
            const auto row = connection.queryOne(
                "SELECT \"best_score\" FROM \"daily_challenges\" WHERE \"date_key\" = ?", {completion.dateKey});
            if (row) {
                score = std::max(row->integer("best_score"), score);
            }
            database_tables::dailyChallenges().insert(connection,
                                                      {{"date_key", completion.dateKey},
                                                       {"game_id", completion.gameId},
                                                       {"seed", completion.seed},
                                                       {"completed", std::int64_t{1}},
                                                       {"best_score", score},
                                                       {"completed_at", completedAt}},
                                                      SqlConflict::updateOnKey);
        });
    });
}

StorageFuture<nlohmann::ordered_json> GameStorage::exportSyncSnapshot() {
    // Read before queuing, so the snapshot carries the time of the call.
    const auto exportedAt = now();
    return database_.run<nlohmann::ordered_json>([exportedAt](SqlConnection& connection) {
        // One job: no write can come between the three reads.
        return SyncSnapshot::exportFrom(connection, exportedAt);
    });
}

StorageFuture<void> GameStorage::mergeSyncSnapshot(const nlohmann::json& snapshot) {
    const auto mergedAt = now();
    // The snapshot is copied into the job, so the caller's document may change or go away
    // afterwards.
    return database_.run<void>([snapshot, mergedAt](SqlConnection& connection) {
        connection.transactionKeepingCompletedSteps(
            [&] { SyncSnapshot::mergeInto(connection, snapshot, mergedAt); });
    });
}

}  // namespace tolvaren
