/*
 * Paints a round icon button and turns taps into the tapped signal. Mouse events go to an InkTap,
 * whose ripple drives the repaints. While a ripple shows, the button is painted directly. At rest,
 * it draws a pixmap from one static PictureShelf, keyed by icon, colour, size, widget size and
 * scale.
 */
#include "shared/widgets/round_icon_button.h"

#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/rendering/picture_shelf.h"
#include "shared/widgets/ink_tap.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstddef>

namespace tolvaren {

namespace {
constexpr int kRippleMs = 200;
// The byte budget of the picture cache that every button shares: 4 << 20, that is 4 MiB.
constexpr std::size_t kPictureBytes = 4u << 20;

// The circle with its outline, a press's ripple and the icon.
void paintButton(QPainter& painter, QSize size, double ripple, const QString& iconName, const QColor& iconColor,
                 int iconSize) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The pen straddles the path, so insetting the circle by half the outline keeps the whole
    // stroke inside the widget.
    const double half = RoundIconButton::kOutline / 2.0;
    const QRectF circle = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(half, half, -half, -half);
    painter.setPen(QPen(ColorShading::argb(0xFF0F172A), RoundIconButton::kOutline));
    painter.setBrush(Qt::white);
    painter.drawEllipse(circle);
    if (ripple > 0.0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ColorShading::withAlpha(ColorShading::argb(0xFF0F172A), 0.14 * ripple));
        // The fill is inset by a further half outline so that it sits inside the stroke. Its alpha
        // grows from 0 to 0.14 with the ripple.
        painter.drawEllipse(circle.adjusted(half, half, -half, -half));
    }
    const double s = iconSize;
    // The icon square is centred: a 40 px button with a 16 px icon puts it at (12, 12).
    IconFont::paint(painter, QRectF((size.width() - s) / 2.0, (size.height() - s) / 2.0, s, s), iconName, iconColor);
}

}  // namespace

RoundIconButton::RoundIconButton(int diameter, QWidget* parent, FrameTicker* ticker)
    : QWidget(parent),
      m_diameter(diameter),
      m_tap(new InkTap(this, kRippleMs, ticker)) {
    setFixedSize(diameter, diameter);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
}

void RoundIconButton::setIcon(const QString& iconName, const QColor& color, int iconSize) {
    if (m_iconName == iconName && m_iconColor == color && m_iconSize == iconSize) {
        return;
    }
    m_iconName = iconName;
    m_iconColor = color;
    m_iconSize = iconSize;
    update();
}

void RoundIconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double ripple = m_tap->ripple();
    if (ripple > 0.0) {
        paintButton(painter, size(), ripple, m_iconName, m_iconColor, m_iconSize);
        return;
    }
    // At rest the button is a picture shared by every button of its size and
    // icon (a card grid repeats the same two).
    const qreal ratio = paintScale(painter);
    // The painter's scale is part of the key, so screens with different pixel ratios get their own
    // pictures. The colour enters as its rgba number.
    const QString key = m_iconName + QLatin1Char('|') + QString::number(m_iconColor.rgba()) + QLatin1Char('|') +
                        QString::number(m_iconSize) + QLatin1Char('|') + QString::number(width()) +
                        QLatin1Char('x') + QString::number(height()) + QLatin1Char('@') + QString::number(ratio);
    static PictureShelf<QString> pictures(kPictureBytes);
    // The lambda paints the at-rest look, with ripple 0, into the painter that PictureShelf hands
    // it.
    painter.drawPixmap(QPointF(0, 0), pictures.picture(key, size(), ratio, [this](QPainter& target) {
                           paintButton(target, size(), 0.0, m_iconName, m_iconColor, m_iconSize);
                       }));
}

void RoundIconButton::mousePressEvent(QMouseEvent* event) {
    m_tap->press(event);
}

void RoundIconButton::mouseMoveEvent(QMouseEvent* event) {
    m_tap->move(event);
}

void RoundIconButton::mouseReleaseEvent(QMouseEvent* event) {
    bool completed = false;
    // release sets completed to false first, so a non-left button never emits tapped.
    m_tap->release(event, &completed);
    if (completed) {
        emit tapped();
    }
}

}  // namespace tolvaren
