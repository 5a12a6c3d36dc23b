/*
 * Draws a minefield from an engine it only points to. The frame background comes from CachedBoard.
 * Each cell is drawn from a pixmap keyed by an int face: hidden, flagged, open mine, or an open
 * cell's count. Each face is painted once per cell size and pixel ratio. setEngine only repaints,
 * dropping the caches when the field's side changes, and paintEvent reads every cell from the
 * engine on each paint. cellRect and cellUnder share grid()'s cell side and origin, so hit tests
 * match the drawn layout.
 */
#include "games/minesweeper/ui/minesweeper_board.h"

#include "core/theme/app_theme.h"
#include "games/minesweeper/logic/minesweeper_engine.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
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

constexpr quint32 kHiddenColor = 0xFF38BDF8;
constexpr quint32 kFlaggedColor = 0xFFFACC15;
constexpr quint32 kOpenFill = 0xFFF8FAFC;
constexpr quint32 kMineFill = 0xFFFEE2E2;
constexpr quint32 kNavy = 0xFF0F172A;
constexpr double kOpenRadius = 5.0;
// From the frame's edge to the cells.
constexpr double kGridInset = CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder +
                              CartoonBoard3D::kSurfaceBorder + MinesweeperBoard::kPadding;

// The raised tile's corner and depth follow the cell, so that the small
// cells of the large fields stay tiles rather than pebbles.
double tileRadius(int cell) {
    // Example: a 30 px cell gets radius 6 and depth 3; a 10 px cell is clamped to radius 3 and
    // depth 2.
    return std::clamp(cell * 0.2, 3.0, 8.0);
}

double tileDepth(int cell) {
    return std::clamp(cell * 0.1, 2.0, 4.0);
}

// The theme's error colour for flags and mines. The cells keep their light
// fills in the dark theme too, where the error colour (a pale red meant for
// dark surfaces) would vanish on them: there the theme's deep error red.
QColor errorColor() {
    const ThemeSpec& theme = AppTheme::current();
    return theme.isDark ? theme.errorContainer : theme.error;
}

}  // namespace

MinesweeperBoard::MinesweeperBoard(QWidget* parent) : CachedBoard(parent) {
    // Presses pass through to the widget below, which does the hit testing through cellUnder.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    frame()->setPadding(QMarginsF(kPadding, kPadding, kPadding, kPadding));
}

void MinesweeperBoard::setEngine(const MinesweeperEngine* engine) {
    engine_ = engine;
    // A new side changes every cell's size, so the cached frame and faces are dropped; a null
    // engine counts as side 1.
    if (fieldSize() != shownSize_) {
        shownSize_ = fieldSize();
        dropCaches();
    }
    update();
}

QColor MinesweeperBoard::countColor(int count) {
    static constexpr std::array<quint32, 8> kColors{0xFF2563EB, 0xFF16A34A, 0xFFDC2626, 0xFF4F46E5,
                                                     0xFF991B1B, 0xFF0891B2, 0xFF1E293B, 0xFF64748B};
    // Counts below 1 or above 8 use the first or last colour; count 3 takes index 2.
    return ColorShading::argb(kColors[static_cast<std::size_t>(std::clamp(count, 1, 8) - 1)]);
}

int MinesweeperBoard::fieldSize() const {
    // Without an engine the grid is laid out as a single cell, so the layout maths always has a
    // positive side.
    return engine_ != nullptr ? engine_->size() : 1;
}

MinesweeperBoard::Grid MinesweeperBoard::grid() const {
    const SquareGrid g = squareGrid(fieldSize(), kGridInset, static_cast<int>(kCellGap));
    return {g.cell, g.origin};
}

QRect MinesweeperBoard::cellRect(int row, int column) const {
    const Grid g = grid();
    const int step = g.cell + static_cast<int>(kCellGap);
    return QRect(g.origin.x() + column * step, g.origin.y() + row * step, g.cell, g.cell);
}

std::optional<std::pair<int, int>> MinesweeperBoard::cellUnder(QPointF position) const {
    const Grid g = grid();
    const int step = g.cell + static_cast<int>(kCellGap);
    // A non-positive cell means no usable layout, and the step could not serve as a divisor.
    if (g.cell <= 0) {
        return std::nullopt;
    }
    const double x = position.x() - g.origin.x();
    const double y = position.y() - g.origin.y();
    // Tested before the int cast, which truncates toward zero and would place x = -0.5 in column
    // 0.
    if (x < 0 || y < 0) {
        return std::nullopt;
    }
    // Example with cell 30 and step 34: x = 70 gives column 2 at offset 2, inside the cell; x = 32
    // gives offset 32, which falls in the gap, so there is no cell.
    const int column = static_cast<int>(x) / step;
    const int row = static_cast<int>(y) / step;
    if (row >= fieldSize() || column >= fieldSize() || static_cast<int>(x) % step >= g.cell ||
        static_cast<int>(y) % step >= g.cell) {
        return std::nullopt;
    }
    return std::make_pair(row, column);
}

