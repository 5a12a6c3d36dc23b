#include "games/air_hockey/logic/air_hockey_engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace tolvaren {
namespace {

using Engine = AirHockeyEngine;

constexpr double kDamping = 0.996;
constexpr double kHitBoost = 1.05;
constexpr double kContact = 39;     // mallet radius + puck radius
constexpr double kClearance = 40;   // where a hit puts the puck, one unit clear
constexpr double kOnEdge = 1e-6;    // how near an edge a spot counts as on it
// A struck puck with less room than its own width to the other mallet, which
// it heads into, is squeezed between the two.
constexpr double kSqueezeRoom = 2 * Engine::kPuckRadius;

struct Point {
    double x;
    double y;
};

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

bool inGoalMouth(double x) {
    return std::abs(x - Engine::kWidth / 2) < Engine::kGoalHalfWidth;
}

// A line the puck's centre keeps to, one puck radius inside a wall: x = at
// (a side wall) or y = at (an end wall, open across its goal mouth), with
// the direction into the table.
struct WallLine {
    bool side;
    double at;
    double inwards;
};

constexpr std::array<WallLine, 4> kWallLines{{
    {true, Engine::kPuckRadius, 1},
    {true, Engine::kWidth - Engine::kPuckRadius, -1},
    {false, Engine::kPuckRadius, 1},
    {false, Engine::kHeight - Engine::kPuckRadius, -1},
}};

// The room between a puck centred at `p` and a wall line, negative beyond
// it; none for an end wall across its goal mouth.
std::optional<double> gapTo(const WallLine& wall, Point p) {
    if (wall.side) {
        return (p.x - wall.at) * wall.inwards;
    }
    if (inGoalMouth(p.x)) {
        return std::nullopt;
    }
    return (p.y - wall.at) * wall.inwards;
}

// An edge of the free area near the puck: its normal into the area, the
// room between the puck's centre and it, and whether a mallet makes it.
struct Edge {
    Point normal;
    double gap;
    bool mallet;
};

// Where the puck's centre may stand: inside the wall lines (or in a goal
// mouth) and out of contact with both mallets. Its edges are the wall lines
// and the mallets' clearance circles.
class FreeArea {
public:
    FreeArea(Point player, Point ai) : mallets_{player, ai} {}

    bool contains(Point p) const {
        return std::ranges::all_of(kWallLines,
                                   [p](const WallLine& wall) { return gapTo(wall, p).value_or(0) >= -kOnEdge; }) &&
               std::ranges::all_of(mallets_, [p](Point mallet) { return distance(p, mallet) >= kContact; });
    }

    // The free spot nearest to `from`. It lies on an edge straight across
    // from `from` or where two edges cross, so only those points are tried.
    std::optional<Point> nearestTo(Point from) const {
        std::vector<Point> spots;
        for (const Point mallet : mallets_) {
            const double away = distance(from, mallet);
            if (away > 0) {
                const double scale = kClearance / away;
                spots.push_back({mallet.x + (from.x - mallet.x) * scale, mallet.y + (from.y - mallet.y) * scale});
            }
            for (const WallLine& wall : kWallLines) {
                addCrossings(mallet, wall, spots);
            }
        }
        addCrossings(mallets_[0], mallets_[1], spots);
        for (const WallLine& wall : kWallLines) {
            spots.push_back(wall.side ? Point{wall.at, from.y} : Point{from.x, wall.at});
            for (const WallLine& end : kWallLines) {
                if (wall.side && !end.side) {
                    spots.push_back({wall.at, end.at});
                }
            }
        }
        std::optional<Point> nearest;
        for (const Point spot : spots) {
            if (contains(spot) && (!nearest || distance(spot, from) < distance(*nearest, from))) {
                nearest = spot;
            }
        }
        return nearest;
    }

