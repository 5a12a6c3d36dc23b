/*
 * Checks that the achievement table holds exactly eight definitions and that each one, by
 * position, carries the expected id, title and description keys, target and optional game id.
 */
#include "core/achievements/achievement_definitions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvaren {
namespace {

TEST(AchievementDefinitions, EightInEvaluationOrder) {
    struct Expected {
        std::string id, titleKey, descriptionKey;
        std::int64_t target;
        std::string gameId;
    };
    const std::vector<Expected> expected = {
        {"first_game", "achFirstGameTitle", "achFirstGameDesc", 1, ""},
        {"first_win", "achFirstWinTitle", "achFirstWinDesc", 1, ""},
        {"ten_games", "achTenGamesTitle", "achTenGamesDesc", 10, ""},
        {"score_2048", "achScore2048Title", "achScore2048Desc", 2048, "game_2048"},
        {"fifty_games", "achFiftyGamesTitle", "achFiftyGamesDesc", 50, ""},
        {"game_explorer", "achExplorerTitle", "achExplorerDesc", 10, ""},
        {"tolvaren_legend", "achMasterTitle", "achMasterDesc", 25, ""},
        {"ten_victories", "achChampionTitle", "achChampionDesc", 10, ""},
    };
    // ASSERT stops the test on a size mismatch, so the indexed loop below never reads past the end
    // of either vector.
    ASSERT_EQ(achievementDefinitions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& definition = achievementDefinitions[i];
        EXPECT_EQ(definition.id, expected[i].id);
        EXPECT_EQ(definition.titleKey, expected[i].titleKey);
        EXPECT_EQ(definition.descriptionKey, expected[i].descriptionKey);
        EXPECT_EQ(definition.target, expected[i].target);
        // An absent game id is compared as an empty string, so score_2048 is the only entry
        // expected to be tied to a game.
        EXPECT_EQ(std::string(definition.gameId.value_or("")), expected[i].gameId);
    }
}

}  // namespace
}  // namespace tolvaren
