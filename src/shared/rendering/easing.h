#pragma once

#include <QEasingCurve>

namespace tolvaren {

// The cubic Bézier easing curves of the animations, with their exact
// control points (Qt's OutBack/OutCubic differ in shape).
class Easing {
public:
    // (0.175, 0.885), (0.32, 1.275): overshoots before it settles at 1.
    static const QEasingCurve& easeOutBack();
    // (0.215, 0.61), (0.355, 1.0).
    static const QEasingCurve& easeOutCubic();
    // (0.0, 0.0), (0.58, 1.0).
    static const QEasingCurve& easeOut();
    // (0.42, 0.0), (1.0, 1.0): starts slowly.
    static const QEasingCurve& easeIn();

    // The curve's value at progress t, with t first limited to 0 … 1.
    static double at(const QEasingCurve& curve, double t);
};

}  // namespace tolvaren
