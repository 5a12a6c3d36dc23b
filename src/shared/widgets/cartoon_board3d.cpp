/*
 * Paints a framed board from the values in a CartoonBoardLook and lays out one child inside the
 * frame. Geometry runs from the outside in: frameRect drops the shadow strip from the bottom of
 * the area, surfaceRect insets that by the frame inset plus the frame border, and the child
 * margins add the surface border and the padding. The colour and radius setters only repaint,
 * while a padding change resets the margins.
 */
#include "shared/widgets/cartoon_board3d.h"

#include "core/theme/theme_spec.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace tolvaren {

QColor CartoonBoardLook::shownSurfaceColor(const QPalette& palette) const {
    // Only a dark palette combined with a very light surface colour is replaced; every other case
    // shows the colour as set.
    if (ThemeSpec::isDarkPalette(palette) && ColorShading::luminance(surfaceColor_) > 0.8) {
        return ColorShading::argb(0xFF1E293B);
    }
    return surfaceColor_;
}

QRectF CartoonBoardLook::frameRect(const QRectF& area) {
    return area.adjusted(0, 0, 0, -kShadow);
}

QRectF CartoonBoardLook::surfaceRect(const QRectF& area) {
    const double inset = kFrameInset + kFrameBorder;
    // The inset is 5 + 2.6 = 7.6 on each side: an area of 200 × 105 gives a frame of 200 × 100 and
    // a surface of 184.8 × 84.8 at (7.6, 7.6).
    return frameRect(area).adjusted(inset, inset, -inset, -inset);
}

void CartoonBoardLook::paint(QPainter& painter, const QRectF& area, const QPalette& palette) const {
    const QRectF frame = frameRect(area);
    QLinearGradient frameFill(frame.topLeft(), frame.bottomLeft());
    frameFill.setColorAt(0.0, ColorShading::shade(frameColor_, 0.12, 0.0, 0.92));
    frameFill.setColorAt(1.0, ColorShading::shade(frameColor_, -0.12, 0.05, 0.9));
    CartoonBox::Style outer;
    outer.radius = radius_;
    outer.fill = QBrush(frameFill);
    outer.border = ColorShading::argb(0xFF0F172A);
    outer.borderWidth = kFrameBorder;
    outer.shadow = ColorShading::argb(0xFF0F172A);
    outer.shadowDepth = kShadow;
    CartoonBox::paint(painter, frame, outer);

    CartoonBox::Style inner;
    // The surface's radius is smaller by the inset so its corners follow the frame's (22 gives
    // 17); a board radius below 5 gives square surface corners.
    inner.radius = std::max(0.0, radius_ - kFrameInset);
    inner.fill = shownSurfaceColor(palette);
    inner.border = ColorShading::withAlpha(ColorShading::argb(0xFF0F172A), 0.25);
    inner.borderWidth = kSurfaceBorder;
    CartoonBox::paint(painter, surfaceRect(area), inner);
}

CartoonBoard3D::CartoonBoard3D(QWidget* parent) : CartoonHost(parent) {
    updateMargins();
}

void CartoonBoard3D::setFrameColor(const QColor& color) {
    m_look.setFrameColor(color);
    update();
}

void CartoonBoard3D::setSurfaceColor(const QColor& color) {
    m_look.setSurfaceColor(color);
    update();
}

void CartoonBoard3D::setPadding(QMarginsF padding) {
    m_look.setPadding(padding);
    updateMargins();
}

void CartoonBoard3D::setRadius(double radius) {
    m_look.setRadius(radius);
    update();
}

QColor CartoonBoard3D::shownSurfaceColor() const {
    return m_look.shownSurfaceColor(palette());
}

QRectF CartoonBoard3D::frameRect() const {
    return CartoonBoardLook::frameRect(rect());
}

QRectF CartoonBoard3D::surfaceRect() const {
    return CartoonBoardLook::surfaceRect(rect());
}

void CartoonBoard3D::updateMargins() {
    const double outer = kFrameInset + kFrameBorder + kSurfaceBorder;
    const QMarginsF padding = m_look.padding();
    // outer is 5 + 2.6 + 1.5 = 9.1. With the default padding of 10 the bottom margin is ceil(19.1)
    // + 5 = 25, and the other sides are 19.1, which setChildMargins rounds up to 20.
    setChildMargins(outer + padding.left(), outer + padding.top(), outer + padding.right(),
                    std::ceil(outer + padding.bottom()) + kShadow);
}

void CartoonBoard3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The look is painted over the whole rect, shadow strip included; the child is drawn on top of
    // it.
    m_look.paint(painter, rect(), palette());
}

}  // namespace tolvaren
