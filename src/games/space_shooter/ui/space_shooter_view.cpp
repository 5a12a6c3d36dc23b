/*
 * Adapts SpaceShooterEngine to ArcadeBoardView: the base drives time, input and reporting through
 * the overridden hooks, and this view answers each by reading or changing the engine. Each advance
 * is one engine step, whose return value tells the base an enemy fell. result turns gameOver into
 * a lost outcome with the score. Painting works in engine units scaled by the box's sx and sy, so
 * the field stretches with the widget. initFresh replaces the optional engine for each new game.
 */
#include "games/space_shooter/ui/space_shooter_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/board_box.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tolvaren {
namespace {

constexpr quint32 kFrameColor = 0xFF4F46E5;
constexpr quint32 kSurfaceColor = 0xFF090D1F;
constexpr double kFieldRadius = 16;
constexpr quint32 kBulletGlow = 0xFF38BDF8;
constexpr quint32 kBulletCore = 0xFF7DD3FC;
constexpr quint32 kEnemy = 0xFFEF4444;
constexpr quint32 kToughEnemy = 0xFFF59E0B;
constexpr quint32 kEnemyEyes = 0xFFFEF08A;
constexpr quint32 kExhaust = 0xFFF97316;
constexpr quint32 kHullTop = 0xFF818CF8;
constexpr quint32 kHullBottom = 0xFF4F46E5;
constexpr quint32 kCockpit = 0xFF38BDF8;

QPolygonF triangle(QPointF a, QPointF b, QPointF c) {
    return QPolygonF({a, b, c});
}

// The world size is the engine's 360 × 500 field, which the board box scales to the widget.
ArcadeBoardLook fieldLook() {
    ArcadeBoardLook look;
    look.world = QSizeF(SpaceShooterEngine::kWidth, SpaceShooterEngine::kHeight);
    look.clipRadius = kFieldRadius;
    look.frameColor = ColorShading::argb(kFrameColor);
    look.surfaceColor = ColorShading::argb(kSurfaceColor);
    return look;
}

}  // namespace

SpaceShooterView::SpaceShooterView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : ArcadeBoardView(controller, fieldLook(), parent, ticker) {
    // start() runs once the base has been built with the field look.
    start();
}

SpaceShooterView::~SpaceShooterView() = default;

void SpaceShooterView::initFresh() {
    // Takes the session's difficulty and daily seed, so a seeded session replays the same enemies.
    engine_.emplace(difficulty(), dailySeed());
}

bool SpaceShooterView::advance(double dt) {
    return engine_->step(dt);
}

int SpaceShooterView::reportedScore() const {
    return engine_->score;
}

std::optional<ArcadeResult> SpaceShooterView::result() const {
    if (!engine_->gameOver) {
        return std::nullopt;
    }
    // The game can only end by running out of lives, so a finished game is always reported as
    // lost.
    return ArcadeResult{engine_->score, GameSessionStatus::lost};
}

std::optional<int> SpaceShooterView::lives() const {
    return engine_->lives;
}

// Only x is used, and the engine clamps it to 22..338, so a tap at the very edge of the field puts
// the ship at the limit.
void SpaceShooterView::pointAt(QPointF world) {
    engine_->setShipX(world.x());
}

// Up and down are declined with false; left and right move the ship 22 units per call.
bool SpaceShooterView::directionKey(GameDirection direction) {
    if (direction != GameDirection::left && direction != GameDirection::right) {
        return false;
    }
    engine_->moveShip(direction == GameDirection::left ? -kKeyStep : kKeyStep);
    return true;
}

