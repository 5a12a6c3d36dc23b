/*
 * Draws one snake frame onto a BoardBox where one unit is one cell. The checkerboard goes through
 * a PaintCache keyed by box size, and the apple is drawn live each time. Body segments are blitted
 * from two cached pixmaps, and segment() rebuilds them when the cell side or device pixel ratio
 * changes. paint() only reads the engine, and dropCache() clears all three caches so the next
 * paint redraws them.
 */
#include "games/snake/ui/snake_painter.h"

#include "games/common/kit/board_box.h"
#include "games/snake/logic/snake_engine.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"

#include <QPainter>

namespace tolvaren {
namespace {

constexpr quint32 kLightSquare = 0xFFBBF7D0;
constexpr quint32 kDarkSquare = 0xFF86EFAC;
constexpr quint32 kApple = 0xFFEF4444;
constexpr quint32 kBody = 0xFF22C55E;
constexpr quint32 kHead = 0xFF15803D;
// Room around a cell for a segment's shadow and outline.
constexpr double kSegmentMargin = 8;

}  // namespace

void SnakePainter::dropCache() {
    board_.invalidate();
    body_ = QPixmap();
    head_ = QPixmap();
}

const QPixmap& SnakePainter::segment(bool head, double cell, qreal pixelRatio) {
    // A new cell side or pixel ratio makes both pixmaps stale at once, so both are cleared
    // together and the new key is recorded.
    if (cell != segmentCell_ || pixelRatio != segmentRatio_) {
        body_ = QPixmap();
        head_ = QPixmap();
        segmentCell_ = cell;
        segmentRatio_ = pixelRatio;
    }
    QPixmap& pixmap = head ? head_ : body_;
    if (!pixmap.isNull()) {
        return pixmap;
    }
    // The pixmap is the cell plus an 8-unit margin on each side. A 20-unit cell gives 36 units,
    // which is 72 device pixels at ratio 2.
    const double side = cell + 2 * kSegmentMargin;
    pixmap = QPixmap(QSizeF(side * pixelRatio, side * pixelRatio).toSize());
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The box sits 1.5 inside the cell on the left, top and right, and 3 inside at the bottom.
    const QRectF rect(kSegmentMargin + 1.5, kSegmentMargin + 1.5, cell - 3, cell - 4.5);
    Cartoon3D::drawExtrudedBox(p, rect, ColorShading::argb(head ? kHead : kBody), kSegmentDepth,
                               head ? kHeadRadius : kSegmentRadius);
    if (head) {
        p.setPen(Qt::NoPen);
        for (double across : {0.32, 0.68}) {
            // The eyes sit at 32% and 68% across the face and 38% down it. Each is a white disc
            // with a pupil of half its radius.
            const QPointF eye(rect.x() + rect.width() * across, rect.y() + rect.height() * 0.38);
            p.setBrush(Qt::white);
            p.drawEllipse(eye, 0.12 * cell, 0.12 * cell);
            p.setBrush(ColorShading::argb(Cartoon3D::kNavy));
            p.drawEllipse(eye, 0.06 * cell, 0.06 * cell);
        }
    }
    return pixmap;
}

void SnakePainter::paint(QPainter& painter, const BoardBox& box, const SnakeEngine& engine) {
    const double cell = box.sx();
    const QSizeF boxSize = box.boxRect().size();
    board_.paint(painter, boxSize.toSize(), QStringLiteral("snake"), [cell](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setRenderHint(QPainter::Antialiasing, false);
        const QColor light = ColorShading::argb(kLightSquare);
        const QColor dark = ColorShading::argb(kDarkSquare);
        for (int row = 0; row < SnakeEngine::kSize; ++row) {
            for (int col = 0; col < SnakeEngine::kSize; ++col) {
                // Each square overlaps its neighbours by half a unit, which hides hairline seams
                // now that antialiasing is off.
                p.fillRect(QRectF(col * cell, row * cell, cell + 0.5, cell + 0.5), (row + col) % 2 == 1 ? dark : light);
            }
        }
    });

    painter.setRenderHint(QPainter::Antialiasing, true);
    const SnakeCell apple = engine.apple();
    Cartoon3D::drawSphere(painter, QPointF((apple.col + 0.5) * cell, (apple.row + 0.5) * cell),
                          ColorShading::argb(kApple), kAppleRadius * cell);

    const auto& body = engine.body();
    // Falls back to a ratio of 1 when the painter has no device.
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    // Walks from the tail to the head so the head is drawn last and overlaps its neighbour. The
    // final reverse step is the vector's front element, which is the head.
    for (auto it = body.rbegin(); it != body.rend(); ++it) {
        const bool head = it + 1 == body.rend();
        // Shifting back by the margin lines the cell area of the pixmap up with the board cell.
        painter.drawPixmap(QPointF(it->col * cell - kSegmentMargin, it->row * cell - kSegmentMargin),
                           segment(head, cell, ratio));
    }
}

}  // namespace tolvaren
