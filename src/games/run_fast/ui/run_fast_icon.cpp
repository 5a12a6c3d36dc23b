/*
 * Paints the run fast catalog tile: a rounded square with a diagonal gradient and a white
 * icon-font glyph centred on it.
 */
#include "games/run_fast/ui/run_fast_icon.h"

#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"

#include <QLinearGradient>
#include <QPainter>

namespace tolvaren {

RunFastIcon::RunFastIcon(QWidget* parent) : QWidget(parent) {
    setFixedSize(kSize, kSize);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void RunFastIcon::paintEvent(QPaintEvent*) {
    const QRectF square(0, 0, kSize, kSize);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFFEA580C));
    fill.setColorAt(1.0, ColorShading::argb(0xFF9A3412));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, 10.56, 10.56);
    constexpr double kGlyph = 25.52;
    // With kSize 44, the 25.52 px glyph box starts at (44 − 25.52) / 2 = 9.24 on both axes.
    const QRectF glyphRect((kSize - kGlyph) / 2, (kSize - kGlyph) / 2, kGlyph, kGlyph);
    IconFont::paint(painter, glyphRect, QStringLiteral("bolt_rounded"), Qt::white);
}

}  // namespace tolvaren
