#pragma once

#include "shared/widgets/cartoon_board3d.h"
#include "shared/widgets/stage_content_area.h"

#include <QPixmap>
#include <QWidget>

#include <optional>
#include <utility>

class QPainter;

namespace tolvaren {

// A board widget that paints what does not change between moves (the
// cartoon frame, empty wells, grid lines) once into a pixmap at the
// painter's pixel ratio and blits it on every repaint. A resize or a palette
// change drops that pixmap and whatever else the board caches
// (`dropOtherCaches`), so the next paint draws them again.
//
// The frame is a `CartoonBoardLook`, styled by the board through `frame()`
// and painted into the cache by `paintFrame`/`paintSquareFrame`.
//
// The board reports where it is drawn (the square board once it paints one,
// else the widget less the shadow strip), so that the stage's effects
// spawned over it stay on it when the view lays it out anew.
class CachedBoard : public QWidget, public StageContentArea {
    Q_OBJECT

public:
    explicit CachedBoard(QWidget* parent = nullptr);

    QRectF stageContentRect() const override;

protected:
    CartoonBoardLook* frame() { return &frame_; }
    const CartoonBoardLook* frame() const { return &frame_; }

    // The cached background of the widget's size; `paintBackground` draws it
    // when it is missing or was drawn at another pixel ratio.
    const QPixmap& background(qreal pixelRatio);
    virtual void paintBackground(QPainter& painter) = 0;

    // The frame over `rect`, its shadow strip included.
    void paintFrame(QPainter& painter, const QRect& rect);
    // The frame of a square board as wide as the widget (at most its height
    // less the shadow strip), centred at the top.
    void paintSquareFrame(QPainter& painter);
    // The side of that square board.
    int squareSide() const;

    // An n × n grid of whole-pixel square cells `gap` apart, `inset` inside
    // that square board on each side and centred in it: the cell side and the
    // grid's top left in widget coordinates.
    struct SquareGrid {
        int cell = 0;
        QPoint origin;
    };
    SquareGrid squareGrid(int n, double inset, int gap) const;
    // Cell (row, col) of a `grid` without gaps, in widget coordinates.
    static QRect gridCellRect(const SquareGrid& grid, int row, int col);
    // The cell of an n × n `grid` without gaps under `at`, as (row, col);
    // none off the grid.
    static std::optional<std::pair<int, int>> gridCellAt(const SquareGrid& grid, int n, QPointF at);

    // Drops the background and the board's other caches.
    void dropCaches();
    virtual void dropOtherCaches() {}

    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    CartoonBoardLook frame_;
    QPixmap background_;
    bool square_ = false;  // paints the square board of paintSquareFrame
};

}  // namespace tolvaren
