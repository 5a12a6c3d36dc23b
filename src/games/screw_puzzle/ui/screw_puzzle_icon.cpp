/*
 * Paints the screw puzzle's catalog icon: a rounded square with a diagonal amber-to-red gradient
 * and a white icon-font symbol centred on it. All sizes scale from their values at 44 px.
 */
#include "games/screw_puzzle/ui/screw_puzzle_icon.h"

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
constexpr double kSymbolSize = 25.52;

}  // namespace

// The size is clamped to at least 1. The translucent background lets the parent show through
// beyond the rounded corners.
ScrewPuzzleIcon::ScrewPuzzleIcon(int size, QWidget* parent) : QWidget(parent), size_(std::max(1, size)) {
    setFixedSize(size_, size_);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void ScrewPuzzleIcon::paintEvent(QPaintEvent*) {
    // For example, at size 88 the scale is 2, giving a corner radius of 24 and a symbol about 51
    // px wide.
    const double scale = size_ / kDesignSize;
    const QRectF square(0, 0, size_, size_);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFFF59E0B));
    fill.setColorAt(1.0, ColorShading::argb(0xFFEF4444));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, kRadius * scale, kRadius * scale);
    const double symbol = kSymbolSize * scale;
    IconFont::paint(painter, QRectF((size_ - symbol) / 2, (size_ - symbol) / 2, symbol, symbol),
                    QStringLiteral("build_circle_rounded"), Qt::white);
}

}  // namespace tolvaren
