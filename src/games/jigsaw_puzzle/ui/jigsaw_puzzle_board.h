#pragma once

#include "games/common/kit/cached_board.h"

#include "shared/rendering/paint_cache.h"

#include <QPixmap>
#include <QWidget>

#include <optional>
#include <vector>

namespace tolvaren {

class CartoonBoard3D;

// The jigsaw board: the cartoon kit's framed board whose content, clipped to
// rounded corners, is either the whole picture (the preview) or n x n
// square slots 5 px apart. Each slot is a raised block in the colour of its
// state (yellow selected, green locked, indigo otherwise) framing the piece
// it holds, which is clipped to rounded corners. The widget is a square board
// plus the frame's shadow strip below it.
//
// The frame and the three block looks are painted once into pixmaps (until
// the size, palette or pixel ratio change). The picture is painted once per
// size into a PaintCache and every piece is that picture, shifted and
// clipped to its slot. Draws only;
// presses pass through to the view below.
class JigsawPuzzleBoard : public CachedBoard {
    Q_OBJECT

public:
    static constexpr double kPadding = 10.0;
    static constexpr double kContentRadius = 14.0;
    static constexpr int kSlotGap = 5;
    static constexpr double kBlockRadius = 8.0;
    static constexpr double kPieceRadius = 6.0;

    explicit JigsawPuzzleBoard(QWidget* parent = nullptr);

    // order[s] is the piece in slot s; a length other than gridSize² shows no pieces.
    void setState(int gridSize, const std::vector<int>& order, std::optional<int> selectedSlot, bool showPreview);

    int gridSize() const { return gridSize_; }
    bool showsPreview() const { return showPreview_; }

    // Inside the frame, where the preview or the slots are drawn.
    QRect contentRect() const;
    // Slot s in widget coordinates, on whole pixels (the block with its shadow).
    QRect slotRect(int slot) const;
    // The piece's picture within slot s.
    QRect pieceRect(int slot) const;
    // The slot under a point, or none (also in the gaps and outside the grid).
    std::optional<int> slotAt(const QPoint& point) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int cellSide() const;
    // The block of slot s: 0 selected, 1 locked (its piece at home), 2 other.
    int lookOf(int slot) const;
    QPoint gridOrigin() const;
    void dropOtherCaches() override;
    void paintBackground(QPainter& painter) override;
    // The block of a look (as lookOf) at the current slot size.
    const QPixmap& block(int look, qreal pixelRatio);
    void paintSlots(QPainter& painter);

    int gridSize_ = 4;
    std::vector<int> order_;
    std::optional<int> selectedSlot_;
    bool showPreview_ = false;
    QPixmap blocks_[3];  // selected, locked, other
    int blockCell_ = 0;
    qreal blockPixelRatio_ = 0;
    PaintCache pieces_;   // the picture the pieces are cut from
    PaintCache preview_;  // the whole picture at the content's size
};

}  // namespace tolvaren
