/*
 * Paints the well in two layers: a background of a vertical gradient with faint lines between
 * cells, cached through PaintCache for the box size, then every occupied engine cell and the
 * current piece's cells on top, each blitted from a per-id pixmap of an extruded box. The block
 * pixmaps live in blocks_ and are all discarded when the cell size or device pixel ratio changes.
 * dropCache clears both layers, and the engine is only read.
 */
#include "games/falling_blocks/ui/falling_blocks_painter.h"

#include "games/common/kit/board_box.h"
#include "games/falling_blocks/logic/falling_blocks_engine.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"

#include <QLinearGradient>
#include <QPainter>

namespace tolvaren {
namespace {

constexpr quint32 kWellTop = 0xFF1E293B;
constexpr quint32 kWellBottom = 0xFF0F172A;
// Room around a cell for a box's shadow and outline.
constexpr double kBlockMargin = 8;

}  // namespace

// Resetting blockCell_ to an empty size makes the next block() call see a changed cell, unless the
// cell is itself empty, so it records the size again.
void FallingBlocksPainter::dropCache() {
    well_.invalidate();
    blocks_.fill(QPixmap());
    blockCell_ = QSizeF();
}

// The id indexes blocks_ directly, so it must stay within the array's eight slots; paint only
// passes ids from 1 to kKinds. A new cell size or ratio flushes every entry, because each was
// drawn for the old size.
const QPixmap& FallingBlocksPainter::block(int id, QSizeF cell, qreal pixelRatio) {
    if (cell != blockCell_ || pixelRatio != blockRatio_) {
        blocks_.fill(QPixmap());
        blockCell_ = cell;
        blockRatio_ = pixelRatio;
    }
    QPixmap& pixmap = blocks_[static_cast<std::size_t>(id)];
    if (pixmap.isNull()) {
        // The pixmap is the cell plus kBlockMargin on every side. A 33 × 33 cell gives a 49 × 49
        // logical pixmap, which is 98 × 98 device pixels at ratio 2.
        const QSizeF size(cell.width() + 2 * kBlockMargin, cell.height() + 2 * kBlockMargin);
        // It is sized in device pixels and then tagged with the ratio, so it draws at its logical
        // size without scaling.
        pixmap = QPixmap((size * pixelRatio).toSize());
        pixmap.setDevicePixelRatio(pixelRatio);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing, true);
        // The box sits 1 px inside the cell on the left, top and right. The height loses 3.5 px,
        // which leaves 2.5 px free below the box, equal to kBlockDepth.
        const QRectF rect(kBlockMargin + 1, kBlockMargin + 1, cell.width() - 2, cell.height() - 3.5);
        Cartoon3D::drawExtrudedBox(p, rect, ColorShading::argb(FallingBlocksEngine::colorOf(id)), kBlockDepth,
                                   kBlockRadius);
    }
    return pixmap;
}

void FallingBlocksPainter::paint(QPainter& painter, const BoardBox& box, const FallingBlocksEngine& engine) {
    // The box's scale factors serve as the width and height of one cell in painter units.
    const double cellWidth = box.sx();
    const double cellHeight = box.sy();
    const QSizeF size = box.boxRect().size();
    // The lambda runs only when the cache must be redrawn. Lines are drawn only at interior
    // boundaries (columns 1 to kCols − 1, rows 1 to kRows − 1), so none lies on the well's edge.
    well_.paint(painter, size.toSize(), QStringLiteral("well"), [size, cellWidth, cellHeight](QPainter& p) {
        QLinearGradient fill(0, 0, 0, size.height());
        fill.setColorAt(0.0, ColorShading::argb(kWellTop));
        fill.setColorAt(1.0, ColorShading::argb(kWellBottom));
        p.fillRect(QRectF(QPointF(0, 0), size), fill);
        QColor line(Qt::white);
        line.setAlphaF(0.06f);
        p.setPen(QPen(line, 1.0));
        for (int col = 1; col < FallingBlocksEngine::kCols; ++col) {
            p.drawLine(QPointF(col * cellWidth, 0), QPointF(col * cellWidth, size.height()));
        }
        for (int row = 1; row < FallingBlocksEngine::kRows; ++row) {
            p.drawLine(QPointF(0, row * cellHeight), QPointF(size.width(), row * cellHeight));
        }
    });

    const QSizeF cell(cellWidth, cellHeight);
    // Without a paint device the blocks are cached at ratio 1.
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    const auto block = [&](int row, int col, int id) {
        // This check also keeps the index into blocks_ inside the array.
        if (id < 1 || id > FallingBlocksEngine::kKinds) {
            return;
        }
        // Shifting by the margin puts the box inside the pixmap onto its cell. With 33 px cells,
        // row 2, col 3 is drawn at (99 − 8, 66 − 8) = (91, 58).
        painter.drawPixmap(QPointF(col * cellWidth - kBlockMargin, row * cellHeight - kBlockMargin),
                           this->block(id, cell, ratio));
    };
    // Locked cells are drawn first so that the falling piece overlaps them.
    for (int row = 0; row < FallingBlocksEngine::kRows; ++row) {
        for (int col = 0; col < FallingBlocksEngine::kCols; ++col) {
            if (const int id = engine.cell(row, col); id != 0) {
                block(row, col, id);
            }
        }
    }
    // Piece cells are offsets from the piece's own row and column.
    if (const auto& piece = engine.current()) {
        for (const FallingCell& c : piece->cells) {
            block(piece->row + c.row, piece->col + c.col, piece->id);
        }
    }
}

}  // namespace tolvaren
