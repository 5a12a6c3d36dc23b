#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of sudoku: a rounded square with a diagonal blue-to-indigo
// gradient holding a 3 x 3 grid of small rounded tiles, five of them white
// with a digit, four faint and empty. Drawn for a side of `size` (the
// catalog passes 44); everything scales.
class SudokuIcon : public QWidget {
    Q_OBJECT

public:
    explicit SudokuIcon(int size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(size_, size_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
};

}  // namespace tolvaren
