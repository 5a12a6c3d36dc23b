#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tolvaren {

// A thrown fruit or bomb: its centre, its speed (y downwards), its kind (the
// fruit's colour, 0 to 4) and whether it was cut.
struct TossItem {
    double x = 0;
    double y = 0;
    double vx = 0;
    double vy = 0;
    bool isBomb = false;
    int kind = 0;
    bool sliced = false;
};

// Fruit slice on a field of 380 × 500 units (y downwards): one item is
// thrown up from below the bottom edge at the difficulty's rhythm, towards
// the middle, against a gravity of 640; the throws come from the seeded
// generator. A cut within 34 units scores 20 per fruit; cutting a bomb ends
// the game at once. A fruit falling back uncut costs one of three lives; a
// falling bomb costs nothing. Fields are public: the view draws them and
// tests set them.
class FruitSliceEngine {
public:
    static constexpr double kWidth = 380;
    static constexpr double kHeight = 500;
    static constexpr double kItemRadius = 24;
    static constexpr double kCutReach = 34;

    FruitSliceEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed);

    // Throws and moves the items (dt clamped to 0.001 .. 0.03 s) and takes a
    // life for each fruit that fell uncut.
    void step(double dt);
    // Cuts at a world point: the number of fruits cut, or -1 when a bomb was.
    int sliceAt(double x, double y);

    static double bombProbability(GameDifficulty difficulty);
    static double throwInterval(GameDifficulty difficulty);

    GameDifficulty difficulty;
    SeededRandom random;
    std::vector<TossItem> items;
    double spawnCountdown = 0.5;
    int score = 0;
    int lives = 3;
    bool gameOver = false;

private:
    void throwItem();
};

}  // namespace tolvaren
