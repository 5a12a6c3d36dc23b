#pragma once

#include <QRectF>

namespace tolvaren {

// Implemented by a widget that draws its board in a part of its rectangle
// (kept at its aspect ratio, centred): effects spawned over that part follow
// it, rather than the whole widget, when the layout changes (see Game3DStage).
class StageContentArea {
public:
    virtual ~StageContentArea() = default;
    // The board in the widget's coordinates; empty when there is none.
    virtual QRectF stageContentRect() const = 0;
};

}  // namespace tolvaren
