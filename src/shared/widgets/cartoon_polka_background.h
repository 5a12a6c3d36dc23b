#pragma once

#include "shared/widgets/cartoon_host.h"


namespace tolvaren {

// The dotted page background of the main screens: the page colour with a
// grid of small dots every 26 px (starting at 12, 12), the child filling it.
class CartoonPolkaBackground : public CartoonHost {
    Q_OBJECT

public:
    explicit CartoonPolkaBackground(QWidget* parent = nullptr);

    // Paints the page colour and the dots over rect (light or dark look).
    static void paintPattern(QPainter& painter, const QRectF& rect, bool isDark);
    // Dot centres for an area of the given size.
    static int dotCount(double width, double height);

    static constexpr double kStart = 12;
    static constexpr double kStep = 26;
    static constexpr double kDotRadius = 2.1;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tolvaren
