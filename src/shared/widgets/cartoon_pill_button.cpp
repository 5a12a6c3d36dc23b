/*
 * Sizes and paints a pill-shaped button whose face moves down and whose shadow shrinks as
 * pressAmount rises. The label's one-line width is measured once and kept in m_labelWidth until
 * the label or the compact flag changes. When a width leaves the label too little room, it is
 * broken into lines of one shared height; heightForWidth counts these lines and placement centres
 * them. All positions come from placement, which paintFace and the rect and line accessors read.
 * At rest the face is copied from a process-wide picture shelf, keyed by the label, icon, colours,
 * flags, direction, size and pixel ratio.
 */
#include "shared/widgets/cartoon_pill_button.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/rendering/picture_shelf.h"
#include "shared/rendering/text_lines.h"
#include "shared/rendering/text_measure.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tolvaren {

namespace {
// The border width, counted on both sides of the content in every size computation.
constexpr double kBorder = 2.2;
// Budget of 8 × 2^20 bytes for the resting pictures that all pill buttons share.
constexpr std::size_t kRestingPictureBytes = 8u << 20;
}  // namespace

CartoonPillButton::CartoonPillButton(const QString& label, QWidget* parent, FrameTicker* ticker)
    : CartoonPressable(80, QEasingCurve(QEasingCurve::Linear), ticker, parent), m_label(label) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CartoonPillButton::setLabel(const QString& label) {
    // Only a different label drops the measured width; the geometry is asked for again either way.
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
    // The label font is 13 when compact and 14 otherwise, so toggling the flag makes the measured
    // width stale.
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
    // The width is measured on first use, and again after setLabel or setCompact has reset it.
    if (!m_labelWidth) {
        m_labelWidth = TextMeasure::advance(labelFont(), m_label);
    }
    return *m_labelWidth;
}

QSize CartoonPillButton::sizeHint() const {
    const QFontMetricsF metrics(labelFont());
    double contentW = labelWidth();
    double contentH = metrics.height();
    if (!m_iconName.isEmpty()) {
        // The icon adds its size plus a 6 px gap to the width; the height takes the taller of the
        // text line and the icon.
        contentW += iconSize() + 6;
        contentH = std::max(contentH, iconSize());
    }
    const double w = contentW + 2 * (padH() + kBorder);
    // Padding and border count on both sides; the shadow strip is added to the height only, below
    // the face.
    const double h = contentH + 2 * (padV() + kBorder) + kShadowAtRest;
    return QSize(static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)));
}

double CartoonPillButton::labelRoom(double width) const {
    // The room left for the label text: the width minus padding and border on both sides, minus
    // the icon and its gap.
    return width - 2 * (padH() + kBorder) - (m_iconName.isEmpty() ? 0.0 : iconSize() + 6);
}

QList<CartoonPillButton::Line> CartoonPillButton::brokenLabel(double room) const {
    const QFont font = labelFont();
    // One line height for every line, as heightForWidth() counts them.
    const double lineHeight = QFontMetricsF(font).height();
    QList<Line> lines;
    for (const TextLines::Line& line : TextLines::broken(m_label, font, room, layoutDirection())) {
        // Each line is placed at its index × lineHeight from y 0, with its measured advance as its
        // width; placement later moves the lines into place.
        lines.append({line.text, QRectF(0, lines.size() * lineHeight, line.advance, lineHeight)});
    }
    return lines;
}

QSize CartoonPillButton::minimumSizeHint() const {
    // Every word on a line of its own, as wide as the widest word needs.
    double widest = 0;
    for (const Line& line : brokenLabel(0)) {
        widest = std::max(widest, line.rect.width());
    }
    // Never wider than the label's one-line width.
    const double room = std::min(widest, labelWidth());
    const double w = room + (m_iconName.isEmpty() ? 0.0 : iconSize() + 6) + 2 * (padH() + kBorder);
    // The height stays at the one-line height; heightForWidth gives the taller height once a width
    // is known.
    return QSize(static_cast<int>(std::ceil(w)), sizeHint().height());
}

int CartoonPillButton::heightForWidth(int width) const {
    const double room = labelRoom(width);
    // The 0.01 tolerance keeps a label that fits to within rounding on one line. placement uses
    // the same test, so the height and the drawn lines agree.
    if (labelWidth() <= room + 0.01) {
        return sizeHint().height();
    }
    // Example: a label broken into 3 lines of 18 px gives 54 px of content before padding, border
    // and shadow are added.
    double contentH = brokenLabel(room).size() * QFontMetricsF(labelFont()).height();
    if (!m_iconName.isEmpty()) {
        contentH = std::max(contentH, iconSize());
    }
    return static_cast<int>(std::ceil(contentH + 2 * (padV() + kBorder) + kShadowAtRest));
}

void CartoonPillButton::setDimmed(bool dimmed) {
    // Repaints only on a real change; the dim flag is part of the resting picture's key.
    if (m_dimmed != dimmed) {
        m_dimmed = dimmed;
        update();
    }
}

void CartoonPillButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double amount = pressAmount();
    // A pressed face changes on every frame of the press, so it is painted live instead of cached.
    if (amount > 0.0) {
        paintFace(painter, amount);
        return;
    }
    // At rest the button is one picture of its look, label and size.
    const qreal ratio = paintScale(painter);
    // compact and dimmed are folded into one number from 0 to 3; compact and not dimmed gives 2.
    const QString key = m_label + QLatin1Char('|') + m_iconName + QLatin1Char('|') +
                        QString::number(m_background.rgba()) + QLatin1Char('|') + QString::number(m_foreground.rgba()) +
                        QLatin1Char('|') + QString::number(int(m_compact) * 2 + int(m_dimmed)) + QLatin1Char('|') +
                        QString::number(int(layoutDirection())) + QLatin1Char('|') + QString::number(width()) +
                        QLatin1Char('x') + QString::number(height()) + QLatin1Char('@') + QString::number(ratio);
    static PictureShelf<QString> pictures(kRestingPictureBytes);
    painter.drawPixmap(QPointF(0, 0), pictures.picture(key, size(), ratio, [this](QPainter& target) {
                           // The picture's painter takes the widget's direction, so the label is
                           // laid out as it would be on screen.
                           target.setLayoutDirection(layoutDirection());
                           paintFace(target, 0.0);
                       }));
}

QRectF CartoonPillButton::faceRect() const { return QRectF(0, 0, width(), height() - kShadowAtRest); }

// The icon and the label in one row centred on the face, the icon at the
// start of the label: on its left, and on its right right to left. A label
// that has no room on one line is a block of lines, each centred in it, and
// the block centred on the face beside the icon.
CartoonPillButton::Placement CartoonPillButton::placement() const {
    const QRectF face = faceRect();
    const double iconW = m_iconName.isEmpty() ? 0.0 : iconSize() + 6;
    const double room = labelRoom(width());
    // The label's lines from its block's top left: one line as high as the
    // face, or the lines it breaks into, the block centred on the face.
    Placement placement;
    double textW = labelWidth();
    double blockH = face.height();
    if (textW <= room + 0.01) {
        // A single line is as tall as the whole face; it is centred vertically by AlignVCenter
        // when drawn.
        placement.lines.append({m_label, QRectF(0, 0, textW, blockH)});
    } else {
        placement.lines = brokenLabel(room);
        // A broken label's block is as wide as its widest line.
        textW = 0;
        for (const Line& line : std::as_const(placement.lines)) {
            textW = std::max(textW, line.rect.width());
        }
        blockH = placement.lines.size() * QFontMetricsF(labelFont()).height();
    }
    // Example: face centre x 60, label 50, icon 20 plus the gap of 6, so the row starts at 60 − 38
    // = 22. Left to right the icon is at 22 and the label at 48; right to left the label is at 22
    // and the icon at 22 + 50 + 6 = 78.
    const double rowLeft = face.center().x() - (textW + iconW) / 2.0;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const double left = rtl ? rowLeft : rowLeft + iconW;
    const double top = face.center().y() - blockH / 2.0;
    // Rects are one pixel wider than the text measures; with left alignment this adds room at the
    // end without moving the text.
    placement.label = QRectF(left, top, textW + 1, blockH);
    for (Line& line : placement.lines) {
        // Each line is centred within the block's width and keeps its top offset from brokenLabel.
        line.rect = QRectF(left + (textW - line.rect.width()) / 2.0, top + line.rect.top(), line.rect.width() + 1,
                           line.rect.height());
    }
    if (!m_iconName.isEmpty()) {
        const double iconLeft = rtl ? rowLeft + textW + 6 : rowLeft;
        placement.icon = QRectF(iconLeft, face.center().y() - iconSize() / 2.0, iconSize(), iconSize());
    }
    return placement;
}

QRectF CartoonPillButton::iconRect() const { return placement().icon; }

QList<CartoonPillButton::Line> CartoonPillButton::labelLines() const { return placement().lines; }

QRectF CartoonPillButton::labelRect() const { return placement().label; }

QStringList CartoonPillButton::shownLines() const {
    QStringList lines;
    for (const Line& line : placement().lines) {
        // Trimmed, as paintFace trims the lines of a broken label.
        lines.append(line.text.trimmed());
    }
    return lines;
}

void CartoonPillButton::paintFace(QPainter& painter, double amount) const {
    // At amount 1 the face has moved down by kPressOffset and the shadow is kShadowPressed; in
    // between, both blend linearly.
    const double offset = kPressOffset * amount;
    const double shadow = kShadowAtRest + (kShadowPressed - kShadowAtRest) * amount;
    // The face keeps its resting height and only moves, so its bottom edge drops into the shadow
    // strip.
    const QRectF face(0, offset, width(), height() - kShadowAtRest);

    painter.setRenderHint(QPainter::Antialiasing, true);
    if (m_dimmed) {
        // The opacity applies to everything painted after it: the face, the icon and the label.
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

    // The icon and the label move down with the face by the same offset.
    const QPointF pressed(0, offset);
    const Placement placed = placement();
    if (!m_iconName.isEmpty()) {
        // "Next" points on along the line, leftwards right to left.
        IconFont::paintAlongReading(painter, placed.icon.translated(pressed), m_iconName, m_foreground,
                                    layoutDirection());
    }
    painter.setFont(labelFont());
    painter.setPen(m_foreground);
    for (const Line& line : placed.lines) {
        // AlignAbsolute keeps AlignLeft meaning the left side even right to left, since placement
        // already gives each rect its visual position. A single line is drawn from m_label as it
        // is; broken lines are drawn trimmed.
        painter.drawText(line.rect.translated(pressed), Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter,
                         placed.lines.size() == 1 ? m_label : line.text.trimmed());
    }
}

}  // namespace tolvaren
