#pragma once

#include "games/number_connect/ui/number_connect_painter.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QPixmap>
#include <QWidget>

#include <optional>

namespace tolvaren {

class NumberConnectEngine;

// The board of number connect: the cartoon kit's indigo framed board around a
// square board area painted by NumberConnectPainter. The widget is a square
// plus the frame's shadow strip below it. The frame is painted once into a
// pixmap and reused until the size, the palette or the pixel ratio change.
// Draws only; presses pass through to the view below.
class NumberConnectBoard : public QWidget {
    Q_OBJECT

public:
    static constexpr quint32 kFrameColor = 0xFF4F46E5;
    static constexpr quint32 kSurfaceColor = 0xFFF8FAFC;
    static constexpr double kPadding = 4.0;

    explicit NumberConnectBoard(QWidget* parent = nullptr);

    // The board shown; the engine must outlive the board or be replaced first.
    void setEngine(const NumberConnectEngine* engine);
    // The square board area in widget coordinates.
    QRectF areaRect() const { return area_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int side() const;
    void layoutArea();
    const QPixmap& framePixmap(qreal pixelRatio);
    QColor gridColor() const;

    const NumberConnectEngine* engine_ = nullptr;
    CartoonBoardLook frame_;  // the frame painted into the cache
    NumberConnectPainter painter_;
    QPixmap framePixmap_;
    QRectF area_;
};

}  // namespace tolvaren
