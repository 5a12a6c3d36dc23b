/*
 * Paints the sliding puzzle board in two cached layers. The background pixmap comes from the
 * CachedBoard base, and paintBackground supplies it: the square frame plus one outlined well per
 * cell. Each tile is a separate pixmap, keyed by its value and by whether it sits in place.
 * setBoard stores the cells and schedules a repaint. paintEvent then draws the background and
 * blits a tile pixmap at each non-blank cell. cellRect and cellAt use the same grid geometry as
 * the painting, so the view's hit-testing matches what is drawn.
 */
#include "games/sliding_puzzle/ui/sliding_puzzle_board.h"

#include "core/theme/theme_spec.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kTeal = 0xFF14B8A6;
constexpr quint32 kNavy = 0xFF0F172A;
constexpr double kTileDepth = 4.0;
constexpr double kTileBorder = 2.0;
// Room kept free on each side of the number within a tile.
constexpr double kTextInset = 6.0;
// From the frame's edge to the cells.
constexpr double kGridInset = CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder +
                              CartoonBoard3D::kSurfaceBorder + SlidingPuzzleBoard::kPadding;

// The rounding follows the cell: 0.16 of its side, held between 4 and 12. For example, a 50 px
// cell gives 8, and a 20 px cell gives 4 (3.2 clamped up).
double cornerRadius(int cell) {
    return std::clamp(cell * 0.16, 4.0, 12.0);
}

}  // namespace

SlidingPuzzleBoard::SlidingPuzzleBoard(QWidget* parent) : CachedBoard(parent) {
    // Presses fall through to the parent view, which hit-tests them itself with cellAt.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    frame()->setPadding(QMarginsF(kPadding, kPadding, kPadding, kPadding));
}

void SlidingPuzzleBoard::setBoard(const std::vector<std::int64_t>& cells, int size) {
    size = std::max(1, size);
    // Identical data skips the repaint, because the view calls this on every refresh, including
    // ones that change only the moves text.
    if (cells == cells_ && size == size_) {
        return;
    }
    // A new side changes the cell size and the wells, so the cached pixmaps no longer fit. A
    // same-size update keeps them, since only the tiles' positions change.
    if (size != size_) {
        dropCaches();
    }
    cells_ = cells;
    size_ = size;
    update();
}

SlidingPuzzleBoard::Grid SlidingPuzzleBoard::grid() const {
    // The inset reaches from the widget edge past the frame and padding to the cells. The gap is
    // truncated to whole pixels, so every cellRect lands on whole pixels.
    const SquareGrid g = squareGrid(size_, kGridInset, static_cast<int>(kCellGap));
    return {g.cell, g.origin};
}

QRect SlidingPuzzleBoard::cellRect(int row, int column) const {
    const Grid g = grid();
    // Neighbouring cells start one cell plus one gap apart. For example, with a 90 px cell and an
    // 8 px gap, column 2 starts at origin + 196.
    const int step = g.cell + static_cast<int>(kCellGap);
    return QRect(g.origin.x() + column * step, g.origin.y() + row * step, g.cell, g.cell);
}

// Scans every cell in turn; a point in a gap or outside the grid matches none.
std::optional<std::pair<int, int>> SlidingPuzzleBoard::cellAt(QPoint point) const {
    for (int row = 0; row < size_; ++row) {
        for (int column = 0; column < size_; ++column) {
            if (cellRect(row, column).contains(point)) return std::make_pair(row, column);
        }
    }
    return std::nullopt;
}

void SlidingPuzzleBoard::dropOtherCaches() {
    tiles_.clear();
}

