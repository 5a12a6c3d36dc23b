#pragma once

#include "shared/widgets/cartoon_host.h"

#include <QColor>
#include <QMarginsF>

namespace tolvaren {

// A framed board: an outer frame (top-lit gradient of frameColor, navy
// border 2.6, hard shadow 5 below) around an inner surface (surfaceColor, a
// faint navy border) that holds the child. In a dark palette a very light
// surface colour (relative luminance above 0.8) is shown as 0xFF1E293B. The
// widget's height includes the 5 px shadow strip.
class CartoonBoard3D : public CartoonHost {
    Q_OBJECT

public:
    explicit CartoonBoard3D(QWidget* parent = nullptr);

    void setFrameColor(const QColor& color);
    void setSurfaceColor(const QColor& color);
    void setPadding(QMarginsF padding);
    void setRadius(double radius);

    // The surface colour as painted under the current palette.
    QColor shownSurfaceColor() const;
    QRectF frameRect() const;
    QRectF surfaceRect() const;

    static constexpr double kFrameInset = 5;
    static constexpr double kFrameBorder = 2.6;
    static constexpr double kSurfaceBorder = 1.5;
    static constexpr double kShadow = 5;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateMargins();

    QColor m_frameColor{0x25, 0x63, 0xEB};
    QColor m_surfaceColor{Qt::white};
    QMarginsF m_padding{10, 10, 10, 10};
    double m_radius = 22;
};

}  // namespace tolvaren
