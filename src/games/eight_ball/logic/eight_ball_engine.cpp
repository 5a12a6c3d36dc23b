/*
 * Runs the physics and scoring of a single-player pool rack, with the table's pockets and starting
 * layout read once from a bundled TSV resource. pockets() and rack() cache the parsed layout, and
 * setupRack copies rack() into the live balls, so balls.front() is the cue ball whenever the table
 * lists a cue row. shoot() only sets the cue ball's velocity; each step() then moves every ball on
 * the table, resolves contacts once and checks the pockets, in that order. Score, won and lost
 * change only inside pocket(), and step() does nothing once either flag is set.
 */
#include "games/eight_ball/logic/eight_ball_engine.h"

#include "games/common/rules/tsv_rows.h"

#include <algorithm>
#include <array>
#include <cmath>

// Resources of a static library are registered explicitly.
static void registerEightBallResources() { Q_INIT_RESOURCE(eight_ball_table); }

namespace tolvaren {
namespace {

const QString kTable = QStringLiteral(":/games/eight_ball_table.tsv");
constexpr double kRackSpacing = 23.32;
constexpr double kApexX = 160;
constexpr double kApexY = 140;
constexpr double kCushionBounce = 0.9;
constexpr double kMinDt = 0.001;
constexpr double kMaxDt = 0.03;
constexpr double kKeptOnContact = 0.96;

// Parses hex with no prefix; text that fails to parse falls back to 0xFFFFFFFF.
std::uint32_t argbOf(const QString& text) {
    bool ok = false;
    const std::uint32_t value = text.toUInt(&ok, 16);
    return ok ? value : 0xFFFFFFFF;
}

// Each "pocket" row needs two numbers, its centre; rows without them are dropped.
std::vector<EightBallEngine::Spot> loadPockets() {
    registerEightBallResources();
    std::vector<EightBallEngine::Spot> pockets;
    for (const QStringList& row : tsvRowsOfKind(kTable, QStringLiteral("pocket"))) {
        if (const auto n = tsvNumbers(row, 2)) {
            pockets.push_back({(*n)[0], (*n)[1]});
        }
    }
    return pockets;
}

// "cue <number> <x> <y> <ARGB>" and "ball <number> <ox> <oy> <ARGB>", the
// object balls at offsets of the rack spacing from the apex.
std::vector<EightBallEngine::RackBall> loadRack() {
    registerEightBallResources();
    std::vector<EightBallEngine::RackBall> rack;
    // Cue rows are read before ball rows, so the cue ball leads the rack and later balls.front().
    for (const QStringList& row : tsvRowsOfKind(kTable, QStringLiteral("cue"))) {
        if (const auto n = tsvNumbers(row, 3); n && row.size() > 3) {
            rack.push_back({static_cast<int>((*n)[0]), {(*n)[1], (*n)[2]}, argbOf(row[3])});
        }
    }
    for (const QStringList& row : tsvRowsOfKind(kTable, QStringLiteral("ball"))) {
        if (const auto n = tsvNumbers(row, 3); n && row.size() > 3) {
            // Offsets scale by 23.32 from the apex (160, 140); an offset of (-1, -2) lands at
            // (136.68, 93.36).
            rack.push_back({static_cast<int>((*n)[0]),
                            {kApexX + kRackSpacing * (*n)[1], kApexY + kRackSpacing * (*n)[2]},
                            argbOf(row[3])});
        }
    }
    return rack;
}

}  // namespace

// A function-local static, so the resource is parsed on first use and shared by every engine and
// the painter.
const std::vector<EightBallEngine::Spot>& EightBallEngine::pockets() {
    static const std::vector<Spot> kPockets = loadPockets();
    return kPockets;
}

const std::vector<EightBallEngine::RackBall>& EightBallEngine::rack() {
    static const std::vector<RackBall> kRack = loadRack();
    return kRack;
}

// A linear search over the rack; numbers not in the rack get 0xFFFFFFFF.
std::uint32_t EightBallEngine::colorOf(int number) {
    for (const RackBall& ball : rack()) {
        if (ball.number == number) {
            return ball.color;
        }
    }
    return 0xFFFFFFFF;
}

// The factor multiplies velocity once per step, not per second, so the slowdown depends on how
// many frames run. A difficulty outside the four entries uses the second one.
double EightBallEngine::friction(GameDifficulty difficulty) {
    constexpr std::array<double, 4> kFriction{0.986, 0.984, 0.982, 0.98};
    const auto index = static_cast<std::size_t>(difficulty);
    return kFriction[index < kFriction.size() ? index : 1];
}

EightBallEngine::EightBallEngine(GameDifficulty difficultyIn) : difficulty(difficultyIn) {
    setupRack();
}

void EightBallEngine::setupRack() {
    balls.clear();
    for (const RackBall& spot : rack()) {
        balls.push_back({spot.number, spot.at.x, spot.at.y, 0, 0, false});
    }
    // With an empty rack a lone cue ball stands at (160, 380), the same spot pocket() uses to
    // respot it.
    if (balls.empty()) {
        balls.push_back({0, 160, 380, 0, 0, false});
    }
}

bool EightBallEngine::isMoving() const {
    return std::any_of(balls.begin(), balls.end(), [](const PoolBall& b) {
        // Potted balls are ignored, so a sunk ball never keeps the table moving.
        return !b.potted && (std::abs(b.vx) > kStopSpeed || std::abs(b.vy) > kStopSpeed);
    });
}

bool EightBallEngine::shoot(double dx, double dy) {
    if (won || lost || isMoving()) {
        return false;
    }
    const double length = std::hypot(dx, dy);
    // Written as a negated comparison so a NaN length is refused as well as a short one.
    if (!(length >= kMinShot)) {
        return false;
    }
    // The pull's direction is kept and only its length is capped: (30, 40) gives velocity (30,
    // 40), while (3000, 4000) of length 5000 gives (432, 576).
    const double speed = std::min(length, kMaxShot);
    balls.front().vx = dx / length * speed;
    balls.front().vy = dy / length * speed;
    return true;
}

// Moves first, then applies friction, so the friction of this step only affects the next one.
void EightBallEngine::move(PoolBall& b, double dt) const {
    const double keep = friction(difficulty);
    b.x += b.vx * dt;
    b.y += b.vy * dt;
    b.vx *= keep;
    b.vy *= keep;
    // The ball stops only once both components are below the stop speed.
    if (std::abs(b.vx) < kStopSpeed && std::abs(b.vy) < kStopSpeed) {
        b.vx = 0;
        b.vy = 0;
    }
    const double low = kCushion + kBallRadius;
    // A ball crossing a cushion is set back to touch it at 23 units from the edge, and the abs()
    // makes its velocity point inward with 90 % of its speed whatever its sign was.
    if (b.x - kBallRadius < kCushion) {
        b.x = low;
        b.vx = kCushionBounce * std::abs(b.vx);
    } else if (b.x + kBallRadius > kWidth - kCushion) {
        b.x = kWidth - low;
        b.vx = -kCushionBounce * std::abs(b.vx);
    }
    if (b.y - kBallRadius < kCushion) {
        b.y = low;
        b.vy = kCushionBounce * std::abs(b.vy);
    } else if (b.y + kBallRadius > kHeight - kCushion) {
        b.y = kHeight - low;
        b.vy = -kCushionBounce * std::abs(b.vy);
    }
}

// A single pass over each pair per step; pairs are handled in list order, so a ball pushed by one
// pair can overlap another that was already checked.
void EightBallEngine::collide() {
    constexpr double kContact = 2 * kBallRadius;
    for (std::size_t i = 0; i < balls.size(); ++i) {
        PoolBall& a = balls[i];
        if (a.potted) {
            continue;
        }
        for (std::size_t j = i + 1; j < balls.size(); ++j) {
            PoolBall& b = balls[j];
            if (b.potted) {
                continue;
            }
            const double dx = b.x - a.x;
            const double dy = b.y - a.y;
            const double q = dx * dx + dy * dy;
            // Pairs almost on top of each other (squared distance 0.001 or less) are skipped so
            // the normal is never divided by a near-zero distance.
            if (!(q > 0.001 && q < kContact * kContact)) {
                continue;
            }
            const double d = std::sqrt(q);
            const double nx = dx / d;
            const double ny = dy / d;
            // The overlap is split evenly, moving each ball half of it along the centre line.
            const double push = (kContact - d) / 2;
            a.x -= push * nx;
            a.y -= push * ny;
            b.x += push * nx;
            b.y += push * ny;
            const double m = (a.vx - b.vx) * nx + (a.vy - b.vy) * ny;
            // Only balls closing along the normal exchange speed; 96 % of that component moves
            // across. A cue ball at 100 along x hitting a still ball leaves at 4 and sends it off
            // at 96.
            if (m > 0) {
                const double exchanged = kKeptOnContact * m;
                a.vx -= exchanged * nx;
                a.vy -= exchanged * ny;
                b.vx += exchanged * nx;
                b.vy += exchanged * ny;
            }
        }
    }
}

bool EightBallEngine::pocket() {
    bool dropped = false;
    // The cue ball respots to its rack position, or to (160, 380) when the rack is empty.
    const Spot cueSpot = rack().empty() ? Spot{160, 380} : rack().front().at;
    for (PoolBall& b : balls) {
        if (b.potted) {
            continue;
        }
        const bool inPocket = std::any_of(pockets().begin(), pockets().end(), [&b](const Spot& p) {
            const double dx = b.x - p.x;
            const double dy = b.y - p.y;
            return dx * dx + dy * dy <= kPocketRadius * kPocketRadius;
        });
        if (!inPocket) {
            continue;
        }
        dropped = true;
        // A sunk cue ball is never marked potted; it returns to its spot at rest and costs 50
        // points, with the score floored at 0.
        if (b.number == 0) {
            b.x = cueSpot.x;
            b.y = cueSpot.y;
            b.vx = 0;
            b.vy = 0;
            score = std::max(score - kScratchPenalty, 0);
        } else if (b.number == 8) {
            b.potted = true;
            // Checked at the moment the 8 drops, so a coloured ball that reaches a pocket later in
            // the same pass still counts as on the table and the game is lost.
            const bool colouredLeft = std::any_of(balls.begin(), balls.end(), [](const PoolBall& other) {
                return other.number >= 1 && other.number <= 6 && !other.potted;
            });
            if (colouredLeft) {
                lost = true;
            } else {
                won = true;
                score += kEightBallPoints;
            }
        } else {
            // Any other number, not only 1 to 6, scores 120 and leaves the table.
            b.potted = true;
            score += kPotPoints;
        }
    }
    return dropped;
}

bool EightBallEngine::step(double dt) {
    if (won || lost) {
        return false;
    }
    // Clamped so a long stall cannot move a ball far past a cushion in a single step.
    dt = std::clamp(dt, kMinDt, kMaxDt);
    for (PoolBall& b : balls) {
        if (!b.potted) {
            move(b, dt);
        }
    }
    collide();
    return pocket();
}

}  // namespace tolvaren
