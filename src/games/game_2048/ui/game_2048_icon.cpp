/*
 * Paints the 2048 catalog tile as a fixed square whose measures all scale from a 44 px reference
 * by size/44. The constructor fixes the size and attaches the drop shadow, and paintEvent draws
 * the gradient rounded square with the centred "2048" label.
 */
#include "games/game_2048/ui/game_2048_icon.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"

#include <QGraphicsDropShadowEffect>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tolvaren {
namespace {

// Values at the catalog size of 44.
constexpr double kDesignSize = 44.0;
constexpr double kRadius = 12.0;
constexpr double kTextSize = 13.2;
constexpr double kShadowBlur = 12.0;
constexpr double kShadowOffset = 4.0;

}  // namespace

// The size is clamped to at least 1 so the scale size/44 is never zero or negative; for example,
// size 88 gives scale 2, so radius 24, blur 24, shadow offset 8 and text size 26.4.
Game2048Icon::Game2048Icon(int size, QWidget* parent) : QWidget(parent), size_(std::max(1, size)) {
    setFixedSize(size_, size_);
    // The transparent background lets the parent show through outside the rounded corners, where
    // the shadow effect paints.
    setAttribute(Qt::WA_TranslucentBackground, true);
    const double scale = size_ / kDesignSize;
    auto* shadow = new QGraphicsDropShadowEffect(this);
    // The shadow uses the gradient's end colour at 35% alpha.
    shadow->setColor(ColorShading::withAlpha(ColorShading::argb(0xFFEA580C), 0.35));
    shadow->setBlurRadius(kShadowBlur * scale);
    shadow->setOffset(0, kShadowOffset * scale);
    setGraphicsEffect(shadow);
}

void Game2048Icon::paintEvent(QPaintEvent*) {
    const double scale = size_ / kDesignSize;
    const QRectF square(0, 0, size_, size_);
    // Running the gradient from the top-left to the bottom-right corner makes it diagonal.
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFFF59E0B));
    fill.setColorAt(1.0, ColorShading::argb(0xFFEA580C));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, kRadius * scale, kRadius * scale);
    painter.setFont(AppFonts::font(kTextSize * scale, 900));
    painter.setPen(Qt::white);
    painter.drawText(square, Qt::AlignCenter, QStringLiteral("2048"));
}

}  // namespace tolvaren
