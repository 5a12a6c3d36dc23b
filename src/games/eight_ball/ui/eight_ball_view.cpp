/*
 * Shows the pool table and turns pull-back drags into shots on an EightBallEngine held by the
 * view. The engine is rebuilt in initFresh, the base view's frame clock drives it through
 * advance(), and result() reports a finished game to the session. The constructor hands pull_ a
 * predicate that lets a drag start only while nothing moves, plus shoot() as its callback.
 * paintBoard draws the table through the backdrop, then the aim guide and the balls, scaling world
 * x and y separately.
 */
#include "games/eight_ball/ui/eight_ball_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/board_box.h"
#include "games/common/kit/stat_pill.h"
#include "games/common/session/session_link.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace tolvaren {
namespace {

constexpr quint32 kWood = 0xFF78350F;
constexpr quint32 kSurface = 0xFF047857;
constexpr quint32 kClothLight = 0xFF10B981;
constexpr quint32 kClothMiddle = 0xFF047857;
constexpr quint32 kClothDark = 0xFF065F46;
constexpr quint32 kPocketRim = 0xFF451A03;
constexpr double kClothInset = 10;
constexpr double kClothRadius = 12;
constexpr double kDrawnPocket = 17;
constexpr double kSpotScale = 0.44;

// Tap pointing and keyboard input are off, so only the pull-back drag steers the game.
ArcadeBoardLook tableLook() {
    ArcadeBoardLook look = ArcadeBoardLook::framed(QSizeF(EightBallEngine::kWidth, EightBallEngine::kHeight), 14,
                                                   ColorShading::argb(kWood), ColorShading::argb(kSurface));
    look.margins = QMargins(14, 14, 14, 14);
    look.pointOnTap = false;
    look.keyboard = false;
    return look;
}

// s and sy scale world x and y to pixels; circles use s for both radii so they stay round.
void paintTable(QPainter& p, QSizeF size, double s, double sy) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(QRectF(QPointF(0, 0), size), ColorShading::argb(kWood));
    const QRectF cloth(kClothInset * s, kClothInset * sy, size.width() - 2 * kClothInset * s,
                       size.height() - 2 * kClothInset * sy);
    QRadialGradient felt(cloth.center(), 0.9 * std::max(cloth.width(), cloth.height()) / 2);
    felt.setColorAt(0.0, ColorShading::argb(kClothLight));
    felt.setColorAt(0.5, ColorShading::argb(kClothMiddle));
    felt.setColorAt(1.0, ColorShading::argb(kClothDark));
    p.setBrush(felt);
    p.setPen(QPen(ColorShading::argb(Cartoon3D::kNavy), 2));
    p.drawRoundedRect(cloth, kClothRadius * s, kClothRadius * s);
    p.setPen(Qt::NoPen);
    for (const EightBallEngine::Spot& pocket : EightBallEngine::pockets()) {
        const QPointF at(pocket.x * s, pocket.y * sy);
        p.setBrush(ColorShading::argb(kPocketRim));
        // Pockets are drawn with radius 17 plus a 2-pixel rim, inside the engine's catch radius of
        // 20.
        p.drawEllipse(at, kDrawnPocket * s + 2, kDrawnPocket * s + 2);
        p.setBrush(ColorShading::argb(Cartoon3D::kNavy));
        p.drawEllipse(at, kDrawnPocket * s, kDrawnPocket * s);
    }
}

}  // namespace

EightBallView::EightBallView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : ArcadeBoardView(controller, tableLook(), parent, ticker) {
    chip()->hide();
    // The first lambda lets a drag begin only while the table is still, which also keeps shoot()
    // from being refused for movement.
    pull_.attach(this, gestures(), board(), [this] { return !engine_->isMoving(); },
                 [this](QPointF pull) { shoot(pull); });
    start();
}

EightBallView::~EightBallView() = default;

// Pull state is reset with the engine so a drag from the previous game cannot fire into the new
// one.
void EightBallView::initFresh() {
    engine_.emplace(difficulty());
    pull_.reset();
}

// The engine's true means a ball dropped during this frame.
bool EightBallView::advance(double dt) {
    return engine_->step(dt);
}

int EightBallView::reportedScore() const {
    return engine_->score;
}

// won is checked first; the engine sets won and lost in separate branches, so both are never set
// by one drop.
std::optional<ArcadeResult> EightBallView::result() const {
    if (engine_->won) {
        return ArcadeResult{engine_->score, GameSessionStatus::won};
    }
    if (engine_->lost) {
        return ArcadeResult{engine_->score, GameSessionStatus::lost};
    }
    return std::nullopt;
}

// Left empty; tapping is switched off in tableLook().
void EightBallView::pointAt(QPointF /*world*/) {}

void EightBallView::shoot(QPointF pull) {
    // A pull of (0, -50) becomes (0, -260), a shot of speed 260; pulls shorter than about 2.9
    // units fall under the engine's minimum of 15 and play no tap.
    if (engine_->shoot(pull.x() * kShotPerPull, pull.y() * kShotPerPull) && controller()) {
        link().playTap();
    }
}

void EightBallView::paintBoard(QPainter& painter, const BoardBox& box) {
    const QSizeF size = box.boxRect().size();
    const double s = box.sx();
    const double sy = box.sy();
    // The lambda captures the size and scales by value, so the table it paints matches this box.
    backdrop().paint(painter, size.toSize(), QStringLiteral("eight_ball"),
                     [size, s, sy](QPainter& p) { paintTable(p, size, s, sy); });

    const EightBallEngine& e = *engine_;
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The guide only shows while a pull exists and the table is still, matching when a shot is
    // accepted.
    if (const auto drawn = pull_.pull(); drawn && !e.isMoving()) {
        const QPointF cue(e.cueBall().x * s, e.cueBall().y * sy);
        const QPointF pull = *drawn;
        QColor guide(Qt::white);
        guide.setAlphaF(0.85);
        painter.setPen(QPen(guide, 3, Qt::SolidLine, Qt::RoundCap));
        // The guide runs from the cue ball along the pull, 1.4 times its length in screen units.
        painter.drawLine(cue, cue + QPointF(pull.x() * s, pull.y() * sy) * kGuidePerPull);
    }
    painter.setPen(Qt::NoPen);
    for (const PoolBall& ball : e.balls) {
        if (ball.potted) {
            continue;
        }
        const QPointF at(ball.x * s, ball.y * sy);
        const double radius = EightBallEngine::kBallRadius * s;
        Cartoon3D::drawSphere(painter, at, ColorShading::argb(EightBallEngine::colorOf(ball.number)), radius);
        // Every numbered ball gets a white spot of 0.44 of its radius; the cue ball, number 0, is
        // drawn plain.
        if (ball.number > 0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawEllipse(at, kSpotScale * radius, kSpotScale * radius);
        }
    }
}

}  // namespace tolvaren
