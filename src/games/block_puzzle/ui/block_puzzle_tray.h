#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

namespace tolvaren {

struct BlockShape;
class FrameAnimation;

namespace block_puzzle {

// A piece drawn in its own rows and columns: its rows x cols bounding grid
// of square places of the cell size, each with 1.5 px around it; the
// piece's squares are raised blocks in its palette colour, the other places
// stay empty. As a widget it is the carried piece of a drag.
class MiniPiece : public QWidget {
public:
    static constexpr double kInset = 1.5;

    MiniPiece(const BlockShape* shape, double cellSize, QWidget* parent = nullptr);

    void setShape(const BlockShape* shape);
    const BlockShape* shape() const { return shape_; }
    double cellSize() const { return cellSize_; }

    // The size of a piece's drawing at a cell size.
    static QSize pieceSize(const BlockShape& shape, double cellSize);
    static void paint(QPainter& painter, QPointF topLeft, const BlockShape& shape, double cellSize);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const BlockShape* shape_;
    double cellSize_;
};

// One tray place. Without a piece an empty panel in the theme's low surface
// colour; with one the piece at 16 px cells centred on a panel whose colour
// and 2 px border animate in 120 ms between selected (primary container at
// 65 % with a primary border) and not (high surface, no visible border).
// While its piece is carried the place shows it at 30 %. Presses reach the
// view below, which decides between a tap and a drag.
class TraySlot : public QWidget {
public:
    static constexpr double kCellSize = 16.0;
    static constexpr double kDraggedOpacity = 0.30;
    static constexpr int kAnimationMs = 120;
    static constexpr double kRadius = 18.0;
    static constexpr double kBorderWidth = 2.0;

    TraySlot(int index, std::function<void(int)> onSelect, QWidget* parent = nullptr);

    void setShape(const BlockShape* shape);
    void setSelected(bool selected);
    void setDragging(bool dragging);

    int index() const { return index_; }
    const BlockShape* shape() const { return shape_; }
    bool isSelected() const { return selected_; }
    bool isDragging() const { return dragging_; }
    FrameAnimation* animation() const { return animation_; }
    // Where the piece is drawn, in the slot's coordinates.
    QRectF pieceRect() const;
    // Selects this slot through its callback, when it holds a piece.
    void select();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct PanelLook {
        QColor fill;
        QColor border;
    };
    PanelLook targetLook() const;
    void animateToTarget();

    int index_;
    std::function<void(int)> onSelect_;
    const BlockShape* shape_ = nullptr;
    bool selected_ = false;
    bool dragging_ = false;
    FrameAnimation* animation_;
    PanelLook from_;
    PanelLook shown_;
    bool lookSet_ = false;
};

}  // namespace block_puzzle
}  // namespace tolvaren
