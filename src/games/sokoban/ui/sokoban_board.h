#pragma once

#include "games/common/kit/cached_board.h"

#include "games/sokoban/logic/sokoban_engine.h"

#include <QPixmap>
#include <QWidget>

namespace tolvaren {

class CartoonBoard3D;

// The sokoban level in a framed cartoon board: rows × cols square cells 3 px
// apart, each on a pale yellow tile; walls are slate blocks, boxes raised
// crates (green on a goal, orange elsewhere), empty goals green dots and the
// player an indigo disc with a person glyph. The widget is the framed board
// plus the frame's shadow strip below it; sizeFor() gives the size that
// fits a level into a given room.
//
// The frame, the tiles and the walls are painted once into a pixmap, and the
// crate and player faces once each, until the size, the palette or the pixel
// ratio change. Draws only; presses pass through to the view below.
class SokobanBoard : public CachedBoard {
    Q_OBJECT

public:
    static constexpr double kCellGap = 3.0;
    static constexpr double kPadding = 10.0;

    explicit SokobanBoard(QWidget* parent = nullptr);

    // The board (frame and shadow strip included) for a level of rows × cols
    // in the given room: the largest square cells that fit.
    static QSize sizeFor(QSize room, int rows, int cols);

    // Shows the engine's state; the walls and goals are read once per level size.
    void setEngine(const SokobanEngine& engine);

    // The cell (row, column) in widget coordinates.
    QRectF cellRect(int row, int col) const;
    int cellSide() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void dropOtherCaches() override;
    void paintBackground(QPainter& painter) override;
    const QPixmap& crate(bool onGoal, qreal pixelRatio);
    const QPixmap& worker(qreal pixelRatio);

    int rows_ = 0;
    int cols_ = 0;
    std::set<SokobanCell> walls_;
    std::set<SokobanCell> goals_;
    std::set<SokobanCell> boxes_;
    SokobanCell player_;
    QPixmap crates_[2];
    QPixmap worker_;
};

}  // namespace tolvaren
