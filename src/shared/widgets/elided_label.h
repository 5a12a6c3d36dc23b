#pragma once

#include <QLabel>
#include <QString>

namespace tolvaren {

// A one-line plain-text label that takes the width its layout gives it and,
// when its text is wider, shows the text cut with an ellipsis at the text's
// own end: the first letters always show, in either direction of writing
// (a Latin title in a right-to-left bar reads left to right and ends in "…"
// at its right; an Arabic one ends in "…" at its left). The label never
// asks for more width than it gets. Font, colours, alignment and effects
// are set on it as on any QLabel.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setFullText(const QString& text);
    // The whole text, as given.
    const QString& fullText() const { return m_full; }
    // The text as drawn: the whole text, or its start and "…".
    QString shownText() const { return text(); }
    bool isElided() const { return text() != m_full; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    QString m_full;
};

}  // namespace tolvaren
