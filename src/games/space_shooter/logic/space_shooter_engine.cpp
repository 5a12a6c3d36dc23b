/*
 * Runs the shooter's simulation one frame at a time, in a fixed order: auto-fire, spawning,
 * movement, bullet hits, then rams and escapes. All state sits in the engine's public fields. The
 * value step returns only says whether an enemy was destroyed; callers read score, lives and
 * gameOver from the fields.
 */
#include "games/space_shooter/logic/space_shooter_engine.h"

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

// Bullets above y -12 are dropped; enemies below y 510 have escaped.
constexpr double kBulletGone = -12;
constexpr double kEscapeY = 510;
constexpr double kHitReach = 20;
constexpr double kRamReach = 24;
constexpr double kToughShare = 0.35;

// A given seed reproduces the same sequence of draws, and so the same enemies.
SeededRandom makeRandom(std::optional<std::int64_t> seed) {
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

}  // namespace

SpaceShooterEngine::SpaceShooterEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed)
    : difficulty(difficulty), random(makeRandom(seed)) {}

double SpaceShooterEngine::spawnInterval(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy: return 1.05;
        case GameDifficulty::normal: return 0.8;
        case GameDifficulty::hard: return 0.62;
        case GameDifficulty::expert: return 0.46;
    }
    return 0.8;
}

double SpaceShooterEngine::enemyBaseSpeed(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy: return 95;
        case GameDifficulty::normal: return 130;
        case GameDifficulty::hard: return 165;
        case GameDifficulty::expert: return 205;
    }
    return 130;
}

bool SpaceShooterEngine::hasToughEnemies(GameDifficulty difficulty) {
    return difficulty == GameDifficulty::hard || difficulty == GameDifficulty::expert;
}

void SpaceShooterEngine::setShipX(double x) {
    shipX = std::clamp(x, kMinShipX, kMaxShipX);
}

bool SpaceShooterEngine::step(double dt) {
    if (gameOver) {
        return false;
    }
    // Clamping keeps a stalled frame from jumping objects past each other: a 0.1 s gap advances
    // only 0.03 s.
    dt = std::clamp(dt, 0.001, 0.03);

    // fireCooldown starts at 0, so the first step fires at once. After that the cooldown is reset
    // to a full 0.22 s instead of carrying over the overshoot.
    fireCooldown -= dt;
    if (fireCooldown <= 0) {
        bullets.push_back({shipX, kBulletStartY});
        fireCooldown = kFireInterval;
    }

    spawnTimer -= dt;
    if (spawnTimer <= 0) {
        // Each spawn takes two draws, plus a third only on hard and expert because of the
        // short-circuit. For r1 0.5 and r2 0.5 on normal, the enemy starts at x 180 with speed
        // 157.5.
        const double r1 = random.nextDouble();
        const double r2 = random.nextDouble();
        int hp = 1;
        if (hasToughEnemies(difficulty) && random.nextDouble() < kToughShare) {
            hp = 2;
        }
        enemies.push_back({26 + 308 * r1, kEnemyStartY, enemyBaseSpeed(difficulty) + 55 * r2, hp});
        spawnTimer = spawnInterval(difficulty);
    }

    for (Bullet& bullet : bullets) {
        bullet.y -= kBulletSpeed * dt;
    }
    std::erase_if(bullets, [](const Bullet& bullet) { return bullet.y < kBulletGone; });
    for (EnemyShip& enemy : enemies) {
        enemy.y += enemy.speed * dt;
    }

    // Each bullet hits at most the first enemy in list order that is within 20 units on both axes.
    // The bullet is spent even when a tough enemy survives with one hp left. An enemy already
    // destroyed this frame cannot absorb another bullet.
    bool destroyed = false;
    std::vector<bool> bulletUsed(bullets.size(), false);
    std::vector<bool> enemyGone(enemies.size(), false);
    for (std::size_t b = 0; b < bullets.size(); ++b) {
        for (std::size_t e = 0; e < enemies.size(); ++e) {
            if (enemyGone[e] || std::abs(enemies[e].x - bullets[b].x) >= kHitReach ||
                std::abs(enemies[e].y - bullets[b].y) >= kHitReach) {
                continue;
            }
            bulletUsed[b] = true;
            if (--enemies[e].hp <= 0) {
                enemyGone[e] = true;
                score += kEnemyPoints;
                destroyed = true;
            }
            break;
        }
    }
    // The flag vectors run parallel to the lists, so a running index pairs each element with its
    // flag during erasure.
    std::size_t index = 0;
    std::erase_if(bullets, [&](const Bullet&) { return bulletUsed[index++]; });
    index = 0;
    std::erase_if(enemies, [&](const EnemyShip&) { return enemyGone[index++]; });

    // A ram or an escape removes the enemy and costs one life. At zero lives the loop stops and
    // leaves the remaining enemies in place; later steps return false at once.
    for (auto it = enemies.begin(); it != enemies.end();) {
        const bool rams = std::abs(it->x - shipX) < kRamReach && std::abs(it->y - kShipY) < kRamReach;
        if (!rams && it->y <= kEscapeY) {
            ++it;
            continue;
        }
        it = enemies.erase(it);
        if (--lives <= 0) {
            lives = 0;
            gameOver = true;
            break;
        }
    }
    return destroyed;
}

}  // namespace tolvaren
