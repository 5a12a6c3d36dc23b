#include "shared/widgets/cached_cartoon_board3d.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolvaren {

CachedCartoonBoard3D::CachedCartoonBoard3D(QWidget* parent)
    : CartoonBoard3D(parent), m_painted(new CartoonBoard3D(this)) {
    m_painted->hide();
}

void CachedCartoonBoard3D::setFrameColor(const QColor& color) {
    CartoonBoard3D::setFrameColor(color);
    m_painted->setFrameColor(color);
    dropFrame();
}

void CachedCartoonBoard3D::setSurfaceColor(const QColor& color) {
    CartoonBoard3D::setSurfaceColor(color);
    m_painted->setSurfaceColor(color);
    dropFrame();
}

void CachedCartoonBoard3D::setRadius(double radius) {
    CartoonBoard3D::setRadius(radius);
    m_painted->setRadius(radius);
    dropFrame();
}

void CachedCartoonBoard3D::dropFrame() {
    m_frame = QPixmap();
    update();
}

void CachedCartoonBoard3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The scale the target draws at (its pixel ratio and any scaling of the painter).
    const QTransform& transform = painter.deviceTransform();
    const qreal ratio = std::max(std::hypot(transform.m11(), transform.m12()), 0.01);
    const QSize pixels(static_cast<int>(std::ceil(width() * ratio)), static_cast<int>(std::ceil(height() * ratio)));
    if (pixels.isEmpty()) {
        return;
    }
    if (m_frame.size() != pixels || !qFuzzyCompare(m_frame.devicePixelRatio(), ratio)) {
        m_frame = QPixmap(pixels);
        m_frame.setDevicePixelRatio(ratio);
        m_frame.fill(Qt::transparent);
        m_painted->resize(size());
        m_painted->render(&m_frame, QPoint(), QRegion(), QWidget::RenderFlags());
    }
    painter.drawPixmap(QPointF(0, 0), m_frame);
}

void CachedCartoonBoard3D::resizeEvent(QResizeEvent* event) {
    CartoonBoard3D::resizeEvent(event);
    m_frame = QPixmap();
}

void CachedCartoonBoard3D::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        // The hidden board follows the palette too (a dark surface colour).
        m_frame = QPixmap();
    }
    CartoonBoard3D::changeEvent(event);
}

}  // namespace tolvaren
