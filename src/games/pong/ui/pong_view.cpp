/*
 * Adapts PongEngine to the shared arcade board view, whose base class calls these overrides to
 * create, step, read, steer and paint the game. The engine sits in an optional that initFresh
 * replaces, and every other override dereferences it, so they all depend on initFresh having run.
 * Painting happens in two layers. First a court backdrop is drawn in box pixels under the key
 * "pong". Then the paddles and ball are drawn by scaling world units with the box's sx and sy.
 */
#include "games/pong/ui/pong_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/board_box.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

namespace tolvaren {
namespace {

constexpr quint32 kFrameColor = 0xFF334155;
constexpr quint32 kSurfaceColor = 0xFF0F172A;
constexpr double kCourtRadius = 16;
constexpr quint32 kCourtTop = 0xFF1E1B4B;
constexpr quint32 kCourtBottom = 0xFF0F172A;
constexpr quint32 kPlayerPaddle = 0xFF38BDF8;
constexpr quint32 kAiPaddle = 0xFFFB7185;
constexpr quint32 kBall = 0xFFFACC15;
// Points per scored point while playing. During the game, five points report 500, while the final
// result counts the same five points as 600 (kFinalPointsPerPoint).
constexpr int kPointsPerPoint = 100;
constexpr int kFinalPointsPerPoint = 120;

QColor white(double opacity) {
    QColor color(Qt::white);
    color.setAlphaF(opacity);
    return color;
}

ArcadeBoardLook courtLook() {
    ArcadeBoardLook look;
    look.world = QSizeF(PongEngine::kWidth, PongEngine::kHeight);
    look.clipRadius = kCourtRadius;
    look.frameColor = ColorShading::argb(kFrameColor);
    look.surfaceColor = ColorShading::argb(kSurfaceColor);
    // The cap keeps the court's ratio: a width of 520 allows 520 × 300 / 460 ≈ 339.1 in height.
    look.maximumBoxSize =
        QSizeF(PongView::kMaxCourtWidth, PongView::kMaxCourtWidth * PongEngine::kHeight / PongEngine::kWidth);
    look.margins = QMargins(14, 14, 14, 14);
    look.spacing = 10;
    return look;
}

}  // namespace

PongView::PongView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : ArcadeBoardView(controller, courtLook(), parent, ticker) {
    start();
}

PongView::~PongView() = default;

void PongView::initFresh() {
    // emplace destroys any previous engine, so a restart also resets the scores, paddles and ball.
    engine_.emplace(difficulty());
}

bool PongView::advance(double dt) {
    return engine_->step(dt);
}

int PongView::reportedScore() const {
    return engine_->playerScore * kPointsPerPoint;
}

std::optional<ArcadeResult> PongView::result() const {
    // Before the game ends, the result stays empty, so the base view has nothing to finish.
    if (!engine_->gameOver) {
        return std::nullopt;
    }
    // gameOver only comes once one side has 7 points. If the player has fewer, the computer won:
    // at 4–7 the result is 480, lost.
    const bool won = engine_->playerScore >= PongEngine::kWinningScore;
    return ArcadeResult{engine_->playerScore * kFinalPointsPerPoint,
                        won ? GameSessionStatus::won : GameSessionStatus::lost};
}

QString PongView::chipText() {
    const AppLocalizations& texts = currentTexts();
    return texts.hudYou() + QLatin1Char(' ') + QString::number(engine_->playerScore) + QStringLiteral("  -  ") +
           QString::number(engine_->aiScore) + QLatin1Char(' ') + texts.hudAi();
}

void PongView::pointAt(QPointF world) {
    engine_->setLeftY(world.y());
}

bool PongView::directionKey(GameDirection direction) {
    // Only up and down are consumed. Returning false leaves every other direction to the base
    // view.
    if (direction != GameDirection::up && direction != GameDirection::down) {
        return false;
    }
    // Up subtracts because y grows downwards. setLeftY keeps the centre within 34..266 however
    // many steps come in.
    engine_->moveLeft(direction == GameDirection::up ? -kKeyStep : kKeyStep);
    return true;
}

void PongView::paintBoard(QPainter& painter, const BoardBox& box) {
    const QSizeF size = box.boxRect().size();
    // The closure captures the box size by value and paints in pixels, because it only depends on
    // that size and can be painted apart from the engine's state.
    backdrop().paint(painter, size.toSize(), QStringLiteral("pong"), [size](QPainter& p) {
        const double w = size.width();
        const double h = size.height();
        QLinearGradient court(0, 0, 0, h);
        court.setColorAt(0.0, ColorShading::argb(kCourtTop));
        court.setColorAt(1.0, ColorShading::argb(kCourtBottom));
        p.fillRect(QRectF(0, 0, w, h), court);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(white(0.14), 2.5));
        p.drawEllipse(QPointF(w / 2, h / 2), 0.18 * h, 0.18 * h);
        p.setPen(QPen(white(0.35), 3, Qt::SolidLine, Qt::RoundCap));
        // Dashes of 10 units every 22 units, starting at 10. With h = 300 the last dash starts at
        // 296 and is clipped to 300 by std::min.
        for (double y = 10; y < h; y += 22) {
            p.drawLine(QPointF(w / 2, y), QPointF(w / 2, std::min(y + 10, h)));
        }
    });

    const PongEngine& e = *engine_;
    const double sx = box.sx();
    const double sy = box.sy();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Converts a paddle's world centre into a pixel rectangle. Each axis is scaled separately, so
    // the paddle stretches with the box.
    const auto paddle = [&](double x, double y, quint32 color) {
        const QSizeF paddleSize(PongEngine::kPaddleWidth * sx, PongEngine::kPaddleHeight * sy);
        const QRectF rect(QPointF(x * sx - paddleSize.width() / 2, y * sy - paddleSize.height() / 2), paddleSize);
        Cartoon3D::drawExtrudedBox(painter, rect, ColorShading::argb(color), 4, 7);
    };
    paddle(PongEngine::kLeftPaddleX, e.leftY, kPlayerPaddle);
    paddle(PongEngine::kRightPaddleX, e.rightY, kAiPaddle);
    // The ball is drawn 15% larger than its collision radius. Its size is scaled by sx only, so it
    // stays round when sx and sy differ.
    Cartoon3D::drawSphere(painter, QPointF(e.ballX * sx, e.ballY * sy), ColorShading::argb(kBall),
                          PongEngine::kBallRadius * 1.15 * sx);
}

}  // namespace tolvaren
