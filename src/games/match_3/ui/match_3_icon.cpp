/*
 * Paints the catalog icon: a square with a diagonal two-colour gradient and rounded corners, and a
 * white value-1 gem glyph centred on top, every measure scaled to the widget's fixed side.
 */
#include "games/match_3/ui/match_3_icon.h"

#include "games/match_3/ui/match_3_gems.h"
#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tolvaren {
namespace {

constexpr double kRadiusShare = 0.24;
constexpr double kGlyphShare = 0.58;

}  // namespace

// The side is clamped to at least 1 px and fixed, so the widget is always square.
Match3Icon::Match3Icon(int size, QWidget* parent) : QWidget(parent), size_(std::max(1, size)) {
    setFixedSize(size_, size_);
    // The translucent background lets whatever is behind the widget show past the rounded corners.
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void Match3Icon::paintEvent(QPaintEvent*) {
    const QRectF square(0, 0, size_, size_);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFFA855F7));
    fill.setColorAt(1.0, ColorShading::argb(0xFFEC4899));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // The corner radius is 24% of the side: 11.52 px for a 48 px icon.
    painter.drawRoundedRect(square, kRadiusShare * size_, kRadiusShare * size_);
    // The glyph is 58% of the side, about 27.8 px at 48, and value 1 is the diamond outline.
    const double glyph = kGlyphShare * size_;
    Match3Gems::paintGlyph(painter, QRectF(square.center() - QPointF(glyph / 2, glyph / 2), QSizeF(glyph, glyph)), 1,
                           Qt::white);
}

}  // namespace tolvaren
