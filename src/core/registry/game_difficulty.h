#pragma once

#include <optional>
#include <string_view>

namespace tolvaren {

// How hard a game is played; stored by value name.
enum class GameDifficulty { easy, normal, hard, expert };

// The stored form: the value name alone ("easy", "normal", "hard", "expert").
constexpr std::string_view gameDifficultyName(GameDifficulty difficulty) {
    switch (difficulty) {
    case GameDifficulty::easy:
        return "easy";
    case GameDifficulty::normal:
        return "normal";
    case GameDifficulty::hard:
        return "hard";
    case GameDifficulty::expert:
        return "expert";
    }
    return "normal";
}

// The value whose stored form is `name`, or none.
constexpr std::optional<GameDifficulty> gameDifficultyFromName(std::string_view name) {
    for (auto difficulty : {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard,
                            GameDifficulty::expert}) {
        if (gameDifficultyName(difficulty) == name) {
            return difficulty;
        }
    }
    return std::nullopt;
}

}  // namespace tolvaren
