/*
 * Registers brick breaker with the game catalog and paints its catalog icon. The module returns
 * one static metadata record, the rule text keys, and new widgets for the game and the icon. The
 * icon keeps all its measurements at a design size of 44 and multiplies them by size / 44 when
 * painting, so it draws the same picture at any side length.
 */
#include "games/brick_breaker/brick_breaker_module.h"

#include "games/brick_breaker/ui/brick_breaker_view.h"
#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tolvaren {

// Built once on the first call; the returned reference stays valid for the rest of the program.
const GameMetadata& BrickBreakerModule::metadata() const {
    static const GameMetadata kMetadata{
        QStringLiteral("brick_breaker"),
        QStringLiteral("gameBrickBreakerTitle"),
        QStringLiteral("gameBrickBreakerDesc"),
        GameCategory::arcade,
        GameEngineTier::gameLoop,
        {GameMode::singlePlayer},
        {GameDifficulty::easy, GameDifficulty::normal, GameDifficulty::hard, GameDifficulty::expert},
        /*dailyEligible=*/false,
        /*resumable=*/false,
        /*isFeatured=*/true,
        {QStringLiteral("brick"), QStringLiteral("breakout"), QStringLiteral("paddle"), QStringLiteral("arcade"),
         QStringLiteral("classic")},
    };
    return kMetadata;
}

QStringList BrickBreakerModule::ruleKeys() const {
    return {QStringLiteral("gameBrickBreakerRule1"), QStringLiteral("gameBrickBreakerRule2"),
            QStringLiteral("gameBrickBreakerRule3")};
}

QWidget* BrickBreakerModule::buildGame(QWidget* parent, GameSessionController* controller) const {
    // When parent is set, Qt ownership deletes the new widget along with the parent.
    return new BrickBreakerView(controller, parent);
}

QWidget* BrickBreakerModule::buildIcon(int size, QWidget* parent) const {
    return new BrickBreakerIcon(size, parent);
}

namespace {

// Values at the catalog size of 44.
constexpr double kDesignSize = 44.0;
constexpr double kRadius = 10.56;
constexpr double kMargin = 7.04;
constexpr double kBrickHeight = 6.16;
constexpr double kBrickGap = 2;
constexpr double kBall = 7.92;
constexpr QSizeF kPaddle{21.12, 5.28};

}  // namespace

// The size is held to at least 1, so the widget and the scale factor below are never zero.
BrickBreakerIcon::BrickBreakerIcon(int size, QWidget* parent) : QWidget(parent), size_(std::max(1, size)) {
    setFixedSize(size_, size_);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void BrickBreakerIcon::paintEvent(QPaintEvent*) {
    // Example: a side of 88 gives s = 2, so the tile's corner radius becomes 21.12.
    const double s = size_ / kDesignSize;
    const QRectF square(0, 0, size_, size_);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFFEF4444));
    fill.setColorAt(1.0, ColorShading::argb(0xFFF97316));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, kRadius * s, kRadius * s);

    // A column spread over the inner height: bricks at the top, the ball in
    // the middle, the paddle at the bottom.
    const QRectF inner = square.adjusted(kMargin * s, kMargin * s, -kMargin * s, -kMargin * s);
    // The two bricks share the inner width less one gap. At side 44 the inner width is 29.92, so
    // each brick is 13.96 wide.
    const double brickWidth = (inner.width() - kBrickGap * s) / 2;
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(inner.left(), inner.top(), brickWidth, kBrickHeight * s), 3 * s, 3 * s);
    painter.setBrush(ColorShading::argb(0xFFFEF08A));
    painter.drawRoundedRect(QRectF(inner.left() + brickWidth + kBrickGap * s, inner.top(), brickWidth,
                                   kBrickHeight * s),
                            3 * s, 3 * s);
    painter.setBrush(Qt::white);
    // The ball is centred across and set half a design unit below the inner centre.
    painter.drawEllipse(QPointF(inner.center().x(), inner.center().y() + 0.5 * s), kBall / 2 * s, kBall / 2 * s);
    // The paddle is centred across and rests on the inner bottom edge.
    painter.drawRoundedRect(QRectF(inner.center().x() - kPaddle.width() / 2 * s, inner.bottom() - kPaddle.height() * s,
                                   kPaddle.width() * s, kPaddle.height() * s),
                            4 * s, 4 * s);
}

}  // namespace tolvaren
