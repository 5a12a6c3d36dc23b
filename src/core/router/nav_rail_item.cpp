/*
 * Draws and drives one rail destination. selected_ switches the icon, font weight and content
 * colour at once, while selection_ is eased from 0 to 1 by a QVariantAnimation and blends the
 * fill, border and hard shadow in paintEvent. sizeHint, shownLabel and paintEvent share innerRect
 * and labelWidth, so the elided label fits the rect it is drawn in. A left press followed by a
 * left release inside the item emits tapped with its index.
 */
#include "core/router/nav_rail_item.h"

#include "core/theme/app_theme.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/icon_font.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace tolvaren {

namespace {

// These constants feed both sizeHint and paintEvent, so changing one changes the item's height and
// the drawn box together.
constexpr double kBorder = 2.2;
constexpr double kRadius = 16.0;
constexpr double kVerticalPadding = 11.0;
constexpr double kIconSize = 22.0;
constexpr double kShadowOffset = 3.0;

QColor mix(const QColor& from, const QColor& to, double t) {
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t),
                            static_cast<float>(from.alphaF() + (to.alphaF() - from.alphaF()) * t));
}

// Wide labels get heavier when selected, so their elided text can change with selection.
QFont labelFont(bool compact, bool selected) {
    if (compact) return AppFonts::font(10, 800);
    return AppFonts::font(14, selected ? 900 : 700);
}

// The inner area of an item of the given size (inside border and padding).
QRectF innerRect(const QRect& rect) {
    // Example: a 180 × 60 item drops 3 px for the shadow, then 2.2 px of border per side and 11 px
    // of padding above and below, leaving 175.6 × 30.6 from (2.2, 13.2).
    const QRectF outer = QRectF(rect).adjusted(0, 0, 0, -kShadowOffset);
    return outer.adjusted(kBorder, kBorder + kVerticalPadding, -kBorder, -kBorder - kVerticalPadding);
}

// The label's width: compact, under the icon; wide, beside it.
double labelWidth(const QRectF& inner, bool compact) {
    // The compact label rect is inset 2 px on each side.
    if (compact) return inner.width() - 4;
    // 28 is the row's 14 px inset on both sides, followed by the icon and a 12 px gap: 175.6 − 28
    // − 22 − 12 = 113.6 px, and never below zero.
    return std::max(0.0, inner.width() - 28.0 - kIconSize - 12.0);
}

}  // namespace

NavRailItem::NavRailItem(int index, QWidget* parent) : QWidget(parent), index_(index) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    animation_ = new QVariantAnimation(this);
    animation_->setDuration(kAnimationMs);
    animation_->setEasingCurve(QEasingCurve::Linear);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        selection_ = value.toDouble();
        update();
    });
}

void NavRailItem::setCompact(bool compact) {
    if (compact_ == compact) return;
    compact_ = compact;
    updateGeometry();
    update();
}

void NavRailItem::setSelected(bool selected, bool animate) {
    if (selected_ == selected) {
        return;
    }
    selected_ = selected;
    // Starting from the current selection_ lets a reversed selection fade back from where it is. A
    // hidden item, or animate = false, takes the end value at once.
    animation_->stop();
    const double target = selected ? 1.0 : 0.0;
    if (animate && isVisible()) {
        animation_->setStartValue(selection_);
        animation_->setEndValue(target);
        animation_->start();
    } else {
        selection_ = target;
    }
    update();
}

void NavRailItem::setLabel(const QString& label) {
    label_ = label;
    setToolTip(compact_ ? label : QString());
    update();
}

QSize NavRailItem::sizeHint() const {
    // Wide example with a label line under 22 px tall: ceil(22 + 2 × (11 + 2.2) + 3) = ceil(51.4)
    // = 52 px. The wide height uses the selected, heaviest font, so selection never changes it.
    const double content = compact_ ? kIconSize + 3.0 + QFontMetricsF(labelFont(true, false)).height()
                                    : std::max(kIconSize, QFontMetricsF(labelFont(false, true)).height());
    return QSize(compact_ ? 60 : 180,
                 static_cast<int>(std::ceil(content + 2 * (kVerticalPadding + kBorder) + kShadowOffset)));
}

