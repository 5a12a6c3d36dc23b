/*
 * Paints a small stat card: a centred row with an icon and a label cut to fit, and below it a
 * larger value text. When built with animate, a FrameAnimation runs on each later value change,
 * and its ticks set m_scale, which paintEvent() applies around the value's centre so the new value
 * shrinks back to normal size. Colours follow the palette's dark or light state, read anew on each
 * paint.
 */
#include "features/game/metric_pill.h"

#include "core/theme/theme_spec.h"
#include "features/game/frame_box_style.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/easing.h"
#include "shared/rendering/frame_animation.h"
#include "shared/rendering/icon_font.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace tolvaren {

namespace {
constexpr double kPadH = 10;
constexpr double kPadV = 7;
constexpr double kBorder = 2.2;
constexpr double kRadius = 16;
constexpr double kShadow = 3.5;
constexpr double kIconSize = 14;
constexpr double kLabelSize = 11;
constexpr double kValueSize = 17;
constexpr int kPopMs = 200;
constexpr double kPopFrom = 1.22;

QFont labelFont() { return AppFonts::font(kLabelSize, 800); }

QFont valueFont() { return AppFonts::font(kValueSize, 900); }
}  // namespace

MetricPill::MetricPill(QString iconName, QColor color, bool animate, QWidget* parent)
    : QWidget(parent), m_iconName(std::move(iconName)), m_color(color), m_animate(animate) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (m_animate) {
        // Only animated pills get m_pop; setValue() checks it for null before starting.
        m_pop = new FrameAnimation(kPopMs, nullptr, this);
        connect(m_pop, &FrameAnimation::ticked, this, [this](double progress) {
            // The scale runs from kPopFrom, 1.22, at progress 0 down to 1 once the eased progress
            // reaches 1.
            m_scale = kPopFrom + (1.0 - kPopFrom) * Easing::at(Easing::easeOutBack(), progress);
            update();
        });
    }
}

void MetricPill::setLabel(const QString& label) {
    if (label != m_label) {
        m_label = label;
        update();
    }
}

void MetricPill::setValue(const QString& value) {
    if (value == m_value) {
        return;
    }
    // A null m_value means no value has been set yet, so the first value appears without a pop; a
    // hidden pill does not pop either.
    const bool first = m_value.isNull();
    m_value = value;
    if (m_pop && !first && isVisible()) {
        m_pop->start();
    }
    update();
}

QSize MetricPill::sizeHint() const {
    // The height stacks borders, padding, the label row, a 1 px gap, the value row and the shadow
    // strip, rounded up; the 120 px width is only a preference, since the policy expands.
    const double height = 2 * kBorder + 2 * kPadV + QFontMetricsF(labelFont()).height() + 1 +
                          QFontMetricsF(valueFont()).height() + kShadow;
    return QSize(120, static_cast<int>(std::ceil(height)));
}

QSize MetricPill::minimumSizeHint() const { return QSize(60, sizeHint().height()); }

void MetricPill::changeEvent(QEvent* event) {
    // Dark or light colours are chosen in paintEvent(), so a palette change only needs a repaint.
    if (event->type() == QEvent::PaletteChange) {
        update();
    }
    QWidget::changeEvent(event);
}

void MetricPill::paintEvent(QPaintEvent*) {
    const bool dark = ThemeSpec::isDarkPalette(palette());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The bottom kShadow px are left free for the box's shadow.
    const QRectF box = QRectF(rect()).adjusted(0, 0, 0, -kShadow);
    CartoonBox::paint(painter, box, frameBoxStyle(dark, QColor(Qt::white), kRadius, kBorder, kShadow));

    const QRectF inner = box.adjusted(kBorder + kPadH, kBorder + kPadV, -kBorder - kPadH, -kBorder - kPadV);
    // Label row: icon, 4 px, label; centred, the label cut with an ellipsis.
    QFont label = labelFont();
    const QFontMetricsF labelMetrics(label);
    const double labelRowHeight = labelMetrics.height();
    // The label gets the inner width minus the icon and its 4 px gap, never less than zero.
    const double maxLabel = std::max(0.0, inner.width() - kIconSize - 4);
    const QString shown = labelMetrics.elidedText(m_label, Qt::ElideRight, maxLabel);
    const double textWidth = labelMetrics.horizontalAdvance(shown);
    const double rowWidth = kIconSize + 4 + textWidth;
    // Icon and label are centred as one row: with a 40 px label the row is 58 px wide and starts
    // 29 px left of the centre.
    const double rowLeft = inner.center().x() - rowWidth / 2;
    // Right to left, the icon leads on the right.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const double iconLeft = rtl ? rowLeft + rowWidth - kIconSize : rowLeft;
    const double textLeft = rtl ? rowLeft : rowLeft + kIconSize + 4;
    IconFont::paint(painter,
                    QRectF(iconLeft, inner.top() + (labelRowHeight - kIconSize) / 2, kIconSize, kIconSize),
                    m_iconName, m_color);
    painter.setFont(label);
    painter.setPen(dark ? QColor::fromRgba(0xFF94A3B8) : QColor::fromRgba(0xFF475569));
    painter.drawText(QRectF(textLeft, inner.top(), textWidth + 1, labelRowHeight), Qt::AlignCenter, shown);

    // Value, centred, popping around its centre.
    const QFont value = valueFont();
    const QRectF valueRect(inner.left(), inner.top() + labelRowHeight + 1, inner.width(),
                           QFontMetricsF(value).height());
    painter.save();
    painter.translate(valueRect.center());
    // Scaling between the two translations grows the value about its centre rather than the
    // top-left corner; save() and restore() keep the scale away from any later painting.
    painter.scale(m_scale, m_scale);
    painter.translate(-valueRect.center());
    painter.setFont(value);
    painter.setPen(dark ? QColor(Qt::white) : QColor::fromRgba(0xFF1E293B));
    painter.drawText(valueRect, Qt::AlignCenter | Qt::TextSingleLine, m_value);
    painter.restore();
}

}  // namespace tolvaren
