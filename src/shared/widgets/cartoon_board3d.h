#pragma once

#include "shared/widgets/cartoon_host.h"
#include "shared/widgets/stage_content_area.h"

#include <QColor>
#include <QMarginsF>
#include <QRectF>

class QPainter;
class QPalette;

namespace tolvaren {

// The look of a framed board and its painting: an outer frame (top-lit
// gradient of frameColor, navy border 2.6, hard shadow 5 below) around an
// inner surface (surfaceColor, a faint navy border). In a dark palette a
// very light surface colour (relative luminance above 0.8) is shown as
// 0xFF1E293B. The painted area includes the 5 px shadow strip at its bottom.
//
// CartoonBoard3D paints itself with it, and boards that cache their frame in
// a pixmap paint that pixmap with it. A board must not draw its frame through
// a hidden CartoonBoard3D child (QWidget::render): rendering a hidden widget
// first lays out the whole window, so inside a paint event that can resize
// the very board that is painting and free the pixmap under its painter.
class CartoonBoardLook {
public:
    static constexpr double kFrameInset = 5;
    static constexpr double kFrameBorder = 2.6;
    static constexpr double kSurfaceBorder = 1.5;
    static constexpr double kShadow = 5;

    void setFrameColor(const QColor& color) { frameColor_ = color; }
    void setSurfaceColor(const QColor& color) { surfaceColor_ = color; }
    // The room between the surface's border and the content.
    void setPadding(QMarginsF padding) { padding_ = padding; }
    void setRadius(double radius) { radius_ = radius; }

    QColor frameColor() const { return frameColor_; }
    QColor surfaceColor() const { return surfaceColor_; }
    QMarginsF padding() const { return padding_; }
    double radius() const { return radius_; }

    // The surface colour as painted under `palette`.
    QColor shownSurfaceColor(const QPalette& palette) const;
    // Within an area (shadow strip included): the frame without the strip,
    // and the surface inside the frame.
    static QRectF frameRect(const QRectF& area);
    static QRectF surfaceRect(const QRectF& area);
    // Paints the frame and the surface over `area`.
    void paint(QPainter& painter, const QRectF& area, const QPalette& palette) const;

private:
    QColor frameColor_{0x25, 0x63, 0xEB};
    QColor surfaceColor_{Qt::white};
    QMarginsF padding_{10, 10, 10, 10};
    double radius_ = 22;
};

// A framed board (see CartoonBoardLook) that holds the child. The widget's
// height includes the 5 px shadow strip. Stage effects spawned over the
// board follow its frame.
class CartoonBoard3D : public CartoonHost, public StageContentArea {
    Q_OBJECT

public:
    explicit CartoonBoard3D(QWidget* parent = nullptr);

    QRectF stageContentRect() const override { return frameRect(); }

    void setFrameColor(const QColor& color);
    void setSurfaceColor(const QColor& color);
    void setPadding(QMarginsF padding);
    void setRadius(double radius);

    // The surface colour as painted under the current palette.
    QColor shownSurfaceColor() const;
    QRectF frameRect() const;
    QRectF surfaceRect() const;

    static constexpr double kFrameInset = CartoonBoardLook::kFrameInset;
    static constexpr double kFrameBorder = CartoonBoardLook::kFrameBorder;
    static constexpr double kSurfaceBorder = CartoonBoardLook::kSurfaceBorder;
    static constexpr double kShadow = CartoonBoardLook::kShadow;

protected:
    const CartoonBoardLook& look() const { return m_look; }
    void paintEvent(QPaintEvent* event) override;

private:
    void updateMargins();

    CartoonBoardLook m_look;
};

}  // namespace tolvaren
