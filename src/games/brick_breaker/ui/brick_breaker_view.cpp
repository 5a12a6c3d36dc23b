/*
 * Shows and drives one brick breaker game through the arcade board base. initFresh() builds the
 * engine for the session difficulty, and advance() steps it and keeps the last step result, which
 * result() turns into won or lost. The pointer's x and the left and right keys move the paddle.
 * Painting layers a cached gradient backdrop, brick sprites drawn once per colour, the paddle and
 * the ball, all scaled from field units by the board's factors.
 */
#include "games/brick_breaker/ui/brick_breaker_view.h"

#include "core/session/game_session_controller.h"
#include "core/theme/app_theme.h"
#include "games/common/kit/board_box.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

#include <array>

namespace tolvaren {
namespace {

constexpr double kFieldRadius = 18;
constexpr quint32 kBall = 0xFFFACC15;
constexpr std::array<quint32, 6> kBrickColors{0xFFEF4444, 0xFFF97316, 0xFFF59E0B,
                                              0xFF10B981, 0xFF3B82F6, 0xFF8B5CF6};

// Room around a brick's face for its side and outline.
constexpr double kBrickMargin = 6;

// Only the world size and the corner clip radius are set; the other look settings keep their
// defaults.
ArcadeBoardLook fieldLook() {
    ArcadeBoardLook look;
    look.world = QSizeF(BrickBreakerEngine::kWidth, BrickBreakerEngine::kHeight);
    look.clipRadius = kFieldRadius;
    return look;
}

}  // namespace

BrickBreakerView::BrickBreakerView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : ArcadeBoardView(controller, fieldLook(), parent, ticker) {
    start();
}

BrickBreakerView::~BrickBreakerView() = default;

void BrickBreakerView::initFresh() {
    engine_.emplace(difficulty());
}

bool BrickBreakerView::advance(double dt) {
    lastStep_ = engine_->step(dt);
    // Stored so result() can read the outcome. After the game ends, step() keeps reporting won or
    // lost, so the outcome stays set.
    return lastStep_.hit;
}

int BrickBreakerView::reportedScore() const {
    return engine_->score;
}

std::optional<ArcadeResult> BrickBreakerView::result() const {
    if (!lastStep_.won && !lastStep_.lost) {
        return std::nullopt;
    }
    return ArcadeResult{engine_->score, lastStep_.won ? GameSessionStatus::won : GameSessionStatus::lost};
}

std::optional<int> BrickBreakerView::lives() const {
    // Always returns a count, never an empty value.
    return engine_->lives;
}

void BrickBreakerView::pointAt(QPointF world) {
    engine_->setPaddleX(world.x());
}

bool BrickBreakerView::directionKey(GameDirection direction) {
    // Only left and right are handled; returning false reports any other direction as unhandled.
    if (direction != GameDirection::left && direction != GameDirection::right) {
        return false;
    }
    engine_->movePaddle(direction == GameDirection::left ? -kKeyStep : kKeyStep);
    return true;
}

void BrickBreakerView::invalidateCaches() {
    // Emptying the sprites makes brickSprite() redraw each one on its next use.
    sprites_.fill(QPixmap());
}

const QPixmap& BrickBreakerView::brickSprite(int colorIndex, QSizeF face, qreal pixelRatio) {
    // Every brick shares one face size, so a single key covers the whole cache; a new size or
    // ratio drops every sprite.
    if (face != spriteFace_ || pixelRatio != spriteRatio_) {
        sprites_.fill(QPixmap());
        spriteFace_ = face;
        spriteRatio_ = pixelRatio;
    }
    // The modulo keeps the index within the six colours.
    const std::size_t index = static_cast<std::size_t>(colorIndex) % kBrickColors.size();
    QPixmap& sprite = sprites_[index];
    if (sprite.isNull()) {
        const QSizeF size(face.width() + 2 * kBrickMargin, face.height() + 2 * kBrickMargin);
        // Allocated in device pixels. Example: a 44 × 18 face at ratio 2 gives 56 × 30 logical
        // units, or 112 × 60 pixels.
        sprite = QPixmap((size * pixelRatio).toSize());
        sprite.setDevicePixelRatio(pixelRatio);
        sprite.fill(Qt::transparent);
        QPainter p(&sprite);
        p.setRenderHint(QPainter::Antialiasing, true);
        // The face is offset by the margin, leaving room for the extruded side.
        Cartoon3D::drawExtrudedBox(p, QRectF(QPointF(kBrickMargin, kBrickMargin), face),
                                   ColorShading::argb(kBrickColors[index]), 3.5, 6);
    }
    return sprite;
}

void BrickBreakerView::paintBoard(QPainter& painter, const BoardBox& box) {
    const QSizeF size = box.boxRect().size();
    backdrop().paint(painter, size.toSize(), QStringLiteral("brick_breaker"), [size](QPainter& p) {
        QLinearGradient fill(0, 0, 0, size.height());
        fill.setColorAt(0.0, ColorShading::argb(0xFF1E1B4B));
        fill.setColorAt(0.5, ColorShading::argb(0xFF312E81));
        fill.setColorAt(1.0, ColorShading::argb(0xFF0F172A));
        p.fillRect(QRectF(QPointF(0, 0), size), fill);
    });

    const BrickBreakerEngine& e = *engine_;
    const double sx = box.sx();
    const double sy = box.sy();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Falls back to ratio 1 when the painter has no device.
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    for (const BrickItem& brick : e.bricks) {
        // Taking two pixels off the height leaves a visible gap between rows.
        const QSizeF face(brick.w * sx, brick.h * sy - 2);
        // Shifting back by the margin lines the sprite's face up with the brick's position.
        painter.drawPixmap(QPointF(brick.x * sx - kBrickMargin, brick.y * sy - kBrickMargin),
                           brickSprite(brick.colorIndex, face, ratio));
    }
    const QRectF paddle((e.paddleX - e.paddleWidth() / 2) * sx, BrickBreakerEngine::kPaddleTop * sy,
                        e.paddleWidth() * sx, BrickBreakerEngine::kPaddleHeight * sy);
    Cartoon3D::drawExtrudedBox(painter, paddle, AppTheme::current().primary, 4, 9);
    // The ball is drawn 15% larger than its collision radius.
    Cartoon3D::drawSphere(painter, QPointF(e.ballX * sx, e.ballY * sy), ColorShading::argb(kBall),
                          BrickBreakerEngine::kBallRadius * 1.15 * sx);
}

}  // namespace tolvaren
