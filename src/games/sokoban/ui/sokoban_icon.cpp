/*
 * Paints the sokoban catalog icon at any side: a rounded square with a diagonal gradient and a
 * centred font glyph, all measured on a 44-unit design grid and scaled to the real side.
 */
#include "games/sokoban/ui/sokoban_icon.h"

#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tolvaren {
namespace {

constexpr double kDesignSize = 44.0;
constexpr double kRadius = 12.0;
constexpr double kGlyph = 0.56;

}  // namespace

// A size below 1 becomes 1, so the scale and the fixed size stay positive; the translucent
// background leaves the corners outside the rounded square unpainted.
SokobanIcon::SokobanIcon(int size, QWidget* parent) : QWidget(parent), size_(std::max(1, size)) {
    setFixedSize(size_, size_);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void SokobanIcon::paintEvent(QPaintEvent*) {
    // At side 88 the scale is 2, so the corner radius becomes 24 px.
    const double scale = size_ / kDesignSize;
    const QRectF square(0, 0, size_, size_);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFFD97706));
    fill.setColorAt(1.0, ColorShading::argb(0xFF92400E));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, kRadius * scale, kRadius * scale);
    // The glyph box is 0.56 of the side and centred: at side 44 it is about 24.6 px with a 9.7 px
    // margin on each side.
    const double glyph = kGlyph * size_;
    IconFont::paint(painter, QRectF((size_ - glyph) / 2, (size_ - glyph) / 2, glyph, glyph),
                    QStringLiteral("inventory_2_rounded"), Qt::white);
}

}  // namespace tolvaren
