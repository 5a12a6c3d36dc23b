/*
 * Simulates the platform climb. The constructor seeds the generator and lays the first screen of
 * platforms. Each step moves the sideways platforms, applies gravity to the ball and bounces it
 * off a platform it falls through. When the ball rises above the camera line, step scrolls the
 * whole world down, drops platforms that fell out of sight and spawns new ones above. The draws in
 * makePlatform run in a fixed order, so one seed and one difficulty give the same layout.
 */
#include "games/platform_jump/logic/platform_jump_engine.h"

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr double kGravity = 980;
constexpr double kLandingBand = 8;
// Landing band and tolerance are both in world units. Wall left and wall right bound the moving
// platforms, platforms with y past 540 are culled, and the game is lost once the ball's top passes
// 530.
constexpr double kLandingTolerance = 8.4;
constexpr double kWallLeft = 6;
constexpr double kWallRight = 354;
constexpr double kPlatformSpeed = 65;
constexpr double kSpringShare = 0.18;
constexpr double kMovingShare = 0.3;
constexpr double kDroppedBelow = 540;
constexpr double kLostBelow = 530;

SeededRandom makeRandom(std::optional<std::int64_t> seed) {
    return seed ? SeededRandom(static_cast<std::uint64_t>(*seed)) : SeededRandom();
}

}  // namespace

PlatformJumpEngine::PlatformJumpEngine(GameDifficulty difficulty, std::optional<std::int64_t> seed)
    : difficulty(difficulty), random(makeRandom(seed)) {
    initPlatforms();
}

double PlatformJumpEngine::platformWidth(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy: return 84;
        case GameDifficulty::normal: return 72;
        case GameDifficulty::hard: return 62;
        case GameDifficulty::expert: return 54;
    }
    // Reached only for a value outside the four listed difficulties.
    return 72;
}

bool PlatformJumpEngine::hasMovingPlatforms(GameDifficulty difficulty) {
    return difficulty == GameDifficulty::hard || difficulty == GameDifficulty::expert;
}

int PlatformJumpEngine::score() const {
    // Climbed height is only added by scrolling. For example, 237 units climbed gives floor(47.4)
    // = 47.
    return static_cast<int>(std::floor(climbed / 5));
}

void PlatformJumpEngine::initPlatforms() {
    platforms.clear();
    // The start platform spans x 132 .. 228, under the ball at 180, with its top at 490, 50 units
    // below the ball's start.
    platforms.push_back({132, 490, 96, false, 0});
    // The loop places platforms at 425, 359, 293, 227, 161, 95 and 29, then stops at −37, giving 8
    // platforms in all.
    for (double y = 425; y > -20; y -= 66) {
        platforms.push_back(makePlatform(y));
    }
}

JumpPlatform PlatformJumpEngine::makePlatform(double y) {
    const double w = platformWidth(difficulty);
    // The draws run in a fixed order. a and c are drawn always; m is drawn only on hard and
    // expert, and the direction bool only when m < 0.3. Changing this order changes every seeded
    // layout.
    const double a = random.nextDouble();
    const double c = random.nextDouble();
    double vx = 0;
    if (hasMovingPlatforms(difficulty)) {
        const double m = random.nextDouble();
        if (m < kMovingShare) {
            vx = random.nextBool() ? kPlatformSpeed : -kPlatformSpeed;
        }
    }
    // x stays between 12 and 348 − w. On normal (w = 72) the left edge falls in 12 .. 276, so the
    // right edge is at most 348.
    return {12 + a * (kWidth - w - 24), y, w, c < kSpringShare, vx};
}

void PlatformJumpEngine::setPlayerX(double x) {
    playerX = std::clamp(x, kBallRadius, kWidth - kBallRadius);
}

void PlatformJumpEngine::movePlayer(double dx) {
    playerX += dx;
    // Unlike setPlayerX there is no radius clamp: passing either edge jumps straight to the other.
    if (playerX < 0) {
        playerX = kWidth;
    } else if (playerX > kWidth) {
        playerX = 0;
    }
}

bool PlatformJumpEngine::step(double dt) {
    if (gameOver) {
        return false;
    }
    // Clamping dt stops a long pause from sending the ball through platforms in one frame.
    dt = std::clamp(dt, 0.001, 0.03);
    for (JumpPlatform& platform : platforms) {
        if (platform.vx == 0) {
            continue;
        }
        platform.x += platform.vx * dt;
        // Moving platforms bounce between x 6 and 354, with the speed's sign set from the wall
        // that was hit.
        if (platform.x < kWallLeft) {
            platform.x = kWallLeft;
            platform.vx = std::abs(platform.vx);
        } else if (platform.x + platform.width > kWallRight) {
            platform.x = kWallRight - platform.width;
            platform.vx = -std::abs(platform.vx);
        }
    }

    const double oldY = playerY;
    // The velocity is updated before the position, so the new speed already moves the ball this
    // frame.
    velocityY += kGravity * dt;
    playerY += velocityY * dt;

    bool bounced = false;
    if (velocityY > 0) {
        for (const JumpPlatform& platform : platforms) {
            // A landing counts when the ball's bottom was at or above the top + 8 before the step
            // and is at or below the top after it. Horizontally the ball may overhang each end by
            // 8.4. Only falling balls can land, the first platform that matches wins, and the
            // ball's y is not snapped to it.
            const bool crossed = oldY + kBallRadius <= platform.y + kLandingBand && playerY + kBallRadius >= platform.y;
            const bool over = playerX + kLandingTolerance >= platform.x &&
                              playerX - kLandingTolerance <= platform.x + platform.width;
            if (crossed && over) {
                velocityY = platform.spring ? kSpringSpeed : kBounceSpeed;
                bounced = true;
                break;
            }
        }
    }

    // Above the camera line the ball is pinned at 218.4 and every platform moves down by the
    // excess, which also counts as height climbed.
    if (playerY < kCameraLine) {
        const double shift = kCameraLine - playerY;
        playerY = kCameraLine;
        climbed += shift;
        for (JumpPlatform& platform : platforms) {
            platform.y += shift;
        }
        std::erase_if(platforms, [](const JumpPlatform& platform) { return platform.y > kDroppedBelow; });
        // top starts at 520, so an empty list still refills. Gaps are 62 .. 76 units, and the loop
        // ends with one platform at or above y 0, off screen, ready to scroll in.
        double top = kHeight;
        for (const JumpPlatform& platform : platforms) {
            top = std::min(top, platform.y);
        }
        while (top > 0) {
            top -= 62 + 14 * random.nextDouble();
            platforms.push_back(makePlatform(top));
        }
    }

    // The ball is lost only when its top edge is below 530, i.e. its centre is past 544.
    if (playerY - kBallRadius > kLostBelow) {
        gameOver = true;
    }
    // Even the frame that ends the game reports a bounce that happened in it.
    return bounced;
}

}  // namespace tolvaren
