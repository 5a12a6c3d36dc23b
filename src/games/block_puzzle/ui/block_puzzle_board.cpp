/*
 * Draws the block puzzle grid and caches the tile images it uses. BlockPuzzleFaces builds one
 * pixmap per colour, size, depth and pixel ratio and keeps them all in a shared cache.
 * BlockPuzzleBoard paints the frame and the empty wells as a cached background. It then stamps a
 * face on each filled cell and a fainter, flatter face on the empty cells of a drop preview. The
 * owner feeds in board values and preview indices through setCells and setPreview. It also maps
 * pointer positions to cells with cellAt and nearestCellAt, because the widget lets mouse events
 * pass through.
 */
#include "games/block_puzzle/ui/block_puzzle_board.h"

#include "core/theme/theme_spec.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QEvent>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kNavy = 0xFF0F172A;
// The distance from the widget's square edge to the first cell: the frame's inset and borders plus
// the padding set in the constructor, so the two must stay in step.
constexpr double kGridInset = CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder +
                              CartoonBoard3D::kSurfaceBorder + BlockPuzzleBoard::kPadding;

// A fifth of the side, clamped to 3 to 10: a side of 30 gives 6, and 60 gives 10.
double cornerRadius(int side) {
    return std::clamp(side * 0.2, 3.0, 10.0);
}

}  // namespace

QColor BlockPuzzleFaces::paletteColor(int index) {
    static constexpr std::array<quint32, kPaletteSize> kPalette{
        0x00000000, 0xFF6366F1, 0xFF06B6D4, 0xFF10B981, 0xFFF59E0B,
        0xFFEC4899, 0xFF8B5CF6, 0xFFF97316, 0xFF64748B,
    };
    // Index 0 maps to a transparent entry as well, so empty cells draw nothing.
    if (index < 0 || index >= kPaletteSize) {
        return QColor(Qt::transparent);
    }
    return ColorShading::argb(kPalette[static_cast<std::size_t>(index)]);
}

