/*
 * Draws the 2048 board widget. setBoard stores the cells and grid size and schedules a repaint.
 * paintEvent lays down a cached background of frame and empty wells, then draws each non-zero cell
 * from a per-value tile pixmap cache. A change of grid size drops the caches through dropCaches.
 * The tile cache also clears itself when the cell size or pixel ratio changes.
 */
#include "games/game_2048/ui/game_2048_board.h"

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
#include <array>
#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kFrame = 0xFFF59E0B;
constexpr quint32 kWell = 0xFFFEF3C7;
constexpr quint32 kNavy = 0xFF0F172A;
constexpr quint32 kDarkText = 0xFF3F3832;
constexpr double kTileDepth = 4.0;
constexpr double kTileBorder = 2.0;
// Room kept free on each side of the value's text within a tile.
constexpr double kTextInset = 6.0;
// From the frame's edge to the cells.
constexpr double kGridInset =
    CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder + CartoonBoard3D::kSurfaceBorder + Game2048Board::kPadding;

double cornerRadius(int cell) {
    // The corner grows with the cell within 4 to 12: cell 50 gives 8, cell 100 gives 12, cell 20
    // gives 4.
    return std::clamp(cell * 0.16, 4.0, 12.0);
}

}  // namespace

Game2048Board::Game2048Board(QWidget* parent) : CachedBoard(parent) {
    // Mouse events pass through this widget to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    frame()->setFrameColor(ColorShading::argb(kFrame));
    frame()->setPadding(QMarginsF(kPadding, kPadding, kPadding, kPadding));
}

void Game2048Board::setBoard(const std::vector<std::int64_t>& cells, int gridSize) {
    gridSize = std::max(1, gridSize);
    // Equal cells at the same size skip the repaint.
    if (cells == cells_ && gridSize == gridSize_) {
        return;
    }
    // A new grid size changes the cell geometry, so cached pictures are dropped; new values alone
    // keep them.
    if (gridSize != gridSize_) {
        dropCaches();
    }
    cells_ = cells;
    gridSize_ = gridSize;
    update();
}

QColor Game2048Board::tileBackground(std::int64_t value) {
    struct Entry {
        std::int64_t value;
        quint32 argb;
    };
    static constexpr std::array<Entry, 10> kColors{{{2, 0xFFEEE4DA},
                                                    {4, 0xFFEDE0C8},
                                                    {8, 0xFFF2B179},
                                                    {16, 0xFFF59563},
                                                    {32, 0xFFF67C5F},
                                                    {64, 0xFFF65E3B},
                                                    {128, 0xFFEDCF72},
                                                    {256, 0xFFEDCC61},
                                                    {512, 0xFFEDC850},
                                                    {1024, 0xFFEDC53F}}};
    // A value not in the table, such as 2048 or higher, falls through to the final colour.
    for (const Entry& entry : kColors) {
        if (entry.value == value) {
            return ColorShading::argb(entry.argb);
        }
    }
    return ColorShading::argb(0xFFEDC22E);
}

QColor Game2048Board::tileForeground(std::int64_t value) {
    // 2 and 4 get the dark text, every larger value white.
    return value > 4 ? QColor(Qt::white) : ColorShading::argb(kDarkText);
}

Game2048Board::Grid Game2048Board::grid() const {
    const SquareGrid g = squareGrid(gridSize_, kGridInset, static_cast<int>(kCellGap));
    return {g.cell, g.origin};
}

QRect Game2048Board::cellRect(int row, int column) const {
    const Grid g = grid();
    // Cells are spaced by cell plus gap from the grid origin, with row and column counted from 0.
    const int step = g.cell + static_cast<int>(kCellGap);
    return QRect(g.origin.x() + column * step, g.origin.y() + row * step, g.cell, g.cell);
}

void Game2048Board::dropOtherCaches() {
    // Empties the per-value tile pixmaps along with the other cached pictures.
    tiles_.clear();
}

