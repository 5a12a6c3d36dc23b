#pragma once

#include "shared/widgets/cartoon_board3d.h"

#include <QPixmap>

namespace tolvaren {

// A CartoonBoard3D whose frame is painted once per size, palette and pixel
// ratio and copied on every repaint: the frame's rounded gradient fills and
// strokes cost more than anything a board shows on them. It is drawn by a
// hidden CartoonBoard3D of the same style, so it looks exactly like one;
// style it through this class's setters, which keep the two alike.
class CachedCartoonBoard3D : public CartoonBoard3D {
    Q_OBJECT

public:
    explicit CachedCartoonBoard3D(QWidget* parent = nullptr);

    void setFrameColor(const QColor& color);
    void setSurfaceColor(const QColor& color);
    void setRadius(double radius);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void dropFrame();

    CartoonBoard3D* m_painted;
    QPixmap m_frame;
};

}  // namespace tolvaren
