#pragma once

#include "games/common/kit/cached_board.h"

#include "shared/rendering/paint_cache.h"
#include "shared/widgets/tap_tracker.h"

#include <QPixmap>
#include <QWidget>

#include <optional>
#include <vector>

namespace tolvaren {

class AnimatedValue;
class CartoonBoard3D;
class OneLinePuzzleEngine;

// The figure of the one-line puzzle in a framed cartoon board around a square
// drawing area: the lines (OneLinePainter) under the dots. A dot is a circle
// with a navy border and a hard shadow, 24 across, or 32 and golden while it
// is the current dot of the stroke; its size animates over 140 ms. A tap on
// a dot's circle emits nodeTapped. The frame is painted once into a pixmap
// until the size, the palette or the pixel ratio change; the whole figure on
// it is kept until a line, the current dot or a dot's size changes.
class OneLinePuzzleBoard : public CachedBoard {
    Q_OBJECT

public:
    static constexpr int kAnimationMs = 140;
    static constexpr double kPadding = 10.0;
    static constexpr double kDotBox = 44.0;
    static constexpr double kDot = 24.0;
    static constexpr double kCurrentDot = 32.0;

    explicit OneLinePuzzleBoard(QWidget* parent = nullptr);

    // The board (frame and shadow strip included) for the given room: the
    // largest square drawing area that fits.
    static QSize sizeFor(QSize room);

    // Shows the engine, which must outlive the board or be replaced first.
    void setEngine(const OneLinePuzzleEngine* engine);

    // The square drawing area in widget coordinates.
    QRectF drawingRect() const;
    // The centre of a dot in widget coordinates.
    QPointF dotCenter(int id) const;
    // How wide a dot's circle is now.
    double dotDiameter(int id) const;

signals:
    void nodeTapped(int id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int dotAt(QPointF position) const;
    void paintBackground(QPainter& painter) override;
    void dropOtherCaches() override { figure_.invalidate(); }
    // What the figure shows: the used lines, the current dot, every dot's
    // size and the plain dot's colour.
    QString figureKey(const QColor& plainEnd) const;
    // The lines and the dots over the frame.
    void paintFigure(QPainter& painter, const QColor& plainEnd) const;

    const OneLinePuzzleEngine* engine_ = nullptr;
    std::vector<AnimatedValue*> sizes_;
    TapTracker tap_;
    int pressedDot_ = -1;
    PaintCache figure_;
};

}  // namespace tolvaren
