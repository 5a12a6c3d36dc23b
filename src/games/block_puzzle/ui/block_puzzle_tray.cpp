/*
 * Draws block puzzle pieces from cached block faces. MiniPiece lays one face over each square of a
 * shape on its bounding grid, both as the dragged widget and through its static paint for other
 * widgets. TraySlot paints a tray place as a cartoon panel plus its piece, and blends the panel
 * between the selected and unselected colours on each FrameAnimation tick, starting from whatever
 * was last shown. Neither widget takes mouse input; the parent view hit-tests them and calls
 * setShape, setSelected, setDragging and select.
 */
#include "games/block_puzzle/ui/block_puzzle_tray.h"

#include "core/theme/app_theme.h"
#include "games/block_puzzle/logic/block_puzzle_engine.h"
#include "games/block_puzzle/ui/block_puzzle_board.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/frame_animation.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolvaren::block_puzzle {
namespace {

// The shadow depth grows with the cell at 12 % but stays within 1.5 to 3.5 px: 16 px cells give
// 1.92, and 40 px cells would give 3.5.
double blockDepth(double cellSize) {
    return std::clamp(cellSize * 0.12, 1.5, 3.5);
}

}  // namespace

MiniPiece::MiniPiece(const BlockShape* shape, double cellSize, QWidget* parent)
    : QWidget(parent), shape_(shape), cellSize_(cellSize) {
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setAttribute(Qt::WA_TranslucentBackground, true);
    if (shape_) resize(pieceSize(*shape_, cellSize_));
}

void MiniPiece::setShape(const BlockShape* shape) {
    shape_ = shape;
    if (shape_) resize(pieceSize(*shape_, cellSize_));
    update();
}

QSize MiniPiece::pieceSize(const BlockShape& shape, double cellSize) {
    // Rounded up so a fractional cell size never crops the last column or row.
    return QSize(static_cast<int>(std::ceil(shape.cols * cellSize)), static_cast<int>(std::ceil(shape.rows * cellSize)));
}

void MiniPiece::paint(QPainter& painter, QPointF topLeft, const BlockShape& shape, double cellSize) {
    // The face leaves kInset on each side of its place: 16 px cells give 16 - 3 = 13 px faces and
    // 28 px cells give 25; never below 1.
    const int side = std::max(1, static_cast<int>(std::lround(cellSize - 2 * kInset)));
    const QPixmap& face =
        BlockPuzzleFaces::face(shape.colorIndex, side, blockDepth(cellSize), painter.device()->devicePixelRatio());
    for (const BlockCell& cell : shape.cells) {
        painter.drawPixmap(QPointF(topLeft.x() + cell.column * cellSize + kInset, topLeft.y() + cell.row * cellSize + kInset),
                           face);
    }
}

void MiniPiece::paintEvent(QPaintEvent*) {
    if (!shape_) return;
    QPainter painter(this);
    paint(painter, QPointF(0, 0), *shape_, cellSize_);
}

TraySlot::TraySlot(int index, std::function<void(int)> onSelect, QWidget* parent)
    : QWidget(parent), index_(index), onSelect_(std::move(onSelect)), animation_(new FrameAnimation(kAnimationMs, nullptr, this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    // The target is read again on every tick, so a theme change during the 120 ms still ends on
    // the current colours; from_ stays fixed for the whole run.
    QObject::connect(animation_, &FrameAnimation::ticked, this, [this](double progress) {
        const PanelLook target = targetLook();
        shown_.fill = ColorShading::lerp(from_.fill, target.fill, progress);
        shown_.border = ColorShading::lerp(from_.border, target.border, progress);
        update();
    });
}

TraySlot::PanelLook TraySlot::targetLook() const {
    const ThemeSpec& theme = AppTheme::current();
    if (selected_) {
        return {ColorShading::withAlpha(theme.primaryContainer, 0.65), theme.primary};
    }
    // Unselected, the border is the fill colour at zero alpha, so it is invisible.
    return {theme.surfaceContainerHigh, ColorShading::withAlpha(theme.surfaceContainerHigh, 0.0)};
}

void TraySlot::animateToTarget() {
    // The first call sets the look at once without animating, since there is no shown look to
    // start from.
    if (!lookSet_) {
        shown_ = targetLook();
        lookSet_ = true;
        return;
    }
    from_ = shown_;
    animation_->start();
}

void TraySlot::setShape(const BlockShape* shape) {
    if (shape == shape_) return;
    shape_ = shape;
    update();
}

void TraySlot::setSelected(bool selected) {
    // lookSet_ lets the first call through even when the value is unchanged, so the look is set
    // before the first paint with a piece.
    if (selected == selected_ && lookSet_) return;
    selected_ = selected;
    animateToTarget();
    update();
}

void TraySlot::setDragging(bool dragging) {
    if (dragging == dragging_) return;
    dragging_ = dragging;
    update();
}

void TraySlot::select() {
    if (shape_ && onSelect_) onSelect_(index_);
}

QRectF TraySlot::pieceRect() const {
    if (!shape_) return {};
    const QSizeF piece = MiniPiece::pieceSize(*shape_, kCellSize);
    return QRectF(QPointF((width() - piece.width()) / 2.0, (height() - piece.height()) / 2.0), piece);
}

void TraySlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF panel = QRectF(rect()).adjusted(kBorderWidth / 2, kBorderWidth / 2, -kBorderWidth / 2, -kBorderWidth / 2);
    CartoonBox::Style style;
    style.radius = kRadius;
    if (!shape_) {
        style.fill = AppTheme::current().surfaceContainerLow;
        CartoonBox::paint(painter, panel, style);
        return;
    }
    // The theme may have changed since the last animation.
    const PanelLook look = animation_->isRunning() ? shown_ : targetLook();
    style.fill = look.fill;
    style.border = look.border;
    style.borderWidth = kBorderWidth;
    CartoonBox::paint(painter, panel, style);
    if (dragging_) painter.setOpacity(kDraggedOpacity);
    MiniPiece::paint(painter, pieceRect().topLeft(), *shape_, kCellSize);
}

}  // namespace tolvaren::block_puzzle
