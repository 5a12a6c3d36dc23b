#include "features/settings/theme_segment_button.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>

#include <algorithm>

namespace tolvaren {
namespace {

constexpr int kStackGap = 2;  // between the icon and the label below it

// The text broken at word boundaries (and wherever the script allows, as
// between Chinese or Japanese characters) into lines of `width`; a piece
// that cannot be broken stays whole on a line of its own.
QStringList broken(const QFont& font, const QString& text, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(0, width));
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

// The lines of broken() when each is at most `width` wide, else none; with
// `shorten`, a wider line is cut with an ellipsis instead.
QStringList wrapped(const QFont& font, const QString& text, int width, bool shorten = false) {
    const QFontMetrics metrics(font);
    QStringList lines = broken(font, text, width);
    for (QString& line : lines) {
        if (metrics.horizontalAdvance(line) > width) {
            if (!shorten) {
                return {};
            }
            line = metrics.elidedText(line, Qt::ElideRight, std::max(0, width));
        }
    }
    return lines;
}

}  // namespace

ThemeSegmentButton::ThemeSegmentButton(QWidget* parent) : QPushButton(parent) {}

void ThemeSegmentButton::setInks(const QColor& normal, const QColor& selected) {
    m_ink = normal;
    m_selectedInk = selected;
    update();
}

QRect ThemeSegmentButton::contentsFor(const QRect& bounds) const {
    ensurePolished();  // the style sheet sets the font and the padding
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = bounds;
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

ThemeSegmentButton::Group ThemeSegmentButton::group(const QRect& bounds) const {
    const QRect contents = contentsFor(bounds);
    const QSize iconBox = icon().isNull() ? QSize(0, 0) : iconSize();
    const int gap = iconBox.isEmpty() || text().isEmpty() ? 0 : kGap;
    const QFontMetrics metrics(font());
    const int besideRoom = std::max(0, contents.width() - iconBox.width() - gap);
    Group group;
    int room = besideRoom;
    if (metrics.horizontalAdvance(text()) <= besideRoom) {
        group.lines = QStringList{text()};
    } else {
        group.lines = wrapped(font(), text(), besideRoom);
        if (group.lines.isEmpty() && !iconBox.isEmpty()) {
            group.stacked = true;
            room = contents.width();
            group.lines = wrapped(font(), text(), room);
        }
        if (group.lines.isEmpty()) {
            group.lines = wrapped(font(), text(), room, /*shorten=*/true);
        }
    }
    int labelWidth = 0;
    for (const QString& line : std::as_const(group.lines)) {
        labelWidth = std::max(labelWidth, std::min(room, metrics.horizontalAdvance(line)));
    }
    const int labelHeight = text().isEmpty() ? 0 : static_cast<int>(group.lines.size()) * metrics.height();

    if (group.stacked) {
        group.height = iconBox.height() + kStackGap + labelHeight;
        const int top = contents.top() + (contents.height() - group.height) / 2;
        group.icon = QRect(QPoint(contents.left() + (contents.width() - iconBox.width()) / 2, top), iconBox);
        group.label = QRect(contents.left() + (contents.width() - labelWidth) / 2, top + iconBox.height() + kStackGap,
                            labelWidth, labelHeight);
        return group;
    }
    group.height = std::max(iconBox.height(), labelHeight);
    const int groupWidth = iconBox.width() + gap + labelWidth;
    const int left = contents.left() + (contents.width() - groupWidth) / 2;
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

QSize ThemeSegmentButton::minimumSizeHint() const {
    // The icon above the longest piece of the label that cannot be broken.
    const QRect probe(0, 0, 400, 400);
    const int frame = probe.width() - contentsFor(probe).width();
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& piece : broken(font(), text(), 0)) {
        widest = std::max(widest, metrics.horizontalAdvance(piece));
    }
    const int iconWidth = icon().isNull() ? 0 : iconSize().width();
    return {frame + std::max(iconWidth, widest), QPushButton::minimumSizeHint().height()};
}

bool ThemeSegmentButton::hasHeightForWidth() const {
    return true;
}

int ThemeSegmentButton::heightForWidth(int width) const {
    const QRect probe(0, 0, width, 400);
    const int frame = probe.height() - contentsFor(probe).height();
    return std::max(QPushButton::sizeHint().height(), group(probe).height + frame);
}

void ThemeSegmentButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The panel alone from the style; the group is placed here.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
    const Group parts = group(rect());
    if (!parts.icon.isEmpty()) {
        icon().paint(&painter, parts.icon, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled,
                     isChecked() ? QIcon::On : QIcon::Off);
    }
    const QColor ink = isChecked() ? m_selectedInk : m_ink;
    painter.setPen(ink.isValid() ? ink : palette().color(QPalette::ButtonText));
    painter.setFont(font());
    const int lineHeight = QFontMetrics(font()).height();
    for (int i = 0; i < parts.lines.size(); ++i) {
        const QRect line(parts.label.left(), parts.label.top() + i * lineHeight, parts.label.width(), lineHeight);
        painter.drawText(line, Qt::AlignCenter | Qt::TextSingleLine, parts.lines[i]);
    }
}

}  // namespace tolvaren
