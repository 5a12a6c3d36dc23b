#pragma once

#include <QEasingCurve>
#include <QObject>

namespace tolvaren {

class FrameAnimation;
class FrameTicker;

// A number that moves to a new target over a fixed time on the frame ticker,
// starting from wherever it is (so an interrupted change turns smoothly).
class AnimatedValue : public QObject {
    Q_OBJECT

public:
    AnimatedValue(double initial, int durationMs, QEasingCurve curve, FrameTicker* ticker = nullptr,
                  QObject* parent = nullptr);

    double value() const { return m_value; }
    double target() const { return m_to; }
    bool isAnimating() const;

    // Animates towards target; does nothing when it already heads there.
    void animateTo(double target);
    // Jumps without animation.
    void jumpTo(double target);

signals:
    void changed(double value);

private:
    void onTick(double progress);

    FrameAnimation* m_animation;
    QEasingCurve m_curve;
    double m_from;
    double m_to;
    double m_value;
};

}  // namespace tolvaren
