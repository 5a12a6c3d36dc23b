/*
 * Turns a widget's left-button mouse events into taps and a ripple amount. A press restarts the
 * ripple towards 1. A move past the tracker's slop, or a release, sends it back towards 0. Each
 * step of the animated value repaints the owner.
 */
#include "shared/widgets/ink_tap.h"

#include "shared/rendering/animated_value.h"

#include <QMouseEvent>
#include <QWidget>

namespace tolvaren {

InkTap::InkTap(QWidget* owner, int rippleMs, FrameTicker* ticker)
    : QObject(owner),
      m_owner(owner),
      m_ripple(new AnimatedValue(0.0, rippleMs, QEasingCurve(QEasingCurve::OutCubic), ticker, this)) {
    // qOverload picks the no-argument QWidget::update, so every ripple step repaints the whole
    // owner.
    connect(m_ripple, &AnimatedValue::changed, owner, qOverload<>(&QWidget::update));
}

double InkTap::ripple() const {
    return m_ripple->value();
}

bool InkTap::press(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return false;
    }
    m_tap.press(event->position());
    m_origin = event->position();
    // Jumping to 0 first makes a new press start from nothing even while the previous ripple is
    // still fading.
    m_ripple->jumpTo(0.0);
    m_ripple->animateTo(1.0);
    event->accept();
    return true;
}

bool InkTap::move(QMouseEvent* event) {
    if (!m_tap.isDown()) {
        event->ignore();
        return false;
    }
    if (m_tap.move(event->position())) {
        m_ripple->animateTo(0.0);
    }
    event->accept();
    return true;
}

bool InkTap::release(QMouseEvent* event, bool* tapped) {
    *tapped = false;
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return false;
    }
    *tapped = m_tap.release() && m_owner->rect().contains(event->position().toPoint());
    m_ripple->animateTo(0.0);
    event->accept();
    return true;
}

}  // namespace tolvaren
