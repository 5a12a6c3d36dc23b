/*
 * Paints the catalog tile for spider solitaire. It fills a rounded square with a diagonal two-stop
 * gradient and centres a heavy white "K♠" on it. Every measure scales with the one side length
 * fixed at construction.
 */
#include "games/spider_solitaire/ui/spider_solitaire_icon.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tolvaren {

// The side is clamped to at least 1, so a zero or negative size still gives a 1 x 1 widget.
SpiderSolitaireIcon::SpiderSolitaireIcon(int size, QWidget* parent) : QWidget(parent), size_(std::max(1, size)) {
    setFixedSize(size_, size_);
    // A translucent background lets the parent show through outside the rounded corners.
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void SpiderSolitaireIcon::paintEvent(QPaintEvent*) {
    const double s = size_;
    const QRectF square(0, 0, s, s);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFF1E1B4B));
    fill.setColorAt(1.0, ColorShading::argb(0xFF4338CA));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // The corner radius is 0.24 of the side, e.g. 10.56 px on the default 44 px tile.
    painter.drawRoundedRect(square, 0.24 * s, 0.24 * s);
    painter.setPen(Qt::white);
    // The glyph size is 0.36 of the side at weight 900, e.g. 15.84 on a 44 px tile.
    painter.setFont(AppFonts::font(0.36 * s, 900));
    painter.drawText(square, Qt::AlignCenter, QStringLiteral("K♠"));
}

}  // namespace tolvaren
