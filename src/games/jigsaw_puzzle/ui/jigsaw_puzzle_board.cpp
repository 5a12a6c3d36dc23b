#include "games/jigsaw_puzzle/ui/jigsaw_puzzle_board.h"

#include "games/jigsaw_puzzle/ui/procedural_art_painter.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

const QString kPictureKey = QStringLiteral("jigsaw_picture");

// The looks of a slot's block.
const CartoonBlock3D::Look kSelected{ColorShading::argb(0xFFFACC15), JigsawPuzzleBoard::kBlockRadius, 4.5, 2.4};
const CartoonBlock3D::Look kLocked{ColorShading::argb(0xFF22C55E), JigsawPuzzleBoard::kBlockRadius, 1.5, 1.6};
const CartoonBlock3D::Look kOther{ColorShading::argb(0xFF6366F1), JigsawPuzzleBoard::kBlockRadius, 3.0, 1.6};

// Every piece has one size, so that one picture serves them all: the slot
// less room for the deepest block and the widest border, which leaves a thin
// rim of the block's colour around each piece.
constexpr int kPieceShrink = 10;

// From the widget's edge to the content.
constexpr double kContentInset =
    CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder + CartoonBoard3D::kSurfaceBorder +
    JigsawPuzzleBoard::kPadding;

}  // namespace

JigsawPuzzleBoard::JigsawPuzzleBoard(QWidget* parent) : QWidget(parent), frameWidget_(new CartoonBoard3D(this)) {
    frameWidget_->hide();
    frameWidget_->setPadding(QMarginsF(kPadding, kPadding, kPadding, kPadding));
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void JigsawPuzzleBoard::setState(int gridSize, const std::vector<int>& order, std::optional<int> selectedSlot,
                                 bool showPreview) {
    gridSize = std::max(1, gridSize);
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
    const int side = std::max(0, std::min(width(), height() - static_cast<int>(CartoonBoard3D::kShadow)));
    const int inset = static_cast<int>(std::ceil(kContentInset));
    const int content = std::max(0, side - 2 * inset);
    return QRect((width() - side) / 2 + inset, inset, content, content);
}

int JigsawPuzzleBoard::cellSide() const {
    const int n = gridSize_;
    return std::max(0, (contentRect().width() - kSlotGap * (n - 1)) / n);
}

QPoint JigsawPuzzleBoard::gridOrigin() const {
    const QRect content = contentRect();
    const int used = cellSide() * gridSize_ + kSlotGap * (gridSize_ - 1);
    const int offset = (content.width() - used) / 2;
    return content.topLeft() + QPoint(offset, offset);
}

QRect JigsawPuzzleBoard::slotRect(int slot) const {
    const int cell = cellSide();
    const int step = cell + kSlotGap;
    const QPoint origin = gridOrigin();
    return QRect(origin.x() + (slot % gridSize_) * step, origin.y() + (slot / gridSize_) * step, cell, cell);
}

QRect JigsawPuzzleBoard::pieceRect(int slot) const {
    const QRect cell = slotRect(slot);
    const CartoonBlock3D::Look& look = !selectedSlot_ || *selectedSlot_ != slot
                                           ? (slot < static_cast<int>(order_.size()) &&
                                                      order_[static_cast<std::size_t>(slot)] == slot
                                                  ? kLocked
                                                  : kOther)
                                           : kSelected;
    const int side = std::max(0, cell.width() - kPieceShrink);
    const double faceHeight = cell.height() - look.depth;
    const int top = static_cast<int>(std::lround((faceHeight - side) / 2.0));
    return QRect(cell.x() + (cell.width() - side) / 2, cell.y() + top, side, side);
}

std::optional<int> JigsawPuzzleBoard::slotAt(const QPoint& point) const {
    for (int slot = 0; slot < gridSize_ * gridSize_; ++slot) {
        if (slotRect(slot).contains(point)) {
            return slot;
        }
    }
    return std::nullopt;
}

void JigsawPuzzleBoard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    frame_ = QPixmap();
}

void JigsawPuzzleBoard::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        frame_ = QPixmap();
        update();
    }
    QWidget::changeEvent(event);
}

const QPixmap& JigsawPuzzleBoard::frame(qreal pixelRatio) {
    if (!frame_.isNull() && frame_.devicePixelRatio() == pixelRatio) {
        return frame_;
    }
    frame_ = QPixmap(size() * pixelRatio);
    frame_.setDevicePixelRatio(pixelRatio);
    frame_.fill(Qt::transparent);
    QPainter painter(&frame_);
    const int side = std::max(0, std::min(width(), height() - static_cast<int>(CartoonBoard3D::kShadow)));
    frameWidget_->resize(side, side + static_cast<int>(CartoonBoard3D::kShadow));
    frameWidget_->render(&painter, QPoint((width() - side) / 2, 0), QRegion(), QWidget::RenderFlags());
    return frame_;
}

void JigsawPuzzleBoard::paintSlots(QPainter& painter) {
    const int n = gridSize_;
    if (order_.size() != static_cast<std::size_t>(n * n) || cellSide() <= 0) {
        return;
    }
    const int pieceSide = pieceRect(0).width();
    const QSize picture(pieceSide * n, pieceSide * n);
    for (int slot = 0; slot < n * n; ++slot) {
        const int piece = order_[static_cast<std::size_t>(slot)];
        const bool selected = selectedSlot_ && *selectedSlot_ == slot;
        const CartoonBlock3D::Look& look = selected ? kSelected : (piece == slot ? kLocked : kOther);
        const QRect cell = slotRect(slot);
        CartoonBlock3D::paintTile(painter, QRectF(cell.x(), cell.y(), cell.width(), cell.height() - look.depth),
                                  look);
        if (pieceSide <= 0) {
            continue;
        }
        const QRect target = pieceRect(slot);
        painter.save();
        QPainterPath clip;
        clip.addRoundedRect(QRectF(target), kPieceRadius, kPieceRadius);
        painter.setClipPath(clip, Qt::IntersectClip);
        painter.translate(target.x() - (piece % n) * pieceSide, target.y() - (piece / n) * pieceSide);
        pieces_.paint(painter, picture, kPictureKey,
                      [picture](QPainter& p) { ProceduralArtPainter::paintPicture(p, QSizeF(picture)); });
        painter.restore();
    }
}

void JigsawPuzzleBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, frame(painter.device()->devicePixelRatio()));
    const QRect content = contentRect();
    if (content.isEmpty()) {
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(content), kContentRadius, kContentRadius);
    painter.setClipPath(clip);
    if (showPreview_) {
        painter.translate(content.topLeft());
        preview_.paint(painter, content.size(), kPictureKey,
                       [size = content.size()](QPainter& p) { ProceduralArtPainter::paintPicture(p, QSizeF(size)); });
        return;
    }
    paintSlots(painter);
}

}  // namespace tolvaren
