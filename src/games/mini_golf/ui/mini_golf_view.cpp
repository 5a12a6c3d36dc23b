/*
 * Plugs MiniGolfEngine into ArcadeBoardView: the base calls advance to step the engine and reads
 * reportedScore, result and chipText. A PullBackDrag turns a drag into a putt through shoot.
 * paintBoard has the backdrop paint the hole, keyed by its number, then draws the aim guide and
 * the ball over it on every paint. Engine coordinates on the 340 × 500 green are scaled into the
 * box by sx and sy, which arrive as a and c.
 */
#include "games/mini_golf/ui/mini_golf_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/board_box.h"
#include "games/common/kit/stat_pill.h"
#include "games/common/session/session_link.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"

#include <QPainter>
#include <QPainterPath>

namespace tolvaren {
namespace {

constexpr quint32 kFringe = 0xFF15803D;
constexpr quint32 kGreen = 0xFF22C55E;
constexpr quint32 kStripe = 0xFF4ADE80;
constexpr quint32 kWall = 0xFFD97706;
constexpr quint32 kRim = 0xFF334155;
constexpr quint32 kPennant = 0xFFEF4444;
constexpr quint32 kGuide = 0xFFFACC15;
constexpr double kGreenInset = 10;
constexpr int kBands = 10;

// The frame is sized to the engine's green; pointOnTap and keyboard are turned off, and pointAt
// stays empty.
ArcadeBoardLook greenLook() {
    ArcadeBoardLook look = ArcadeBoardLook::framed(QSizeF(MiniGolfEngine::kWidth, MiniGolfEngine::kHeight), 16,
                                                   ColorShading::argb(0xFF92400E), ColorShading::argb(kFringe));
    look.chipTextSize = 13;
    look.spacing = 10;
    look.pointOnTap = false;
    look.keyboard = false;
    return look;
}

QColor withOpacity(quint32 argb, double opacity) {
    QColor color = ColorShading::argb(argb);
    color.setAlphaF(opacity);
    return color;
}

// The green with its stripes, the hole's walls, the cup and the flag.
void paintHole(QPainter& p, QSizeF size, double a, double c, const MiniGolfEngine& e) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(QRectF(QPointF(0, 0), size), ColorShading::argb(kFringe));
    const QRectF green(kGreenInset * a, kGreenInset * c, size.width() - 2 * kGreenInset * a,
                       size.height() - 2 * kGreenInset * c);
    QPainterPath greenPath;
    greenPath.addRoundedRect(green, 12 * a, 12 * a);
    p.fillPath(greenPath, ColorShading::argb(kGreen));
    p.save();
    p.setClipPath(greenPath);
    // Ten bands with the even ones tinted: five stripes, each 48 units tall on the 480-unit inner
    // green at a scale of 1.
    const double band = green.height() / kBands;
    for (int i = 0; i < kBands; i += 2) {
        p.fillRect(QRectF(green.left(), green.top() + i * band, green.width(), band), withOpacity(kStripe, 0.22));
    }
    p.restore();
    p.setPen(QPen(withOpacity(Cartoon3D::kNavy, 0.35), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(greenPath);

    for (const GolfObstacle& wall : e.walls) {
        Cartoon3D::drawExtrudedBox(p, QRectF(wall.x * a, wall.y * c, wall.w * a, wall.h * c),
                                   ColorShading::argb(kWall), 5, 7);
    }

    const QPointF cup(e.cupX * a, e.cupY * c);
    const double r = MiniGolfEngine::kCupRadius * a;
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(0xFFFFFFFF, 0.45));
    // A pale halo 2.5 px wider than the cup.
    p.drawEllipse(cup, r + 2.5, r + 2.5);
    p.setBrush(ColorShading::argb(Cartoon3D::kNavy));
    p.drawEllipse(cup, r, r);
    const double rim = 0.85 * r;
    p.setPen(QPen(ColorShading::argb(kRim), 2));
    p.setBrush(Qt::NoBrush);
    // Qt angles: 16ths of a degree, counter-clockwise; 0.2..2.7 rad clockwise
    // from three o'clock is the rim's lower part.
    constexpr double kDegrees = 180.0 / 3.141592653589793;
    p.drawArc(QRectF(cup.x() - rim, cup.y() + 1.5 - rim, 2 * rim, 2 * rim), static_cast<int>(-0.2 * kDegrees * 16),
              static_cast<int>(-2.5 * kDegrees * 16));

    // The flagpole rises 26 units above the cup's centre.
    const QPointF top = cup - QPointF(0, 26 * c);
    p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(cup, top);
    QPainterPath pennant;
    pennant.moveTo(top);
    pennant.lineTo(top + QPointF(15 * a, 5 * c));
    pennant.lineTo(top + QPointF(0, 11 * c));
    pennant.closeSubpath();
    p.setPen(QPen(ColorShading::argb(Cartoon3D::kNavy), 1.4));
    p.setBrush(ColorShading::argb(kPennant));
    p.drawPath(pennant);
}

}  // namespace

MiniGolfView::MiniGolfView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : ArcadeBoardView(controller, greenLook(), parent, ticker) {
    // A drag may begin only while the ball rests; its pull goes to shoot.
    pull_.attach(this, gestures(), board(), [this] { return !engine_->isMoving(); },
                 [this](QPointF pull) { shoot(pull); });
    // Started only after the drag is attached.
    start();
}

MiniGolfView::~MiniGolfView() = default;

void MiniGolfView::initFresh() {
    // A restart deals a new engine and drops any drag in progress.
    engine_.emplace();
    pull_.reset();
}

bool MiniGolfView::advance(double dt) {
    // Passes on step's true for a sunk hole.
    return engine_->step(dt);
}

int MiniGolfView::reportedScore() const {
    // Follows the strokes played so far, mid-round included.
    return MiniGolfEngine::scoreFor(engine_->strokes);
}

std::optional<ArcadeResult> MiniGolfView::result() const {
    if (!engine_->finished) {
        return std::nullopt;
    }
    // Only finishing all holes ends the game, and always as won.
    return ArcadeResult{MiniGolfEngine::scoreFor(engine_->strokes), GameSessionStatus::won};
}

QString MiniGolfView::chipText() {
    const AppLocalizations& texts = currentTexts();
    // Hole 2 after 3 strokes reads "⛳ " + gameHole + " 2/5  •  " + gameMoves + ": 3", using the
    // localized texts.
    return QStringLiteral("\u26F3 ") + texts.gameHole() + QLatin1Char(' ') + QString::number(engine_->hole) +
           QStringLiteral("/%1  \u2022  ").arg(MiniGolfEngine::kHoles) + texts.gameMoves() + QStringLiteral(": ") +
           QString::number(engine_->strokes);
}

void MiniGolfView::pointAt(QPointF /*world*/) {}

void MiniGolfView::shoot(QPointF pull) {
    // The pull is scaled by 4.5, so a pull shorter than 15 / 4.5 ≈ 3.3 units is refused by putt.
    if (!engine_->putt(pull.x() * kPuttPerPull, pull.y() * kPuttPerPull)) {
        return;
    }
    // The chip and sound change only for an accepted putt.
    refreshChip();
    link().playTap();
}

void MiniGolfView::paintBoard(QPainter& painter, const BoardBox& box) {
    const QSizeF size = box.boxRect().size();
    const double a = box.sx();
    const double c = box.sy();
    const MiniGolfEngine& e = *engine_;
    // The key holds the hole number, so the hole is painted again when the hole changes.
    backdrop().paint(painter, size.toSize(), QStringLiteral("mini_golf_%1").arg(e.hole),
                     [size, a, c, &e](QPainter& p) { paintHole(p, size, a, c, e); });

    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF ball(e.ballX * a, e.ballY * c);
    // The guide is drawn only while a pull exists and the ball rests.
    if (const auto drawn = pull_.pull(); drawn && !e.isMoving()) {
        const QPointF pull = *drawn;
        // The tip lies 1.2 times the pull away from the ball, in the direction of the pull.
        const QPointF tip = ball + QPointF(pull.x() * a, pull.y() * c) * kGuidePerPull;
        painter.setPen(QPen(ColorShading::argb(Cartoon3D::kNavy), 5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(ball, tip);
        painter.setPen(QPen(ColorShading::argb(kGuide), 2.8, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(ball, tip);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ColorShading::argb(kGuide));
        painter.drawEllipse(tip, 4.5, 4.5);
    }
    // Drawn with a radius of 10.8 units, a little over the 10 used for collisions.
    Cartoon3D::drawSphere(painter, ball, Qt::white, 10.8 * a);
}

}  // namespace tolvaren
