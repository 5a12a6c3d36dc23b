#pragma once

#include <QWidget>

namespace tolvaren {

// The catalog icon of hex minesweeper: a rounded square with a horizontal
// teal gradient and a white hexagon in its middle. Drawn for a side of
// `size` (the catalog passes 44); everything scales.
class HexMinesweeperIcon : public QWidget {
    Q_OBJECT

public:
    explicit HexMinesweeperIcon(int size, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(size_, size_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int size_;
};

}  // namespace tolvaren