void MinesweeperBoard::dropOtherCaches() {
    faces_.clear();
}

void MinesweeperBoard::paintBackground(QPainter& painter) {
    paintSquareFrame(painter);
}

const QPixmap& MinesweeperBoard::face(int face, int cell, qreal pixelRatio) {
    // Faces are only valid for one cell size and ratio, so a change to either clears them all.
    if (cell != faceCell_ || pixelRatio != facePixelRatio_) {
        faces_.clear();
        faceCell_ = cell;
        facePixelRatio_ = pixelRatio;
    }
    const auto found = faces_.constFind(face);
    if (found != faces_.cend()) {
        return *found;
    }
    // Sized in device pixels and tagged with the ratio, so it draws at logical size without
    // scaling blur.
    QPixmap pixmap(QSize(cell, cell) * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // On small cells the icon shrinks to 70 % of the cell.
    const double icon = std::min(kIconSize, cell * 0.7);

    if (face == kHidden || face == kFlagged) {
        const double depth = tileDepth(cell);
        // The top face is raised by the tile depth; the strip below it shows the tile's side.
        const QRectF top(0, 0, cell, cell - depth);
        const QColor color = ColorShading::argb(face == kFlagged ? kFlaggedColor : kHiddenColor);
        CartoonBlock3D::paintTile(painter, top, CartoonBlock3D::Look{color, tileRadius(cell), depth, 1.5});
        if (face == kFlagged) {
            const QPointF centre = top.center();
            IconFont::paint(painter, QRectF(centre.x() - icon / 2, centre.y() - icon / 2, icon, icon),
                            QStringLiteral("flag"), errorColor());
        }
    } else {
        // Inset by half a pixel so the 1 px border lies on whole pixels inside the pixmap.
        const QRectF box = QRectF(0, 0, cell, cell).adjusted(0.5, 0.5, -0.5, -0.5);
        CartoonBox::Style style;
        style.radius = kOpenRadius;
        style.fill = ColorShading::argb(face == kOpenMine ? kMineFill : kOpenFill);
        style.border = ColorShading::withAlpha(ColorShading::argb(kNavy), 0.2);
        style.borderWidth = 1.0;
        CartoonBox::paint(painter, box, style);
        if (face == kOpenMine) {
            const QPointF centre = box.center();
            IconFont::paint(painter, QRectF(centre.x() - icon / 2, centre.y() - icon / 2, icon, icon),
                            QStringLiteral("emergency"), errorColor());
        } else if (face >= 1 && face <= 8) {
            // The digit as large as the cell allows, in heavy type.
            const QString text = QString::number(face);
            const double natural = 20.0;
            QFont font = AppFonts::font(natural, 900);
            const QFontMetricsF metrics(font);
            // Example: a 16 px cell with a 28 px line height gives scale 12/28 ≈ 0.43, an 8.6 pt
            // font; the size never falls below 6.
            const double scale = std::min({1.0, (cell - 4.0) / std::max(1.0, metrics.height()),
                                           (cell - 4.0) / std::max(1.0, metrics.horizontalAdvance(text))});
            if (scale < 1.0) {
                font = AppFonts::font(std::max(6.0, natural * scale), 900);
            }
            painter.setFont(font);
            painter.setPen(countColor(face));
            painter.drawText(box, Qt::AlignCenter, text);
        }
    }
    painter.end();
    return *faces_.insert(face, pixmap);
}

void MinesweeperBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal pixelRatio = painter.device()->devicePixelRatio();
    // The cached frame is drawn first, and the cells go on top.
    painter.drawPixmap(0, 0, background(pixelRatio));
    const int cell = grid().cell;
    // Without an engine only the frame is shown.
    if (engine_ == nullptr || cell <= 0) {
        return;
    }
    const int n = engine_->size();
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            const MineCell& mine = engine_->cellAt(row, column);
            int kind = kHidden;
            if (mine.revealed) {
                // Being open outranks being flagged: a flagged mine opened at a loss is drawn as a
                // mine.
                kind = mine.hasMine ? static_cast<int>(kOpenMine) : mine.adjacentMines;
            } else if (mine.flagged) {
                kind = kFlagged;
            }
            painter.drawPixmap(cellRect(row, column).topLeft(), face(kind, cell, pixelRatio));
        }
    }
}

}  // namespace tolvaren
