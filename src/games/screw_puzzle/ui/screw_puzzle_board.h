#pragma once

#include "games/common/kit/cached_board.h"
#include "games/screw_puzzle/logic/screw_puzzle_engine.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

namespace tolvaren {

class FrameAnimation;
class FrameTicker;

// The screw board: a framed pale cartoon board (slate frame, radius 22)
// around an area 4/3 as wide as high. The standing plates are coloured
// extruded bars from one of their holes to the other; over them each hole
// shows a disc: a bolt (a metal disc with a plus-sign head and a hard
// shadow; golden while picked up) or a small grey empty hole. Size, fill
// and border of the discs change over 140 ms, so a bolt grows into its new
// hole while the old one shrinks. The widget is the board plus the frame's
// shadow strip below it.
//
// The frame, the layer of standing plates and each resting disc face are
// painted once into pixmaps and reused until the size, the palette, the
// pixel ratio or (for the plates) the plates change. Draws only.
class ScrewPuzzleBoard : public CachedBoard {
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 440;
    static constexpr int kMaxHeight = 360;
    static constexpr double kPadding = 6.0;
    static constexpr double kHoleBox = 48.0;
    static constexpr double kBoltDiameter = 34.0;
    static constexpr double kEmptyDiameter = 24.0;
    static constexpr double kBorder = 2.0;
    static constexpr double kSelectedBorder = 2.8;
    static constexpr double kBoltShadow = 3.0;
    static constexpr double kPlusHeight = 18.0;
    static constexpr double kPlateHalfWidth = 18.0;
    static constexpr double kPlateOverhang = 22.0;
    static constexpr double kPlateDepth = 4.0;
    static constexpr int kAnimationMs = 140;

    // What a disc looks like; discs animate between looks.
    struct DiscLook {
        double diameter = kEmptyDiameter;
        QColor inner;  // the gradient's centre colour
        QColor outer;  // the gradient's rim colour
        double border = kBorder;
        double bolt = 0;  // 1 for a bolt: its shadow and head are shown

        static DiscLook of(bool hasBolt, bool selected);
        static DiscLook between(const DiscLook& from, const DiscLook& to, double t);
    };

    explicit ScrewPuzzleBoard(QWidget* parent = nullptr, FrameTicker* ticker = nullptr);

    // A changed hole or selection starts the discs' change.
    void setBoard(const std::vector<ScrewHole>& holes, const std::vector<ScrewPlate>& plates,
                  std::optional<int> selected);

    const std::vector<ScrewPlate>& plates() const { return plates_; }
    std::optional<int> selected() const { return selected_; }
    bool isAnimating() const;
    // The disc of a hole as shown now.
    DiscLook shownLook(int hole) const;

    // The plate colours by colorIndex (0 to 5), and at the 92 % the plates are drawn at.
    static QColor plateColor(int colorIndex);

    // The 4:3 drawing area in widget coordinates.
    QRectF area() const;
    QPointF holeCentre(int hole) const;
    // The hole whose disc lies under a point of the widget, if any.
    std::optional<int> holeAt(QPointF point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintBackground(QPainter& painter) override;
    void dropOtherCaches() override;

private:
    const QPixmap& platesLayer(qreal pixelRatio);
    const QPixmap& discFace(bool hasBolt, bool selected, qreal pixelRatio);
    static void paintDisc(QPainter& painter, QPointF centre, const DiscLook& look);

    std::vector<ScrewHole> holes_;
    std::vector<ScrewPlate> plates_;
    std::optional<int> selected_;
    std::vector<DiscLook> from_;
    std::vector<DiscLook> to_;
    FrameAnimation* animation_;
    QPixmap platesLayer_;
    std::array<QPixmap, 3> discs_;
};

}  // namespace tolvaren
