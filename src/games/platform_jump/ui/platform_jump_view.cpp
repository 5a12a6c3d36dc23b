/*
 * Supplies platform jump's hooks to SeededArcadeView, which holds engine_, the controller link and
 * the backdrop cache. advance steps the engine each frame and plays the tap sound on a bounce.
 * reportedScore and result turn the engine's climb and game-over flag into the session score and
 * the lost finish. pointAt and directionKey steer the ball by touch and keys. paintBoard draws the
 * cached sky, then the platforms and the ball scaled from world units. The constructor calls
 * start() once the base is fully built.
 */
#include "games/platform_jump/ui/platform_jump_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/board_box.h"
#include "games/common/session/session_link.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

namespace tolvaren {
namespace {

constexpr quint32 kFrameColor = 0xFF0D9488;
constexpr quint32 kSurfaceColor = 0xFFE0F2FE;
constexpr quint32 kSpring = 0xFF22C55E;
constexpr quint32 kStill = 0xFF3B82F6;
constexpr quint32 kMoving = 0xFFF59E0B;
constexpr quint32 kPad = 0xFFFACC15;
constexpr quint32 kBall = 0xFF8B5CF6;
constexpr quint32 kPupil = 0xFF1E293B;
constexpr double kFieldRadius = 16;

// The framed board has the world's 360 × 520 aspect, a teal frame and a pale surface. The chip is
// hidden and frameScoreStep is set to 100.
ArcadeBoardLook fieldLook() {
    ArcadeBoardLook look = ArcadeBoardLook::framed(QSizeF(PlatformJumpEngine::kWidth, PlatformJumpEngine::kHeight),
                                                   kFieldRadius, ColorShading::argb(kFrameColor),
                                                   ColorShading::argb(kSurfaceColor));
    look.chip = false;
    look.frameScoreStep = 100;
    return look;
}

// Cloud centres and the puff radius are fractions of the painted size, so the clouds scale with
// the board. At 360 px wide, r = 0.06 × 360 = 21.6 px.
void paintSky(QPainter& p, QSizeF size) {
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0.0, ColorShading::argb(0xFFBAE6FD));
    sky.setColorAt(1.0, ColorShading::argb(0xFFF0F9FF));
    p.fillRect(QRectF(QPointF(0, 0), size), sky);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    const double w = size.width();
    const double h = size.height();
    // Three clouds of three puffs each, at fixed places in the window.
    for (const QPointF centre : {QPointF(0.22, 0.14), QPointF(0.74, 0.36), QPointF(0.32, 0.66)}) {
        const QPointF c(centre.x() * w, centre.y() * h);
        const double r = 0.06 * w;
        p.drawEllipse(c, r * 1.3, r);
        p.drawEllipse(c + QPointF(-r * 1.1, r * 0.3), r * 0.8, r * 0.65);
        p.drawEllipse(c + QPointF(r * 1.1, r * 0.3), r * 0.9, r * 0.7);
    }
}

}  // namespace

PlatformJumpView::PlatformJumpView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : SeededArcadeView(controller, fieldLook(), parent, ticker) {
    start();
}

PlatformJumpView::~PlatformJumpView() = default;

bool PlatformJumpView::advance(double dt) {
    // The sound needs a controller; without one the engine still steps silently.
    if (engine_->step(dt) && controller()) {
        link().playTap();
    }
    return false;
}

int PlatformJumpView::reportedScore() const {
    return engine_->score();
}

std::optional<ArcadeResult> PlatformJumpView::result() const {
    // Builds the result with the base's lostOnceOver from the game-over flag and the same score
    // the view reports each frame.
    return lostOnceOver(engine_->gameOver, engine_->score());
}

void PlatformJumpView::pointAt(QPointF world) {
    // Only the horizontal world coordinate is used; setPlayerX clamps it to 14 .. 346.
    engine_->setPlayerX(world.x());
}

bool PlatformJumpView::directionKey(GameDirection direction) {
    // Up and down are declined with false and leave the ball unchanged.
    if (direction != GameDirection::left && direction != GameDirection::right) {
        return false;
    }
    engine_->movePlayer(direction == GameDirection::left ? -kKeyStep : kKeyStep);
    return true;
}

void PlatformJumpView::paintBoard(QPainter& painter, const BoardBox& box) {
    const QSizeF size = box.boxRect().size();
    backdrop().paint(painter, size.toSize(), QStringLiteral("platform_jump"),
                     [size](QPainter& p) { paintSky(p, size); });

    const PlatformJumpEngine& e = *engine_;
    const double sx = box.sx();
    const double sy = box.sy();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const JumpPlatform& platform : e.platforms) {
        const QRectF rect(platform.x * sx, platform.y * sy, platform.width * sx, PlatformJumpEngine::kThickness * sy);
        // Springs are drawn green, still platforms blue and moving ones amber.
        const quint32 colour = platform.spring ? kSpring : (platform.vx == 0 ? kStill : kMoving);
        Cartoon3D::drawExtrudedBox(painter, rect, ColorShading::argb(colour), 4.5, 7);
        if (platform.spring) {
            // The spring pad is 14 × 6 world units, centred on the platform and sitting 2 px above
            // its top.
            const QRectF pad(rect.center().x() - 7 * sx, rect.top() - 2 - 6 * sy, 14 * sx, 6 * sy);
            Cartoon3D::drawExtrudedBox(painter, pad, ColorShading::argb(kPad), 2.5, 3);
        }
    }
    // The radius scales with sx alone, so the ball stays round even when sx and sy differ.
    const double r = PlatformJumpEngine::kBallRadius * sx;
    const QPointF ball(e.playerX * sx, e.playerY * sy);
    Cartoon3D::drawSphere(painter, ball, ColorShading::argb(kBall), r);
    painter.setPen(Qt::NoPen);
    // Two eyes mirrored about the ball's centre, each a white disc with a pupil 1 px lower.
    for (const double side : {-1.0, 1.0}) {
        const QPointF eye(ball.x() + side * 0.32 * r, ball.y() - 0.12 * r);
        painter.setBrush(Qt::white);
        painter.drawEllipse(eye, 0.22 * r, 0.22 * r);
        painter.setBrush(ColorShading::argb(kPupil));
        painter.drawEllipse(eye + QPointF(0, 1), 0.11 * r, 0.11 * r);
    }
}

}  // namespace tolvaren
