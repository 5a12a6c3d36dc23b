/*
 * Builds and paints a card table: a wooden frame set in from the widget's edge and a felt inside
 * the frame, with the child widget inset so it lies on the felt. `fill` installs a new table in a
 * view with a zero-margin layout. `badge` makes a styled label for seats placed on the felt.
 * Painting goes through a `PaintCache` keyed on both felt colours and the palette's window colour,
 * and a palette change also invalidates that cache. `paintTable` draws the frame first and then
 * the felt over it.
 */
#include "games/common/kit/card_table_3d.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QVBoxLayout>

#include <algorithm>

namespace tolvaren {

// The table is parented to `view` and fills it through a new layout. Qt will not install a second
// layout on a widget, so `view` should not have one yet.
CardTable3D* CardTable3D::fill(QWidget* view, QWidget* child, quint32 feltColor, quint32 feltEdgeColor) {
    auto* table = new CardTable3D(child, ColorShading::argb(feltColor), ColorShading::argb(feltEdgeColor), view);
    auto* outer = new QVBoxLayout(view);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(table);
    return table;
}

QLabel* CardTable3D::badge(QWidget* parent, const QString& objectName, bool highlighted) {
    auto* text = new QLabel(parent);
    text->setObjectName(objectName);
    // Plain text keeps names from being read as rich text markup.
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignCenter);
    // A trump suit in a badge is text in the badge's colour.
    text->setFont(AppFonts::font(14, 900));
    text->setStyleSheet(highlighted ? QStringLiteral("color: #0F172A; background: #FACC15; border: 2px solid #0F172A;"
                                                     " border-radius: 14px; padding: 4px 14px;")
                                    : QStringLiteral("color: white; background: rgba(15, 23, 42, 150);"
                                                     " border: 2px solid rgba(255, 255, 255, 70);"
                                                     " border-radius: 14px; padding: 4px 14px;"));
    return text;
}

CardTable3D::CardTable3D(QWidget* child, const QColor& feltColor, const QColor& feltEdgeColor, QWidget* parent)
    : CartoonHost(parent), feltColor_(feltColor), feltEdgeColor_(feltEdgeColor) {
    // The child's inset is every layer added up: 8 + 3 + 6 + 2 + 10 = 29 px on each side.
    const double inset = kMargin + kFrameBorder + kFramePadding + kFeltBorder + kFeltPadding;
    setChildMargins(inset, inset, inset, inset);
    setChild(child);
}

QRectF CardTable3D::frameRect() const {
    return QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

QRectF CardTable3D::feltRect() const {
    // The felt sits 3 + 6 = 9 px inside the frame; its own border and padding (2 + 10) make up the
    // rest of the child's 29 px inset.
    const double inset = kFrameBorder + kFramePadding;
    return frameRect().adjusted(inset, inset, -inset, -inset);
}

void CardTable3D::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        // Dropping the cached picture forces a repaint with the new palette.
        cache_.invalidate();
    }
    CartoonHost::changeEvent(event);
}

void CardTable3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The key holds the window colour too, so a palette whose window colour differs misses the
    // cache even without an invalidation.
    const QString key = feltColor_.name(QColor::HexArgb) + feltEdgeColor_.name(QColor::HexArgb) +
                        palette().color(QPalette::Window).name();
    cache_.paint(painter, size(), key, [this](QPainter& target) { paintTable(target); });
}

void CardTable3D::paintTable(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF frame = frameRect();
    // The margins take 16 px from each axis, so a widget 16 px or smaller in either direction has
    // no frame to paint.
    if (frame.width() <= 0 || frame.height() <= 0) {
        return;
    }
    // The wood shades from top to bottom along the frame's height.
    QLinearGradient wood(frame.topLeft(), frame.bottomLeft());
    wood.setColorAt(0.0, ColorShading::argb(0xFF92400E));
    wood.setColorAt(0.5, ColorShading::argb(0xFF78350F));
    wood.setColorAt(1.0, ColorShading::argb(0xFF451A03));
    CartoonBox::Style outer;
    outer.radius = kFrameRadius;
    outer.fill = QBrush(wood);
    outer.border = ColorShading::argb(0xFF0F172A);
    outer.borderWidth = kFrameBorder;
    outer.shadow = ColorShading::argb(0xFF0F172A);
    outer.shadowDepth = kShadow;
    CartoonBox::paint(painter, frame, outer);

    const QRectF felt = feltRect();
    // Centred at alignment (0, -0.15) of the felt, radius 0.95 of its shorter side's half.
    const QPointF centre(felt.center().x(), felt.center().y() - 0.15 * felt.height() / 2);
    const double radius = 0.95 * std::min(felt.width(), felt.height()) / 2;
    // Using at least 1 keeps the gradient radius positive when the felt shrinks to nothing.
    QRadialGradient cloth(centre, std::max(1.0, radius));
    cloth.setColorAt(0.0, feltColor_);
    cloth.setColorAt(1.0, feltEdgeColor_);
    CartoonBox::Style inner;
    inner.radius = kFeltRadius;
    inner.fill = QBrush(cloth);
    // The felt's rim colour is drawn at 35% opacity.
    inner.border = ColorShading::withAlpha(ColorShading::argb(0xFFFDE68A), 0.35);
    inner.borderWidth = kFeltBorder;
    CartoonBox::paint(painter, felt, inner);
}

}  // namespace tolvaren
