#pragma once

#include <QColor>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace tolvaren {

// The N x N cells of a 2048 board inside its framed board: equal square
// cells 8 px apart, an empty cell a pale yellow well (faint on a dark
// surface), a tile a raised
// cartoon block in the colour of its value with the value in heavy type.
// Draws only; takes no input (presses pass to the view below).
class Game2048Board : public QWidget {
    Q_OBJECT

public:
    static constexpr double kCellGap = 8.0;
    static constexpr double kValueTextSize = 28.0;

    explicit Game2048Board(QWidget* parent = nullptr);

    // The cells in row-major order; a length other than gridSize² shows empty wells.
    void setBoard(const std::vector<std::int64_t>& cells, int gridSize);

    const std::vector<std::int64_t>& cells() const { return cells_; }
    int gridSize() const { return gridSize_; }

    // The fill of a tile, which tells the values apart (2048 and above share one).
    static QColor tileBackground(std::int64_t value);
    // The value's text colour: dark brown on 2 and 4, white above.
    static QColor tileForeground(std::int64_t value);
    // The square of cell (row, column) in a board of the given side.
    static QRectF cellRect(double side, int gridSize, int row, int column);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<std::int64_t> cells_;
    int gridSize_ = 4;
};

}  // namespace tolvaren
