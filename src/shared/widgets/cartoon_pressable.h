#pragma once

#include "shared/widgets/tap_tracker.h"

#include <QEasingCurve>
#include <QWidget>

namespace tolvaren {

class AnimatedValue;
class FrameTicker;

// Base of the pressable chrome (pill button, D-pad key): tracks a tap with
// the pointer cursor, animates a press amount between 0 (up) and 1 (down)
// and emits tapped() once per completed tap. A move beyond the tap slop, or
// being disabled, ends the press without a tap.
class CartoonPressable : public QWidget {
    Q_OBJECT

public:
    bool isPressed() const { return m_tap.isDown(); }
    // 0 at rest, 1 fully pressed.
    double pressAmount() const;

signals:
    void tapped();

protected:
    CartoonPressable(int pressDurationMs, const QEasingCurve& curve, FrameTicker* ticker, QWidget* parent);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    TapTracker m_tap;
    AnimatedValue* m_press;
};

}  // namespace tolvaren
