#pragma once

#include "games/common/kit/cached_board.h"

#include "games/arrow_puzzle/logic/arrow_puzzle_engine.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

namespace tolvaren {

class CartoonBoard3D;

// The arrow puzzle board: a framed cartoon board (teal frame, pale mint
// surface, radius 22) around N x N square cells 6 px apart. An arrow is a
// raised block in its direction's colour (the theme's error colour for the
// blocked cell) with a white rounded arrow; an empty cell shows nothing. The
// hint cell's block is framed in yellow. The widget is the square board plus
// the frame's shadow strip below it.
//
// The frame and each distinct arrow block are painted once into pixmaps and
// reused until the size, the palette or the pixel ratio change. Draws only.
class ArrowPuzzleBoard : public CachedBoard {
    Q_OBJECT

public:
    using Cell = std::pair<int, int>;

    static constexpr int kCellGap = 6;
    static constexpr double kPadding = 10.0;
    static constexpr double kBlockRadius = 10.0;
    static constexpr double kBlockDepth = 3.5;
    static constexpr double kBlockBorder = 1.8;
    static constexpr double kHintBorder = 3.0;
    static constexpr double kHintRadius = 13.0;

    explicit ArrowPuzzleBoard(QWidget* parent = nullptr);

    void setGrid(const std::vector<ArrowCell>& grid, int size);
    void setMarks(std::optional<Cell> blocked, std::optional<Cell> hint);

    int gridSize() const { return size_; }
    const std::vector<ArrowCell>& grid() const { return grid_; }

    // The colour of an arrow block by its direction.
    static QColor directionColor(GameDirection direction);

    QRect cellRect(int row, int column) const;
    // The cell under a point of the widget; none in the gaps and outside.
    std::optional<Cell> cellAt(QPoint point) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Grid {
        int cell = 0;
        QPoint origin;
    };
    Grid layout() const;
    void dropOtherCaches() override;
    void paintBackground(QPainter& painter) override;
    const QPixmap& block(GameDirection direction, bool blocked, int cell, qreal pixelRatio);

    std::vector<ArrowCell> grid_;
    int size_ = 5;
    std::optional<Cell> blocked_;
    std::optional<Cell> hint_;
    QHash<int, QPixmap> blocks_;
    int blockCell_ = 0;
    qreal blockPixelRatio_ = 0;
};

}  // namespace tolvaren
