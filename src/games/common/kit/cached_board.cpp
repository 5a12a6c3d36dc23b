/*
 * Keeps a board's unchanging background in one pixmap, drawn by the subclass's paintBackground,
 * and lays out a square board and n × n cell grids inside it. background() rebuilds the pixmap
 * lazily. A resize or palette change drops it through dropCaches, which also calls
 * dropOtherCaches. paintSquareFrame records that the board is square, which changes the rectangle
 * stageContentRect reports.
 */
#include "games/common/kit/cached_board.h"

#include <QEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace tolvaren {

CachedBoard::CachedBoard(QWidget* parent) : QWidget(parent) {}

const QPixmap& CachedBoard::background(qreal pixelRatio) {
    // The pixmap is rebuilt when it is missing or was drawn at another pixel ratio; size changes
    // are covered because resizeEvent drops it.
    if (!background_.isNull() && background_.devicePixelRatio() == pixelRatio) {
        return background_;
    }
    background_ = QPixmap(size() * pixelRatio);
    background_.setDevicePixelRatio(pixelRatio);
    background_.fill(Qt::transparent);
    QPainter painter(&background_);
    paintBackground(painter);
    return background_;
}

void CachedBoard::paintFrame(QPainter& painter, const QRect& rect) {
    frame_.paint(painter, QRectF(rect), palette());
}

QRectF CachedBoard::stageContentRect() const {
    if (square_) {
        const int side = squareSide();
        return side > 0 ? QRectF((width() - side) / 2, 0, side, side) : QRectF();
    }
    return CartoonBoardLook::frameRect(QRectF(rect()));
}

int CachedBoard::squareSide() const {
    // As wide as the widget but no taller than the height above the shadow strip, and never
    // negative.
    return std::max(0, std::min(width(), height() - static_cast<int>(CartoonBoard3D::kShadow)));
}

CachedBoard::SquareGrid CachedBoard::squareGrid(int n, double inset, int gap) const {
    const int side = squareSide();
    if (n <= 0) {
        // No cells: a zero cell side at the square's top-left corner, so gridCellAt finds nothing.
        return {0, QPoint((width() - side) / 2, 0)};
    }
    const double room = std::max(0.0, side - 2 * inset);
    // Example: side 300, inset 10, gap 2 and n 8 give room 280 and cell floor((280 − 14) / 8) =
    // 33; that uses 278 pixels, so the offset is round(22 / 2) = 11.
    const int cell = std::max(0, static_cast<int>(std::floor((room - gap * (n - 1)) / n)));
    const int used = cell * n + gap * (n - 1);
    const int offset = static_cast<int>(std::lround((side - used) / 2.0));
    return {cell, QPoint((width() - side) / 2 + offset, offset)};
}

QRect CachedBoard::gridCellRect(const SquareGrid& grid, int row, int col) {
    return QRect(grid.origin.x() + col * grid.cell, grid.origin.y() + row * grid.cell, grid.cell, grid.cell);
}

std::optional<std::pair<int, int>> CachedBoard::gridCellAt(const SquareGrid& grid, int n, QPointF at) {
    // A zero cell side means there is no grid, and it also keeps the division below off zero.
    if (grid.cell <= 0) {
        return std::nullopt;
    }
    const QPointF local = at - QPointF(grid.origin);
    // Floored, so points just left of or above the origin give −1 and are rejected.
    const int col = static_cast<int>(std::floor(local.x() / grid.cell));
    const int row = static_cast<int>(std::floor(local.y() / grid.cell));
    if (row < 0 || col < 0 || row >= n || col >= n) {
        return std::nullopt;
    }
    return std::pair{row, col};
}

void CachedBoard::paintSquareFrame(QPainter& painter) {
    // From now on stageContentRect reports this square instead of the frame rectangle.
    square_ = true;
    const int side = squareSide();
    paintFrame(painter, QRect((width() - side) / 2, 0, side, side + static_cast<int>(CartoonBoard3D::kShadow)));
}

void CachedBoard::dropCaches() {
    background_ = QPixmap();
    dropOtherCaches();
}

void CachedBoard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    dropCaches();
}

void CachedBoard::changeEvent(QEvent* event) {
    // Palette colours go into the cached background, so it is redrawn on the next paint.
    if (event->type() == QEvent::PaletteChange) {
        dropCaches();
        update();
    }
    QWidget::changeEvent(event);
}

}  // namespace tolvaren
