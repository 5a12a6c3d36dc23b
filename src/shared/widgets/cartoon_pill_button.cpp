#include "shared/widgets/cartoon_pill_button.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/rendering/picture_shelf.h"
#include "shared/rendering/text_measure.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <cstddef>

namespace tolvaren {

namespace {
constexpr double kBorder = 2.2;
constexpr std::size_t kRestingPictureBytes = 8u << 20;
}  // namespace

CartoonPillButton::CartoonPillButton(const QString& label, QWidget* parent, FrameTicker* ticker)
    : CartoonPressable(80, QEasingCurve(QEasingCurve::Linear), ticker, parent), m_label(label) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CartoonPillButton::setLabel(const QString& label) {
    if (label != m_label) {
        m_labelWidth.reset();
    }
    m_label = label;
    updateGeometry();
    update();
}

void CartoonPillButton::setIconName(const QString& iconName) {
    m_iconName = iconName;
    updateGeometry();
    update();
}

void CartoonPillButton::setBackground(const QColor& color) {
    m_background = color;
    update();
}

void CartoonPillButton::setForeground(const QColor& color) {
    m_foreground = color;
    update();
}

void CartoonPillButton::setCompact(bool compact) {
    if (compact != m_compact) {
        m_labelWidth.reset();
    }
    m_compact = compact;
    updateGeometry();
    update();
}

QFont CartoonPillButton::labelFont() const {
    return AppFonts::font(m_compact ? 13 : 14, 900);
}

double CartoonPillButton::labelWidth() const {
    if (!m_labelWidth) {
        m_labelWidth = TextMeasure::advance(labelFont(), m_label);
    }
    return *m_labelWidth;
}

QSize CartoonPillButton::sizeHint() const {
    const QFontMetricsF metrics(labelFont());
    const double padH = m_compact ? 12 : 16;
    const double padV = m_compact ? 7 : 10;
    const double iconSize = m_compact ? 16 : 18;
    double contentW = labelWidth();
    double contentH = metrics.height();
    if (!m_iconName.isEmpty()) {
        contentW += iconSize + 6;
        contentH = std::max(contentH, iconSize);
    }
    const double w = contentW + 2 * (padH + kBorder);
    const double h = contentH + 2 * (padV + kBorder) + kShadowAtRest;
    return QSize(static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)));
}

void CartoonPillButton::setDimmed(bool dimmed) {
    if (m_dimmed != dimmed) {
        m_dimmed = dimmed;
        update();
    }
}

void CartoonPillButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double amount = pressAmount();
    if (amount > 0.0) {
        paintFace(painter, amount);
        return;
    }
    // At rest the button is one picture of its look, label and size.
    const qreal ratio = paintScale(painter);
    const QString key = m_label + QLatin1Char('|') + m_iconName + QLatin1Char('|') +
                        QString::number(m_background.rgba()) + QLatin1Char('|') + QString::number(m_foreground.rgba()) +
                        QLatin1Char('|') + QString::number(int(m_compact) * 2 + int(m_dimmed)) + QLatin1Char('|') +
                        QString::number(int(layoutDirection())) + QLatin1Char('|') + QString::number(width()) +
                        QLatin1Char('x') + QString::number(height()) + QLatin1Char('@') + QString::number(ratio);
    static PictureShelf<QString> pictures(kRestingPictureBytes);
    painter.drawPixmap(QPointF(0, 0), pictures.picture(key, size(), ratio, [this](QPainter& target) {
                           target.setLayoutDirection(layoutDirection());
                           paintFace(target, 0.0);
                       }));
}

// The icon and the label in one row centred on the face, the icon at the
// start of the label: on its left, and on its right right to left.
QRectF CartoonPillButton::iconRect() const {
    if (m_iconName.isEmpty()) {
        return {};
    }
    const QRectF face(0, 0, width(), height() - kShadowAtRest);
    const double iconSize = m_compact ? 16 : 18;
    const double rowW = labelWidth() + iconSize + 6;
    const double rowLeft = face.center().x() - rowW / 2.0;
    const double left = layoutDirection() == Qt::RightToLeft ? rowLeft + rowW - iconSize : rowLeft;
    return QRectF(left, face.center().y() - iconSize / 2.0, iconSize, iconSize);
}

QRectF CartoonPillButton::labelRect() const {
    const QRectF face(0, 0, width(), height() - kShadowAtRest);
    const double iconSize = m_compact ? 16 : 18;
    const double textW = labelWidth();
    const double iconW = m_iconName.isEmpty() ? 0.0 : iconSize + 6;
    const double rowLeft = face.center().x() - (textW + iconW) / 2.0;
    const double left = layoutDirection() == Qt::RightToLeft ? rowLeft : rowLeft + iconW;
    return QRectF(left, face.top(), textW + 1, face.height());
}

void CartoonPillButton::paintFace(QPainter& painter, double amount) const {
    const double offset = kPressOffset * amount;
    const double shadow = kShadowAtRest + (kShadowPressed - kShadowAtRest) * amount;
    const QRectF face(0, offset, width(), height() - kShadowAtRest);

    painter.setRenderHint(QPainter::Antialiasing, true);
    if (m_dimmed) {
        painter.setOpacity(0.5);
    }
    CartoonBox::Style style;
    style.radius = 999;
    style.fill = m_background;
    style.border = ColorShading::argb(0xFF0F172A);
    style.borderWidth = kBorder;
    style.shadow = ColorShading::argb(0xFF0F172A);
    style.shadowDepth = shadow;
    CartoonBox::paint(painter, face, style);

    const QPointF pressed(0, offset);
    if (!m_iconName.isEmpty()) {
        IconFont::paint(painter, iconRect().translated(pressed), m_iconName, m_foreground);
    }
    painter.setFont(labelFont());
    painter.setPen(m_foreground);
    painter.drawText(labelRect().translated(pressed), Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter, m_label);
}

}  // namespace tolvaren
