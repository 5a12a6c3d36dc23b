/*
 * Provides the drawing helpers of the tube sorting games: a colour looked up by number, the glass
 * colours for each theme, the rounded glass outline, and the wrapping rack layout with its height.
 * tubeRackHeight reads the bottom of the last place that tubeRackPlaces produced, so the two are
 * used together.
 */
#include "games/common/kit/tube_sort_drawing.h"

#include "core/random/seeded_random.h"
#include "shared/rendering/color_shading.h"

#include <algorithm>
#include <array>

namespace tolvaren {

QColor tubeSortColor(std::int64_t number) {
    static constexpr std::array<quint32, 11> kColors{0x00000000, 0xFFEF4444, 0xFF3B82F6, 0xFF10B981,
                                                     0xFFF59E0B, 0xFF8B5CF6, 0xFFEC4899, 0xFF06B6D4,
                                                     0xFF84CC16, 0xFFF97316, 0xFF14B8A6};
    return ColorShading::argb(kColors[static_cast<std::size_t>(emod(number, 11))]);
}

TubeGlassLook TubeGlassLook::forTheme(bool dark) {
    if (dark) {
        return {ColorShading::argb(0xFF64748B), ColorShading::argb(0xFF818CF8), ColorShading::argb(0xFF020617), 0.18};
    }
    return {ColorShading::argb(0xFF0F172A), ColorShading::argb(0xFF4F46E5), ColorShading::argb(0xFF0F172A), 1.0};
}

QPainterPath tubeGlassPath(const QRectF& r, double top, double bottom) {
    // Both radii are held to half the smaller side so that opposite corner arcs never cross; in a
    // 40 by 100 rectangle, a radius of 30 becomes 20.
    bottom = std::clamp(bottom, 0.0, std::min(r.width() / 2, r.height() / 2));
    top = std::clamp(top, 0.0, std::min(r.width() / 2, r.height() / 2));
    QPainterPath path;
    path.moveTo(r.left(), r.top() + top);
    // The outline runs clockwise (negative sweeps), from the left edge through the top-left,
    // top-right, bottom-right and bottom-left corners, and closes up the left edge.
    path.arcTo(QRectF(r.left(), r.top(), 2 * top, 2 * top), 180, -90);
    path.lineTo(r.right() - top, r.top());
    path.arcTo(QRectF(r.right() - 2 * top, r.top(), 2 * top, 2 * top), 90, -90);
    path.lineTo(r.right(), r.bottom() - bottom);
    path.arcTo(QRectF(r.right() - 2 * bottom, r.bottom() - 2 * bottom, 2 * bottom, 2 * bottom), 0, -90);
    path.lineTo(r.left() + bottom, r.bottom());
    path.arcTo(QRectF(r.left(), r.bottom() - 2 * bottom, 2 * bottom, 2 * bottom), 270, -90);
    path.closeSubpath();
    return path;
}

std::vector<QRect> tubeRackPlaces(int count, QSize tube, int width, int gap, int rowGap) {
    std::vector<QRect> places;
    if (count <= 0) {
        return places;
    }
    places.reserve(static_cast<std::size_t>(count));
    // As many rows as the width needs, and the tubes spread evenly over them:
    // eight tubes with room for seven stand as four and four, not seven and one.
    const int fit = std::max(1, (width + gap) / std::max(1, tube.width() + gap));
    const int rows = (count + fit - 1) / fit;
    int y = 0;
    for (int row = 0; row < rows; ++row) {
        // The remainder goes to the first rows: 7 tubes in 2 rows gives 4 and then 3.
        const int inRow = count / rows + (row < count % rows ? 1 : 0);
        const int rowWidth = inRow * tube.width() + (inRow - 1) * gap;
        // When a single tube is wider than the width, x is negative and the tube overhangs both
        // sides equally.
        int x = (width - rowWidth) / 2;
        for (int i = 0; i < inRow; ++i) {
            places.emplace_back(x, y, tube.width(), tube.height());
            x += tube.width() + gap;
        }
        y += tube.height() + rowGap;
    }
    return places;
}

int tubeRackHeight(const std::vector<QRect>& places) {
    // QRect::bottom() is top + height - 1, hence the + 1; one row of 100-pixel tubes gives 100.
    return places.empty() ? 0 : places.back().bottom() + 1;
}

}  // namespace tolvaren
