/*
 * Looks up a difficulty index in a fixed four-row table of 2048 constants.
 */
#include "games/game_2048/logic/game_2048_config.h"

#include <array>

namespace tolvaren {

Game2048Config Game2048Config::forDifficultyIndex(int index) {
    static constexpr std::array<Game2048Config, 4> kRows{{
        {5, 1024, 0.10},
        {4, 2048, 0.10},
        {4, 4096, 0.15},
        {4, 4096, 0.25},
    }};
    // Any index outside 0..3 gives row 1.
    if (index < 0 || index >= static_cast<int>(kRows.size())) return kRows[1];
    return kRows[static_cast<std::size_t>(index)];
}

}  // namespace tolvaren
