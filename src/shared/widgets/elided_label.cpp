#include "shared/widgets/elided_label.h"

#include "shared/rendering/elided_text.h"
#include "shared/rendering/text_measure.h"

#include <QEvent>
#include <QResizeEvent>

#include <cmath>

namespace tolvaren {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidedLabel::setFullText(const QString& text) {
    if (text == m_full && !text.isEmpty()) {
        return;
    }
    m_full = text;
    refresh();
    updateGeometry();
}

QSize ElidedLabel::sizeHint() const {
    const QMargins margins = contentsMargins();
    const int whole = static_cast<int>(std::ceil(TextMeasure::advance(font(), m_full)));
    return QSize(whole + 2 + margins.left() + margins.right() + 2 * margin(), QLabel::sizeHint().height());
}

QSize ElidedLabel::minimumSizeHint() const {
    // Any width will do: the text gives way.
    return QSize(0, QLabel::minimumSizeHint().height());
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    refresh();
}

void ElidedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ContentsRectChange) {
        refresh();
    }
}

void ElidedLabel::refresh() {
    const int room = contentsRect().width() - 2 * margin();
    // Cut by the text's logical end, so that its first letters stay and the
    // ellipsis follows its last shown letter in the text's own direction.
    const QString shown = ElidedText::oneLine(m_full, font(), room);
    if (shown != text()) {
        setText(shown);
    }
}

}  // namespace tolvaren
