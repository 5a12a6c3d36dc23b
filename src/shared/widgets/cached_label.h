#pragma once

#include "shared/rendering/paint_cache.h"

#include <QLabel>

namespace tolvaren {

// A QLabel that keeps the picture of its plain text and copies it on every
// repaint until the text, its font, colours, size or direction change. A
// text with an emoji costs a glyph load each time it is laid out, and game
// status pills repaint with every frame of the board beside them. Anything
// beyond a plain, non-interactive text without a frame width (rich text, a
// pixmap, a buddy, selectable text, an indent) is painted by QLabel itself.
class CachedLabel : public QLabel {
    Q_OBJECT

public:
    explicit CachedLabel(QWidget* parent = nullptr);
    explicit CachedLabel(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool paintsPlainText() const;
    // The flags QLabel hands the style for its text.
    int textFlags() const;

    PaintCache m_cache;
};

}  // namespace tolvaren
