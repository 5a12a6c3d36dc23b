#pragma once

#include "shared/widgets/cartoon_host.h"

#include <QBrush>
#include <QColor>
#include <QMarginsF>

#include <optional>

namespace tolvaren {

// A bordered panel with a hard shadow: fill (gradient, else colour, else white
// in a light and 0xFF1E293B in a dark palette), a navy (light) or slate (dark)
// border and, when shadowDepth is above 0, a shadow shadowDepth below. The
// widget's height includes the shadow strip below the box.
class CartoonSurface : public CartoonHost {
    Q_OBJECT

public:
    explicit CartoonSurface(QWidget* parent = nullptr);

    void setColor(std::optional<QColor> color);
    // A gradient in object-bounding coordinates (0 … 1 across the box) or in
    // the widget's own coordinates; painted instead of the colour.
    void setGradient(std::optional<QGradient> gradient);
    void setRadius(double radius);
    void setBorderWidth(double width);
    void setShadowDepth(double depth);
    void setPadding(QMarginsF padding);

    double radius() const { return m_radius; }
    double borderWidth() const { return m_borderWidth; }
    double shadowDepth() const { return m_shadowDepth; }

    // The box without the shadow strip.
    QRectF boxRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateMargins();

    std::optional<QColor> m_color;
    std::optional<QGradient> m_gradient;
    double m_radius = 20;
    double m_borderWidth = 2.4;
    double m_shadowDepth = 4;
    QMarginsF m_padding;
};

}  // namespace tolvaren