void SlidingPuzzleBoard::paintBackground(QPainter& painter) {
    paintSquareFrame(painter);

    const bool dark = ThemeSpec::isDarkPalette(palette());
    CartoonBox::Style well;
    well.radius = cornerRadius(grid().cell);
    // Dark palettes get a stronger fill and outline so the wells stay visible against the frame.
    well.fill = ColorShading::withAlpha(ColorShading::argb(kTeal), dark ? 0.16 : 0.10);
    well.border = ColorShading::withAlpha(ColorShading::argb(kTeal), dark ? 0.75 : 0.60);
    well.borderWidth = 1.5;
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int row = 0; row < size_; ++row) {
        for (int column = 0; column < size_; ++column) {
            CartoonBox::paint(painter, QRectF(cellRect(row, column)), well);
        }
    }
}

const QPixmap& SlidingPuzzleBoard::tile(std::int64_t value, bool inPlace, int cell, qreal pixelRatio) {
    // The tile cache holds for one cell size and pixel ratio only; if either changes, it is
    // emptied before the lookup.
    if (cell != tileCell_ || pixelRatio != tilePixelRatio_) {
        tiles_.clear();
        tileCell_ = cell;
        tilePixelRatio_ = pixelRatio;
    }
    const auto key = std::make_pair(value, inPlace);
    const auto found = tiles_.constFind(key);
    if (found != tiles_.cend()) {
        return *found;
    }
    // The pixmap is sized in device pixels and tagged with the ratio, so it draws at cell x cell
    // logical pixels without blurring.
    QPixmap pixmap(QSize(cell, cell) * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The face leaves kTileDepth pixels at the bottom for the block's raised side.
    const QRectF face(0, 0, cell, cell - kTileDepth);
    CartoonBlock3D::paintTile(painter, face,
                              CartoonBlock3D::Look{ColorShading::argb(inPlace ? kInPlace : kOutOfPlace),
                                                   cornerRadius(cell), kTileDepth, kTileBorder});
    const QString text = QString::number(value);
    QFont font = AppFonts::font(kValueTextSize, 900);
    // This is the width left for the number after the inset and border on both sides, e.g. a 60 px
    // cell leaves 60 - 2 x (6 + 2) = 44.
    const double available = std::max(1.0, face.width() - 2 * (kTextInset + kTileBorder));
    const double natural = QFontMetricsF(font).horizontalAdvance(text);
    // Small cells (and odd numbers of a saved game) shrink the type to fit.
    const double scale = std::min({1.0, available / std::max(1.0, natural), face.height() / 48.0});
    // Worked example: a 30 px cell has a face 26 high, so the scale is at most 26 / 48 ≈ 0.54, and
    // the 28 pt number shrinks to about 15.2. The floor of 6 keeps the number readable on the
    // tiniest cells.
    if (scale < 1.0) {
        font = AppFonts::font(std::max(6.0, kValueTextSize * scale), 900);
    }
    painter.setFont(font);
    painter.setPen(inPlace ? QColor(Qt::white) : ColorShading::argb(kNavy));
    painter.drawText(face, Qt::AlignCenter, text);
    painter.end();
    return *tiles_.insert(key, pixmap);
}

void SlidingPuzzleBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal pixelRatio = painter.device()->devicePixelRatio();
    painter.drawPixmap(0, 0, background(pixelRatio));
    const auto n = static_cast<std::size_t>(size_);
    // A board whose length is not side² draws only the empty wells from the background.
    if (cells_.size() != n * n) {
        return;
    }
    const int cell = grid().cell;
    // A widget too small to hold any cell draws nothing beyond the background.
    if (cell <= 0) {
        return;
    }
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const std::int64_t value = cells_[i];
        if (value == 0) {
            continue;
        }
        // A tile is in place when it holds its 1-based row-major index. On a 4 x 4 board, index 5
        // (row 1, column 1) is in place when it holds 6.
        const bool inPlace = value == static_cast<std::int64_t>(i + 1);
        const QRect rect = cellRect(static_cast<int>(i / n), static_cast<int>(i % n));
        painter.drawPixmap(rect.topLeft(), tile(value, inPlace, cell, pixelRatio));
    }
}

}  // namespace tolvaren
