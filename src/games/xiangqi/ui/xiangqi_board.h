#pragma once

#include "games/common/kit/cached_board.h"
#include "games/xiangqi/logic/xiangqi_engine.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <optional>

namespace tolvaren {

class AnimatedValue;
class FrameTicker;

// The xiangqi board: a brown CartoonBoard3D frame around ten rows of nine
// cells with the river band between rows 4 and 5. Each cell is a thin
// rounded square, amber under the picked-up piece and green on its targets
// (an empty target shows a green dot); a piece is a round cream token with
// its character in a ring, red or navy. The picked-up token rises (its depth
// grows over 180 ms).
//
// The frame with the cells and the river, and each distinct token face, are
// painted once into pixmaps and reused until the size, palette or pixel
// ratio change. Draws only; presses pass through to the view.
class XiangqiBoard : public CachedBoard {
    Q_OBJECT

public:
    static constexpr double kAspect = 0.9;  // width : height of the frame
    static constexpr double kRiverHeight = 20;
    static constexpr double kInnerInset = 6;
    static constexpr double kToken = 32;
    static constexpr double kRestDepth = 2.5;
    static constexpr double kLiftedDepth = 4;
    static constexpr int kLiftMs = 180;
    static constexpr double kCellMargin = 1;
    static constexpr double kTargetDot = 10;

    XiangqiBoard(const XiangqiEngine* engine, QWidget* parent = nullptr, FrameTicker* ticker = nullptr);

    // The engine changed: follows its selection and repaints.
    void refresh();

    // The frame's rectangle (without the shadow strip below it).
    QRectF frameRect() const;
    // The cells and the river, inside the frame.
    QRectF gridRect() const;
    QRectF cellRect(int row, int col) const;
    QRectF riverRect() const;
    // The cell under a widget point; none outside the cells (and on the river).
    std::optional<XqPos> cellAt(QPointF point) const;
    // The depth of the picked-up token as drawn now.
    double liftedDepth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintBackground(QPainter& painter) override;
    void dropOtherCaches() override;

private:
    double rowHeight() const;
    double colWidth() const;
    const QPixmap& token(XqPiece piece, qreal pixelRatio);
    QRectF tokenFace(int row, int col) const;

    const XiangqiEngine* engine_;
    AnimatedValue* lift_;
    std::optional<XqPos> lifted_;
    QHash<int, QPixmap> tokens_;
    qreal tokenRatio_ = 0;
};

}  // namespace tolvaren
