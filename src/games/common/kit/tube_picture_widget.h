#pragma once

#include "games/common/rules/tube_sort_rules.h"
#include "shared/rendering/paint_cache.h"

#include <QWidget>

#include <functional>

class QPainter;

namespace tolvaren {

// A tube of a sorting view (water sort, ball sort) that keeps the picture
// of itself at rest and copies it on repaints: it is drawn again only when
// its units, its selection, its size, the palette or the pixel ratio change.
// A board of a dozen tubes repaints with every frame of a pour or a lift.
class TubePictureWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Paints the tube at rest showing `units` with `selected` from the kept
    // picture, which `draw` paints when it is missing or out of date.
    void paintResting(QPainter& painter, bool selected, const SortTube& units,
                      const std::function<void(QPainter&)>& draw);
    void changeEvent(QEvent* event) override;

private:
    PaintCache picture_;
};

}  // namespace tolvaren
