#pragma once

#include "shared/rendering/paint_cache.h"
#include "shared/widgets/cartoon_host.h"

#include <QColor>

class QLabel;

namespace tolvaren {

// The wooden card table of the card games: a frame of dark wood (navy
// border, rounded corners, a hard shadow below) around a felt of a radial
// gradient from `feltColor` at the centre to `feltEdgeColor` at the rim,
// with a faint gold rim; the child lies on the felt. Frame and felt are
// painted once per size and palette.
class CardTable3D : public CartoonHost {
    Q_OBJECT

public:
    static constexpr double kMargin = 8;
    static constexpr double kFramePadding = 6;
    static constexpr double kFrameRadius = 26;
    static constexpr double kFrameBorder = 3;
    static constexpr double kShadow = 6;
    static constexpr double kFeltPadding = 10;
    static constexpr double kFeltRadius = 20;
    static constexpr double kFeltBorder = 2;

    CardTable3D(QWidget* child, const QColor& feltColor, const QColor& feltEdgeColor, QWidget* parent = nullptr);

    // A table holding `child` that fills `view` edge to edge.
    static CardTable3D* fill(QWidget* view, QWidget* child, quint32 feltColor, quint32 feltEdgeColor);
    // A badge of a seat on the felt, named `objectName`: bold text in a
    // rounded pill, yellow with a navy border when `highlighted`, else
    // translucent navy with a faint white border.
    static QLabel* badge(QWidget* parent, const QString& objectName, bool highlighted);

    QColor feltColor() const { return feltColor_; }
    QColor feltEdgeColor() const { return feltEdgeColor_; }
    QRectF frameRect() const;
    QRectF feltRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void paintTable(QPainter& painter) const;

    QColor feltColor_;
    QColor feltEdgeColor_;
    PaintCache cache_;
};

}  // namespace tolvaren