void SpaceShooterView::paintBoard(QPainter& painter, const BoardBox& box) {
    const QSizeF size = box.boxRect().size();
    // The backdrop painter gets this game's key and this lambda, which draws the sky image.
    backdrop().paint(painter, size.toSize(), QStringLiteral("space_shooter"), [size](QPainter& p) {
        const double w = size.width();
        const double h = size.height();
        QLinearGradient sky(0, 0, 0, h);
        sky.setColorAt(0.0, ColorShading::argb(0xFF090D1F));
        sky.setColorAt(0.5, ColorShading::argb(0xFF1E1B4B));
        sky.setColorAt(1.0, ColorShading::argb(0xFF0F172A));
        p.fillRect(QRectF(0, 0, w, h), sky);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        QColor star(Qt::white);
        star.setAlphaF(0.45);
        p.setBrush(star);
        // Star positions come from fixed arithmetic on the index, so the pattern is the same on
        // every paint, and every third star (i 0, 3, 6, …) is larger. For i 1 the star sits at
        // 0.92 of the width and 0.48 of the height.
        for (int i = 0; i < 24; ++i) {
            const double radius = i % 3 == 0 ? 1.8 : 1.1;
            p.drawEllipse(QPointF((73 * i + 19) % 100 / 100.0 * w, (41 * i + 7) % 100 / 100.0 * h), radius, radius);
        }
    });

    const SpaceShooterEngine& e = *engine_;
    const double sx = box.sx();
    const double sy = box.sy();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    QColor glow = ColorShading::argb(kBulletGlow);
    glow.setAlphaF(0.45);
    const QColor core = ColorShading::argb(kBulletCore);
    // Each bullet is 5.5 × 14 world units. Its glow rectangle reaches 1.5 pixels further on each
    // side and is drawn first, so the core sits on top.
    for (const Bullet& bullet : e.bullets) {
        const QPointF c(bullet.x * sx, bullet.y * sy);
        const double hw = 2.75 * sx;
        const double hh = 7 * sy;
        painter.setBrush(glow);
        painter.drawRoundedRect(QRectF(c.x() - hw - 1.5, c.y() - hh - 1.5, 2 * hw + 3, 2 * hh + 3), 4, 4);
        painter.setBrush(core);
        painter.drawRoundedRect(QRectF(c.x() - hw, c.y() - hh, 2 * hw, 2 * hh), 3, 3);
    }
    const QColor eyes = ColorShading::argb(kEnemyEyes);
    // The body colour follows the remaining hp, so a tough enemy turns the plain colour after its
    // first hit. The eye radii use sx on both axes so the eyes stay round.
    for (const EnemyShip& enemy : e.enemies) {
        const QPointF c(enemy.x * sx, enemy.y * sy);
        Cartoon3D::drawExtrudedBox(painter, QRectF(c.x() - 15 * sx, c.y() - 11 * sy, 30 * sx, 22 * sy),
                                   ColorShading::argb(enemy.hp < 2 ? kEnemy : kToughEnemy), 4, 7);
        painter.setPen(Qt::NoPen);
        painter.setBrush(eyes);
        painter.drawEllipse(QPointF(c.x() - 5.5 * sx, c.y() - sy), 2.5 * sx, 2.5 * sx);
        painter.drawEllipse(QPointF(c.x() + 5.5 * sx, c.y() - sy), 2.5 * sx, 2.5 * sx);
    }

    // The ship is painted back to front: the exhaust flame under the hull, a navy triangle as a
    // shadow, the gradient hull with a navy outline, then the cockpit sphere.
    const double g = e.shipX * sx;
    const double h = SpaceShooterEngine::kShipY * sy;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorShading::argb(kExhaust));
    painter.drawPolygon(triangle({g - 6 * sx, h + 13 * sy}, {g, h + 24 * sy}, {g + 6 * sx, h + 13 * sy}));
    painter.setBrush(ColorShading::argb(Cartoon3D::kNavy));
    // The shadow's base lies 3 units below the hull's base, so it shows as a dark edge under the
    // ship.
    painter.drawPolygon(triangle({g, h - 15 * sy}, {g - 17 * sx, h + 17 * sy}, {g + 17 * sx, h + 17 * sy}));
    QLinearGradient hull(QPointF(g, h - 17 * sy), QPointF(g, h + 17 * sy));
    hull.setColorAt(0.0, ColorShading::argb(kHullTop));
    hull.setColorAt(1.0, ColorShading::argb(kHullBottom));
    painter.setBrush(hull);
    painter.setPen(QPen(ColorShading::argb(Cartoon3D::kNavy), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(triangle({g, h - 19 * sy}, {g - 17 * sx, h + 14 * sy}, {g + 17 * sx, h + 14 * sy}));
    Cartoon3D::drawSphere(painter, QPointF(g, h + 2 * sy), ColorShading::argb(kCockpit), 6.2 * sx);
}

}  // namespace tolvaren
