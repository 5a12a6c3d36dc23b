#pragma once

#include <QEvent>
#include <QImage>
#include <QPointF>

class QWidget;

namespace tolvaren::testing {

// Sends a mouse event to the widget at a local position, through the
// application (so event filters and propagation run), with a fresh time stamp.
// Returns whether the widget accepted it.
bool sendMouse(QWidget* target, QEvent::Type type, QPointF local, bool buttonDown);

void press(QWidget* target, QPointF local);
void move(QWidget* target, QPointF local);
void release(QWidget* target, QPointF local);

// Renders a widget (and its children) into an ARGB image of its size.
QImage renderWidget(QWidget* widget);

}  // namespace tolvaren::testing
