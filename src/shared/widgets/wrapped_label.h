#pragma once

#include <QLabel>

namespace tolvaren {

// A word-wrapped plain-text label whose lines are drawn by WrappedText, so
// that the wrapped lines of a right-to-left text end at the label's edge and
// keep their leftmost glyph (QLabel draws them a space too far left). It
// breaks, measures and places the lines as QLabel does. Anything beyond a
// plain, non-interactive text without a frame width or indent is painted by
// QLabel itself.
class WrappedLabel : public QLabel {
    Q_OBJECT

public:
    explicit WrappedLabel(QWidget* parent = nullptr);
    explicit WrappedLabel(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool drawsItself() const;
};

}  // namespace tolvaren
