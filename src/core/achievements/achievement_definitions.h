#pragma once

#include "core/achievements/achievement_definition.h"

#include <array>

namespace tolvaren {

// The eight achievements, in the order in which they are evaluated and shown.
inline constexpr std::array<AchievementDefinition, 8> achievementDefinitions = {{
    {"first_game", "achFirstGameTitle", "achFirstGameDesc", 1, std::nullopt},
    {"first_win", "achFirstWinTitle", "achFirstWinDesc", 1, std::nullopt},
    {"ten_games", "achTenGamesTitle", "achTenGamesDesc", 10, std::nullopt},
    {"score_2048", "achScore2048Title", "achScore2048Desc", 2048, "game_2048"},
    {"fifty_games", "achFiftyGamesTitle", "achFiftyGamesDesc", 50, std::nullopt},
    {"game_explorer", "achExplorerTitle", "achExplorerDesc", 10, std::nullopt},
    {"tolvaren_legend", "achMasterTitle", "achMasterDesc", 25, std::nullopt},
    {"ten_victories", "achChampionTitle", "achChampionDesc", 10, std::nullopt},
}};

}  // namespace tolvaren
