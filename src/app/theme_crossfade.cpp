/*
 * Overlays a grabbed picture on the window and repaints it at a falling opacity: the animation
 * drives opacity_ linearly from 1 to 0 over kDurationMs, each step repaints, and the finished
 * signal deletes the widget. Mouse events pass through to the window beneath, and a filter on the
 * window keeps the overlay at the window's full size after resizes.
 */
#include "app/theme_crossfade.h"

#include <QEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace tolvaren {

ThemeCrossfade::ThemeCrossfade(const QPixmap& picture, QWidget* window) : QWidget(window), picture_(picture) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(window->rect());
    window->installEventFilter(this);
    animation_ = new QVariantAnimation(this);
    animation_->setDuration(kDurationMs);
    animation_->setEasingCurve(QEasingCurve::Linear);
    animation_->setStartValue(1.0);
    animation_->setEndValue(0.0);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        opacity_ = value.toDouble();
        update();
    });
    connect(animation_, &QVariantAnimation::finished, this, &QObject::deleteLater);
    // Raised so the picture covers the window's other child widgets.
    raise();
    show();
    animation_->start();
}

void ThemeCrossfade::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(opacity_);
    painter.drawPixmap(rect(), picture_);
}

bool ThemeCrossfade::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tolvaren
