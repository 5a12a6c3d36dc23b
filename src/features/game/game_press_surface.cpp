/*
 * A fixed-size pressable box that paints a CartoonBox in its colour with a navy border and shadow,
 * then hands the inner rect to a caller-supplied content painter. Two AnimatedValues, the vertical
 * offset and the shadow depth, move linearly over 90 ms toward rest, hover or pressed targets.
 * updateLook picks those targets from the hover flag and the tap tracker, and each animation step
 * triggers a repaint. tapped is emitted on a left release that the tap tracker reports as a tap.
 */
#include "features/game/game_press_surface.h"

#include "shared/rendering/animated_value.h"
#include "shared/rendering/cartoon_box.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace tolvaren {

namespace {
constexpr int kAnimationMs = 90;
constexpr double kPressedOffset = 2.5;
constexpr double kHoverOffset = -1.0;
constexpr double kShadowPressed = 0.5;
constexpr double kShadowHovered = 4.0;
constexpr double kShadowRest = 3.0;
// Room above the box for the hover lift and below it for the deepest shadow.
constexpr double kTopRoom = 1.0;
constexpr double kBottomRoom = 4.0;
const QColor kNavy = QColor::fromRgba(0xFF1E293B);
}  // namespace

GamePressSurface::GamePressSurface(QSizeF contentSize, QColor color, double radius, QMarginsF padding,
                                   ContentPainter content, QWidget* parent)
    : QWidget(parent),
      m_contentSize(contentSize),
      m_color(color),
      m_radius(radius),
      m_padding(padding),
      m_content(std::move(content)),
      m_offset(new AnimatedValue(0, kAnimationMs, QEasingCurve(QEasingCurve::Linear), nullptr, this)),
      m_shadow(new AnimatedValue(kShadowRest, kAnimationMs, QEasingCurve(QEasingCurve::Linear), nullptr, this)) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // qOverload selects the argument-less update() among QWidget's overloads, so each animation
    // step repaints the whole widget.
    connect(m_offset, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
    connect(m_shadow, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
}

void GamePressSurface::setColor(const QColor& color) {
    if (color != m_color) {
        m_color = color;
        update();
    }
}

void GamePressSurface::setContentSize(QSizeF size) {
    if (size != m_contentSize) {
        m_contentSize = size;
        updateGeometry();
        update();
    }
}

void GamePressSurface::setContentPainter(ContentPainter content) {
    m_content = std::move(content);
    update();
}

QSize GamePressSurface::sizeHint() const {
    // For example, a 40x20 content size with 8 px padding on each side gives 56 + 2 * kBorderWidth
    // wide and 36 + 2 * kBorderWidth + 5 tall.
    const double width = m_contentSize.width() + m_padding.left() + m_padding.right() + 2 * kBorderWidth;
    const double height = m_contentSize.height() + m_padding.top() + m_padding.bottom() + 2 * kBorderWidth +
                          kTopRoom + kBottomRoom;
    return QSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
}

void GamePressSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The animated offset moves the box down 2.5 px when pressed or up 1 px when hovered, within
    // the room reserved above and below.
    const QRectF box = QRectF(rect()).adjusted(0, kTopRoom, 0, -kBottomRoom).translated(0, m_offset->value());
    CartoonBox::paint(painter, box,
                      {.radius = m_radius,
                       .fill = m_color,
                       .border = kNavy,
                       .borderWidth = kBorderWidth,
                       .shadow = kNavy,
                       .shadowDepth = m_shadow->value()});
    // Without a content painter only the box is drawn.
    if (m_content) {
        const QRectF content = box.adjusted(kBorderWidth + m_padding.left(), kBorderWidth + m_padding.top(),
                                            -kBorderWidth - m_padding.right(), -kBorderWidth - m_padding.bottom());
        m_content(painter, content);
    }
}

void GamePressSurface::updateLook() {
    // The pressed state is read from the tap tracker rather than kept here, and pressed takes
    // priority over hover.
    const bool pressed = m_tap.isDown();
    m_offset->animateTo(pressed ? kPressedOffset : (m_hovered ? kHoverOffset : 0.0));
    m_shadow->animateTo(pressed ? kShadowPressed : (m_hovered ? kShadowHovered : kShadowRest));
}

void GamePressSurface::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    updateLook();
    QWidget::enterEvent(event);
}

void GamePressSurface::leaveEvent(QEvent* event) {
    m_hovered = false;
    // Leaving cancels the tracked press and clears hover, so the box animates back to rest.
    m_tap.cancel();
    updateLook();
    QWidget::leaveEvent(event);
}

void GamePressSurface::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        // Non-left buttons are ignored, so the event can propagate to the parent widget.
        event->ignore();
        return;
    }
    m_tap.press(event->position());
    updateLook();
}

void GamePressSurface::mouseMoveEvent(QMouseEvent* event) {
    // The look is updated only when the tap tracker reports a change from the move.
    if (m_tap.move(event->position())) {
        updateLook();
    }
}

void GamePressSurface::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The tap result is taken before updateLook, so the box starts returning to its rest or hover
    // look before tapped is emitted.
    const bool tap = m_tap.release();
    updateLook();
    if (tap) {
        emit tapped();
    }
}

}  // namespace tolvaren
