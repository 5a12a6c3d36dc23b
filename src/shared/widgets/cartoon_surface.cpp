/*
 * Paints a themed box with a hard shadow and keeps the child margins in step with its border,
 * padding and shadow depth, so that content in the margins stays clear of the border and the
 * shadow strip. Colour, gradient and radius only repaint. Border width, shadow depth and padding
 * recompute the margins.
 */
#include "shared/widgets/cartoon_surface.h"

#include "core/theme/theme_spec.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"

#include <QPainter>

#include <cmath>

namespace tolvaren {

CartoonSurface::CartoonSurface(QWidget* parent) : CartoonHost(parent) {
    // Margins are set at once from the defaults (2.4 border, depth 4), before any setter runs.
    updateMargins();
}

void CartoonSurface::setColor(std::optional<QColor> color) {
    m_color = color;
    update();
}

void CartoonSurface::setGradient(std::optional<QGradient> gradient) {
    m_gradient = std::move(gradient);
    update();
}

void CartoonSurface::setRadius(double radius) {
    m_radius = radius;
    update();
}

void CartoonSurface::setBorderWidth(double width) {
    m_borderWidth = width;
    updateMargins();
}

void CartoonSurface::setShadowDepth(double depth) {
    m_shadowDepth = depth;
    updateMargins();
}

void CartoonSurface::setPadding(QMarginsF padding) {
    m_padding = padding;
    updateMargins();
}

QRectF CartoonSurface::boxRect() const {
    // The shadow strip is rounded up to whole pixels and a negative depth counts as 0. A 100 px
    // tall widget with depth 4 gets a 96 px box; with depth 2.5 it gets 97.
    return QRectF(0, 0, width(), height() - std::ceil(std::max(0.0, m_shadowDepth)));
}

void CartoonSurface::updateMargins() {
    // A negative border counts as 0. The border is added to the padding on every side, and the
    // bottom also reserves the shadow strip, rounded up as in boxRect(), so the margins and the
    // box agree.
    const double b = std::max(0.0, m_borderWidth);
    setChildMargins(m_padding.left() + b, m_padding.top() + b, m_padding.right() + b,
                    m_padding.bottom() + b + std::ceil(std::max(0.0, m_shadowDepth)));
}

void CartoonSurface::paintEvent(QPaintEvent*) {
    const bool dark = ThemeSpec::isDarkPalette(palette());
    CartoonBox::Style style;
    style.radius = m_radius;
    // A gradient wins over the colour. With neither, the fill follows the palette's look, as do
    // the border and shadow colours below.
    if (m_gradient.has_value()) {
        style.fill = QBrush(*m_gradient);
    } else {
        style.fill = m_color.value_or(dark ? ColorShading::argb(0xFF1E293B) : QColor(Qt::white));
    }
    style.border = ColorShading::argb(dark ? 0xFF475569 : 0xFF0F172A);
    style.borderWidth = m_borderWidth;
    style.shadow = ColorShading::argb(dark ? 0xFF020617 : 0xFF0F172A);
    style.shadowDepth = m_shadowDepth;
    QPainter painter(this);
    CartoonBox::paint(painter, boxRect(), style);
}

}  // namespace tolvaren
