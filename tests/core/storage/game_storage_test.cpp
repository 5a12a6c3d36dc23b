/*
 * Tests GameStorage's public operations against a real database supplied by the fixture. Match
 * results feed game_records, game_stats and then achievements. Favorites toggle on and off. Saved
 * game JSON round-trips or is refused. Level and daily challenge rows keep their best values.
 * Watches re-run their query after writes to their own table. Each operation returns a future
 * whose wait() blocks for the value or throws StorageError. The fixture clock (setNowMillis,
 * nowSeconds) makes stored timestamps predictable in whole seconds.
 */
#include "core/storage/game_storage.h"
#include "core/storage/storage_fixture.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace tolvaren::testing {
namespace {

using nlohmann::json;
using GameStorageTest = StorageFixture;
using Row = std::vector<std::string>;

TEST_F(GameStorageTest, FirstMatchCreatesStatisticsAndRecord) {
    // A game with no recorded match has no stats row, so getStats gives nullopt.
    EXPECT_EQ(storage_->getStats("sudoku").wait(), std::nullopt);
    // A negative score is kept as the best score unchanged, difficulty hard is stored as "hard",
    // and the mode defaults to singlePlayer.
    storage_->recordMatchResult({.gameId = "sudoku",
                                 .difficulty = GameDifficulty::hard,
                                 .score = -40,
                                 .durationMs = 61000,
                                 .result = "lost"})
        .wait();
    const auto stat = storage_->getStats("sudoku").wait();
    ASSERT_TRUE(stat.has_value());
    // The fraction of a second of "now" (…:56.789) is dropped.
    EXPECT_EQ(*stat, (GameStat{.gameId = "sudoku",
                               .playCount = 1,
                               .winCount = 0,
                               .bestScore = -40,
                               .totalDurationMs = 61000,
                               .lastPlayedAt = StoredTime(std::chrono::seconds(nowSeconds()))}));
    // The record gets id 1 as the first autoincrement row, and played_at uses the same
    // whole-second time.
    EXPECT_EQ(rows("SELECT id, game_id, difficulty, mode, score, duration_ms, result, played_at FROM game_records"),
              (std::vector<Row>{{"1", "sudoku", "hard", "singlePlayer", "-40", "61000", "lost",
                                 std::to_string(nowSeconds())}}));
}

TEST_F(GameStorageTest, StatisticsCountWinsAndKeepBestScore) {
    struct Step {
        std::int64_t score;
        std::string result;
        std::int64_t plays, wins, best, duration;
    };
    // Each step lists cumulative plays, wins, best score and total duration after it. Only the
    // exact text "won" counts as a win, and the best score is the maximum so far (100, then 300).
    const std::vector<Step> steps = {
        {100, "won", 1, 1, 100, 1000},
        {50, "lost", 2, 1, 100, 2000},
        {300, "draw", 3, 1, 300, 3000},
        {10, "Won", 4, 1, 300, 4000},  // another case is not a win
        {20, "won", 5, 2, 300, 5000},
    };
    for (const auto& step : steps) {
        storage_->recordMatchResult(match("chess", step.score, step.result)).wait();
        const auto stat = storage_->getStats("chess").wait();
        ASSERT_TRUE(stat);
        EXPECT_EQ(stat->playCount, step.plays) << step.result;
        EXPECT_EQ(stat->winCount, step.wins) << step.result;
        EXPECT_EQ(stat->bestScore, step.best) << step.result;
        EXPECT_EQ(stat->totalDurationMs, step.duration) << step.result;
    }
    EXPECT_EQ(scalar("SELECT count(*) AS value FROM game_records"), 5);
}

TEST_F(GameStorageTest, FailureInsideTheMatchTransactionWritesNeitherRecordNorStatistics) {
    // The trigger makes the stats insert fail, so the whole match transaction rolls back, and
    // achievements are never evaluated.
    exec("CREATE TRIGGER refuse_stats BEFORE INSERT ON game_stats BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(storage_->recordMatchResult(match("sudoku", 10, "won")).wait(), StorageError);
    EXPECT_EQ(scalar("SELECT count(*) AS value FROM game_records"), 0);
    EXPECT_EQ(scalar("SELECT count(*) AS value FROM game_stats"), 0);
    EXPECT_EQ(scalar("SELECT count(*) AS value FROM achievements"), 0);  // not evaluated
}

TEST_F(GameStorageTest, FailureWhileEvaluatingKeepsRecordStatisticsAndEarlierAchievements) {
    // Only the ten_games insert fails. The record and stats stay committed, as do first_game and
    // first_win, which were written before ten_games, so evaluation runs after the match
    // transaction and writes rows one by one.
    exec("CREATE TRIGGER refuse_ten BEFORE INSERT ON achievements WHEN NEW.achievement_id = 'ten_games' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(storage_->recordMatchResult(match("sudoku", 10, "won")).wait(), StorageError);
    EXPECT_EQ(scalar("SELECT count(*) AS value FROM game_records"), 1);
    EXPECT_EQ(scalar("SELECT play_count AS value FROM game_stats"), 1);
    EXPECT_EQ(rows("SELECT achievement_id FROM achievements ORDER BY rowid"),
              (std::vector<Row>{{"first_game"}, {"first_win"}}));
}

TEST_F(GameStorageTest, ToggleFavoriteAddsThenRemoves) {
    // Returns true when the favorite is added, with created_at set to now in seconds; the next
    // toggle returns false and deletes the row.
    EXPECT_TRUE(storage_->toggleFavorite("chess").wait());
    EXPECT_EQ(rows("SELECT game_id, created_at FROM favorites"),
              (std::vector<Row>{{"chess", std::to_string(nowSeconds())}}));
    EXPECT_FALSE(storage_->toggleFavorite("chess").wait());
    EXPECT_EQ(scalar("SELECT count(*) AS value FROM favorites"), 0);
}

TEST_F(GameStorageTest, OverlappingTogglesRunInTurn) {
    // Five toggles are queued without waiting; they run in submission order, so the results
    // alternate, starting with an add.
    std::vector<StorageFuture<bool>> futures;
    for (int i = 0; i < 5; ++i) {
        futures.push_back(storage_->toggleFavorite("go_baduk"));
    }
    std::vector<bool> results;
    for (const auto& future : futures) {
        results.push_back(future.wait());
    }
    EXPECT_EQ(results, (std::vector<bool>{true, false, true, false, true}));
}

TEST_F(GameStorageTest, SavedGameRoundTripAndReplace) {
    EXPECT_EQ(storage_->loadGameState("sudoku").wait(), std::nullopt);
    // The second save replaces the first row, updating difficulty and payload; the payload is
    // stored as compact JSON.
    storage_->saveGameState("sudoku", GameDifficulty::easy, json{{"cells", {1, 2, 3}}, {"moves", 4}}).wait();
    storage_->saveGameState("sudoku", GameDifficulty::expert, json{{"moves", 5}}).wait();
    EXPECT_EQ(storage_->loadGameState("sudoku").wait(), (json{{"moves", 5}}));
    EXPECT_EQ(rows("SELECT game_id, difficulty, mode, payload_json, updated_at FROM game_saves"),
              (std::vector<Row>{{"sudoku", "expert", "singlePlayer", "{\"moves\":5}", std::to_string(nowSeconds())}}));
    // An empty object is a valid save and loads back as an empty object, not as none.
    storage_->saveGameState("water_sort", GameDifficulty::normal, json::object()).wait();
    EXPECT_EQ(storage_->loadGameState("water_sort").wait(), json::object());

    storage_->clearGameState("sudoku").wait();
    storage_->clearGameState("sudoku").wait();  // no row: still succeeds
    EXPECT_EQ(storage_->loadGameState("sudoku").wait(), std::nullopt);
    EXPECT_EQ(storage_->loadGameState("water_sort").wait(), json::object());
}

TEST_F(GameStorageTest, UnusablePayloadsLoadAsNone) {
    // Non-object JSON, unparseable text and an empty string all load as nullopt, and the row is
    // left in place.
    const std::vector<std::string> payloads = {"[1,2]", "42", "\"text\"", "true", "null", "not json {", ""};
    for (const auto& payload : payloads) {
        database_
            ->run<void>([payload](SqlConnection& connection) {
                // Written with raw SQL because saveGameState would refuse some of these payloads.
                connection.execute("INSERT OR REPLACE INTO game_saves (game_id, difficulty, mode, payload_json) "
                                   "VALUES ('g', 'normal', 'singlePlayer', ?)",
                                   {payload});
            })
            .wait();
        EXPECT_EQ(storage_->loadGameState("g").wait(), std::nullopt) << payload;
    }
    EXPECT_EQ(scalar("SELECT count(*) AS value FROM game_saves"), 1);  // the row stays
}

TEST_F(GameStorageTest, SavingWhatJsonCannotEncodeFailsAndWritesNothing) {
    storage_->saveGameState("g", GameDifficulty::normal, json{{"ok", 1}}).wait();
    // NaN, infinity, invalid UTF-8 and a top-level array each fail with kind encoding, and the
    // earlier save survives.
    const std::vector<json> states = {
        json{{"bad", std::numeric_limits<double>::quiet_NaN()}},
        json{{"nested", {1.0, std::numeric_limits<double>::infinity()}}},
        json{{"text", std::string("\xff\xfe")}},
        json::array({1, 2}),
    };
    for (const auto& state : states) {
        try {
            storage_->saveGameState("g", GameDifficulty::normal, state).wait();
            // The replace handler lets the failure message print states that contain invalid
            // UTF-8.
            ADD_FAILURE() << "saved " << state.dump(-1, ' ', false, json::error_handler_t::replace);
        } catch (const StorageError& error) {
            EXPECT_EQ(error.kind(), StorageError::Kind::encoding);
        }
    }
    EXPECT_EQ(storage_->loadGameState("g").wait(), (json{{"ok", 1}}));
}

TEST_F(GameStorageTest, LevelCompletionClampsStarsAndKeepsTheBest) {
    EXPECT_TRUE(storage_->getLevelStarsMap("sudoku").wait().empty());
    struct Case {
        std::int64_t level, stars, score;
    };
    // Stars are clamped into 1 to 3: 0 becomes 1, 5 becomes 3 and 2 stays.
    for (const auto& c : std::vector<Case>{{1, 0, 10}, {2, 5, 20}, {3, 2, 30}}) {
        storage_->recordLevelCompletion({.gameId = "sudoku", .level = c.level, .stars = c.stars, .score = c.score})
            .wait();
    }
    EXPECT_EQ(storage_->getLevelStarsMap("sudoku").wait(), (std::map<int, int>{{1, 1}, {2, 3}, {3, 2}}));

    setNowMillis(kDefaultNowMillis + 60'000);
    // A worse result keeps 3 stars and a best score of 20, but completed_at moves to the new time.
    storage_->recordLevelCompletion({.gameId = "sudoku", .level = 2, .stars = 1, .score = 5}).wait();
    EXPECT_EQ(rows("SELECT stars, best_score, completed_at FROM game_level_progress WHERE level = 2"),
              (std::vector<Row>{{"3", "20", std::to_string(nowSeconds())}}));
    EXPECT_TRUE(storage_->getLevelStarsMap("chess").wait().empty());
}

TEST_F(GameStorageTest, DailyChallengeKeepsHigherScoreAndLaterTime) {
    // A second completion an hour later with score 200 keeps the best of 500 and takes the later
    // completion time.
    storage_->markDailyChallengeCompleted({.dateKey = "2024-05-06", .gameId = "sudoku", .seed = 77, .score = 500})
        .wait();
    setNowMillis(kDefaultNowMillis + 3'600'000);
    storage_->markDailyChallengeCompleted({.dateKey = "2024-05-06", .gameId = "sudoku", .seed = 77, .score = 200})
        .wait();
    EXPECT_EQ(rows("SELECT date_key, game_id, seed, completed, best_score, completed_at FROM daily_challenges"),
              (std::vector<Row>{{"2024-05-06", "sudoku", "77", "1", "500", std::to_string(nowSeconds())}}));
}

TEST_F(GameStorageTest, StatsWatchFollowsWritesMostRecentFirst) {
    auto watch = storage_->watchAllStats();
    int deliveries = 0;
    // Counts every delivery so that each step below can wait for a fresh one.
    QObject::connect(watch.get(), &WatchSubscriptionBase::valueChanged, [&] { ++deliveries; });
    ASSERT_TRUE(waitUntil([&] { return watch->hasValue(); }));
    EXPECT_TRUE(watch->value().empty());

    // Records a won match at the given time, waits for a new delivery, and returns the watched
    // game ids in their delivered order.
    const auto idsAfter = [&](const std::string& gameId, std::int64_t nowMillis) {
        const int before = deliveries;
        setNowMillis(nowMillis);
        storage_->recordMatchResult(match(gameId, 1, "won")).wait();
        EXPECT_TRUE(waitUntil([&] { return deliveries > before; }));
        std::vector<std::string> ids;
        for (const auto& stat : watch->value()) {
            ids.push_back(stat.gameId);
        }
        return ids;
    };
    EXPECT_EQ(idsAfter("sudoku", 1'000'000), (std::vector<std::string>{"sudoku"}));
    EXPECT_EQ(idsAfter("chess", 2'000'000), (std::vector<std::string>{"chess", "sudoku"}));
    // Replaying sudoku later moves it ahead of chess, so the list is ordered by most recent play.
    EXPECT_EQ(idsAfter("sudoku", 3'000'000), (std::vector<std::string>{"sudoku", "chess"}));
}

TEST_F(GameStorageTest, FavoritesWatchFiresAfterAToggleAndStopsWhenCancelled) {
    auto watch = storage_->watchFavoriteIds();
    ASSERT_TRUE(waitUntil([&] { return watch->hasValue(); }));
    storage_->toggleFavorite("chess").wait();
    storage_->toggleFavorite("go_baduk").wait();
    ASSERT_TRUE(waitUntil([&] { return watch->value().size() == 2; }));
    EXPECT_EQ(watch->value(), (std::vector<std::string>{"chess", "go_baduk"}));

    // A write to another table does not re-run it.
    int deliveries = 0;
    // Counting starts only after both favorites have arrived; the save, record, stats and
    // achievements writes below must not redeliver.
    QObject::connect(watch.get(), &WatchSubscriptionBase::valueChanged, [&] { ++deliveries; });
    storage_->clearGameState("chess").wait();
    storage_->recordMatchResult(match("chess", 1, "won")).wait();

    // After cancel, a favorites write neither redelivers nor changes the last value of two ids.
    watch->cancel();
    storage_->toggleFavorite("chess").wait();
    // A marker job queued after the toggle: once it is delivered, any
    // delivery of the cancelled watch would have arrived as well.
    bool marker = false;
    storage_->getStats("chess").then(nullptr, [&](const auto&) { marker = true; });
    ASSERT_TRUE(waitUntil([&] { return marker; }));
    EXPECT_EQ(deliveries, 0);
    EXPECT_EQ(watch->value().size(), 2u);
}

TEST_F(GameStorageTest, AchievementsWatchDeliversErrorsOfAFailingDatabase) {
    // Subscribing on a closed database makes the watch report an error of kind closed and never
    // hold a value.
    database_->close();
    auto watch = storage_->watchAchievements();
    ASSERT_TRUE(waitUntil([&] { return watch->error().has_value(); }));
    EXPECT_EQ(watch->error()->kind(), StorageError::Kind::closed);
    EXPECT_FALSE(watch->hasValue());
}

}  // namespace
}  // namespace tolvaren::testing
