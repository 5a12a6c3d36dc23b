/*
 * Draws the arrow puzzle grid on a cached board base. The frame comes from the base's background
 * pixmap, each arrow block comes from a small pixmap cache keyed by direction and blocked state,
 * and the hint outline is drawn fresh on each paint. The view pushes state through setGrid and
 * setMarks, each of which repaints only on a real change. Mouse events pass through the widget, so
 * the view maps clicks itself through cellAt. cellRect and cellAt share layout(), so painting and
 * hit testing agree.
 */
#include "games/arrow_puzzle/ui/arrow_puzzle_board.h"

#include "core/theme/app_theme.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kFrame = 0xFF0F766E;
constexpr quint32 kSurface = 0xFFF0FDFA;
constexpr quint32 kHint = 0xFFFACC15;
// Cells start inside the frame inset, both borders and the padding; this is the inset the grid
// layout is given.
constexpr double kGridInset = CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder +
                              CartoonBoard3D::kSurfaceBorder + ArrowPuzzleBoard::kPadding;

QString arrowIcon(GameDirection direction) {
    switch (direction) {
        case GameDirection::up:
            return QStringLiteral("arrow_upward_rounded");
        case GameDirection::down:
            return QStringLiteral("arrow_downward_rounded");
        case GameDirection::left:
            return QStringLiteral("arrow_back_rounded");
        case GameDirection::right:
            return QStringLiteral("arrow_forward_rounded");
    }
    return QStringLiteral("arrow_upward_rounded");
}

}  // namespace

ArrowPuzzleBoard::ArrowPuzzleBoard(QWidget* parent) : CachedBoard(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    frame()->setFrameColor(ColorShading::argb(kFrame));
    frame()->setSurfaceColor(ColorShading::argb(kSurface));
    frame()->setRadius(22);
    frame()->setPadding(QMarginsF(kPadding, kPadding, kPadding, kPadding));
}

QColor ArrowPuzzleBoard::directionColor(GameDirection direction) {
    switch (direction) {
        case GameDirection::up:
            return ColorShading::argb(0xFF4F46E5);
        case GameDirection::down:
            return ColorShading::argb(0xFF0EA5E9);
        case GameDirection::left:
            return ColorShading::argb(0xFFF59E0B);
        case GameDirection::right:
            return ColorShading::argb(0xFF10B981);
    }
    return ColorShading::argb(0xFF4F46E5);
}

void ArrowPuzzleBoard::setGrid(const std::vector<ArrowCell>& grid, int size) {
    // A size below 1 is raised to 1, so layout always gets at least one cell per side.
    size = std::max(1, size);
    if (grid == grid_ && size == size_) {
        return;
    }
    if (size != size_) {
        // Only a size change drops the base's caches; a grid change at the same size just
        // repaints.
        dropCaches();
    }
    grid_ = grid;
    size_ = size;
    update();
}

void ArrowPuzzleBoard::setMarks(std::optional<Cell> blocked, std::optional<Cell> hint) {
    if (blocked == blocked_ && hint == hint_) {
        return;
    }
    blocked_ = blocked;
    hint_ = hint;
    update();
}

ArrowPuzzleBoard::Grid ArrowPuzzleBoard::layout() const {
    const SquareGrid g = squareGrid(size_, kGridInset, kCellGap);
    return {g.cell, g.origin};
}

QRect ArrowPuzzleBoard::cellRect(int row, int column) const {
    const Grid g = layout();
    const int step = g.cell + kCellGap;
    // With 60 px cells and the 6 px gap, column 2 starts 132 px right of the origin.
    return QRect(g.origin.x() + column * step, g.origin.y() + row * step, g.cell, g.cell);
}

