#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of minesweeper: a rounded square with a diagonal slate
// gradient and a red flag in its middle. Drawn for a side of `size` (the
// catalog passes 44); everything scales.
class MinesweeperIcon : public QWidget {
    Q_OBJECT

public:
    explicit MinesweeperIcon(int size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(size_, size_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
};

}  // namespace tolvaren
