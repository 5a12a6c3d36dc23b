#pragma once

#include "shared/rendering/paint_cache.h"
#include "shared/widgets/cartoon_board3d.h"

namespace tolvaren {

// A CartoonBoard3D whose frame and surface are painted once per size, look,
// palette and pixel ratio and copied on every repaint: the frame's rounded
// gradient fills and strokes cost more than anything a board shows on them.
// Boards whose content repaints often (tubes, answer rows) use it.
class CachedCartoonBoard3D : public CartoonBoard3D {
    Q_OBJECT

public:
    using CartoonBoard3D::CartoonBoard3D;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PaintCache m_frame;
};

}  // namespace tolvaren
