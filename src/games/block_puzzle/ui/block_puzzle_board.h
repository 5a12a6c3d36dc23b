#pragma once

#include "games/common/kit/cached_board.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

namespace tolvaren {

class CartoonBoard3D;

// The block faces of the block puzzle: a raised cartoon block of a palette
// entry at a given side, painted once per (entry, side, depth, pixel ratio)
// and blitted after that. The palette has 9 entries: 0 is empty, 1 to 8 the
// piece colours (8 also the obstacles).
class BlockPuzzleFaces {
public:
    static constexpr int kPaletteSize = 9;

    // The colour of a palette entry; transparent for 0 and for any value
    // outside the palette.
    static QColor paletteColor(int index);
    // A block of `side` x `side` logical pixels: the face and `depth` of hard
    // shadow below it.
    static const QPixmap& face(int colorIndex, int side, double depth, qreal pixelRatio);
};

// The block puzzle board: the cartoon kit's framed board around size x size
// square cells 4 px apart. A filled cell is a raised block in its palette
// colour, an empty one a well with curved corners and a faint navy outline;
// the preview cells show a lower block in the preview colour at 55 %. The
// widget is the square board plus the frame's shadow strip below it.
//
// The frame with its wells is painted once into a pixmap per size, palette
// and pixel ratio; the blocks come from BlockPuzzleFaces. Draws only.
class BlockPuzzleBoard : public CachedBoard {
    Q_OBJECT

public:
    static constexpr int kCellGap = 4;
    static constexpr double kPadding = 10.0;
    static constexpr double kPreviewOpacity = 0.55;

    explicit BlockPuzzleBoard(QWidget* parent = nullptr);

    // The cells in row-major order; a length other than size² shows wells only.
    void setCells(const std::vector<int>& cells, int size);
    // Row-major indexes of the previewed cells, drawn in a palette entry.
    void setPreview(const std::vector<int>& cells, int colorIndex);

    int gridSize() const { return size_; }
    const std::vector<int>& cells() const { return cells_; }
    const std::vector<int>& preview() const { return preview_; }

    // The cell (row, column) in widget coordinates, on whole pixels.
    QRect cellRect(int row, int column) const;
    // The cell under a point of the widget; none in the gaps and outside.
    std::optional<std::pair<int, int>> cellAt(QPoint point) const;
    // The cell nearest to a point of the grid, the gaps between cells
    // included (a gap's halves belong to the cells on either side); none
    // outside the grid.
    std::optional<std::pair<int, int>> nearestCellAt(QPoint point) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Grid {
        int cell = 0;
        QPoint origin;
    };
    Grid grid() const;
    void paintBackground(QPainter& painter) override;

    std::vector<int> cells_;
    int size_ = 8;
    std::vector<int> preview_;
    int previewColor_ = 0;
};

}  // namespace tolvaren
