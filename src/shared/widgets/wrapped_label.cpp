/*
 * Paints word-wrapped plain text itself through WrappedText when drawsItself() allows it, and
 * otherwise leaves painting to QLabel. The constructors set plain text and word wrap before
 * setting the text, so a new label already meets the format and wrap conditions. paintEvent draws
 * the frame, insets the contents rectangle by the margin, picks the palette group and passes the
 * alignment and the text's own direction to WrappedText::draw.
 */
#include "shared/widgets/wrapped_label.h"

#include "shared/rendering/bidi_text.h"
#include "shared/rendering/wrapped_text.h"

#include <QPainter>
#include <QTextDocument>

namespace tolvaren {

WrappedLabel::WrappedLabel(QWidget* parent) : WrappedLabel(QString(), parent) {}

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setText(text);
}

bool WrappedLabel::drawsItself() const {
    // AutoText counts as plain only when Qt::mightBeRichText finds no rich markup.
    const bool plain = textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    constexpr Qt::TextInteractionFlags kInteractive =
        Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
    // Empty text, any frame width, an indent of zero or more, a buddy or any selectable or
    // editable flag sends painting back to QLabel.
    return plain && wordWrap() && !text().isEmpty() && frameWidth() == 0 && indent() < 0 && buddy() == nullptr &&
           !(textInteractionFlags() & kInteractive);
}

void WrappedLabel::paintEvent(QPaintEvent* event) {
    if (!drawsItself()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    // As QLabel: the alignment is read in the text's own direction.
    const Qt::LayoutDirection direction = BidiText::directionOf(text());
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // Disabled is checked first, so a disabled label in an active window uses the Disabled
    // colours.
    const QPalette::ColorGroup group = !isEnabled()      ? QPalette::Disabled
                                       : isActiveWindow() ? QPalette::Active
                                                          : QPalette::Inactive;
    painter.setPen(palette().color(group, foregroundRole()));
    painter.setFont(font());
    WrappedText::draw(painter, area, alignment(), direction, text());
}

}  // namespace tolvaren
