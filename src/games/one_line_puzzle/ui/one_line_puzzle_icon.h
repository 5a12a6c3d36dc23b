#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of the one-line puzzle: a rounded square with a diagonal
// indigo-to-pink gradient and a white polyline glyph in the middle. Drawn
// for a side of `size` (the catalog passes 44); everything scales.
class OneLinePuzzleIcon : public QWidget {
    Q_OBJECT

public:
    explicit OneLinePuzzleIcon(int size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(size_, size_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
};

}  // namespace tolvaren
