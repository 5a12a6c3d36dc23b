/*
 * Interpolates between a start and a target on each FrameAnimation tick, easing the progress
 * through the stored curve and emitting changed() with every new value.
 */
#include "shared/rendering/animated_value.h"

#include "shared/rendering/easing.h"
#include "shared/rendering/frame_animation.h"

namespace tolvaren {

AnimatedValue::AnimatedValue(double initial, int durationMs, QEasingCurve curve, FrameTicker* ticker,
                             QObject* parent)
    : QObject(parent),
      m_animation(new FrameAnimation(durationMs, ticker, this)),
      m_curve(std::move(curve)),
      m_from(initial),
      m_to(initial),
      m_value(initial) {
    connect(m_animation, &FrameAnimation::ticked, this, &AnimatedValue::onTick);
}

bool AnimatedValue::isAnimating() const {
    return m_animation->isRunning();
}

void AnimatedValue::animateTo(double target) {
    // A repeat call for the target already running is ignored, so its timing does not restart.
    if (target == m_to && (isAnimating() || m_value == target)) {
        return;
    }
    m_from = m_value;
    m_to = target;
    m_animation->start();
}

void AnimatedValue::jumpTo(double target) {
    // Setting start, target and value together makes a later animateTo to the same target a no-op.
    m_animation->stop();
    m_from = m_to = m_value = target;
    emit changed(m_value);
}

void AnimatedValue::onTick(double progress) {
    const double eased = Easing::at(m_curve, progress);
    // E.g. from 10 to 20 with an eased progress of 0.5 gives 15.
    m_value = m_from + (m_to - m_from) * eased;
    emit changed(m_value);
}

}  // namespace tolvaren
