#pragma once

#include "games/common/kit/cached_board.h"

#include "shared/widgets/tap_tracker.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

namespace tolvaren {

class AnimatedValue;
class CartoonBoard3D;

// The three pegs of the tower of Hanoi in a framed cartoon board. Each peg is
// a rounded box over a third of the board, with a base plate, a rod and its
// discs stacked from the bottom; a disc's width grows with its size and its
// colour follows the size. The selected peg turns yellow with an indigo
// border and lifts its top disc by 14 px; both animate over 140 ms.
//
// A tap anywhere in a peg's column (empty space included) emits pegTapped.
// The frame is painted once into a pixmap until the size, the palette or the
// pixel ratio change.
class TowerOfHanoiBoard : public CachedBoard {
    Q_OBJECT

public:
    static constexpr int kAnimationMs = 140;
    static constexpr double kPadding = 10.0;
    static constexpr double kPegMargin = 5.0;
    static constexpr double kLift = 14.0;
    static constexpr double kDiscHeight = 24.0;
    static constexpr double kDiscGap = 5.0;

    explicit TowerOfHanoiBoard(QWidget* parent = nullptr);

    // The pegs (bottom disc first) out of discCount discs, and the selected
    // peg; a new selection animates.
    void setPegs(const std::array<std::vector<int>, 3>& pegs, int discCount, std::optional<int> selected);
    // Sets the peg's top disc down at once (its lifted disc has just left it).
    void dropLift(int peg);

    std::optional<int> selected() const { return selected_; }
    // The column of a peg, which takes its taps.
    QRectF columnRect(int peg) const;
    // The box of a peg within its column.
    QRectF pegRect(int peg) const;
    // The face of a disc, given its position on the peg (0 at the bottom);
    // the top disc of the selected peg is drawn lifted.
    QRectF discRect(int peg, int position, int size) const;
    // How far the peg's top disc is lifted now.
    double liftOf(int peg) const;

    // The fill of a disc of the given size (1 the smallest).
    static QColor discColor(int size);

signals:
    void pegTapped(int peg);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF contentRect() const;
    int pegAt(QPointF position) const;
    void paintPeg(QPainter& painter, int peg);
    // The peg's box, base plate and rod at highlight t, at the origin.
    void paintPegDecor(QPainter& painter, QSizeF size, double t) const;
    // The disc face (block and number) at the origin, its shadow strip included.
    void paintDisc(QPainter& painter, QSizeF size, int discSize) const;
    void paintBackground(QPainter& painter) override;
    // Cached pictures: the peg at rest and selected, and each disc face.
    const QPixmap& pegPicture(bool selected, qreal pixelRatio);
    const QPixmap& discPicture(int discSize, qreal pixelRatio);
    void dropOtherCaches() override;

    std::array<std::vector<int>, 3> pegs_;
    int discCount_ = 3;
    std::optional<int> selected_;
    std::array<AnimatedValue*, 3> highlight_{};
    std::array<AnimatedValue*, 3> lift_{};
    std::array<QPixmap, 2> pegPictures_;
    std::vector<QPixmap> discPictures_;  // by size - 1
    TapTracker tap_;
    int pressedPeg_ = -1;
};

}  // namespace tolvaren
