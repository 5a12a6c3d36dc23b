#pragma once

#include "games/common/kit/cached_board.h"
#include "games/parking_jam/logic/parking_jam_engine.h"

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <optional>
#include <vector>

namespace tolvaren {


// The parking lot: a framed dark cartoon board (slate frame, radius 22)
// around a square area of N x N faint slots. Each car is a raised block in
// its palette colour (red while it is the blocked car) with a white two-way
// arrow along its axis; the hint car has a heavier border and a yellow
// frame. The widget is the square lot plus the frame's shadow strip below.
//
// The frame with its slots and each distinct car face (colour, length,
// axis, border) are painted once into pixmaps and reused until the size,
// the palette or the pixel ratio change. Draws only.
class ParkingJamBoard : public CachedBoard {
    Q_OBJECT

public:
    static constexpr double kPadding = 8.0;
    static constexpr int kSlotInset = 2;
    static constexpr double kSlotRadius = 8.0;
    static constexpr int kCarInset = 3;
    static constexpr double kCarGapBelow = 3.0;
    static constexpr double kCarRadius = 12.0;
    static constexpr double kCarDepth = 4.0;
    static constexpr double kCarBorder = 2.0;
    static constexpr double kHintCarBorder = 3.0;
    static constexpr double kHintFrame = 2.5;
    static constexpr double kHintFrameRadius = 10.0;
    static constexpr double kArrowSize = 22.0;

    explicit ParkingJamBoard(QWidget* parent = nullptr);

    void setLot(const std::vector<ParkedCar>& cars, int size);
    void setMarks(std::optional<int> blockedId, std::optional<int> hintId);

    const std::vector<ParkedCar>& cars() const { return cars_; }
    std::optional<int> blockedId() const { return blocked_; }
    std::optional<int> hintId() const { return hint_; }

    // The car palette by colorIndex (0 to 6).
    static QColor carColor(int colorIndex);
    // The colour a car is drawn in now: red while blocked, else its palette entry.
    QColor shownColor(const ParkedCar& car) const;

    // The square drawing area in widget coordinates.
    QRectF area() const;
    // The tap area of a car (empty when it is not in the lot).
    QRectF carRect(int id) const;
    // The car under a point of the widget, if any.
    std::optional<int> carAt(QPointF point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintBackground(QPainter& painter) override;
    void dropOtherCaches() override;

private:
    QRectF pieceRect(const ParkedCar& car) const;
    const QPixmap& carFace(const ParkedCar& car, QSize size, qreal pixelRatio);

    std::vector<ParkedCar> cars_;
    int size_ = 6;
    std::optional<int> blocked_;
    std::optional<int> hint_;
    QHash<quint64, QPixmap> faces_;
    qreal facePixelRatio_ = 0;
};

}  // namespace tolvaren
