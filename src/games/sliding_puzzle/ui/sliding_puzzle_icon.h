#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of the sliding puzzle: a rounded square with a diagonal
// teal-to-sky gradient holding a 2 x 2 grid of white tiles reading 1, 2 and
// 3, the fourth place empty. Drawn for a side of `size` (the catalog passes
// 44); everything scales.
class SlidingPuzzleIcon : public QWidget {
    Q_OBJECT

public:
    explicit SlidingPuzzleIcon(int size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(size_, size_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
};

}  // namespace tolvaren
