/*
 * Draws a push button whose icon and label are laid out here rather than by the style, so that a
 * long label can give way step by step until it fits. placeIn tries the label beside the icon and,
 * when allowed, above it, shrinking the type one pixel at a time down to the smallest allowed
 * size. As a last resort it breaks words anywhere or elides the lines. heightForWidth and
 * paintEvent both start from labelAreaFor, the contents rectangle the style leaves inside the
 * frame. The style paints only the panel.
 */
#include "shared/widgets/icon_label_button.h"

#include "shared/rendering/text_lines.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

// The label's lines, each placed from x = 0, and the block they make.
struct Block {
    QList<IconLabelButton::Line> lines;
    qreal width = 0;
    qreal height = 0;
};

// The text broken into lines of `width` (see TextLines::broken), stacked
// from y = 0.
Block broken(const QString& text, const QFont& font, qreal width, Qt::LayoutDirection direction, bool anywhere) {
    Block block;
    for (const TextLines::Line& line : TextLines::broken(text, font, width, direction, anywhere)) {
        // Each line keeps x at 0 and starts at the running height; the block is as wide as its
        // widest line.
        block.lines.append({line.text, QRectF(0, block.height, line.advance, line.height)});
        block.width = std::max(block.width, line.advance);
        block.height += line.height;
    }
    return block;
}

// Each line wider than `width` shortened with an ellipsis.
void elide(Block& block, const QFont& font, qreal width) {
    const QFontMetricsF metrics(font);
    block.width = 0;
    for (IconLabelButton::Line& line : block.lines) {
        if (line.rect.width() > width) {
            // Trimmed first so that spaces left at a break do not take up room; the width is
            // clamped at zero so a negative room is not passed on.
            line.text = metrics.elidedText(line.text.trimmed(), Qt::ElideRight, std::max<qreal>(0, width));
            line.rect.setWidth(metrics.horizontalAdvance(line.text));
        }
        // The block width is recomputed over all lines, elided or not.
        block.width = std::max(block.width, line.rect.width());
    }
}

}  // namespace

IconLabelButton::IconLabelButton(QWidget* parent) : QPushButton(parent) {}

