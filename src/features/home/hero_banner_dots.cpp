/*
 * A row of pill-shaped dots, each with its own AnimatedValue from 0 to 1 for how selected it is.
 * The current dot animates to 1, widens from kHeight to kCurrentWidth and turns from grey to
 * yellow. Positions are computed from the live values, so the row stays centred while widths
 * animate. A tap selects a dot on release, judged only by x.
 */
#include "features/home/hero_banner_dots.h"

#include "shared/rendering/animated_value.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolvaren {

HeroBannerDots::HeroBannerDots(QWidget* parent, FrameTicker* ticker) : QWidget(parent), m_ticker(ticker) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(static_cast<int>(kHeight) + 4);
}

void HeroBannerDots::setCount(int count) {
    count = std::max(0, count);
    if (count == this->count()) {
        return;
    }
    // A new count rebuilds every value. The clamped current dot starts fully selected, without
    // animating.
    for (AnimatedValue* dot : m_selected) {
        delete dot;
    }
    m_selected.clear();
    m_current = std::clamp(m_current, 0, std::max(0, count - 1));
    for (int i = 0; i < count; ++i) {
        auto* dot = new AnimatedValue(i == m_current ? 1.0 : 0.0, kAnimationMs, QEasingCurve(QEasingCurve::Linear),
                                      m_ticker, this);
        connect(dot, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
        m_selected.push_back(dot);
    }
    updateGeometry();
    update();
}

void HeroBannerDots::setCurrent(int index) {
    // An index out of range, or the one already current, changes nothing.
    if (index < 0 || index >= count() || index == m_current) {
        return;
    }
    m_current = index;
    for (int i = 0; i < count(); ++i) {
        m_selected[static_cast<std::size_t>(i)]->animateTo(i == index ? 1.0 : 0.0);
    }
}

void HeroBannerDots::setDark(bool dark) {
    if (m_dark != dark) {
        m_dark = dark;
        update();
    }
}

double HeroBannerDots::widthOf(int index) const {
    const double t = m_selected[static_cast<std::size_t>(index)]->value();
    // t = 0.5 gives a width halfway between kHeight and kCurrentWidth.
    return kHeight + (kCurrentWidth - kHeight) * t;
}

QRectF HeroBannerDots::dotRect(int index) const {
    double total = 0;
    for (int i = 0; i < count(); ++i) {
        total += widthOf(i) + 2 * kGap;
    }
    // The row is centred in the widget, with kGap on both sides of every dot.
    double x = (width() - total) / 2.0;
    for (int i = 0; i < index; ++i) {
        x += widthOf(i) + 2 * kGap;
    }
    return QRectF(x + kGap, (height() - kHeight) / 2.0, widthOf(index), kHeight);
}

QSize HeroBannerDots::sizeHint() const {
    // One dot is counted at full width and the rest at kHeight. With no dots, max keeps the width
    // from going negative.
    const double total = kCurrentWidth + (count() - 1) * kHeight + count() * 2 * kGap;
    return QSize(static_cast<int>(std::ceil(std::max(0.0, total))), static_cast<int>(kHeight) + 4);
}

void HeroBannerDots::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor yellow = ColorShading::argb(0xFFFACC15);
    const QColor grey = ColorShading::argb(m_dark ? 0xFF475569 : 0xFFCBD5E1);
    for (int i = 0; i < count(); ++i) {
        const double t = m_selected[static_cast<std::size_t>(i)]->value();
        CartoonBox::Style style;
        style.radius = 999;
        style.fill = ColorShading::lerp(grey, yellow, t);
        style.border = ColorShading::argb(m_dark ? 0xFF64748B : 0xFF0F172A);
        style.borderWidth = 1.2 + 0.6 * t;
        CartoonBox::paint(painter, dotRect(i), style);
    }
}

void HeroBannerDots::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void HeroBannerDots::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const double x = event->position().x();
    for (int i = 0; i < count(); ++i) {
        // Only the x range is tested, so a release anywhere in a dot's column, gaps included,
        // selects it.
        const QRectF hit = dotRect(i).adjusted(-kGap, -kHeight, kGap, kHeight);
        if (x >= hit.left() && x < hit.right()) {
            emit dotTapped(i);
            return;
        }
    }
}

}  // namespace tolvaren
