/*
 * Runs a putting course on a fixed green: the holes are loaded once from a TSV resource, then the
 * ball moves frame by frame with friction, rail and wall bounces and a cup test. putt sets the
 * ball's velocity from a drag vector and counts the stroke. step then integrates until the speed
 * falls below kStopSpeed or the ball reaches the cup, which loads the next hole or finishes the
 * round. The course table is shared, while each engine keeps its own copy of the current hole's
 * walls.
 */
#include "games/mini_golf/logic/mini_golf_engine.h"

#include "games/common/rules/tsv_rows.h"

#include <algorithm>
#include <cmath>

// Resources of a static library are registered explicitly.
static void registerMiniGolfResources() { Q_INIT_RESOURCE(mini_golf_course); }

namespace tolvaren {
namespace {

const QString kCourse = QStringLiteral(":/games/mini_golf_course.tsv");
// Applied once per step whatever dt is, so the ball slows per frame rather than per second.
constexpr double kFriction = 0.982;
constexpr double kRailBounce = 0.85;
constexpr double kWallBounce = 0.85;
// Distance the ball is pushed out of a wall it overlaps, along the axis it bounced on.
constexpr double kWallPush = 2;
constexpr double kMinDt = 0.001;
constexpr double kMaxDt = 0.03;

// "hole <n> <cup x> <cup y>" rows in order, then "wall <n> <x> <y> <w> <h>"
// rows in the order they are tested.
std::vector<MiniGolfEngine::Hole> loadCourse() {
    registerMiniGolfResources();
    std::vector<MiniGolfEngine::Hole> holes;
    for (const QStringList& row : tsvRowsOfKind(kCourse, QStringLiteral("hole"))) {
        // A hole row counts only when its number is the next one; rows 1, 2, 4, 5 yield holes 1
        // and 2 alone.
        if (const auto n = tsvNumbers(row, 3); n && static_cast<int>((*n)[0]) == static_cast<int>(holes.size()) + 1) {
            holes.push_back({(*n)[1], (*n)[2], {}});
        }
    }
    for (const QStringList& row : tsvRowsOfKind(kCourse, QStringLiteral("wall"))) {
        if (const auto n = tsvNumbers(row, 5)) {
            const int number = static_cast<int>((*n)[0]);
            // Wall rows naming no loaded hole are dropped.
            if (number >= 1 && number <= static_cast<int>(holes.size())) {
                holes[static_cast<std::size_t>(number - 1)].walls.push_back({(*n)[1], (*n)[2], (*n)[3], (*n)[4]});
            }
        }
    }
    return holes;
}

double signOf(double value) {
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

}  // namespace

const std::vector<MiniGolfEngine::Hole>& MiniGolfEngine::course() {
    // Loaded on the first call only and shared by every engine.
    static const std::vector<Hole> kCourseTable = loadCourse();
    return kCourseTable;
}

int MiniGolfEngine::scoreFor(int strokes) {
    // 10 strokes give 1500 - 600 = 900; 24 strokes give 60, raised to the floor of 100.
    return std::max(1500 - 60 * strokes, 100);
}

MiniGolfEngine::MiniGolfEngine() {
    loadHole(1);
}

void MiniGolfEngine::loadHole(int number) {
    hole = (number >= 1 && number <= 4) ? number : kHoles;
    ballX = kTeeX;
    ballY = kTeeY;
    vx = 0;
    vy = 0;
    const auto index = static_cast<std::size_t>(hole - 1);
    // With a shorter table, cup and walls keep the previous hole's values.
    if (index < course().size()) {
        cupX = course()[index].cupX;
        cupY = course()[index].cupY;
        walls = course()[index].walls;
    }
}

bool MiniGolfEngine::isMoving() const {
    return std::abs(vx) > kStopSpeed || std::abs(vy) > kStopSpeed;
}

bool MiniGolfEngine::putt(double dx, double dy) {
    if (finished || isMoving()) {
        return false;
    }
    const double length = std::hypot(dx, dy);
    // Written negated so that a NaN length is refused as well.
    if (!(length >= kMinPutt)) {
        return false;
    }
    // The direction is kept and only the speed is capped: a drag of (0, 1000) gives vy = 680.
    const double speed = std::min(length, kMaxPutt);
    vx = dx / length * speed;
    vy = dy / length * speed;
    ++strokes;
    return true;
}

bool MiniGolfEngine::step(double dt) {
    if (finished || !isMoving()) {
        return false;
    }
    dt = std::clamp(dt, kMinDt, kMaxDt);
    ballX += vx * dt;
    ballY += vy * dt;
    vx *= kFriction;
    vy *= kFriction;
    // Once both components drop below kStopSpeed the ball is set to rest, which ends stepping.
    if (std::abs(vx) < kStopSpeed && std::abs(vy) < kStopSpeed) {
        vx = 0;
        vy = 0;
    }

    const double low = kRail + kBallRadius;
    // The ball is put back touching the rail with its velocity pointing inward: ballX 15 becomes
    // 22.
    if (ballX - kBallRadius < kRail) {
        ballX = low;
        vx = kRailBounce * std::abs(vx);
    } else if (ballX + kBallRadius > kWidth - kRail) {
        ballX = kWidth - low;
        vx = -kRailBounce * std::abs(vx);
    }
    if (ballY - kBallRadius < kRail) {
        ballY = low;
        vy = kRailBounce * std::abs(vy);
    } else if (ballY + kBallRadius > kHeight - kRail) {
        ballY = kHeight - low;
        vy = -kRailBounce * std::abs(vy);
    }

    for (const GolfObstacle& wall : walls) {
        // The nearest point of the wall to the ball's centre; the ball hits when that point is
        // closer than its radius.
        const double cx = std::clamp(ballX, wall.x, wall.x + wall.w);
        const double cy = std::clamp(ballY, wall.y, wall.y + wall.h);
        const double dx = ballX - cx;
        const double dy = ballY - cy;
        if (dx * dx + dy * dy >= kBallRadius * kBallRadius) {
            continue;
        }
        // The larger gap picks the axis to bounce on; a centre inside the wall gives dx = dy = 0,
        // which flips vy with no push.
        if (std::abs(dx) > std::abs(dy)) {
            vx = -kWallBounce * vx;
            ballX += kWallPush * signOf(dx);
        } else {
            vy = -kWallBounce * vy;
            ballY += kWallPush * signOf(dy);
        }
    }

    const double cdx = ballX - cupX;
    const double cdy = ballY - cupY;
    // The cup is tested after moving and all bounces.
    if (cdx * cdx + cdy * cdy > kCupRadius * kCupRadius) {
        return false;
    }
    // Strokes carry over from hole to hole.
    if (hole < kHoles) {
        loadHole(hole + 1);
    } else {
        finished = true;
        vx = 0;
        vy = 0;
    }
    return true;
}

}  // namespace tolvaren
