#pragma once

#include "games/common/kit/cached_board.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tolvaren {

class CartoonBoard3D;

// A sliding puzzle board: the cartoon kit's framed board around N x N equal
// square cells 8 px apart. The blank is a faint teal well with a teal
// outline; a tile is a raised block with its number, green with white type
// in its solved place and sky blue with navy type elsewhere. The widget is a
// square board plus the frame's shadow strip below it.
//
// The frame with its wells and each tile face are painted once into
// pixmaps and reused until the size, the palette or the pixel ratio change.
// Draws only; presses pass through to the view below.
class SlidingPuzzleBoard : public CachedBoard {
    Q_OBJECT

public:
    static constexpr double kCellGap = 8.0;
    static constexpr double kValueTextSize = 28.0;
    static constexpr double kPadding = 10.0;
    static constexpr quint32 kInPlace = 0xFF22C55E;
    static constexpr quint32 kOutOfPlace = 0xFF38BDF8;

    explicit SlidingPuzzleBoard(QWidget* parent = nullptr);

    // The cells in row-major order, 0 the blank; a length other than size²
    // shows empty wells.
    void setBoard(const std::vector<std::int64_t>& cells, int size);

    const std::vector<std::int64_t>& cells() const { return cells_; }
    int gridSize() const { return size_; }

    // The cell (row, column) in widget coordinates, on whole pixels.
    QRect cellRect(int row, int column) const;
    // The (row, column) of the cell under a point, or none.
    std::optional<std::pair<int, int>> cellAt(QPoint point) const;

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
    const QPixmap& tile(std::int64_t value, bool inPlace, int cell, qreal pixelRatio);

    std::vector<std::int64_t> cells_;
    int size_ = 4;
    QHash<std::pair<std::int64_t, bool>, QPixmap> tiles_;  // by value and whether in place
    int tileCell_ = 0;
    qreal tilePixelRatio_ = 0;
};

}  // namespace tolvaren
