#include "shared/widgets/cartoon_board3d.h"

#include "core/theme/theme_spec.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace tolvaren {

CartoonBoard3D::CartoonBoard3D(QWidget* parent) : CartoonHost(parent) {
    updateMargins();
}

void CartoonBoard3D::setFrameColor(const QColor& color) {
    m_frameColor = color;
    update();
}

void CartoonBoard3D::setSurfaceColor(const QColor& color) {
    m_surfaceColor = color;
    update();
}

void CartoonBoard3D::setPadding(QMarginsF padding) {
    m_padding = padding;
    updateMargins();
}

void CartoonBoard3D::setRadius(double radius) {
    m_radius = radius;
    update();
}

QColor CartoonBoard3D::shownSurfaceColor() const {
    if (ThemeSpec::isDarkPalette(palette()) && ColorShading::luminance(m_surfaceColor) > 0.8) {
        return ColorShading::argb(0xFF1E293B);
    }
    return m_surfaceColor;
}

QRectF CartoonBoard3D::frameRect() const {
    return QRectF(0, 0, width(), height() - kShadow);
}

QRectF CartoonBoard3D::surfaceRect() const {
    const double inset = kFrameInset + kFrameBorder;
    return frameRect().adjusted(inset, inset, -inset, -inset);
}

void CartoonBoard3D::updateMargins() {
    const double outer = kFrameInset + kFrameBorder + kSurfaceBorder;
    setChildMargins(outer + m_padding.left(), outer + m_padding.top(), outer + m_padding.right(),
                    std::ceil(outer + m_padding.bottom()) + kShadow);
}

void CartoonBoard3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF frame = frameRect();
    QLinearGradient frameFill(frame.topLeft(), frame.bottomLeft());
    frameFill.setColorAt(0.0, ColorShading::shade(m_frameColor, 0.12, 0.0, 0.92));
    frameFill.setColorAt(1.0, ColorShading::shade(m_frameColor, -0.12, 0.05, 0.9));
    CartoonBox::Style outer;
    outer.radius = m_radius;
    outer.fill = QBrush(frameFill);
    outer.border = ColorShading::argb(0xFF0F172A);
    outer.borderWidth = kFrameBorder;
    outer.shadow = ColorShading::argb(0xFF0F172A);
    outer.shadowDepth = kShadow;
    CartoonBox::paint(painter, frame, outer);

    CartoonBox::Style inner;
    inner.radius = std::max(0.0, m_radius - kFrameInset);
    inner.fill = shownSurfaceColor();
    inner.border = ColorShading::withAlpha(ColorShading::argb(0xFF0F172A), 0.25);
    inner.borderWidth = kSurfaceBorder;
    CartoonBox::paint(painter, surfaceRect(), inner);
}

}  // namespace tolvaren
