#pragma once

#include "shared/widgets/cartoon_host.h"

#include <QColor>

namespace tolvaren {

class AnimatedValue;
class FrameTicker;

// A raised tile: a top-lit vertical gradient of its colour (HSL lightness
// ±0.14), a navy border, a hard navy shadow depth below and a gloss strip near
// the top. Changes of colour, radius, border or depth animate over 180 ms
// (ease-out-cubic) from the last look. The child, when given, is inset by the
// border and lies over the gloss strip; the widget's height includes the
// shadow strip below the tile.
class CartoonBlock3D : public CartoonHost {
    Q_OBJECT

public:
    struct Look {
        QColor color;
        double radius = 12;
        double depth = 4;
        double borderWidth = 2;
    };

    explicit CartoonBlock3D(QWidget* parent = nullptr, FrameTicker* ticker = nullptr);

    void setColor(const QColor& color);
    void setRadius(double radius);
    void setDepth(double depth);
    void setBorderWidth(double width);
    // Sets all four at once (one animation).
    void setLook(const Look& look);

    const Look& look() const { return m_to; }
    // The look being shown now (between the last and the new look while animating).
    Look shownLook() const;

    // Paints a tile face of the look into rect (rect excludes the shadow strip).
    static void paintTile(QPainter& painter, const QRectF& rect, const Look& look);

protected:
    void paintEvent(QPaintEvent* event) override;
    // With a child the tile sizes like its child; without one it takes all the room it is given.
    void childChanged() override;

private:
    void applyLook(const Look& look);
    void updateMargins();

    Look m_from;
    Look m_to;
    AnimatedValue* m_progress;
};

}  // namespace tolvaren
