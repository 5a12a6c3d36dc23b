#include "shared/widgets/round_icon_button.h"

#include "shared/rendering/animated_value.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"

#include <QMouseEvent>
#include <QPainter>

namespace tolvaren {

namespace {
constexpr int kRippleMs = 200;
}

RoundIconButton::RoundIconButton(int diameter, QWidget* parent, FrameTicker* ticker)
    : QWidget(parent),
      m_diameter(diameter),
      m_ripple(new AnimatedValue(0.0, kRippleMs, QEasingCurve(QEasingCurve::OutCubic), ticker, this)) {
    setFixedSize(diameter, diameter);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(m_ripple, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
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
    const double ripple = m_ripple->value();
    if (ripple > 0.0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ColorShading::withAlpha(ColorShading::argb(0xFF0F172A), 0.14 * ripple));
        painter.drawEllipse(circle.adjusted(half, half, -half, -half));
    }
    const double s = m_iconSize;
    IconFont::paint(painter, QRectF((width() - s) / 2.0, (height() - s) / 2.0, s, s), m_iconName, m_iconColor);
}

void RoundIconButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_tap.press(event->position());
    m_ripple->animateTo(1.0);
    event->accept();
}

void RoundIconButton::mouseMoveEvent(QMouseEvent* event) {
    if (m_tap.isDown() && m_tap.move(event->position())) {
        m_ripple->animateTo(0.0);
    }
    event->accept();
}

void RoundIconButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const bool tap = m_tap.release() && rect().contains(event->position().toPoint());
    m_ripple->animateTo(0.0);
    event->accept();
    if (tap) {
        emit tapped();
    }
}

}  // namespace tolvaren
