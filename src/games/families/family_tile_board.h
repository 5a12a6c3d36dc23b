#pragma once

#include "games/common/kit/board_box.h"

#include <QHash>
#include <QPixmap>

#include <functional>

namespace tolvaren {

// A family board painted in one widget: a BoardBox whose subclass lays its
// cells out in world units and paints them in paintWorld, each tile face
// painted once into a pixmap (per face key, pixel size and pixel ratio) and
// blitted afterwards; a resize or palette change drops the faces. A click
// (press and release on the same target) on one of its targets is reported
// by tapped().
class FamilyTileBoard : public BoardBox {
    Q_OBJECT

public:
    using PaintFace = std::function<void(QPainter& painter, const QRectF& rect)>;

    explicit FamilyTileBoard(QSizeF worldSize, QWidget* parent = nullptr);

    // The target under a widget point; -1 for none.
    int targetAtPoint(QPointF point) const;
    // A world rectangle in widget coordinates.
    QRectF worldToWidget(const QRectF& world) const;
    // The space the frame adds around the box, shadow strip included.
    QSizeF chromeSize() const;
    // The board's height at `width` across: the world at its aspect and the
    // frame around it.
    int heightAtWidth(int width) const;

signals:
    void tapped(int target);

protected:
    // The target at a world point; -1 for none.
    virtual int targetAt(QPointF world) const = 0;

    // A world rectangle in box coordinates (the painter of paintWorld).
    QRectF toBox(const QRectF& world) const;
    // Paints the face of `key` into the box rectangle `rect`, drawing it with
    // `paint` (into a pixmap of the rectangle's size) the first time.
    void drawFace(QPainter& painter, quint64 key, const QRectF& rect, const PaintFace& paint);
    void dropFaces() { faces_.clear(); }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QHash<quint64, QPixmap> faces_;
    qreal facesRatio_ = 0;
    int pressed_ = -1;
};

namespace family_paint {

// A raised block face of `color` in `rect` (the depth strip included at the
// bottom of rect).
void block(QPainter& painter, const QRectF& rect, const QColor& color, double radius, double depth, double border);
// A rounded well: a fill and an optional border.
void well(QPainter& painter, const QRectF& rect, double radius, const QColor& fill, const QColor& border,
          double borderWidth);
// An icon of the rounded set, at most `size` and fitted into rect less `padding`.
void icon(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color, double size,
          double padding);
// A heavy centred text of `size`, scaled down to fit rect less the horizontal
// padding; with a shadow colour, a hard shadow 1.5 below.
void label(QPainter& painter, const QRectF& rect, const QString& text, double size, const QColor& color,
           double horizontalPadding, const QColor& shadow = QColor());

}  // namespace family_paint

}  // namespace tolvaren
