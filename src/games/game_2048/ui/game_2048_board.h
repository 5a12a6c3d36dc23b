#pragma once

#include "games/common/kit/cached_board.h"

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace tolvaren {

class CartoonBoard3D;

// A 2048 board: the cartoon kit's framed board (CartoonBoard3D) around N x N
// equal square cells 8 px apart; an empty cell is a pale yellow well (faint
// on a dark surface), a tile a raised cartoon block in the colour of its
// value with the value in heavy type. The widget is a square board plus the
// frame's shadow strip below it.
//
// The frame with its wells and each tile face are painted once into
// pixmaps and reused until the size, the palette or the pixel ratio change,
// so a move repaints with a few blits. Draws only; presses pass through to
// the view below.
class Game2048Board : public CachedBoard {
    Q_OBJECT

public:
    static constexpr double kCellGap = 8.0;
    static constexpr double kValueTextSize = 28.0;
    static constexpr double kPadding = 10.0;

    explicit Game2048Board(QWidget* parent = nullptr);

    // The cells in row-major order; a length other than gridSize² shows empty wells.
    void setBoard(const std::vector<std::int64_t>& cells, int gridSize);

    const std::vector<std::int64_t>& cells() const { return cells_; }
    int gridSize() const { return gridSize_; }

    // The fill of a tile, which tells the values apart (2048 and above share one).
    static QColor tileBackground(std::int64_t value);
    // The value's text colour: dark brown on 2 and 4, white above.
    static QColor tileForeground(std::int64_t value);

    // The cell (row, column) in widget coordinates, on whole pixels.
    QRect cellRect(int row, int column) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Grid {
        int cell = 0;
        QPoint origin;
    };

    Grid grid() const;
    void dropOtherCaches() override;
    void paintBackground(QPainter& painter) override;
    const QPixmap& tile(std::int64_t value, int cell, qreal pixelRatio);

    std::vector<std::int64_t> cells_;
    int gridSize_ = 4;
    QHash<std::int64_t, QPixmap> tiles_;
    int tileCell_ = 0;
    qreal tilePixelRatio_ = 0;
};

}  // namespace tolvaren
