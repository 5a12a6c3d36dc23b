/*
 * Draws a tappable stadium-shaped category pill whose look blends between its rest and selected
 * states by an animated value from 0 to 1. setSelected starts the animation, and each animation
 * step calls update(). paintEvent then hands the face cache a key made of the label, the current
 * value and palette darkness, with draw() as the way to paint a new picture. Mouse presses, moves
 * and releases go to an InkTap. tapped() is emitted only when the release reports a completed tap.
 */
#include "features/catalog/catalog_category_pill.h"

#include "core/theme/theme_spec.h"
#include "shared/rendering/animated_value.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/emoji_font.h"
#include "shared/widgets/ink_tap.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace tolvaren {

namespace {

// Room between the border and the label on each side; sizeHint and draw both rely on it.
constexpr double kPadH = 14;
// Height of the face alone; sizeHint adds the selected shadow depth below it so the deepest shadow
// fits.
constexpr double kFaceHeight = 34;

QColor argb(quint32 value) {
    return ColorShading::argb(value);
}

}  // namespace

CatalogCategoryPill::CatalogCategoryPill(const QString& label, QWidget* parent, FrameTicker* ticker)
    : QWidget(parent),
      m_label(label),
      m_selection(new AnimatedValue(0.0, kAnimationMs, QEasingCurve(QEasingCurve::Linear), ticker, this)),
      m_tap(new InkTap(this, kAnimationMs, ticker)) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // qOverload picks the argument-less update() slot, so each animation step schedules a repaint.
    connect(m_selection, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
}

void CatalogCategoryPill::setLabel(const QString& label) {
    if (label == m_label) {
        return;
    }
    m_label = label;
    // The label sets the width in sizeHint, so the layout is asked to measure the pill again.
    updateGeometry();
    update();
}

void CatalogCategoryPill::setSelected(bool selected) {
    if (selected == m_selected) {
        return;
    }
    m_selected = selected;
    // m_selected changes at once, while the look follows over kAnimationMs; an unchanged state
    // returns early above and does not restart the animation.
    m_selection->animateTo(selected ? 1.0 : 0.0);
}

double CatalogCategoryPill::selectionAmount() const {
    return m_selection->value();
}

QFont CatalogCategoryPill::labelFont() const {
    return withEmojiFallback(AppFonts::font(13.5, 800));
}

QSize CatalogCategoryPill::sizeHint() const {
    const QFontMetricsF metrics(labelFont());
    // For example, a label 100 px wide gives 100 + 2 × (14 + 2.2) = 132.4, rounded up to 133; the
    // height is ceil(34 + 3) = 37.
    const double width = metrics.horizontalAdvance(m_label) + 2 * (kPadH + kBorder);
    return QSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(kFaceHeight + kShadowSelected)));
}

void CatalogCategoryPill::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Every animation step yields a new value and so a new key, while a pill at rest keeps the
    // same key at each repaint.
    const QString key = m_label + QLatin1Char('|') + QString::number(m_selection->value()) + QLatin1Char('|') +
                        QString::number(ThemeSpec::isDarkPalette(palette()));
    m_face.paint(painter, size(), key, [this](QPainter& face) { draw(face); });
}

void CatalogCategoryPill::draw(QPainter& painter) const {
    const bool dark = ThemeSpec::isDarkPalette(palette());
    const double t = m_selection->value();
    const QColor restFill = dark ? argb(0xFF1E293B) : QColor(Qt::white);
    const QColor restText = dark ? argb(0xFFF8FAFC) : argb(0xFF0F172A);
    const QColor navy = argb(0xFF0F172A);

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The face fills only kFaceHeight, leaving the strip below it for the shadow.
    const QRectF face(0, 0, width(), kFaceHeight);
    CartoonBox::Style style;
    // A radius far above half the height gives round ends.
    style.radius = 999;
    style.fill = ColorShading::lerp(restFill, argb(0xFFFACC15), t);
    style.border = dark ? argb(0xFF475569) : navy;
    style.borderWidth = kBorder;
    style.shadow = dark ? argb(0xFF020617) : navy;
    // The shadow depth follows the selection, for example 2.5 px at t = 0.5.
    style.shadowDepth = kShadowUnselected + (kShadowSelected - kShadowUnselected) * t;
    CartoonBox::paint(painter, face, style);

    painter.setFont(labelFont());
    painter.setPen(ColorShading::lerp(restText, navy, t));
    painter.drawText(face.adjusted(kPadH, 0, -kPadH, 0), Qt::AlignCenter | Qt::TextSingleLine, m_label);
}

void CatalogCategoryPill::mousePressEvent(QMouseEvent* event) {
    m_tap->press(event);
}

void CatalogCategoryPill::mouseMoveEvent(QMouseEvent* event) {
    m_tap->move(event);
}

void CatalogCategoryPill::mouseReleaseEvent(QMouseEvent* event) {
    bool tap = false;
    // tapped() is emitted only if the helper both returns true and sets the flag.
    if (m_tap->release(event, &tap) && tap) {
        emit tapped();
    }
}

void CatalogCategoryPill::changeEvent(QEvent* event) {
    // The cache key includes palette darkness, so a repaint after a palette change builds a new
    // picture.
    if (event->type() == QEvent::PaletteChange) {
        update();
    }
    QWidget::changeEvent(event);
}

}  // namespace tolvaren
