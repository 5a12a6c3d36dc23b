/*
 * Turns left-button mouse events into a press animation and taps through the tap tracker. A press
 * animates the amount towards 1. A move past the slop, a release or being disabled animates it
 * back to 0. tapped() is emitted only when the tracker reports a completed tap; other buttons go
 * on to QWidget untouched.
 */
#include "shared/widgets/cartoon_pressable.h"

#include "shared/rendering/animated_value.h"

#include <QEvent>
#include <QMouseEvent>

namespace tolvaren {

CartoonPressable::CartoonPressable(int pressDurationMs, const QEasingCurve& curve, FrameTicker* ticker,
                                   QWidget* parent)
    : QWidget(parent), m_press(new AnimatedValue(0.0, pressDurationMs, curve, ticker, this)) {
    setCursor(Qt::PointingHandCursor);
    // Every frame of the press animation repaints, so subclasses can read pressAmount() in their
    // paintEvent and draw the face where it is now.
    connect(m_press, &AnimatedValue::changed, this, [this] { update(); });
}

double CartoonPressable::pressAmount() const {
    return m_press->value();
}

void CartoonPressable::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_tap.press(event->position());
    m_press->animateTo(1.0);
    event->accept();
}

void CartoonPressable::mouseMoveEvent(QMouseEvent* event) {
    // move() is true when the pointer has left the slop: the face rises while the button is still
    // held, and the release that follows reports no tap.
    if (m_tap.move(event->position())) {
        m_press->animateTo(0.0);
    }
    event->accept();
}

void CartoonPressable::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // The tracker decides first, then the face is sent back up and the event accepted, and
    // tapped() is emitted last of all.
    const bool tap = m_tap.release();
    m_press->animateTo(0.0);
    event->accept();
    if (tap) {
        emit tapped();
    }
}

void CartoonPressable::changeEvent(QEvent* event) {
    // Only a press in progress is cancelled; disabling a widget that is not pressed leaves the
    // animation alone.
    if (event->type() == QEvent::EnabledChange && !isEnabled() && m_tap.cancel()) {
        m_press->animateTo(0.0);
    }
    QWidget::changeEvent(event);
}

}  // namespace tolvaren
