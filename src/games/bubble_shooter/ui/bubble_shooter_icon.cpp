/*
 * Paints the catalog icon: a rounded square with a diagonal gradient and three outlined bubbles,
 * laid out in a 44-unit design and scaled by size / 44.
 */
#include "games/bubble_shooter/ui/bubble_shooter_icon.h"

#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tolvaren {
namespace {

// Values at the catalog size of 44.
constexpr double kDesignSize = 44.0;
constexpr double kRadius = 10.56;
constexpr double kBubble = 13.2;
constexpr double kBorder = 1.2;

}  // namespace

// The size is kept at least 1 so the scale is positive; the translucent background lets the
// rounded corners show the parent.
BubbleShooterIcon::BubbleShooterIcon(int size, QWidget* parent) : QWidget(parent), size_(std::max(1, size)) {
    setFixedSize(size_, size_);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void BubbleShooterIcon::paintEvent(QPaintEvent*) {
    const double s = size_ / kDesignSize;
    const QRectF square(0, 0, size_, size_);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFFEC4899));
    fill.setColorAt(1.0, ColorShading::argb(0xFF6366F1));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(square, kRadius * s, kRadius * s);

    painter.setPen(QPen(ColorShading::withAlpha(Qt::white, 0.7), kBorder * s));
    const auto bubble = [&](double left, double top, quint32 color) {
        painter.setBrush(ColorShading::argb(color));
        // Insetting by half the border keeps the stroke inside each bubble's 13.2-unit box.
        const double inset = kBorder / 2;
        painter.drawEllipse(QRectF((left + inset) * s, (top + inset) * s, (kBubble - kBorder) * s,
                                   (kBubble - kBorder) * s));
    };
    bubble(7.92, 7.04, 0xFFFDE047);
    // Mirrored: 44 − 7.92 − 13.2 = 22.88, so this bubble sits as far from the right edge as the
    // first one from the left.
    bubble(kDesignSize - 7.92 - kBubble, 7.04, 0xFF38BDF8);
    bubble(15.4, kDesignSize - 7.04 - kBubble, 0xFF34D399);
}

}  // namespace tolvaren
