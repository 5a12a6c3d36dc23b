#pragma once

#include "shared/widgets/cartoon_board3d.h"
#include "shared/widgets/stage_content_area.h"

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <functional>
#include <optional>

class QPainter;

namespace tolvaren {

// Shows a real-time game's fixed world rectangle at its aspect ratio,
// centred in the space the widget gets (and at most `maximumBoxSize`, when
// set), optionally framed like a CartoonBoard3D and clipped to a corner
// radius. The box is on whole pixels; sx = box width / world width and
// sy = box height / world height: painters map world to screen with them
// and input divides by them. With no room or an empty world size there is no
// box: nothing is painted and no point is mapped.
//
// The frame is painted once into a pixmap by a CartoonBoardLook and reused
// until the size, palette or colours change. The box only draws: mouse and
// touch input passes to the widget below (a GestureArea or the view).
// The stage's effects spawned over the box follow the box on a resize.
class BoardBox : public QWidget, public StageContentArea {
    Q_OBJECT

public:
    // Paints the world: the painter's origin is the box's top-left corner
    // and its clip the box; scale world points with sx() and sy().
    using Painter = std::function<void(QPainter& painter, const BoardBox& box)>;

    static constexpr double kFramePadding = 6.0;

    explicit BoardBox(QSizeF worldSize, QWidget* parent = nullptr);

    void setWorldSize(QSizeF worldSize);
    QSizeF worldSize() const { return worldSize_; }
    // The largest box (logical pixels); an empty size means no limit.
    void setMaximumBoxSize(QSizeF size);
    QSizeF maximumBoxSize() const { return maximumBoxSize_; }

    // Framed by a CartoonBoard3D of these colours around the box.
    void setFramed(bool framed);
    bool isFramed() const { return framed_; }
    void setFrameColor(const QColor& color);
    void setSurfaceColor(const QColor& color);
    // The box's corner radius for clipping (0: square corners).
    void setClipRadius(double radius);
    double clipRadius() const { return clipRadius_; }

    void setPainter(Painter painter);

    // The box in widget coordinates (from the current size); empty when there is none.
    QRectF boxRect() const;
    bool hasBox() const { return !boxRect().isEmpty(); }
    QRectF stageContentRect() const override { return boxRect(); }
    double sx() const;
    double sy() const;

    // A world point on the widget.
    QPointF toScreen(QPointF world) const;
    // A widget point in world units (outside the world when outside the
    // box); none when there is no box.
    std::optional<QPointF> toWorld(QPointF screen) const;
    // Whether a widget point lies in the box.
    bool boxContains(QPointF screen) const;

    // The space around the box that the frame takes, each side (0 unframed).
    double frameChrome() const;
    // Keeps the widget no taller than the box (with its frame) at `width`
    // across, so that controls below it stay next to it on narrow screens.
    void limitHeightToWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Paints the world (the painter set up as for Painter); calls the painter.
    virtual void paintWorld(QPainter& painter);

private:
    void geometryChanged();
    const QPixmap& frame(QRectF box, qreal pixelRatio);

    QSizeF worldSize_;
    QSizeF maximumBoxSize_;
    bool framed_ = false;
    double clipRadius_ = 0.0;
    Painter painter_;
    CartoonBoardLook frame_;
    QPixmap frameCache_;
    QRectF frameCacheBox_;
};

}  // namespace tolvaren
