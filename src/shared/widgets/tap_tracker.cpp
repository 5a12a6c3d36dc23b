/*
 * Holds one press's state. Moving past kSlop or cancelling clears it, and release reports whether
 * it still held.
 */
#include "shared/widgets/tap_tracker.h"

#include <QLineF>

namespace tolvaren {

void TapTracker::press(QPointF position) {
    m_down = true;
    m_origin = position;
}

bool TapTracker::move(QPointF position) {
    // For example, a move 12 px across and 16 down is 20 px away, past 18, and ends the tap.
    if (m_down && QLineF(m_origin, position).length() > kSlop) {
        m_down = false;
        return true;
    }
    return false;
}

bool TapTracker::release() {
    const bool tapped = m_down;
    m_down = false;
    return tapped;
}

bool TapTracker::cancel() {
    const bool wasDown = m_down;
    m_down = false;
    return wasDown;
}

}  // namespace tolvaren