    // The edges less than the squeeze room from a puck at `p`.
    std::vector<Edge> edgesNear(Point p) const {
        std::vector<Edge> edges;
        const auto add = [&edges](Point normal, double gap, bool mallet) {
            if (gap <= kSqueezeRoom) {
                edges.push_back({normal, gap, mallet});
            }
        };
        for (const Point mallet : mallets_) {
            const double away = distance(p, mallet);
            if (away > 0) {
                add({(p.x - mallet.x) / away, (p.y - mallet.y) / away}, away - kClearance, true);
            }
        }
        for (const WallLine& wall : kWallLines) {
            if (const std::optional<double> gap = gapTo(wall, p)) {
                add(wall.side ? Point{wall.inwards, 0} : Point{0, wall.inwards}, *gap, false);
            }
        }
        return edges;
    }

private:
    // Where a mallet's clearance circle crosses a wall line.
    static void addCrossings(Point mallet, const WallLine& wall, std::vector<Point>& spots) {
        const double across = wall.at - (wall.side ? mallet.x : mallet.y);
        if (std::abs(across) > kClearance) {
            return;
        }
        const double along = std::sqrt(kClearance * kClearance - across * across);
        for (const double offset : {-along, along}) {
            spots.push_back(wall.side ? Point{wall.at, mallet.y + offset} : Point{mallet.x + offset, wall.at});
        }
    }

    // Where the two mallets' clearance circles cross.
    static void addCrossings(Point a, Point b, std::vector<Point>& spots) {
        const double apart = distance(a, b);
        if (apart <= 0 || apart > 2 * kClearance) {
            return;
        }
        const double half = std::sqrt(kClearance * kClearance - apart * apart / 4);
        const Point across{(a.y - b.y) / apart, (b.x - a.x) / apart};
        for (const double offset : {-half, half}) {
            spots.push_back({(a.x + b.x) / 2 + across.x * offset, (a.y + b.y) / 2 + across.y * offset});
        }
    }

    std::array<Point, 2> mallets_;
};

}  // namespace

AirHockeyEngine::AirHockeyEngine(GameDifficulty difficulty) : difficulty(difficulty) {
    resetPuck();
}

double AirHockeyEngine::aiSpeed(GameDifficulty difficulty) {
    switch (difficulty) {
        case GameDifficulty::easy: return 150;
        case GameDifficulty::normal: return 220;
        case GameDifficulty::hard: return 290;
        case GameDifficulty::expert: return 360;
    }
    return 220;
}

void AirHockeyEngine::resetPuck() {
    puckX = kWidth / 2;
    puckY = kHeight / 2;
    puckVx = 120;
    puckVy = 180;
}

void AirHockeyEngine::movePlayer(double x, double y) {
    playerX = std::clamp(x, kMalletRadius, kWidth - kMalletRadius);
    playerY = std::clamp(y, kHeight / 2 + kMalletRadius, kHeight - kMalletRadius);
}

bool AirHockeyEngine::step(double dt) {
    if (gameOver) {
        return false;
    }
    dt = std::clamp(dt, 0.001, 0.03);

    const double targetX = std::clamp(puckX, kMalletRadius, kWidth - kMalletRadius);
    const double targetY =
        std::clamp(puckY < kHeight / 2 ? puckY : kAiWaitY, kMalletRadius, kHeight / 2 - kMalletRadius);
    const double distance = std::hypot(targetX - aiX, targetY - aiY);
    if (distance > 2) {
        const double move = std::min(distance, aiSpeed(difficulty) * dt);
        aiX += (targetX - aiX) / distance * move;
        aiY += (targetY - aiY) / distance * move;
    }

    puckX += puckVx * dt;
    puckY += puckVy * dt;
    puckVx *= kDamping;
    puckVy *= kDamping;

    if (puckX - kPuckRadius < 0) {
        puckX = kPuckRadius;
        puckVx = std::abs(puckVx);
    } else if (puckX + kPuckRadius > kWidth) {
        puckX = kWidth - kPuckRadius;
        puckVx = -std::abs(puckVx);
    }

    bool goal = false;
    const bool inMouth = std::abs(puckX - kWidth / 2) < kGoalHalfWidth;
    if (puckY - kPuckRadius < 0) {
        if (!inMouth) {
            puckY = kPuckRadius;
            puckVy = std::abs(puckVy);
        } else {
            goal = true;
            if (++playerScore < kWinningScore) {
                resetPuck();
            } else {
                gameOver = true;
            }
        }
    } else if (puckY + kPuckRadius > kHeight) {
        if (!inMouth) {
            puckY = kHeight - kPuckRadius;
            puckVy = -std::abs(puckVy);
        } else {
            goal = true;
            if (++aiScore < kWinningScore) {
                resetPuck();
            } else {
                gameOver = true;
            }
        }
    }

    const double fromX = puckX;
    const double fromY = puckY;
    const bool playerHit = collideMallet(playerX, playerY);
    const bool aiHit = collideMallet(aiX, aiY);
    if (playerHit || aiHit) {
        settlePuck(fromX, fromY);
    }
    return goal;
}

