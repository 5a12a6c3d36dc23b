#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <cstdint>
#include <vector>

namespace tolvaren {

// Drawing pieces shared by the water sort and ball sort views.

// The colours of water sort's liquids and ball sort's balls: ten colours,
// looked up by the colour number modulo 11, so 0 and 11 are transparent
// and a number below 0 wraps (-1 is colour 10).
QColor tubeSortColor(std::int64_t number);

// A glass outline: the rectangle with corner radius `top` at its top and
// `bottom` at its bottom (each held within half the width and height).
QPainterPath tubeGlassPath(const QRectF& rect, double top, double bottom);

// The colours of a glass tube. The light look is the design's; on the dark
// board the glass is mostly clear and its outline light enough to show.
struct TubeGlassLook {
    QColor border;          // unselected outline
    QColor selectedBorder;  // outline of the selected tube
    QColor shadow;          // hard shadow below an unselected tube
    double fillAlpha = 1.0;  // scales the alpha of the design's fill gradient

    static TubeGlassLook forTheme(bool dark);
};

// The places of `count` equal tubes in rows that wrap within `width`, each
// row centred, `gap` between tubes and `rowGap` between rows; at least one
// tube per row. The rows are as few as the width allows and share the tubes
// evenly (the first rows take one more when they do not divide). Rectangles
// start at y = 0.
std::vector<QRect> tubeRackPlaces(int count, QSize tube, int width, int gap, int rowGap);

// The height the rows of tubeRackPlaces take (0 for no tube).
int tubeRackHeight(const std::vector<QRect>& places);

}  // namespace tolvaren
