/*
 * Paints a widget through a transform and an opacity: the setters store state and schedule
 * repaints, boundingRectFor widens the painted area to cover the transformed widget, and draw
 * either hands painting straight to the source or renders it to a pixmap painted through the
 * transform.
 */
#include "shared/rendering/stage_view_effect.h"

#include <QPainter>

namespace tolvaren {

StageViewEffect::StageViewEffect(QObject* parent) : QGraphicsEffect(parent) {}

void StageViewEffect::setTransform(const QTransform& transform) {
    // An unchanged value returns early and costs no repaint; a new one calls updateBoundingRect
    // before update, since the area to repaint changes with the transform.
    if (transform == m_transform) {
        return;
    }
    m_transform = transform;
    updateBoundingRect();
    update();
}

void StageViewEffect::setViewOpacity(double opacity) {
    if (opacity == m_opacity) {
        return;
    }
    m_opacity = opacity;
    update();
}

bool StageViewEffect::isPassThrough() const {
    return m_transform.isIdentity() && m_opacity >= 1.0;
}

QRectF StageViewEffect::boundingRectFor(const QRectF& sourceRect) const {
    if (m_transform.isIdentity()) {
        return sourceRect;
    }
    // The union covers both the widget's own rectangle and its transformed one.
    return sourceRect.united(m_transform.mapRect(sourceRect));
}

void StageViewEffect::draw(QPainter* painter) {
    // Zero or negative opacity paints nothing, not even the pass-through.
    if (m_opacity <= 0.0) {
        return;
    }
    if (isPassThrough()) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (pixmap.isNull()) {
        return;
    }
    painter->save();
    // Multiplies into the painter's current opacity rather than replacing it.
    painter->setOpacity(painter->opacity() * m_opacity);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setTransform(m_transform, true);
    painter->drawPixmap(offset, pixmap);
    painter->restore();
}

}  // namespace tolvaren
