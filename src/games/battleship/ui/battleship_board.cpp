/*
 * Paints the battleship sea from a const engine pointer without changing it. The cached background
 * holds the frame and an unfired block for every cell. `paintEvent` draws that background, then
 * stamps a hit or miss face on each fired cell. The two faces are cached as cell-sized pixmaps and
 * rebuilt only when the cell size or pixel ratio changes; `dropOtherCaches` forces that rebuild.
 * Cell geometry always comes from the same `squareGrid` call, so painting and `cellAt` hit-testing
 * agree.
 */
#include "games/battleship/ui/battleship_board.h"

#include "games/common/kit/board_pixmaps.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QPainter>

#include <cmath>

namespace tolvaren {
namespace {

// The grid starts inside every frame layer plus the padding, so the cells sit on the frame's
// surface.
constexpr double kGridInset = CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder +
                              CartoonBoard3D::kSurfaceBorder + BattleshipBoard::kPadding;
constexpr double kBlockRadius = 7;
constexpr double kBlockDepth = 2.5;
constexpr double kBlockBorder = 1.5;
constexpr double kCrossSize = 14;
constexpr double kFlameSize = 18;

CartoonBlock3D::Look lookOf(quint32 colour) {
    return CartoonBlock3D::Look{ColorShading::argb(colour), kBlockRadius, kBlockDepth, kBlockBorder};
}

// The block of a cell of side `cell` at `topLeft` (its face, above the depth).
QRectF blockFace(QPointF topLeft, int cell) {
    // The block loses `kCellGap` on each side and its face loses the depth height. A 40-px cell
    // gives a 36 × 33.5 face. Both sizes are floored at 1.
    const double side = std::max(1, cell - 2 * BattleshipBoard::kCellGap);
    return QRectF(topLeft.x() + BattleshipBoard::kCellGap, topLeft.y() + BattleshipBoard::kCellGap, side,
                  std::max(1.0, side - kBlockDepth));
}

}  // namespace

BattleshipBoard::BattleshipBoard(const BattleshipEngine* engine, QWidget* parent)
    : CachedBoard(parent), engine_(engine) {
    // Presses pass through this widget to the gesture area beneath the view.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    frame()->setFrameColor(ColorShading::argb(kFrame));
    frame()->setSurfaceColor(ColorShading::argb(kSurface));
    frame()->setRadius(kRadius);
    frame()->setPadding(QMarginsF(kPadding, kPadding, kPadding, kPadding));
}

int BattleshipBoard::cell() const {
    // `cell`, `origin`, `cellRect` and `cellAt` recompute the grid with identical arguments so
    // they always agree.
    return squareGrid(BattleshipEngine::kSize, kGridInset, 0).cell;
}

QPoint BattleshipBoard::origin() const {
    return squareGrid(BattleshipEngine::kSize, kGridInset, 0).origin;
}

QRect BattleshipBoard::cellRect(int row, int col) const {
    return gridCellRect(squareGrid(BattleshipEngine::kSize, kGridInset, 0), row, col);
}

std::optional<std::pair<int, int>> BattleshipBoard::cellAt(QPointF at) const {
    return gridCellAt(squareGrid(BattleshipEngine::kSize, kGridInset, 0), BattleshipEngine::kSize, at);
}

// The background paints only unfired blocks; fired faces cover them in `paintEvent`.
void BattleshipBoard::paintBackground(QPainter& painter) {
    paintSquareFrame(painter);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int c = cell();
    for (int row = 0; row < BattleshipEngine::kSize; ++row) {
        for (int col = 0; col < BattleshipEngine::kSize; ++col) {
            CartoonBlock3D::paintTile(painter, blockFace(cellRect(row, col).topLeft(), c), lookOf(kUnfired));
        }
    }
}

// Resetting `faceCell_` to 0 makes the next `face` call repaint both faces.
void BattleshipBoard::dropOtherCaches() {
    miss_ = QPixmap();
    hit_ = QPixmap();
    faceCell_ = 0;
}

const QPixmap& BattleshipBoard::face(int shot, int cell, qreal pixelRatio) {
    // Both faces are rebuilt together, so a later call for the other kind hits the cache.
    if (cell != faceCell_ || pixelRatio != faceRatio_) {
        faceCell_ = cell;
        faceRatio_ = pixelRatio;
        for (const bool isHit : {false, true}) {
            QPixmap pixmap = blankBoardPixmap(QSizeF(cell, cell), pixelRatio);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing, true);
            const QRectF block = blockFace(QPointF(0, 0), cell);
            CartoonBlock3D::paintTile(painter, block, lookOf(isHit ? kHit : kMiss));
            // The glyph is capped at 80% of the face height; with a 20-px face the flame shrinks
            // to 16 px.
            const double size = std::min(isHit ? kFlameSize : kCrossSize, block.height() * 0.8);
            const QRectF glyph(block.center().x() - size / 2, block.center().y() - size / 2, size, size);
            IconFont::paint(painter, glyph, isHit ? QStringLiteral("local_fire_department") : QStringLiteral("close"),
                            isHit ? ColorShading::argb(kFlame) : QColor(Qt::white));
            painter.end();
            (isHit ? hit_ : miss_) = pixmap;
        }
    }
    return shot == BattleshipEngine::kHit ? hit_ : miss_;
}

void BattleshipBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal ratio = painter.device()->devicePixelRatio();
    painter.drawPixmap(0, 0, background(ratio));
    const int c = cell();
    // A widget too small for any cell shows only the background.
    if (c <= 0) {
        return;
    }
    for (int row = 0; row < BattleshipEngine::kSize; ++row) {
        for (int col = 0; col < BattleshipEngine::kSize; ++col) {
            const int shot = engine_->shotAt(row, col);
            if (shot != BattleshipEngine::kNotFired) {
                // The face pixmap covers the whole cell with the block inset as in the background,
                // so it lands exactly on the unfired block.
                painter.drawPixmap(cellRect(row, col).topLeft(), face(shot, c, ratio));
            }
        }
    }
}

}  // namespace tolvaren
