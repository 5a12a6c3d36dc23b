#pragma once

#include "core/random/seeded_random.h"
#include "core/registry/game_difficulty.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tolvaren {

struct Bullet {
    double x = 0;
    double y = 0;
};

struct EnemyShip {
    double x = 0;
    double y = 0;
    double speed = 0;  // units per second, downwards
    int hp = 1;        // hits still needed
};

// A vertical shooter on a field of 360 × 500 units (y downwards). The ship
// flies along y 446 and fires upwards by itself every 0.22 s; one enemy
// drops from the top per spawn interval at a drawn x and speed (on hard and
// expert some take two hits). A destroyed enemy scores 30; one that rams
// the ship or escapes past the bottom costs one of three lives. Endless:
// the game ends with the last life. The fields are public: the view and its
// painter read them, tests set them.
class SpaceShooterEngine {
public:
    static constexpr double kWidth = 360;
    static constexpr double kHeight = 500;
    static constexpr double kShipY = 446;
    static constexpr double kMinShipX = 22;
    static constexpr double kMaxShipX = 338;
    static constexpr double kBulletStartY = 428;
    static constexpr double kBulletSpeed = 520;
    static constexpr double kFireInterval = 0.22;
    static constexpr double kFirstSpawn = 0.6;
    static constexpr double kEnemyStartY = -18;
    static constexpr int kEnemyPoints = 30;
    static constexpr int kStartLives = 3;

    // An unseeded generator when there is no seed.
    SpaceShooterEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed);

    // Seconds between enemies, their base speed and whether some are tough.
    static double spawnInterval(GameDifficulty difficulty);
    static double enemyBaseSpeed(GameDifficulty difficulty);
    static bool hasToughEnemies(GameDifficulty difficulty);

    // The ship's x, kept within 22..338. Accepted in every state.
    void setShipX(double x);
    void moveShip(double dx) { setShipX(shipX + dx); }
    // Advances one frame (dt clamped to 0.001..0.03 s); true when an enemy
    // was destroyed in it.
    bool step(double dt);

    GameDifficulty difficulty;
    SeededRandom random;
    double shipX = 180;
    std::vector<Bullet> bullets;
    std::vector<EnemyShip> enemies;
    double fireCooldown = 0;
    double spawnTimer = kFirstSpawn;
    int score = 0;
    int lives = kStartLives;
    bool gameOver = false;
};

}  // namespace tolvaren