void Game2048Board::paintBackground(QPainter& painter) {
    paintSquareFrame(painter);

    // On the dark board surface the wells keep their hue but not their glare.
    const bool dark = ThemeSpec::isDarkPalette(palette());
    CartoonBox::Style well;
    well.radius = cornerRadius(grid().cell);
    // On a dark palette the wells are nearly transparent with a faint white border; otherwise they
    // are opaque with a faint navy border.
    well.fill = ColorShading::withAlpha(ColorShading::argb(kWell), dark ? 0.14 : 1.0);
    well.border = dark ? ColorShading::withAlpha(Qt::white, 0.12)
                       : ColorShading::withAlpha(ColorShading::argb(kNavy), 0.16);
    well.borderWidth = 1.5;
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int row = 0; row < gridSize_; ++row) {
        for (int column = 0; column < gridSize_; ++column) {
            CartoonBox::paint(painter, QRectF(cellRect(row, column)), well);
        }
    }
}

const QPixmap& Game2048Board::tile(std::int64_t value, int cell, qreal pixelRatio) {
    // The cache is keyed by value alone, so a new cell size or pixel ratio must clear it first.
    if (cell != tileCell_ || pixelRatio != tilePixelRatio_) {
        tiles_.clear();
        tileCell_ = cell;
        tilePixelRatio_ = pixelRatio;
    }
    const auto found = tiles_.constFind(value);
    if (found != tiles_.cend()) {
        return *found;
    }
    // Sized in device pixels and tagged with the ratio, the pixmap draws at the cell's logical
    // size without blur.
    QPixmap pixmap(QSize(cell, cell) * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The face leaves kTileDepth at the bottom for the block's raised edge.
    const QRectF face(0, 0, cell, cell - kTileDepth);
    CartoonBlock3D::paintTile(painter, face, CartoonBlock3D::Look{tileBackground(value), cornerRadius(cell),
                                                                  kTileDepth, kTileBorder});
    const QString text = QString::number(value);
    QFont font = AppFonts::font(kValueTextSize, 900);
    // For cell 60 the face is 60 × 56 and available is 60 − 2 × (6 + 2) = 44. Text 88 wide then
    // gives scale 0.5, while 56 / 48 > 1 sets no limit.
    const double available = std::max(1.0, face.width() - 2 * (kTextInset + kTileBorder));
    const double natural = QFontMetricsF(font).horizontalAdvance(text);
    // Larger numbers and small cells shrink the type to fit the tile.
    const double scale = std::min({1.0, available / std::max(1.0, natural), face.height() / 48.0});
    if (scale < 1.0) {
        // The size never drops below 6, however long the number.
        font = AppFonts::font(std::max(6.0, kValueTextSize * scale), 900);
    }
    painter.setFont(font);
    painter.setPen(tileForeground(value));
    painter.drawText(face, Qt::AlignCenter, text);
    painter.end();
    // The returned reference points into the cache; paintEvent draws it at once, before the next
    // call can clear or grow the cache.
    return *tiles_.insert(value, pixmap);
}

void Game2048Board::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal pixelRatio = painter.device()->devicePixelRatio();
    painter.drawPixmap(0, 0, background(pixelRatio));
    const std::size_t n = static_cast<std::size_t>(gridSize_);
    // Until setBoard supplies cells matching the grid size, only the background is drawn.
    if (cells_.size() != n * n) {
        return;
    }
    const int cell = grid().cell;
    // A widget too small for any cell draws no tiles.
    if (cell <= 0) {
        return;
    }
    for (int row = 0; row < gridSize_; ++row) {
        for (int column = 0; column < gridSize_; ++column) {
            const std::int64_t value = cells_[static_cast<std::size_t>(row) * n + static_cast<std::size_t>(column)];
            if (value != 0) {
                painter.drawPixmap(cellRect(row, column).topLeft(), tile(value, cell, pixelRatio));
            }
        }
    }
}

}  // namespace tolvaren