bool AirHockeyEngine::collideMallet(double mx, double my) {
    const double dx = puckX - mx;
    const double dy = puckY - my;
    const double q = dx * dx + dy * dy;
    if (q <= 0.001 || q >= kContact * kContact) {
        return false;
    }
    const double length = std::sqrt(q);
    double nx = dx / length;
    double ny = dy / length;
    // A hit never puts the puck through a wall: the part of its direction
    // that points out of the table turns back, as the wall would turn it.
    // Put outside and pulled back next to the mallet, a puck in the
    // computer's corner was hit out again every step and never left it.
    const double x = mx + kClearance * nx;
    const double y = my + kClearance * ny;
    if (x < kPuckRadius || x > kWidth - kPuckRadius) {
        nx = -nx;
    }
    if (!inGoalMouth(x) && (y < kPuckRadius || y > kHeight - kPuckRadius)) {
        ny = -ny;
    }
    puckX = mx + kClearance * nx;
    puckY = my + kClearance * ny;
    const double speed = std::clamp(std::hypot(puckVx, puckVy) * kHitBoost, kMinHitSpeed, kMaxHitSpeed);
    puckVx = nx * speed;
    puckVy = ny * speed;
    return true;
}

// After a hit the puck may be left in the other mallet, or sent straight at
// it with less than its own width of room: squeezed between the mallets.
// Struck back and forth between the two, it shook in place at the top speed,
// inside the player's mallet when the computer's pressed it there. A puck
// left in a mallet goes to the free spot nearest to where it stood before
// the hits; a puck pressed by both mallets slips out at the speed of the hit
// along the sum of the normals of the edges pressing it (a wall beside them
// among them). Pressed from exactly opposite sides, it leaves at right angles
// to them, towards the middle of the table. A puck between one mallet and a
// wall bounces between them as any puck does.
void AirHockeyEngine::settlePuck(double fromX, double fromY) {
    const FreeArea area({playerX, playerY}, {aiX, aiY});
    if (!area.contains({puckX, puckY})) {
        if (const std::optional<Point> spot = area.nearestTo({fromX, fromY})) {
            puckX = spot->x;
            puckY = spot->y;
        }
    }
    const Point velocity{puckVx, puckVy};
    std::vector<Point> pressing;
    int mallets = 0;
    for (const Edge& edge : area.edgesNear({puckX, puckY})) {
        if (edge.gap <= kOnEdge || dot(velocity, edge.normal) < 0) {
            pressing.push_back(edge.normal);
            mallets += edge.mallet ? 1 : 0;
        }
    }
    if (mallets < 2) {
        return;
    }
    Point out{0, 0};
    for (const Point normal : pressing) {
        out.x += normal.x;
        out.y += normal.y;
    }
    double length = std::hypot(out.x, out.y);
    if (length < kOnEdge) {
        out = {-pressing.front().y, pressing.front().x};
        if (dot(out, {kWidth / 2 - puckX, kHeight / 2 - puckY}) < 0) {
            out = {-out.x, -out.y};
        }
        length = 1;
    }
    const double speed = std::hypot(velocity.x, velocity.y);
    puckVx = out.x / length * speed;
    puckVy = out.y / length * speed;
}

}  // namespace tolvaren
