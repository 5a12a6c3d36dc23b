/*
 * Builds each easing curve once, on its first use, as a function-local static that every caller
 * shares by reference. at() evaluates any curve with the progress clamped to 0…1.
 */
#include "shared/rendering/easing.h"

#include <QPointF>

#include <algorithm>

namespace tolvaren {

namespace {

QEasingCurve bezier(double x1, double y1, double x2, double y2) {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // The start (0,0) is implied and the end is fixed at (1,1); only the two control points vary
    // from curve to curve.
    curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1.0, 1.0));
    return curve;
}

}  // namespace

const QEasingCurve& Easing::easeOutBack() {
    static const QEasingCurve curve = bezier(0.175, 0.885, 0.32, 1.275);
    return curve;
}

const QEasingCurve& Easing::easeOutCubic() {
    static const QEasingCurve curve = bezier(0.215, 0.61, 0.355, 1.0);
    return curve;
}

const QEasingCurve& Easing::easeOut() {
    static const QEasingCurve curve = bezier(0.0, 0.0, 0.58, 1.0);
    return curve;
}

const QEasingCurve& Easing::easeIn() {
    static const QEasingCurve curve = bezier(0.42, 0.0, 1.0, 1.0);
    return curve;
}

double Easing::at(const QEasingCurve& curve, double t) {
    const double clamped = std::clamp(t, 0.0, 1.0);
    // The ends return exactly 0 and 1, whatever the spline yields there, so a finished animation
    // lands exactly on its target.
    if (clamped <= 0.0) {
        return 0.0;
    }
    if (clamped >= 1.0) {
        return 1.0;
    }
    return curve.valueForProgress(clamped);
}

}  // namespace tolvaren
