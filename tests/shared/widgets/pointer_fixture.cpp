/*
 * Sends synthetic mouse presses, moves and releases to a widget through the application, and
 * renders a widget with its children into an image. The helpers press, move and release all go
 * through sendMouse, which stamps each event from one counter that is shared across calls.
 */
#include "pointer_fixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace tolvaren::testing {

bool sendMouse(QWidget* target, QEvent::Type type, QPointF local, bool buttonDown) {
    // The counter lives for the whole test run and grows by 7 on every call, so each event carries
    // a later time stamp than the one before.
    static quint64 timestamp = 1000;
    timestamp += 7;
    // A move reports no button of its own, while a press or a release names the left button as the
    // one that changed.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, target->mapToGlobal(local), button,
                      buttonDown ? Qt::MouseButtons(Qt::LeftButton) : Qt::MouseButtons(Qt::NoButton),
                      Qt::NoModifier);
    event.setTimestamp(timestamp);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

void press(QWidget* target, QPointF local) {
    sendMouse(target, QEvent::MouseButtonPress, local, true);
}

void move(QWidget* target, QPointF local) {
    sendMouse(target, QEvent::MouseMove, local, true);
}

void release(QWidget* target, QPointF local) {
    sendMouse(target, QEvent::MouseButtonRelease, local, false);
}

QImage renderWidget(QWidget* widget) {
    QImage image(widget->size(), QImage::Format_ARGB32);
    // The image starts transparent, and the DrawChildren flag leaves out DrawWindowBackground, so
    // any pixel the widget does not paint stays transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    widget->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    return image;
}

}  // namespace tolvaren::testing
