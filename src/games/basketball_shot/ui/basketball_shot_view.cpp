/*
 * Connects the basketball engine to an arcade board view. Gesture signals become throws through
 * `shoot`, the frame clock's `advance` steps the engine, and `paintBoard` draws the backdrop,
 * hoop, a dotted aim arc and the ball, all scaled from the 360 × 500 engine court. The engine
 * lives in an optional that `initFresh` rebuilds from the session difficulty. Every other method
 * dereferences it without a check, so `initFresh` must have run before them. `result` stays empty
 * until the engine reports `gameOver`.
 */
#include "games/basketball_shot/ui/basketball_shot_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/board_box.h"
#include "games/common/kit/gesture_area.h"
#include "games/common/session/session_link.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kBall = 0xFFF97316;

// The world size equals the engine's court, so the board box scales engine units straight to
// pixels.
ArcadeBoardLook courtLook() {
    ArcadeBoardLook look;
    look.world = QSizeF(BasketballShotEngine::kWidth, BasketballShotEngine::kHeight);
    look.clipRadius = 18;
    look.pointOnTap = false;
    look.keyboard = false;
    return look;
}

void paintCourt(QPainter& p, QSizeF size) {
    p.setRenderHint(QPainter::Antialiasing, true);
    Cartoon3D::drawPerspectiveArena(p, size, ColorShading::argb(0xFFD97706), ColorShading::argb(0xFFFDE68A),
                                    ColorShading::argb(0xFF3B82F6), ColorShading::argb(0xFF1E3A8A), 0.54);
    const double w = size.width();
    const double h = size.height();
    QColor line(Qt::white);
    line.setAlphaF(0.55);
    p.setPen(QPen(line, 2.5));
    p.setBrush(Qt::NoBrush);
    // The oval is centred at (0.5w, 0.92h) and is 0.84w × 0.36h; at w = 360 it spans x 28..332. Qt
    // arc angles are in sixteenths of a degree, so 0..180 × 16 draws the upper half.
    const QRectF oval(0.5 * w - 0.42 * w, 0.92 * h - 0.18 * h, 0.84 * w, 0.36 * h);
    p.drawArc(oval, 0, 180 * 16);
}

}  // namespace

BasketballShotView::BasketballShotView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : ArcadeBoardView(controller, courtLook(), parent, ticker) {
    // `dragStart_` is set only while a drag is in progress, so `tapUp` can tell a drag from a
    // plain tap.
    connect(gestures(), &GestureArea::dragStarted, this, [this](QPointF origin, QPointF) { dragStart_ = origin; });
    connect(gestures(), &GestureArea::dragEnded, this, [this](QPointF, QPointF velocity) {
        // For example, an end velocity of (200, −1000) px/s throws at (90, −720). The engine
        // clamps the throw and refuses downward swipes.
        shoot(velocity.x() * kSwipeAcross, velocity.y() * kSwipeUp);
        dragStart_.reset();
    });
    connect(gestures(), &GestureArea::dragCancelled, this, [this] { dragStart_.reset(); });
    connect(gestures(), &GestureArea::tapUp, this, [this](QPointF) {
        if (!dragStart_) {
            // Aim scales the hoop's horizontal offset; with the hoop at 290 and the ball at 180
            // the throw is (121, −760).
            shoot((engine_->hoopX - engine_->ballX) * kTapAim, kTapThrow);
        }
    });
    start();
}

BasketballShotView::~BasketballShotView() = default;

void BasketballShotView::initFresh() {
    // Rebuilding the engine discards the old game. Clearing the drag keeps a stale drag from
    // suppressing the next tap.
    engine_.emplace(difficulty());
    dragStart_.reset();
}

bool BasketballShotView::advance(double dt) {
    return engine_->step(dt);
}

int BasketballShotView::reportedScore() const {
    return engine_->score;
}

std::optional<ArcadeResult> BasketballShotView::result() const {
    if (!engine_->gameOver) {
        return std::nullopt;
    }
    // The result only exists once the game is over, and it is always reported as won.
    return ArcadeResult{engine_->score, GameSessionStatus::won};
}

QString BasketballShotView::chipText() {
    return currentTexts().gameShotsLeft() + QStringLiteral(": ") + QString::number(engine_->shotsLeft);
}

void BasketballShotView::pointAt(QPointF /*world*/) {}

void BasketballShotView::shoot(double vx, double vy) {
    // The chip refresh and tap sound happen only for an accepted throw; the repaint happens either
    // way.
    if (engine_->shoot(vx, vy)) {
        refreshChip();
        link().playTap();
    }
    board()->update();
}

void BasketballShotView::paintBoard(QPainter& painter, const BoardBox& box) {
    const QSizeF size = box.boxRect().size();
    const double sx = box.sx();
    // `c` is the vertical world-to-pixel scale and `sx` the horizontal one.
    const double c = box.sy();
    const double h = size.height();
    backdrop().paint(painter, size.toSize(), QStringLiteral("basketball_shot"),
                     [size](QPainter& p) { paintCourt(p, size); });

    const BasketballShotEngine& e = *engine_;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF rim(e.hoopX * sx, BasketballShotEngine::kRimY * c);
    const double rimWidth = BasketballShotEngine::kRimWidth * sx;
    // The last argument is the hoop's offset from the court centre (180) over 140; the hoop's
    // range of 70..290 gives −0.79..0.79.
    Cartoon3D::drawBasketballHoop(painter, rim, rimWidth, (e.hoopX - 180) / 140);

    const QPointF ball(e.ballX * sx, e.ballY * c);
    QColor dot(Qt::white);
    dot.setAlphaF(0.45);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dot);
    // Five dots sit at t = 1/6..5/6 on the line from ball to rim. Each is lifted by 4t(1−t)·0.14h,
    // which peaks at 0.14h when t = 0.5. Their radius shrinks from 3.1 to 2.3.
    for (int i = 1; i <= 5; ++i) {
        const double t = i / 6.0;
        const QPointF at = ball + (rim - ball) * t - QPointF(0, 4 * t * (1 - t) * 0.14 * h);
        const double radius = 3 * (1.1 - 0.4 * t);
        painter.drawEllipse(at, radius, radius);
    }

    // `k` is 0 at or below 0.9h and 1 at 0.18h or higher. With h = 500 and the ball at 436, k =
    // 14/360 ≈ 0.04. The ball shrinks by up to 22%, and the last argument falls from 1 to 0.45.
    const double k = std::clamp((0.9 * h - ball.y()) / (0.72 * h), 0.0, 1.0);
    Cartoon3D::drawSphere(painter, ball, ColorShading::argb(kBall),
                          BasketballShotEngine::kBallRadius * sx * (1 - 0.22 * k), SpherePattern::basketball,
                          QPointF(ball.x(), 0.9 * h), 1 - 0.55 * k);
    // The starburst shows while the ball is within half the rim's width across and 24 scaled world
    // units vertically of the rim.
    if (std::abs(ball.x() - rim.x()) < rimWidth / 2 && std::abs(ball.y() - rim.y()) < 24 * c) {
        Cartoon3D::drawStarburst(painter, rim, 0.65 * rimWidth);
    }
}

}  // namespace tolvaren
