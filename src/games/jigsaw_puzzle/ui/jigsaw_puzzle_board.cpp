/*
 * Draws the jigsaw board from a snapshot given to setState: a square frame, then either the whole
 * picture as a preview or an n x n grid of slot blocks, each holding a piece. Geometry is whole
 * pixels and is worked out from the widget size on each call. contentRect gives the square inside
 * the frame, cellSide divides it among n cells with gaps, and gridOrigin centres the remainder.
 * slotRect, pieceRect and slotAt build on those. Block pixmaps are cached per look until the cell
 * side or pixel ratio changes, and the picture comes from two PaintCache objects, one per size.
 */
#include "games/jigsaw_puzzle/ui/jigsaw_puzzle_board.h"

#include "games/jigsaw_puzzle/ui/procedural_art_painter.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

// One key for both caches; each PaintCache is its own object holding one picture size.
const QString kPictureKey = QStringLiteral("jigsaw_picture");

// The block of a slot: selected, locked and other, in that order.
const CartoonBlock3D::Look kLooks[] = {
    {ColorShading::argb(0xFFFACC15), JigsawPuzzleBoard::kBlockRadius, 4.5, 2.4},
    {ColorShading::argb(0xFF22C55E), JigsawPuzzleBoard::kBlockRadius, 1.5, 1.6},
    {ColorShading::argb(0xFF6366F1), JigsawPuzzleBoard::kBlockRadius, 3.0, 1.6},
};

// Every piece has one size, so that one picture serves them all: the slot
// less room for the deepest block and the widest border, which leaves a thin
// rim of the block's colour around each piece.
constexpr int kPieceShrink = 10;

// From the widget's edge to the content.
constexpr double kContentInset =
    CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder + CartoonBoard3D::kSurfaceBorder +
    JigsawPuzzleBoard::kPadding;

}  // namespace

