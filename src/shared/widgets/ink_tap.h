#pragma once

#include "shared/widgets/tap_tracker.h"

#include <QObject>
#include <QPointF>

class QMouseEvent;
class QWidget;

namespace tolvaren {

class AnimatedValue;
class FrameTicker;

// Tap recognition with an ink ripple for a widget that paints itself: feed it
// the widget's mouse events; it grows a ripple amount from 0 to 1 while
// pressed, lets it fall back on release or cancel, repaints the widget on
// every change and reports completed taps.
class InkTap : public QObject {
    Q_OBJECT

public:
    InkTap(QWidget* owner, int rippleMs, FrameTicker* ticker = nullptr);

    // Each returns whether the event was used; `release` also whether it
    // completed a tap inside the widget.
    bool press(QMouseEvent* event);
    bool move(QMouseEvent* event);
    bool release(QMouseEvent* event, bool* tapped);

    bool isDown() const { return m_tap.isDown(); }
    double ripple() const;
    QPointF origin() const { return m_origin; }

private:
    QWidget* m_owner;
    TapTracker m_tap;
    AnimatedValue* m_ripple;
    QPointF m_origin;
};

}  // namespace tolvaren
