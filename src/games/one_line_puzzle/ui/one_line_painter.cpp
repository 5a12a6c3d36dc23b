/*
 * Draws the lines of a one-line figure from the engine's state, which is read afresh on every
 * paint. The painter holds only a reference to the engine, so the engine must outlive it.
 */
#include "games/one_line_puzzle/ui/one_line_painter.h"

#include "games/one_line_puzzle/logic/one_line_puzzle_engine.h"
#include "shared/rendering/color_shading.h"

#include <QPainter>

namespace tolvaren {

OneLinePainter::OneLinePainter(const OneLinePuzzleEngine& engine, QColor pathColor, QColor lineColor)
    : engine_(engine), pathColor_(std::move(pathColor)), lineColor_(std::move(lineColor)) {}

void OneLinePainter::paint(QPainter& painter, QSizeF size) const {
    const auto& nodes = engine_.nodes();
    const auto& used = engine_.usedEdgeIndices();
    // Dot fractions scale to the area; for example, x 0.25 on a 400 px width gives 100.
    const auto point = [&](int id) {
        const GraphNode& node = nodes[static_cast<std::size_t>(id)];
        return QPointF(node.x * size.width(), node.y * size.height());
    };
    const auto stroke = [&painter](const QColor& color, double width, QPointF a, QPointF b) {
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(a, b);
    };
    const QColor navy = ColorShading::argb(0xFF0F172A);
    const QColor highlight = ColorShading::withAlpha(Qt::white, 0.4);
    const int count = static_cast<int>(nodes.size());
    const auto& edges = engine_.edges();
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const GraphEdge& edge = edges[i];
        // Lines that name a dot outside the figure are skipped instead of indexing out of range.
        if (edge.a < 0 || edge.a >= count || edge.b < 0 || edge.b >= count) {
            continue;
        }
        const QPointF a = point(edge.a);
        const QPointF b = point(edge.b);
        // Widest first, 11, 7 and 2.2 px, so the navy band shows a 2 px rim on each side of the
        // path colour.
        if (used.contains(static_cast<int>(i))) {
            stroke(navy, kUsedOutline, a, b);
            stroke(pathColor_, kUsedWidth, a, b);
            stroke(highlight, kUsedHighlight, a, b);
        } else {
            stroke(lineColor_, kFreeWidth, a, b);
        }
    }
}

}  // namespace tolvaren
