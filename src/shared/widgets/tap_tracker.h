#pragma once

#include <QPointF>

namespace tolvaren {

// Tap recognition of the pressable chrome: a press starts a tap, a move of
// more than the slop (18 px) from the press point or an explicit cancel ends
// it without a tap, a release completes it.
class TapTracker {
public:
    static constexpr double kSlop = 18.0;

    bool isDown() const { return m_down; }

    void press(QPointF position);
    // Returns true when this move cancelled the tap.
    bool move(QPointF position);
    // Returns true when the release completes a tap.
    bool release();
    // Returns true when a tap was in progress.
    bool cancel();

private:
    bool m_down = false;
    QPointF m_origin;
};

}  // namespace tolvaren
