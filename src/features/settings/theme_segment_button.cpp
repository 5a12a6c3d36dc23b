#include "features/settings/theme_segment_button.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace tolvaren {

ThemeSegmentButton::ThemeSegmentButton(QWidget* parent) : QPushButton(parent) {}

void ThemeSegmentButton::setInks(const QColor& normal, const QColor& selected) {
    m_ink = normal;
    m_selectedInk = selected;
    update();
}

ThemeSegmentButton::Group ThemeSegmentButton::group() const {
    ensurePolished();  // the style sheet sets the font
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const QSize iconBox = icon().isNull() ? QSize(0, 0) : iconSize();
    const int gap = iconBox.isEmpty() || text().isEmpty() ? 0 : kGap;
    const QFontMetrics metrics(font());
    const int room = std::max(0, contents.width() - iconBox.width() - gap);
    Group group;
    group.text = metrics.horizontalAdvance(text()) > room ? metrics.elidedText(text(), Qt::ElideRight, room) : text();
    const int labelWidth = std::min(room, metrics.horizontalAdvance(group.text));
    const int groupWidth = iconBox.width() + gap + labelWidth;
    const int left = contents.left() + (contents.width() - groupWidth) / 2;
    const int labelHeight = metrics.height();
    const int iconTop = contents.top() + (contents.height() - iconBox.height()) / 2;
    const int labelTop = contents.top() + (contents.height() - labelHeight) / 2;
    if (layoutDirection() == Qt::RightToLeft) {
        group.label = QRect(left, labelTop, labelWidth, labelHeight);
        group.icon = QRect(QPoint(left + labelWidth + gap, iconTop), iconBox);
    } else {
        group.icon = QRect(QPoint(left, iconTop), iconBox);
        group.label = QRect(left + iconBox.width() + gap, labelTop, labelWidth, labelHeight);
    }
    return group;
}

void ThemeSegmentButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The panel alone from the style; the group is placed here.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
    const Group parts = group();
    if (!parts.icon.isEmpty()) {
        icon().paint(&painter, parts.icon, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled,
                     isChecked() ? QIcon::On : QIcon::Off);
    }
    const QColor ink = isChecked() ? m_selectedInk : m_ink;
    painter.setPen(ink.isValid() ? ink : palette().color(QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(parts.label, Qt::AlignCenter | Qt::TextSingleLine, parts.text);
}

}  // namespace tolvaren
