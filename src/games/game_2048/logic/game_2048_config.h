#pragma once

#include <cstdint>

namespace tolvaren {

// The constants of one 2048 game.
struct Game2048Config {
    int gridSize = 4;                    // side N of the N x N board
    std::int64_t targetTile = 2048;      // the tile value that wins
    double fourSpawnProbability = 0.10;  // chance that a new tile is a 4

    // The row of a difficulty given by its index in GameDifficulty order:
    // 0 easy (5 x 5, 1024), 1 normal (4 x 4, 2048), 2 hard (4 x 4, 4096,
    // 15% fours), 3 expert (4 x 4, 4096, 25% fours). Any other index gives
    // the normal row.
    static Game2048Config forDifficultyIndex(int index);

    bool operator==(const Game2048Config&) const = default;
};

}  // namespace tolvaren
