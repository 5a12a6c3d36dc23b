#include "shared/widgets/round_icon_button.h"

#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/ink_tap.h"

#include <QMouseEvent>
#include <QPainter>

namespace tolvaren {

namespace {
constexpr int kRippleMs = 200;
}

RoundIconButton::RoundIconButton(int diameter, QWidget* parent, FrameTicker* ticker)
    : QWidget(parent),
      m_diameter(diameter),
      m_tap(new InkTap(this, kRippleMs, ticker)) {
    setFixedSize(diameter, diameter);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
}

void RoundIconButton::setIcon(const QString& iconName, const QColor& color, int iconSize) {
    if (m_iconName == iconName && m_iconColor == color && m_iconSize == iconSize) {
        return;
    }
    m_iconName = iconName;
    m_iconColor = color;
    m_iconSize = iconSize;
    update();
}

void RoundIconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double half = kOutline / 2.0;
    const QRectF circle = QRectF(rect()).adjusted(half, half, -half, -half);
    painter.setPen(QPen(ColorShading::argb(0xFF0F172A), kOutline));
    painter.setBrush(Qt::white);
    painter.drawEllipse(circle);
    const double ripple = m_tap->ripple();
    if (ripple > 0.0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ColorShading::withAlpha(ColorShading::argb(0xFF0F172A), 0.14 * ripple));
        painter.drawEllipse(circle.adjusted(half, half, -half, -half));
    }
    const double s = m_iconSize;
    IconFont::paint(painter, QRectF((width() - s) / 2.0, (height() - s) / 2.0, s, s), m_iconName, m_iconColor);
}

void RoundIconButton::mousePressEvent(QMouseEvent* event) {
    m_tap->press(event);
}

void RoundIconButton::mouseMoveEvent(QMouseEvent* event) {
    m_tap->move(event);
}

void RoundIconButton::mouseReleaseEvent(QMouseEvent* event) {
    bool completed = false;
    m_tap->release(event, &completed);
    if (completed) {
        emit tapped();
    }
}

}  // namespace tolvaren
