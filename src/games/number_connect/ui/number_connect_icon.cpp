/*
 * Paints the catalog icon: a rounded square with a diagonal gradient and a centred white icon-font
 * glyph, all scaled from a 44 px design.
 */
#include "games/number_connect/ui/number_connect_icon.h"

#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tolvaren {
namespace {

// Values at the catalog size of 44.
constexpr double kDesignSize = 44.0;
constexpr double kRadius = 12.0;
constexpr double kGlyphSize = 25.52;

}  // namespace

// Sizes below 1 become 1, so the scale in paintEvent is never zero or negative.
NumberConnectIcon::NumberConnectIcon(int size, QWidget* parent) : QWidget(parent), size_(std::max(1, size)) {
    setFixedSize(size_, size_);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void NumberConnectIcon::paintEvent(QPaintEvent*) {
    // At 88 px the scale is 2, which gives a corner radius of 24 and a glyph of 51.04.
    const double scale = size_ / kDesignSize;
    const QRectF square(0, 0, size_, size_);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFF06B6D4));
    fill.setColorAt(1.0, ColorShading::argb(0xFF3B82F6));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, kRadius * scale, kRadius * scale);
    const double glyph = kGlyphSize * scale;
    // Offsetting by half the leftover space centres the glyph in the square.
    const QRectF glyphRect((size_ - glyph) / 2, (size_ - glyph) / 2, glyph, glyph);
    IconFont::paint(painter, glyphRect, QStringLiteral("timeline_rounded"), Qt::white);
}

}  // namespace tolvaren
