/*
 * Shows and drives one bowling game through the arcade board base: initFresh() creates the engine
 * and advance() steps it each tick. The base reads the score, chip text and result back from the
 * engine. Input reaches the engine three ways: pointAt() aims, a finished drag bowls with a curve
 * taken from its sideways speed, and a tap aims and bowls straight. The frame and roll last shown
 * in the chip are cached, so the chip is rebuilt only when either changes. Painting layers the
 * cached lane backdrop, the standing pins and the ball, scaled from lane units to pixels.
 */
#include "games/bowling/ui/bowling_view.h"

#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "games/common/kit/board_box.h"
#include "games/common/kit/gesture_area.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

namespace tolvaren {
namespace {

constexpr double kLaneMargin = 24;
constexpr double kPinRadius = 9;
constexpr double kBallRadius = 18;
constexpr quint32 kBall = 0xFF4F46E5;
constexpr quint32 kFingerHole = 0xFF1E1B4B;
constexpr quint32 kCollar = 0xFFEF4444;

// Fixes the board to the 300 × 500 lane and turns off tap pointing and keyboard input. Taps are
// handled instead by the tapUp connection in the constructor.
ArcadeBoardLook laneLook() {
    ArcadeBoardLook look;
    look.world = QSizeF(BowlingEngine::kWidth, BowlingEngine::kHeight);
    look.clipRadius = 14;
    look.frameColor = ColorShading::argb(0xFF312E81);
    look.surfaceColor = ColorShading::argb(0xFF1E293B);
    look.pointOnTap = false;
    look.keyboard = false;
    return look;
}

void paintLane(QPainter& p, QSizeF size, double a) {
    p.setRenderHint(QPainter::Antialiasing, true);
    Cartoon3D::drawPerspectiveArena(p, size, ColorShading::argb(0xFF1E293B), ColorShading::argb(0xFF334155),
                                    ColorShading::argb(0xFF4338CA), ColorShading::argb(0xFF1E1B4B), 0.18);
    // The lane edges sit 24 lane units in from each side, scaled by the horizontal factor a.
    const double left = kLaneMargin * a;
    const double right = size.width() - kLaneMargin * a;
    QLinearGradient wood(0, 0, 0, size.height());
    wood.setColorAt(0.0, ColorShading::argb(0xFFF59E0B));
    wood.setColorAt(0.5, ColorShading::argb(0xFFFDE68A));
    wood.setColorAt(1.0, ColorShading::argb(0xFFFCD34D));
    p.fillRect(QRectF(left, 0, right - left, size.height()), wood);
    QColor board = ColorShading::argb(0xFFB45309);
    board.setAlphaF(0.18);
    p.setPen(QPen(board, 1.2));
    for (int i = 1; i <= 5; ++i) {
        // Five lines split the lane into six equal boards; at a = 1 and width 300 they fall at 66,
        // 108, 150, 192 and 234.
        const double x = left + (right - left) * i / 6;
        p.drawLine(QPointF(x, 0), QPointF(x, size.height()));
    }
    p.setPen(QPen(ColorShading::argb(Cartoon3D::kNavy), 2.2));
    p.drawLine(QPointF(left, 0), QPointF(left, size.height()));
    p.drawLine(QPointF(right, 0), QPointF(right, size.height()));
}

}  // namespace

BowlingView::BowlingView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : ArcadeBoardView(controller, laneLook(), parent, ticker) {
    connect(gestures(), &GestureArea::dragEnded, this,
            [this](QPointF, QPointF velocity) { bowl(velocity.x() * kCurvePerVelocity); });
    connect(gestures(), &GestureArea::tapUp, this, [this](QPointF at) {
        // A tap that yields no world point does nothing.
        if (const auto world = board()->toWorld(at)) {
            // The engine refuses both calls while a ball rolls or after the game.
            engine_->setAimX(world->x());
            bowl(0);
        }
    });
    start();
}

BowlingView::~BowlingView() = default;

void BowlingView::initFresh() {
    // Replaces any previous engine, so a new game starts at frame 1 with score 0.
    engine_.emplace();
}

bool BowlingView::advance(double dt) {
    // True only on steps where at least one pin fell.
    return engine_->step(dt) > 0;
}

int BowlingView::reportedScore() const {
    return engine_->score;
}

bool BowlingView::chipOutdated(bool /*scored*/) const {
    // The scored flag is ignored. The chip goes stale only when the frame or roll has moved past
    // what chipText() last recorded.
    return engine_->frame != shownFrame_ || engine_->roll != shownRoll_;
}

std::optional<ArcadeResult> BowlingView::result() const {
    if (!engine_->gameOver) {
        return std::nullopt;
    }
    // A finished game is always reported as won, with its score.
    return ArcadeResult{engine_->score, GameSessionStatus::won};
}

QString BowlingView::chipText() {
    // Recording these before building the text keeps chipOutdated() false until the next frame or
    // roll change.
    shownFrame_ = engine_->frame;
    shownRoll_ = engine_->roll;
    const AppLocalizations& texts = currentTexts();
    // Reads as the localized frame label with e.g. 3 / 10 and a bullet, then the roll label and
    // its number.
    return texts.hudFrame() + QLatin1Char(' ') + QString::number(engine_->frame) +
           QStringLiteral(" / %1  \u2022  ").arg(BowlingEngine::kFrames) + texts.hudRoll() + QLatin1Char(' ') +
           QString::number(engine_->roll);
}

void BowlingView::pointAt(QPointF world) {
    engine_->setAimX(world.x());
}

void BowlingView::bowl(double curveVx) {
    // The tap sound plays only when the engine accepted the roll and a controller exists; the
    // board is repainted either way.
    if (engine_->bowl(curveVx) && controller()) {
        if (GameAudio* audio = controller()->audio()) {
            audio->playTap();
        }
    }
    board()->update();
}

void BowlingView::paintBoard(QPainter& painter, const BoardBox& box) {
    const QSizeF size = box.boxRect().size();
    const double a = box.sx();
    const double c = box.sy();
    // The lambda captures size and a by value, so the lane is painted from this call's geometry.
    backdrop().paint(painter, size.toSize(), QStringLiteral("bowling"),
                     [size, a](QPainter& p) { paintLane(p, size, a); });

    const BowlingEngine& e = *engine_;
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const BowlingPin& pin : e.pins) {
        if (!pin.standing) {
            continue;
        }
        // x and y scale separately with a and c, while radii use a alone, so the sprites stay
        // round.
        const QPointF at(pin.x * a, pin.y * c);
        Cartoon3D::drawSphereSprite(painter, at, Qt::white, kPinRadius * a);
        Cartoon3D::drawSphereSprite(painter, at, ColorShading::argb(kCollar), 0.45 * kPinRadius * a,
                                    SpherePattern::glossy, at, 0.3, false);
    }
    const QPointF ball(e.ballX * a, e.ballY * c);
    const double r = kBallRadius * a;
    Cartoon3D::drawSphereSprite(painter, ball, ColorShading::argb(kBall), r);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorShading::argb(kFingerHole));
    // The three finger holes are placed and sized as fractions of the ball radius, so they scale
    // with it.
    painter.drawEllipse(ball + QPointF(-0.18 * r, -0.12 * r), 0.1 * r, 0.1 * r);
    painter.drawEllipse(ball + QPointF(0.12 * r, -0.18 * r), 0.1 * r, 0.1 * r);
    painter.drawEllipse(ball + QPointF(0, 0.12 * r), 0.11 * r, 0.11 * r);
}

}  // namespace tolvaren