const QPixmap& BlockPuzzleFaces::face(int colorIndex, int side, double depth, qreal pixelRatio) {
    static QHash<quint64, QPixmap> cache;
    // Packs colour (8 bits), side (16), depth × 100 (16) and pixel ratio × 100 (16) into one key.
    // Depth 2.7 and ratio 1.5 become 270 and 150, so values equal to two decimals share a pixmap.
    const auto field = [](long value, int bits) { return static_cast<quint64>(value) & ((quint64{1} << bits) - 1); };
    const quint64 key = field(colorIndex, 8) | field(side, 16) << 8 | field(std::lround(depth * 100), 16) << 24 |
                        field(std::lround(pixelRatio * 100), 16) << 40;
    const auto found = cache.constFind(key);
    if (found != cache.cend()) {
        return *found;
    }
    // Sizes change with the window; old sizes are not worth keeping.
    if (cache.size() > 512) {
        cache.clear();
    }
    // The key uses the side as asked, while drawing needs at least one pixel.
    side = std::max(1, side);
    QPixmap pixmap(QSize(side, side) * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Depth is capped at a quarter of the side, and the tile is painted into the top of the
    // square, the side minus that depth.
    const double shownDepth = std::min(depth, side / 4.0);
    const double border = side >= 20 ? 1.8 : 1.2;
    CartoonBlock3D::paintTile(painter, QRectF(0, 0, side, side - shownDepth),
                              CartoonBlock3D::Look{paletteColor(colorIndex), cornerRadius(side), shownDepth, border});
    painter.end();
    // The returned reference points into the cache, so use it before the next call, which may
    // insert or clear entries.
    return *cache.insert(key, pixmap);
}

BlockPuzzleBoard::BlockPuzzleBoard(QWidget* parent) : CachedBoard(parent) {
    // Pointer events pass through to the owning view, which maps positions with cellAt or
    // nearestCellAt.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    frame()->setPadding(QMarginsF(kPadding, kPadding, kPadding, kPadding));
}

void BlockPuzzleBoard::setCells(const std::vector<int>& cells, int size) {
    size = std::max(1, size);
    // Unchanged input skips the repaint.
    if (cells == cells_ && size == size_) {
        return;
    }
    // Only a size change drops the cached background, because it draws the empty wells for the
    // current size. Cell values are painted on top on every repaint.
    if (size != size_) {
        dropCaches();
    }
    cells_ = cells;
    size_ = size;
    update();
}

void BlockPuzzleBoard::setPreview(const std::vector<int>& cells, int colorIndex) {
    // Preview entries are board indices, row × size + column.
    if (cells == preview_ && colorIndex == previewColor_) {
        return;
    }
    preview_ = cells;
    previewColor_ = colorIndex;
    update();
}

BlockPuzzleBoard::Grid BlockPuzzleBoard::grid() const {
    const SquareGrid g = squareGrid(size_, kGridInset, kCellGap);
    return {g.cell, g.origin};
}

QRect BlockPuzzleBoard::cellRect(int row, int column) const {
    const Grid g = grid();
    const int step = g.cell + kCellGap;
    // For example, were the cell 40 and the gap 4, column 2 would start 88 past the grid origin.
    return QRect(g.origin.x() + column * step, g.origin.y() + row * step, g.cell, g.cell);
}

std::optional<std::pair<int, int>> BlockPuzzleBoard::cellAt(QPoint point) const {
    const Grid g = grid();
    const int step = g.cell + kCellGap;
    // Points left of or above the origin are refused before dividing, because integer division
    // would round small negative offsets to cell 0.
    if (g.cell <= 0 || point.x() < g.origin.x() || point.y() < g.origin.y()) {
        return std::nullopt;
    }
    const int column = (point.x() - g.origin.x()) / step;
    const int row = (point.y() - g.origin.y()) / step;
    // Points in the gap after a cell pass the division but fail the rectangle test.
    if (row >= size_ || column >= size_ || !cellRect(row, column).contains(point)) {
        return std::nullopt;
    }
    return std::make_pair(row, column);
}

std::optional<std::pair<int, int>> BlockPuzzleBoard::nearestCellAt(QPoint point) const {
    const Grid g = grid();
    const int step = g.cell + kCellGap;
    const int span = size_ * step - kCellGap;
    const QPoint offset = point - g.origin;
    // span stops at the last cell's edge and leaves out the trailing gap.
    if (g.cell <= 0 || offset.x() < 0 || offset.y() < 0 || offset.x() >= span || offset.y() >= span) {
        return std::nullopt;
    }
    // Adding half a gap splits each gap between its two neighbouring cells, and the min keeps the
    // last cell's index in range.
    const auto index = [&](int along) { return std::min(size_ - 1, (along + kCellGap / 2) / step); };
    return std::make_pair(index(offset.y()), index(offset.x()));
}

void BlockPuzzleBoard::paintBackground(QPainter& painter) {
    paintSquareFrame(painter);

    // Wells get a faint white tint on dark palettes and a faint kNavy tint on light ones, each
    // with a slightly stronger border.
    const bool dark = ThemeSpec::isDarkPalette(palette());
    CartoonBox::Style well;
    well.radius = cornerRadius(grid().cell);
    well.fill = dark ? ColorShading::withAlpha(Qt::white, 0.05) : ColorShading::withAlpha(ColorShading::argb(kNavy), 0.04);
    well.border = dark ? ColorShading::withAlpha(Qt::white, 0.14) : ColorShading::withAlpha(ColorShading::argb(kNavy), 0.14);
    well.borderWidth = 1.2;
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int row = 0; row < size_; ++row) {
        for (int column = 0; column < size_; ++column) {
            CartoonBox::paint(painter, QRectF(cellRect(row, column)), well);
        }
    }
}

void BlockPuzzleBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal pixelRatio = painter.device()->devicePixelRatio();
    // The cached background is drawn first, even when the cells cannot be drawn.
    painter.drawPixmap(0, 0, background(pixelRatio));
    const auto n = static_cast<std::size_t>(size_);
    const int cell = grid().cell;
    // If the cell count does not match the size, or the grid is too small to hold cells, only the
    // background is shown.
    if (cells_.size() != n * n || cell <= 0) {
        return;
    }
    // Tile depth is 9% of the cell, clamped to 2 to 4.
    const double depth = std::clamp(cell * 0.09, 2.0, 4.0);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const int value = cells_[i];
        // Every value from 1 up is drawn with its palette entry, obstacles (8) included.
        if (value >= 1) {
            const int row = static_cast<int>(i / n);
            const int column = static_cast<int>(i % n);
            painter.drawPixmap(cellRect(row, column).topLeft(), BlockPuzzleFaces::face(value, cell, depth, pixelRatio));
        }
    }
    if (!preview_.empty()) {
        // The preview uses one face at half depth and lower opacity. It is drawn only on empty,
        // in-range cells, so it never covers placed pieces, and the opacity is reset afterwards.
        painter.setOpacity(kPreviewOpacity);
        const QPixmap& lower = BlockPuzzleFaces::face(previewColor_, cell, depth / 2, pixelRatio);
        for (const int index : preview_) {
            if (index >= 0 && static_cast<std::size_t>(index) < cells_.size() && cells_[static_cast<std::size_t>(index)] == 0) {
                painter.drawPixmap(cellRect(index / size_, index % size_).topLeft(), lower);
            }
        }
        painter.setOpacity(1.0);
    }
}

}  // namespace tolvaren