QSize NavRailItem::minimumSizeHint() const { return QSize(40, sizeHint().height()); }

QString NavRailItem::shownLabel() const {
    return QFontMetricsF(labelFont(compact_, selected_))
        .elidedText(label_, Qt::ElideRight, labelWidth(innerRect(rect()), compact_));
}

void NavRailItem::paintEvent(QPaintEvent*) {
    const NavShellStyle style = NavShellStyle::forTheme(AppTheme::current().isDark);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // The box leaves room below for the hard shadow.
    const QRectF outer = QRectF(rect()).adjusted(0, 0, 0, -kShadowOffset);
    // Inset by half the border so the stroke, which is centred on the path, stays inside the
    // widget.
    const QRectF box = outer.adjusted(kBorder / 2, kBorder / 2, -kBorder / 2, -kBorder / 2);
    const double t = selection_;
    // The shadow is the same box shifted into the room reserved below, with its alpha equal to t;
    // it is skipped at t = 0.
    if (t > 0.0) {
        QColor shadow = style.outline;
        shadow.setAlphaF(static_cast<float>(t));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawRoundedRect(box.translated(0, kShadowOffset), kRadius, kRadius);
    }
    // Starting from the outline colour with zero alpha means only the border's alpha changes as t
    // grows.
    QColor transparentOutline = style.outline;
    transparentOutline.setAlpha(0);
    painter.setBrush(mix(style.panel, style.selectionFill, t));
    painter.setPen(QPen(mix(transparentOutline, style.outline, t), kBorder));
    painter.drawRoundedRect(box, kRadius, kRadius);

    // Colour and icon follow selected_, not t, so they switch as soon as the fade starts.
    const QColor content = selected_ ? style.selectedContent : style.content;
    const auto& destination = NavShellStyle::destinations().at(static_cast<std::size_t>(index_));
    const QString icon = selected_ ? destination.selectedIcon : destination.unselectedIcon;
    const QRectF inner = innerRect(rect());
    const QFont font = labelFont(compact_, selected_);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(content);

    if (compact_) {
        const double height = kIconSize + 3.0 + metrics.height();
        const double top = inner.top() + (inner.height() - height) / 2;
        IconFont::paint(painter, QRectF(inner.center().x() - kIconSize / 2, top, kIconSize, kIconSize), icon, content);
        const QRectF labelRect(inner.left() + 2, top + kIconSize + 3.0, labelWidth(inner, true), metrics.height());
        painter.setPen(content);
        painter.drawText(labelRect, Qt::AlignCenter | Qt::TextSingleLine, shownLabel());
        return;
    }
    const QRectF row = inner.adjusted(14, 0, -14, 0);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Right-to-left moves the icon to the row's right end and starts the label rect at the row's
    // left.
    const double iconX = rtl ? row.right() - kIconSize : row.left();
    IconFont::paint(painter, QRectF(iconX, row.center().y() - kIconSize / 2, kIconSize, kIconSize), icon, content);
    const double width = labelWidth(inner, false);
    const QRectF labelRect(rtl ? row.left() : row.left() + kIconSize + 12.0, row.top(), width, row.height());
    painter.setPen(content);
    // Leading alignment: Qt mirrors it for right-to-left text.
    painter.drawText(labelRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shownLabel());
}

void NavRailItem::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
    }
    event->accept();
}

void NavRailItem::mouseReleaseEvent(QMouseEvent* event) {
    // A tap needs a left press on this item and a left release still inside it. Dragging out and
    // releasing emits nothing.
    const bool tap = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (tap) {
        emit tapped(index_);
    }
}

void NavRailItem::changeEvent(QEvent* event) {
    // A repaint is enough here, because the theme colours and the layout direction are both read
    // at paint time.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LayoutDirectionChange) {
        update();
    }
    QWidget::changeEvent(event);
}

}  // namespace tolvaren
