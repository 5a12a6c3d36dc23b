/*
 * Draws the gomoku board into a BoardBox. prepare renders the wood, the grid and one black and one
 * white stone pixmap, and rebuilds them only when the box size or the device pixel ratio changes.
 * paint then lays out those pixmaps for the engine's cells on each repaint, adding a red dot on
 * the last move. It only reads the engine, using its cells and lastMove.
 */
#include "games/gomoku/ui/gomoku_painter.h"

#include "games/common/kit/board_box.h"
#include "games/common/kit/board_pixmaps.h"
#include "games/gomoku/logic/gomoku_engine.h"
#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kWoodTopLeft = 0xFFF3D299;
constexpr quint32 kWoodBottomRight = 0xFFDEB887;
constexpr quint32 kLine = 0xFF5C4033;
constexpr quint32 kBlackStone = 0xFF1E293B;
constexpr quint32 kWhiteStone = 0xFFF8FAFC;
constexpr quint32 kLastMove = 0xFFEF4444;

QPixmap stone(double cell, qreal ratio, quint32 colour) {
    return sphereFace(cell, ratio, ColorShading::argb(colour), GomokuPainter::kStoneRadius * cell);
}

}  // namespace

void GomokuPainter::prepare(QSize boxSize, double cell, qreal pixelRatio) {
    // The cache is keyed by box size and pixel ratio; a repeat call with both unchanged keeps all
    // three pixmaps.
    if (boxSize == cacheSize_ && pixelRatio == cacheRatio_) {
        return;
    }
    cacheSize_ = boxSize;
    cacheRatio_ = pixelRatio;
    wood_ = blankBoardPixmap(QSizeF(boxSize), pixelRatio);
    {
        QPainter painter(&wood_);
        painter.setRenderHint(QPainter::Antialiasing, true);
        const QRectF all(QPointF(0, 0), QSizeF(boxSize));
        QLinearGradient wood(all.topLeft(), all.bottomRight());
        wood.setColorAt(0.0, ColorShading::argb(kWoodTopLeft));
        wood.setColorAt(1.0, ColorShading::argb(kWoodBottomRight));
        painter.fillRect(all, wood);
        painter.setPen(QPen(ColorShading::argb(kLine), kLineWidth));
        const double side = boxSize.width();
        for (int i = 0; i < GomokuEngine::kSize; ++i) {
            // Grid lines run through cell centres and stop half a cell from the edge. With 30 px
            // cells, the lines span from 15 to 435 on a 450 px side.
            const double at = (i + 0.5) * cell;
            painter.drawLine(QPointF(cell / 2, at), QPointF(side - cell / 2, at));
            painter.drawLine(QPointF(at, cell / 2), QPointF(at, side - cell / 2));
        }
    }
    // Both stones are built from the same cell size, radius fraction and pixel ratio, and differ
    // only in colour.
    black_ = stone(cell, pixelRatio, kBlackStone);
    white_ = stone(cell, pixelRatio, kWhiteStone);
}

void GomokuPainter::paint(QPainter& painter, const BoardBox& box, const GomokuEngine& engine) {
    const QRectF rect = box.boxRect();
    if (rect.isEmpty()) {
        return;
    }
    const double cell = box.sx();
    prepare(rect.size().toSize(), cell, painter.device()->devicePixelRatioF());
    painter.drawPixmap(QPointF(0, 0), wood_);
    const auto& cells = engine.cells();
    for (int index = 0; index < GomokuEngine::kCells; ++index) {
        const int value = cells[static_cast<std::size_t>(index)];
        if (value == GomokuEngine::kEmpty) {
            continue;
        }
        const int row = index / GomokuEngine::kSize;
        const int col = index % GomokuEngine::kSize;
        // Each stone pixmap is placed at its cell's top-left corner, with the sphere face built
        // from the cell size.
        painter.drawPixmap(QPointF(col * cell, row * cell), value == GomokuEngine::kBlack ? black_ : white_);
    }
    if (const auto last = engine.lastMove()) {
        const int row = *last / GomokuEngine::kSize;
        const int col = *last % GomokuEngine::kSize;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ColorShading::argb(kLastMove));
        // The dot sits at the cell centre and scales with the cell, so it stays centred on the
        // stone at any size.
        painter.drawEllipse(QPointF((col + 0.5) * cell, (row + 0.5) * cell), kLastMoveDot * cell,
                            kLastMoveDot * cell);
        painter.restore();
    }
}

}  // namespace tolvaren
