/*
 * Runs the bowling rules. The pin rack is read once from a bundled table, and each frame resets
 * the pins from it. setAimX() places the ball and bowl() starts a roll; both refuse to act while a
 * ball rolls or after the game. Each tick, step() moves the ball, knocks down pins, and settles
 * the roll and the frame.
 */
#include "games/bowling/logic/bowling_engine.h"

#include "games/common/rules/tsv_rows.h"

#include <algorithm>
#include <cmath>

// Resources of a static library are registered explicitly.
static void registerBowlingResources() { Q_INIT_RESOURCE(bowling_rack); }

namespace tolvaren {
namespace {

constexpr double kLaneLeft = 30;
constexpr double kLaneRight = 270;
constexpr double kLaneEnd = 20;
constexpr double kMinDt = 0.001;
constexpr double kMaxDt = 0.03;

std::vector<BowlingEngine::Spot> loadRack() {
    // The resource table must be registered before its path is read below.
    registerBowlingResources();
    std::vector<BowlingEngine::Spot> rack;
    // Only rows of kind pin with two readable numbers become spots. Other rows are skipped, so a
    // bad row shrinks the rack instead of failing.
    for (const QStringList& row : tsvRowsOfKind(QStringLiteral(":/games/bowling_rack.tsv"), QStringLiteral("pin"))) {
        if (const auto n = tsvNumbers(row, 2)) {
            rack.push_back({(*n)[0], (*n)[1]});
        }
    }
    return rack;
}

bool within(double ax, double ay, double bx, double by, double distance) {
    const double dx = ax - bx;
    const double dy = ay - by;
    // Compares squared distances, so no square root is needed; a pin exactly at the distance
    // counts as within.
    return dx * dx + dy * dy <= distance * distance;
}

}  // namespace

const std::vector<BowlingEngine::Spot>& BowlingEngine::rack() {
    // Initialised on first use only, so the table is parsed once for every engine.
    static const std::vector<Spot> kRack = loadRack();
    return kRack;
}

BowlingEngine::BowlingEngine() {
    resetFrame();
}

void BowlingEngine::resetFrame() {
    pins.clear();
    for (const Spot& spot : rack()) {
        pins.push_back({spot.x, spot.y, true});
    }
    roll = 1;
    resetBall();
}

void BowlingEngine::resetBall() {
    ballX = kStartX;
    ballY = kStartY;
    ballVx = 0;
    ballVy = 0;
    rolling = false;
}

void BowlingEngine::setAimX(double x) {
    if (rolling || gameOver) {
        return;
    }
    ballX = std::clamp(x, kMinAim, kMaxAim);
}

bool BowlingEngine::bowl(double curveVx) {
    if (rolling || gameOver) {
        return false;
    }
    rolling = true;
    ballVx = std::clamp(curveVx, -kMaxCurve, kMaxCurve);
    ballVy = kRollSpeed;
    return true;
}

int BowlingEngine::step(double dt) {
    if (!rolling || gameOver) {
        return 0;
    }
    // Clamping keeps a step at 0.03 s at most, so the ball moves at most 16.2 units per step. That
    // is far less than the 37-unit hit reach, so the ball cannot jump past a pin.
    dt = std::clamp(dt, kMinDt, kMaxDt);
    ballX += ballVx * dt;
    ballY += ballVy * dt;
    // The ball stays inside 30..270 and loses its curve at an edge, rolling straight on from
    // there.
    if (ballX < kLaneLeft) {
        ballX = kLaneLeft;
        ballVx = 0;
    } else if (ballX > kLaneRight) {
        ballX = kLaneRight;
        ballVx = 0;
    }

    int count = 0;
    for (BowlingPin& pin : pins) {
        if (!pin.standing || !within(ballX, ballY, pin.x, pin.y, kHitDistance)) {
            continue;
        }
        pin.standing = false;
        ++count;
        // Each directly struck pin fells the standing pins within 34 of it. Pins felled here do
        // not topple further, and the outer loop skips them because they no longer stand.
        for (BowlingPin& other : pins) {
            if (other.standing && within(pin.x, pin.y, other.x, other.y, kToppleDistance)) {
                other.standing = false;
                ++count;
            }
        }
    }
    score += kPinPoints * count;
    // y falls as the ball rolls up the lane, so the roll goes on until y drops below 20.
    if (ballY >= kLaneEnd) {
        return count;
    }

    // Checked only once the roll has ended; an empty rack counts as cleared.
    const bool cleared = std::none_of(pins.begin(), pins.end(), [](const BowlingPin& p) { return p.standing; });
    if (cleared) {
        // Example: all pins down on roll 1 adds 100 and on roll 2 adds 50, on top of 15 per pin.
        score += roll == 1 ? kStrikeBonus : kSpareBonus;
    }
    // A clear or a second roll ends the frame. When frame 10 ends, the game ends, and the ball is
    // left where it stopped.
    if (cleared || roll == 2) {
        if (frame < kFrames) {
            ++frame;
            resetFrame();
        } else {
            gameOver = true;
            rolling = false;
        }
    } else {
        roll = 2;
        resetBall();
    }
    return count;
}

}  // namespace tolvaren
