/*
 * Checks how recording matches, and merging a sync snapshot, change the achievements table. After
 * each write, AchievementState copies every achievement row into a map keyed by id, with values as
 * strings and SQL NULL as "NULL". Each recordMatchResult is awaited before the next snapshot, so
 * every check sees committed rows. Tests move the fixture clock with setNowMillis so that unlock
 * times, stored in whole seconds, can be compared exactly with nowSeconds().
 */
#include "core/achievements/achievement_definitions.h"
#include "core/storage/storage_fixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace tolvaren::testing {
namespace {

using AchievementEvaluationTest = StorageFixture;
using Row = std::vector<std::string>;

// Holds a copy taken at construction, so a new instance is needed after each write to see later
// changes.
class AchievementState {
public:
    explicit AchievementState(StorageFixture& fixture) {
        for (const auto& row : fixture.rows("SELECT achievement_id, progress, target, unlocked_at, game_id "
                                            "FROM achievements")) {
            // Keyed by achievement_id, column 0; the SELECT's column order fixes the indices that
            // the accessors below read.
            rows_[row[0]] = row;
        }
    }
    bool has(const std::string& id) const { return rows_.count(id) > 0; }
    // at() throws for an id with no row, so call has() first where a row may not exist.
    std::string progress(const std::string& id) const { return rows_.at(id)[1]; }
    std::string target(const std::string& id) const { return rows_.at(id)[2]; }
    std::string unlockedAt(const std::string& id) const { return rows_.at(id)[3]; }
    std::string gameId(const std::string& id) const { return rows_.at(id)[4]; }
    std::size_t size() const { return rows_.size(); }

private:
    std::map<std::string, Row> rows_;
};

TEST_F(AchievementEvaluationTest, FirstLostMatch) {
    storage_->recordMatchResult(match("sudoku", 10, "lost")).wait();
    const AchievementState state(*this);
    const auto now = std::to_string(nowSeconds());
    // One lost match creates seven rows; score_2048 is only created by a match of the 2048 game.
    EXPECT_EQ(state.size(), 7u);
    EXPECT_FALSE(state.has("score_2048"));
    struct Expected {
        std::string id, progress, target, unlockedAt;
    };
    // Only first_game unlocks. Play-based goals show progress 1 of their targets, win-based ones
    // show 0 because the match was lost, and none is tied to a game.
    for (const auto& e : std::vector<Expected>{{"first_game", "1", "1", now},
                                               {"first_win", "0", "1", "NULL"},
                                               {"ten_games", "1", "10", "NULL"},
                                               {"fifty_games", "1", "50", "NULL"},
                                               {"game_explorer", "1", "10", "NULL"},
                                               {"tolvaren_legend", "1", "25", "NULL"},
                                               {"ten_victories", "0", "10", "NULL"}}) {
        EXPECT_EQ(state.progress(e.id), e.progress) << e.id;
        EXPECT_EQ(state.target(e.id), e.target) << e.id;
        EXPECT_EQ(state.unlockedAt(e.id), e.unlockedAt) << e.id;
        EXPECT_EQ(state.gameId(e.id), "NULL") << e.id;
    }
}

TEST_F(AchievementEvaluationTest, FirstWinAndTenGamesUnlockAtTheirTargets) {
    storage_->recordMatchResult(match("sudoku", 1, "lost")).wait();
    // Moving the clock 10 seconds makes first_win's unlock time distinct from the first match's
    // time.
    setNowMillis(kDefaultNowMillis + 10'000);
    storage_->recordMatchResult(match("chess", 1, "won")).wait();
    EXPECT_EQ(AchievementState(*this).unlockedAt("first_win"), std::to_string(nowSeconds()));

    // Matches 3 to 9 bring the total to nine plays, one short of the ten_games target.
    for (int i = 3; i <= 9; ++i) {
        storage_->recordMatchResult(match("sudoku", 1, "lost")).wait();
    }
    EXPECT_EQ(AchievementState(*this).unlockedAt("ten_games"), "NULL");
    setNowMillis(kDefaultNowMillis + 20'000);
    // The time is taken before the tenth match so that it can be compared with the unlock time
    // that match sets.
    const auto tenth = std::to_string(nowSeconds());
    storage_->recordMatchResult(match("sudoku", 1, "lost")).wait();
    EXPECT_EQ(AchievementState(*this).unlockedAt("ten_games"), tenth);

    // An eleventh match 10 seconds later raises progress to 11 past the target but keeps the
    // unlock time of the tenth match.
    setNowMillis(kDefaultNowMillis + 30'000);
    storage_->recordMatchResult(match("sudoku", 1, "lost")).wait();
    const AchievementState state(*this);
    EXPECT_EQ(state.unlockedAt("ten_games"), tenth);
    EXPECT_EQ(state.progress("ten_games"), "11");
}

TEST_F(AchievementEvaluationTest, Score2048KeepsTheBestScoreOfA2048Match) {
    // A high score in another game does not create the score_2048 row.
    storage_->recordMatchResult(match("sudoku", 5000, "won")).wait();
    EXPECT_FALSE(AchievementState(*this).has("score_2048"));
    storage_->recordMatchResult(match("game_2048", 2100, "lost")).wait();
    AchievementState state(*this);
    // Progress holds the score itself (2100 against a target of 2048), the row is tied to
    // game_2048, and reaching the target unlocks it at once.
    EXPECT_EQ(state.progress("score_2048"), "2100");
    EXPECT_EQ(state.target("score_2048"), "2048");
    EXPECT_EQ(state.gameId("score_2048"), "game_2048");
    EXPECT_EQ(state.unlockedAt("score_2048"), std::to_string(nowSeconds()));
    // A later, lower score of 300 leaves progress at 2100, so progress keeps the best score and
    // not the latest one.
    storage_->recordMatchResult(match("game_2048", 300, "won")).wait();
    EXPECT_EQ(AchievementState(*this).progress("score_2048"), "2100");
}

TEST_F(AchievementEvaluationTest, ExplorerCountsDifferentGames) {
    // Ten wins in one game unlock ten_victories, but game_explorer counts distinct games, so its
    // progress is only 1.
    for (int i = 0; i < 10; ++i) {
        storage_->recordMatchResult(match("sudoku", 1, "won")).wait();
    }
    EXPECT_EQ(AchievementState(*this).unlockedAt("game_explorer"), "NULL");
    EXPECT_NE(AchievementState(*this).unlockedAt("ten_victories"), "NULL");
    // Nine more distinct games (game_0 to game_8) plus sudoku make 10 distinct games, which
    // reaches the explorer target but not tolvaren_legend's target of 25.
    for (int i = 0; i < 9; ++i) {
        storage_->recordMatchResult(match("game_" + std::to_string(i), 1, "lost")).wait();
    }
    const AchievementState state(*this);
    EXPECT_EQ(state.progress("game_explorer"), "10");
    EXPECT_NE(state.unlockedAt("game_explorer"), "NULL");
    EXPECT_EQ(state.unlockedAt("tolvaren_legend"), "NULL");
}

TEST_F(AchievementEvaluationTest, EvaluationRestoresTargetsChangedByAMerge) {
    // The snapshot lowers ten_games to target 3 with progress 4 and game "x", and adds 20 plays of
    // game "a".
    storage_->mergeSyncSnapshot(nlohmann::json::parse(
                                    R"({"achievements":[{"achievement_id":"ten_games","game_id":"x","target":3,"progress":4}],
                                        "stats":[{"game_id":"a","play_count":20}]})"))
        .wait();
    EXPECT_EQ(AchievementState(*this).unlockedAt("ten_games"), "NULL");  // a merge unlocks nothing itself
    // The next evaluation restores the defined target 10 and a NULL game, and recomputes progress
    // from stats: 20 merged plays plus this one gives 21, which unlocks the goal.
    storage_->recordMatchResult(match("sudoku", 1, "lost")).wait();
    const AchievementState state(*this);
    EXPECT_EQ(state.target("ten_games"), "10");
    EXPECT_EQ(state.gameId("ten_games"), "NULL");
    EXPECT_EQ(state.progress("ten_games"), "21");
    EXPECT_NE(state.unlockedAt("ten_games"), "NULL");
}

TEST_F(AchievementEvaluationTest, HugeMergedTotalsDoNotOverflow) {
    // Both games sit at the int64 maximum play count, and game a also has a win count far beyond
    // int64.
    storage_->mergeSyncSnapshot(nlohmann::json::parse(
                                    R"({"stats":[{"game_id":"a","play_count":9223372036854775807,"win_count":1e300},
                                                 {"game_id":"b","play_count":9223372036854775807}]})"))
        .wait();
    // One more play would push the totals past int64; both the fifty_games progress and game a's
    // play_count stop at the int64 maximum instead of wrapping.
    storage_->recordMatchResult(match("a", 1, "won")).wait();
    EXPECT_EQ(AchievementState(*this).progress("fifty_games"), std::to_string(std::numeric_limits<std::int64_t>::max()));
    EXPECT_EQ(scalar("SELECT play_count AS value FROM game_stats WHERE game_id = 'a'"),
              std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace tolvaren::testing
