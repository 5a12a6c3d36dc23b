/*
 * Draws one yellow D-pad key whose face and icon sink by up to 3 px with the press amount, while
 * its shadow shrinks. The 48 px square widget holds the 44 px face together with its travel and
 * shadow.
 */
#include "shared/widgets/dpad_key3d.h"

#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/easing.h"
#include "shared/rendering/icon_font.h"

#include <QLinearGradient>
#include <QPainter>

namespace tolvaren {

DPadKey3D::DPadKey3D(const QString& iconName, QWidget* parent, FrameTicker* ticker)
    : CartoonPressable(90, Easing::easeOut(), ticker, parent), m_iconName(iconName) {
    setFixedSize(48, 48);
}

void DPadKey3D::paintEvent(QPaintEvent*) {
    const double amount = pressAmount();
    // The face moves down 3 px at full press, so the icon, which is centred on it below, moves
    // with it.
    const QRectF face(0, 3.0 * amount, kWidth, kHeight);
    QLinearGradient fill(0, 0, 0, 1);
    // In bounding mode the gradient's 0 … 1 spans the face wherever it stands, so it runs top to
    // bottom on the moved face too.
    fill.setCoordinateMode(QGradient::ObjectBoundingMode);
    fill.setColorAt(0.0, ColorShading::argb(0xFFFEF08A));
    fill.setColorAt(1.0, ColorShading::argb(0xFFFACC15));
    CartoonBox::Style style;
    style.radius = 14;
    style.fill = QBrush(fill);
    style.border = ColorShading::argb(0xFF0F172A);
    style.borderWidth = 2.2;
    style.shadow = ColorShading::argb(0xFF0F172A);
    // The depth goes from 3.5 at rest to 1.0 fully pressed. With the face 3 px lower, the shadow's
    // lower edge goes from 47.5 to 48 and stays inside the widget.
    style.shadowDepth = 3.5 + (1.0 - 3.5) * amount;
    QPainter painter(this);
    CartoonBox::paint(painter, face, style);
    const QPointF c = face.center();
    IconFont::paint(painter, QRectF(c.x() - 12, c.y() - 12, 24, 24), m_iconName, ColorShading::argb(0xFF0F172A));
}

}  // namespace tolvaren
