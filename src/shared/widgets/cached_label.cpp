#include "shared/widgets/cached_label.h"

#include "shared/rendering/bidi_text.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

namespace tolvaren {

CachedLabel::CachedLabel(QWidget* parent) : QLabel(parent) {}

CachedLabel::CachedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

bool CachedLabel::paintsPlainText() const {
    const bool plain = textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    constexpr Qt::TextInteractionFlags kInteractive =
        Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
    // A frame with the default indent shifts the text by half an "x"; that
    // and the other cases stay QLabel's own.
    return plain && !text().isEmpty() && frameWidth() == 0 && indent() < 0 && buddy() == nullptr &&
           !(textInteractionFlags() & kInteractive);
}

int CachedLabel::textFlags() const {
    // As QLabel does for a plain text: its alignment made visual for the
    // text's own direction, tabs expanded, wrapped when it wraps.
    const Qt::LayoutDirection direction = BidiText::directionOf(text());
    Qt::Alignment align = alignment() | Qt::Alignment(Qt::TextExpandTabs);
    if (wordWrap()) {
        align |= Qt::Alignment(Qt::TextWordWrap);
    }
    return static_cast<int>(QStyle::visualAlignment(direction, align)) |
           (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
}

void CachedLabel::paintEvent(QPaintEvent* event) {
    if (!paintsPlainText()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const int flags = textFlags();
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // Font, colours, enabled state and direction drop the picture when they change.
    const QString key = QString::number(flags) + QLatin1Char('|') + QString::number(area.x()) + QLatin1Char(',') +
                        QString::number(area.y()) + QLatin1Char(',') + QString::number(area.width()) +
                        QLatin1Char(',') + QString::number(area.height()) + QLatin1Char('|') + text();
    m_cache.paint(painter, size(), key, [this, flags, area](QPainter& target) {
        drawFrame(&target);
        target.setFont(font());
        target.setLayoutDirection(layoutDirection());
        style()->drawItemText(&target, area, flags, palette(), isEnabled(), text(), foregroundRole());
    });
}

void CachedLabel::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::EnabledChange:
        case QEvent::LayoutDirectionChange:
        case QEvent::StyleChange:
            m_cache.invalidate();
            break;
        default:
            break;
    }
    QLabel::changeEvent(event);
}

}  // namespace tolvaren