std::optional<ArrowPuzzleBoard::Cell> ArrowPuzzleBoard::cellAt(QPoint point) const {
    const Grid g = layout();
    const int step = g.cell + kCellGap;
    // Points left of or above the origin are refused first. Integer division rounds toward zero,
    // so an offset of -5 would otherwise map to cell 0.
    if (g.cell <= 0 || point.x() < g.origin.x() || point.y() < g.origin.y()) {
        return std::nullopt;
    }
    const int column = (point.x() - g.origin.x()) / step;
    const int row = (point.y() - g.origin.y()) / step;
    // The division picks the cell whose step holds the point, and the rect test then drops the
    // gap. With 60 px cells, an offset of 130 gives column 1, whose rect ends at 126, so the
    // result is no cell.
    if (row >= size_ || column >= size_ || !cellRect(row, column).contains(point)) {
        return std::nullopt;
    }
    return std::make_pair(row, column);
}

void ArrowPuzzleBoard::dropOtherCaches() {
    blocks_.clear();
}

void ArrowPuzzleBoard::paintBackground(QPainter& painter) {
    paintSquareFrame(painter);
}

const QPixmap& ArrowPuzzleBoard::block(GameDirection direction, bool blocked, int cell, qreal pixelRatio) {
    // Blocks are cached for one cell size and pixel ratio; a change in either empties the cache.
    if (cell != blockCell_ || pixelRatio != blockPixelRatio_) {
        blocks_.clear();
        blockCell_ = cell;
        blockPixelRatio_ = pixelRatio;
    }
    // The cache holds at most eight blocks: one per direction, plain or blocked.
    const int key = static_cast<int>(direction) * 2 + (blocked ? 1 : 0);
    const auto found = blocks_.constFind(key);
    if (found != blocks_.cend()) {
        return *found;
    }
    // The pixmap holds cell x ratio device pixels and is tagged with the ratio, so it draws at
    // cell x cell logical size.
    QPixmap pixmap(QSize(cell, cell) * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The face leaves the block depth free below it for the raised edge. The icon is 55% of the
    // face height, so a 60 px cell gets a 56.5 px face and a 31 px icon.
    const QRectF face(0, 0, cell, cell - kBlockDepth);
    const QColor color = blocked ? AppTheme::current().error : directionColor(direction);
    CartoonBlock3D::paintTile(painter, face, CartoonBlock3D::Look{color, kBlockRadius, kBlockDepth, kBlockBorder});
    const double icon = std::round(face.height() * 0.55);
    IconFont::paint(painter, QRectF(face.center().x() - icon / 2, face.center().y() - icon / 2, icon, icon),
                    arrowIcon(direction), Qt::white);
    painter.end();
    // The reference points into the hash and is only good until the next insert or clear, so
    // callers draw it at once.
    return *blocks_.insert(key, pixmap);
}

void ArrowPuzzleBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal pixelRatio = painter.device()->devicePixelRatio();
    painter.drawPixmap(0, 0, background(pixelRatio));
    const auto n = static_cast<std::size_t>(size_);
    const int cell = layout().cell;
    // Nothing but the frame is drawn when the grid length does not match the size or the layout
    // leaves no room. A mismatch happens, for example, before the first setGrid, when size_ is 5
    // and the grid is empty.
    if (grid_.size() != n * n || cell <= 0) {
        return;
    }
    for (std::size_t i = 0; i < grid_.size(); ++i) {
        if (!grid_[i]) {
            continue;
        }
        const Cell here(static_cast<int>(i / n), static_cast<int>(i % n));
        painter.drawPixmap(cellRect(here.first, here.second).topLeft(),
                           block(*grid_[i], blocked_ == here, cell, pixelRatio));
    }
    // The hint is drawn only for an in-range cell that still holds an arrow, so a stale hint on a
    // cleared cell shows nothing.
    if (hint_ && hint_->first >= 0 && hint_->first < size_ && hint_->second >= 0 && hint_->second < size_ &&
        grid_[static_cast<std::size_t>(hint_->first * size_ + hint_->second)]) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(ColorShading::argb(kHint), kHintBorder));
        painter.setBrush(Qt::NoBrush);
        // Growing the rect by half the pen width puts the stroke's inner edge on the cell's edge,
        // so the outline frames the block from outside.
        const double half = kHintBorder / 2;
        painter.drawPath(CartoonBox::roundedRect(
            QRectF(cellRect(hint_->first, hint_->second)).adjusted(-half, -half, half, half), kHintRadius));
    }
}

}  // namespace tolvaren
