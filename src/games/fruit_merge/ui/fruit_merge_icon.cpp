/*
 * Paints the fruit merge catalog icon: a green-to-amber rounded tile, a dark green disc, a smaller
 * red disc over it and a white highlight, all measured at the 44 design size and scaled to the
 * widget's side.
 */
#include "games/fruit_merge/ui/fruit_merge_icon.h"

#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tolvaren {
namespace {

// Values at the catalog size of 44.
constexpr double kDesignSize = 44.0;
constexpr double kRadius = 10.56;
constexpr double kLeaf = 27.28;
constexpr double kFruit = 21.12;
constexpr double kShine = 5.28;

}  // namespace

// A size below 1 is raised to 1, so the widget and the scale factor stay positive.
FruitMergeIcon::FruitMergeIcon(int size, QWidget* parent) : QWidget(parent), size_(std::max(1, size)) {
    setFixedSize(size_, size_);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void FruitMergeIcon::paintEvent(QPaintEvent*) {
    // Every measure is scaled from the 44 design size; at a side of 88 they all double.
    const double s = size_ / kDesignSize;
    const QRectF square(0, 0, size_, size_);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFF22C55E));
    fill.setColorAt(1.0, ColorShading::argb(0xFFF59E0B));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, kRadius * s, kRadius * s);

    const QPointF centre(size_ / 2.0, size_ / 2.0);
    painter.setBrush(ColorShading::argb(0xFF15803D));
    painter.drawEllipse(centre, kLeaf / 2 * s, kLeaf / 2 * s);
    painter.setBrush(ColorShading::argb(0xFFEF4444));
    painter.drawEllipse(centre, kFruit / 2 * s, kFruit / 2 * s);
    painter.setBrush(ColorShading::withAlpha(Qt::white, 0.7));
    // At design size the highlight spans 14.96..20.24 across and 12.32..17.6 down, inside the
    // upper left of the red disc (centre 22, radius 10.56).
    painter.drawEllipse(QRectF(14.96 * s, 12.32 * s, kShine * s, kShine * s));
}

}  // namespace tolvaren