IconLabelButton::IconLabelButton(const QIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(icon, text, parent) {}

void IconLabelButton::setGiveWay(const GiveWay& giveWay) {
    m_giveWay = giveWay;
    // The give-way settings change how tall the button must be at a width, so the layout is asked
    // again and the button is repainted.
    updateGeometry();
    update();
}

QRect IconLabelButton::labelAreaFor(const QRect& bounds) const {
    ensurePolished();  // the style sheet sets the font and the padding
    QStyleOptionButton option;
    initStyleOption(&option);
    // The rect is replaced so that the style measures its contents for the given bounds, not for
    // the widget's current size.
    option.rect = bounds;
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

int IconLabelButton::frameWidth() const {
    // The frame width is the horizontal room the style takes from a 400 × 400 probe; e.g. 12 px of
    // padding on each side gives 24.
    const QRect probe(0, 0, 400, 400);
    return probe.width() - labelAreaFor(probe).width();
}

int IconLabelButton::widestUnbreakable() const {
    const QFontMetrics metrics(font());
    int widest = 0;
    // Lines broken at zero width without splitting words; the widest trimmed piece is returned.
    for (const Line& piece : broken(text(), font(), 0, layoutDirection(), false).lines) {
        widest = std::max(widest, metrics.horizontalAdvance(piece.text.trimmed()));
    }
    return widest;
}

IconLabelButton::Placement IconLabelButton::placeIn(const QRect& contents) const {
    // A null icon counts as no icon, and the gap only applies when there is both an icon and text.
    const QSize iconBox = icon().isNull() ? QSize(0, 0) : iconSize();
    const bool hasIcon = !iconBox.isEmpty();
    const int gap = hasIcon && !text().isEmpty() ? m_giveWay.gap : 0;
    // Room for the label beside the icon, e.g. 200 px of contents, a 24 px icon and an 8 px gap
    // leave 168.
    const int beside = std::max(0, contents.width() - iconBox.width() - gap);

    // Give way in steps until the lines fit: beside the icon, then (when
    // chosen) above it; at each, the type from its own size down to the
    // smallest allowed. What fits nowhere is shortened or broken last, in
    // the last arrangement and the smallest type.
    Placement placement;
    placement.font = font();
    const int largest = QFontInfo(placement.font).pixelSize();
    // With no smallest size set, the type never shrinks; otherwise the smallest size is capped at
    // the current size, e.g. 16 px with a smallest of 12 tries 16 down to 12.
    const int smallest = m_giveWay.smallestPixelSize > 0 ? std::min(largest, m_giveWay.smallestPixelSize) : largest;
    int room = beside;
    Block block;
    if (!text().isEmpty()) {
        bool fits = false;
        for (const bool above : {false, true}) {
            // Stacking is tried only when it is enabled and there is an icon to stack above.
            if (above && (!m_giveWay.iconAboveWhenNarrow || !hasIcon)) {
                break;
            }
            placement.iconAbove = above;
            room = above ? contents.width() : beside;
            for (int pixels = largest; pixels >= smallest && !fits; --pixels) {
                // The font is reset at each step, and its pixel size is set only when shrinking,
                // so the first try keeps the font exactly as it was set.
                placement.font = font();
                if (pixels != largest) {
                    placement.font.setPixelSize(pixels);
                }
                block = broken(text(), placement.font, room, layoutDirection(), false);
                // It fits when the widest broken line is within the room.
                fits = block.width <= room;
            }
            if (fits) {
                break;
            }
        }
        // When nothing fits, placement.font and room are still those of the last arrangement tried
        // at the smallest size.
        if (!fits) {
            const bool anywhere = m_giveWay.overlongWord == OverlongWord::breakAnywhere;
            block = broken(text(), placement.font, room, layoutDirection(), anywhere);
            if (!anywhere) {
                elide(block, placement.font, room);
            }
        }
    }

    // The label never claims more than the room, even when a line is wider.
    const int labelWidth = std::min(room, static_cast<int>(std::lround(block.width)));
    const int labelHeight = static_cast<int>(std::ceil(block.height));
    QPoint labelTopLeft;
    if (placement.iconAbove) {
        placement.height = iconBox.height() + m_giveWay.stackGap + labelHeight;
        // The icon and label stack is centred vertically, and both parts are centred horizontally.
        const int top = contents.top() + (contents.height() - placement.height) / 2;
        placement.icon = QRectF(QPoint(contents.left() + (contents.width() - iconBox.width()) / 2, top), iconBox);
        labelTopLeft = QPoint(contents.left() + (contents.width() - labelWidth) / 2,
                              top + iconBox.height() + m_giveWay.stackGap);
    } else {
        placement.height = std::max(iconBox.height(), labelHeight);
        const int groupWidth = iconBox.width() + gap + labelWidth;
        const int left = contents.left() + (contents.width() - groupWidth) / 2;
        const int iconTop = contents.top() + (contents.height() - iconBox.height()) / 2;
        const int labelTop = contents.top() + (contents.height() - labelHeight) / 2;
        // Right to left, the label stands on the left and the icon after it on the right.
        if (layoutDirection() == Qt::RightToLeft) {
            labelTopLeft = QPoint(left, labelTop);
            placement.icon = QRectF(QPoint(left + labelWidth + gap, iconTop), iconBox);
        } else {
            placement.icon = QRectF(QPoint(left, iconTop), iconBox);
            labelTopLeft = QPoint(left + iconBox.width() + gap, labelTop);
        }
    }
    // An empty icon box leaves an empty rect, so paintEvent skips the icon.
    if (!hasIcon) {
        placement.icon = QRectF();
    }
    placement.label = QRect(labelTopLeft, QSize(labelWidth, labelHeight));
    // Each line centred in the block (whose width is rounded), never past the contents.
    for (Line line : std::as_const(block.lines)) {
        const qreal x = labelTopLeft.x() + (labelWidth - line.rect.width()) / 2;
        // The last allowed left edge; a line wider than the contents falls back to the contents'
        // left edge.
        const qreal last = std::max<qreal>(contents.left(), contents.left() + contents.width() - line.rect.width());
        line.rect.moveTopLeft(QPointF(std::clamp<qreal>(x, contents.left(), last), labelTopLeft.y() + line.rect.top()));
        placement.lines.append(line);
    }
    return placement;
}

QStringList IconLabelButton::shownLines() const {
    QStringList lines;
    for (const Line& line : placement().lines) {
        lines.append(line.text.trimmed());
    }
    return lines;
}

int IconLabelButton::heightForWidth(int width) const {
    const QRect probe(0, 0, width, 1000);
    const int frame = probe.height() - labelAreaFor(probe).height();
    // The frame height is 1000 minus the contents height of the probe; the result never drops
    // below minimumHeight.
    return std::max(placeIn(labelAreaFor(probe)).height + frame, minimumHeight());
}

QColor IconLabelButton::labelInk() const {
    return palette().color(QPalette::ButtonText);
}

void IconLabelButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The panel alone from the style; the group is placed here.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
    const Placement parts = placement();
    if (!parts.icon.isEmpty()) {
        // The icon follows the button's enabled and checked state.
        icon().paint(&painter, parts.icon.toRect(), Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled,
                     isChecked() ? QIcon::On : QIcon::Off);
    }
    painter.setPen(labelInk());
    painter.setFont(parts.font);
    for (const Line& line : parts.lines) {
        painter.drawText(line.rect, Qt::AlignCenter | Qt::TextSingleLine, line.text.trimmed());
    }
}

}  // namespace tolvaren