// Presses pass through to the view, which maps them with slotAt.
JigsawPuzzleBoard::JigsawPuzzleBoard(QWidget* parent) : CachedBoard(parent) {
    frame()->setPadding(QMarginsF(kPadding, kPadding, kPadding, kPadding));
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void JigsawPuzzleBoard::setState(int gridSize, const std::vector<int>& order, std::optional<int> selectedSlot,
                                 bool showPreview) {
    // Clamped to 1 so later division and modulo by gridSize_ never see zero.
    gridSize = std::max(1, gridSize);
    // An unchanged snapshot returns without a repaint.
    if (gridSize == gridSize_ && order == order_ && selectedSlot == selectedSlot_ && showPreview == showPreview_) {
        return;
    }
    gridSize_ = gridSize;
    order_ = order;
    selectedSlot_ = selectedSlot;
    showPreview_ = showPreview;
    update();
}

QRect JigsawPuzzleBoard::contentRect() const {
    // The side is the smaller of the width and the height less the shadow strip; the square is
    // centred across and top-aligned, leaving the shadow below.
    const int side = std::max(0, std::min(width(), height() - static_cast<int>(CartoonBoard3D::kShadow)));
    const int inset = static_cast<int>(std::ceil(kContentInset));
    const int content = std::max(0, side - 2 * inset);
    return QRect((width() - side) / 2 + inset, inset, content, content);
}

int JigsawPuzzleBoard::cellSide() const {
    const int n = gridSize_;
    // For example, content 200 wide with n 4 gives (200 - 15) / 4 = 46, the integer division
    // dropping a pixel.
    return std::max(0, (contentRect().width() - kSlotGap * (n - 1)) / n);
}

QPoint JigsawPuzzleBoard::gridOrigin() const {
    const QRect content = contentRect();
    const int used = cellSide() * gridSize_ + kSlotGap * (gridSize_ - 1);
    // The pixels lost to integer division are split on both sides; the same offset serves both
    // axes because the content is square. With 4 x 46 + 15 = 199 used of 200, the offset is 0.
    const int offset = (content.width() - used) / 2;
    return content.topLeft() + QPoint(offset, offset);
}

QRect JigsawPuzzleBoard::slotRect(int slot) const {
    const int cell = cellSide();
    const int step = cell + kSlotGap;
    const QPoint origin = gridOrigin();
    // Row-major: slot 5 in a 4-wide grid is row 1, column 1.
    return QRect(origin.x() + (slot % gridSize_) * step, origin.y() + (slot / gridSize_) * step, cell, cell);
}

int JigsawPuzzleBoard::lookOf(int slot) const {
    // Selection outranks the home state.
    if (selectedSlot_ && *selectedSlot_ == slot) {
        return 0;
    }
    // The bounds check covers an order_ whose length does not match the grid.
    const bool home = slot >= 0 && slot < static_cast<int>(order_.size()) &&
                      order_[static_cast<std::size_t>(slot)] == slot;
    return home ? 1 : 2;
}

QRect JigsawPuzzleBoard::pieceRect(int slot) const {
    const QRect cell = slotRect(slot);
    const CartoonBlock3D::Look& look = kLooks[lookOf(slot)];
    // Every look leaves the same side, so one picture size serves all pieces; only the vertical
    // placement depends on the look's depth.
    const int side = std::max(0, cell.width() - kPieceShrink);
    const double faceHeight = cell.height() - look.depth;
    // For example, a 46 cell with depth 3 gives side 36 and face height 43, so top = lround(3.5) =
    // 4.
    const int top = static_cast<int>(std::lround((faceHeight - side) / 2.0));
    return QRect(cell.x() + (cell.width() - side) / 2, cell.y() + top, side, side);
}

std::optional<int> JigsawPuzzleBoard::slotAt(const QPoint& point) const {
    // A linear scan; points in the gaps match no slot.
    for (int slot = 0; slot < gridSize_ * gridSize_; ++slot) {
        if (slotRect(slot).contains(point)) {
            return slot;
        }
    }
    return std::nullopt;
}

void JigsawPuzzleBoard::dropOtherCaches() {
    // Resetting the cached cell side makes the next block() call repaint all three looks, unless
    // the new cell side is also 0.
    blockCell_ = 0;
}

void JigsawPuzzleBoard::paintBackground(QPainter& painter) {
    paintSquareFrame(painter);
}

const QPixmap& JigsawPuzzleBoard::block(int look, qreal pixelRatio) {
    const int cell = cellSide();
    // Any change of cell side or pixel ratio clears all three looks at once, so they never mix
    // sizes.
    if (cell != blockCell_ || pixelRatio != blockPixelRatio_) {
        for (QPixmap& pixmap : blocks_) {
            pixmap = QPixmap();
        }
        blockCell_ = cell;
        blockPixelRatio_ = pixelRatio;
    }
    QPixmap& pixmap = blocks_[look];
    if (pixmap.isNull()) {
        // The pixel size is the cell times the ratio, with the ratio set back on the pixmap so it
        // draws at cell size.
        pixmap = QPixmap(QSize(cell, cell) * pixelRatio);
        pixmap.setDevicePixelRatio(pixelRatio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // The top face leaves that look's depth at the bottom for the block's side.
        CartoonBlock3D::paintTile(painter, QRectF(0, 0, cell, cell - kLooks[look].depth), kLooks[look]);
    }
    return pixmap;
}

void JigsawPuzzleBoard::paintSlots(QPainter& painter) {
    const int n = gridSize_;
    // Nothing is drawn unless order_ holds exactly n² pieces and there is room for cells.
    if (order_.size() != static_cast<std::size_t>(n * n) || cellSide() <= 0) {
        return;
    }
    const qreal pixelRatio = painter.device()->devicePixelRatio();
    // Slot 0 stands for all pieces, since every piece has the same side.
    const int pieceSide = pieceRect(0).width();
    const QSize picture(pieceSide * n, pieceSide * n);
    // Each piece is the picture as a brush, shifted so that the piece's part
    // fills its rounded rect: only that rect is touched, with smooth corners.
    const QPixmap& whole = pieces_.pixmap(picture, kPictureKey, pixelRatio, [picture](QPainter& p) {
        ProceduralArtPainter::paintPicture(p, QSizeF(picture));
    });
    QBrush brush(whole);
    painter.setPen(Qt::NoPen);
    for (int slot = 0; slot < n * n; ++slot) {
        painter.drawPixmap(slotRect(slot).topLeft(), block(lookOf(slot), pixelRatio));
        if (pieceSide <= 0) {
            continue;
        }
        const int piece = order_[static_cast<std::size_t>(slot)];
        const QRect target = pieceRect(slot);
        // Piece p's part of the picture starts at (p % n, p / n) x pieceSide, and the brush is
        // shifted so that part lands on the target. For example, n 3, piece 4, side 36: the part
        // at (36, 36) moves to target's top left.
        brush.setTransform(QTransform::fromTranslate(target.x() - (piece % n) * pieceSide,
                                                     target.y() - (piece / n) * pieceSide));
        painter.setBrush(brush);
        painter.drawRoundedRect(QRectF(target), kPieceRadius, kPieceRadius);
    }
}

void JigsawPuzzleBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal pixelRatio = painter.device()->devicePixelRatio();
    // The cached frame comes first, then the preview or the slots over it.
    painter.drawPixmap(0, 0, background(pixelRatio));
    const QRect content = contentRect();
    if (content.isEmpty()) {
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (showPreview_) {
        const QSize size = content.size();
        QBrush brush(preview_.pixmap(size, kPictureKey, pixelRatio, [size](QPainter& p) {
            ProceduralArtPainter::paintPicture(p, QSizeF(size));
        }));
        // The brush is anchored at the content's top left, so the picture fills the rounded rect
        // exactly.
        brush.setTransform(QTransform::fromTranslate(content.x(), content.y()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(brush);
        painter.drawRoundedRect(QRectF(content), kContentRadius, kContentRadius);
        return;
    }
    // The slots lie within the content; the blocks' own corners are rounder
    // than the content's, so they need no clip.
    paintSlots(painter);
}

}  // namespace tolvaren
