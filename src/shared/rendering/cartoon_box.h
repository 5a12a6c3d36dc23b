#pragma once

#include <QBrush>
#include <QColor>
#include <QRectF>

class QPainter;
class QPainterPath;

namespace tolvaren {

// The box of the chrome views: a rounded rectangle with a fill, a solid
// border inside its edge and a hard shadow (the same shape moved down, no
// blur, no spread) behind it.
class CartoonBox {
public:
    struct Style {
        double radius = 0;
        QBrush fill;
        QColor border;
        double borderWidth = 0;
        QColor shadow;
        double shadowDepth = 0;  // 0 or less: no shadow
    };

    // Rounded rectangle with the radius limited to half the short side.
    static QPainterPath roundedRect(const QRectF& rect, double radius);

    // Paints shadow, fill and border of a box occupying rect.
    static void paint(QPainter& painter, const QRectF& rect, const Style& style);
};

}  // namespace tolvaren
