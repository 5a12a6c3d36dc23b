/*
 * Draws a sokoban position in a widget that lets mouse events through. The frame, floor tiles and
 * walls go into the cached background from CachedBoard, and goal dots, crates and the worker are
 * painted over it in each paintEvent. setEngine() copies the engine's state and drops the caches
 * only when the level layout changes. The cell side is recomputed from the widget size on every
 * use, while crate and worker pixmaps are kept until cleared or until the pixel ratio changes.
 */
#include "games/sokoban/ui/sokoban_board.h"

#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kNavy = 0xFF0F172A;
constexpr quint32 kTile = 0xFFFDE68A;
constexpr double kTileOpacity = 0.45;
constexpr quint32 kWall = 0xFF64748B;
constexpr quint32 kGreen = 0xFF22C55E;
constexpr quint32 kOrange = 0xFFF97316;
constexpr double kPlayerMargin = 3.0;
constexpr double kPlayerBorder = 1.8;
constexpr double kPersonGlyph = 18.0;
constexpr double kCrateInset = 2.5;
constexpr double kCrateGlyph = 16.0;
constexpr double kGoalDot = 14.0;
constexpr double kGoalBorder = 1.4;
// From the frame's outer edge to the cells.
constexpr double kGridInset = CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder +
                              CartoonBoard3D::kSurfaceBorder + SokobanBoard::kPadding;

double tileRadius(double cell) {
    // A 20 px cell gives 3.6. Cells under about 17 px clamp to 3, and cells over about 44 px clamp
    // to 8.
    return std::clamp(cell * 0.18, 3.0, 8.0);
}

CartoonBlock3D::Look blockLook(const QColor& color, double side) {
    // The three sizes of the look each scale with the side within fixed bounds. A 30 px side gives
    // 6, 2.4 and 1.5.
    return CartoonBlock3D::Look{color, std::clamp(side * 0.2, 4.0, 10.0), std::clamp(side * 0.08, 2.0, 4.0),
                                std::clamp(side * 0.05, 1.5, 2.0)};
}

// A raised block filling `rect` (its shadow strip included).
void paintBlock(QPainter& painter, const QRectF& rect, const QColor& color) {
    const CartoonBlock3D::Look look = blockLook(color, rect.width());
    // Taking the depth off the bottom keeps both the face and the strip below it inside rect.
    CartoonBlock3D::paintTile(painter, rect.adjusted(0, 0, 0, -look.depth), look);
}

int cellFor(double width, double height, int rows, int cols) {
    // An empty level yields no cell size, which sizeFor and paintEvent treat as nothing to draw.
    if (rows <= 0 || cols <= 0) {
        return 0;
    }
    // The cell side is the smaller of the width fit and the height fit, after insets, gaps and,
    // vertically, the frame shadow. It is then floored to whole pixels and never goes below zero.
    const double byWidth = (width - 2 * kGridInset - SokobanBoard::kCellGap * (cols - 1)) / cols;
    const double byHeight =
        (height - CartoonBoard3D::kShadow - 2 * kGridInset - SokobanBoard::kCellGap * (rows - 1)) / rows;
    return std::max(0, static_cast<int>(std::floor(std::min(byWidth, byHeight))));
}

}  // namespace

SokobanBoard::SokobanBoard(QWidget* parent) : CachedBoard(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    frame()->setPadding(QMarginsF(kPadding, kPadding, kPadding, kPadding));
}

QSize SokobanBoard::sizeFor(QSize room, int rows, int cols) {
    const int cell = cellFor(room.width(), room.height(), rows, cols);
    if (cell <= 0) {
        return QSize(0, 0);
    }
    // Rebuilds the frame size around whole cells, so the result can be smaller than room. For
    // example, a 7-column level with 40 px cells is 280 px wide plus six gaps and two insets.
    const double width = cell * cols + kCellGap * (cols - 1) + 2 * kGridInset;
    const double height = cell * rows + kCellGap * (rows - 1) + 2 * kGridInset + CartoonBoard3D::kShadow;
    return QSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
}

void SokobanBoard::setEngine(const SokobanEngine& engine) {
    // std::set equality compares contents, so a new engine on the same level keeps the cached
    // background. Only a different layout drops it.
    if (engine.rows() != rows_ || engine.cols() != cols_ || engine.walls() != walls_ || engine.goals() != goals_) {
        rows_ = engine.rows();
        cols_ = engine.cols();
        walls_ = engine.walls();
        goals_ = engine.goals();
        dropCaches();
    }
    // Boxes and the player change on every move, but they are painted live, so no cache has to be
    // dropped for them.
    boxes_ = engine.boxes();
    player_ = engine.player();
    update();
}

int SokobanBoard::cellSide() const {
    return cellFor(width(), height(), rows_, cols_);
}

QRectF SokobanBoard::cellRect(int row, int col) const {
    const int cell = cellSide();
    const double gridWidth = cell * cols_ + kCellGap * (cols_ - 1);
    const double gridHeight = cell * rows_ + kCellGap * (rows_ - 1);
    // The grid is centred horizontally, and vertically within the height above the shadow strip.
    // Rounding keeps cell edges on whole pixels.
    const double left = std::round((width() - gridWidth) / 2.0);
    const double top = std::round((height() - CartoonBoard3D::kShadow - gridHeight) / 2.0);
    return QRectF(left + col * (cell + kCellGap), top + row * (cell + kCellGap), cell, cell);
}

void SokobanBoard::dropOtherCaches() {
    // Slot 0 holds the crate off a goal and slot 1 the crate on a goal.
    crates_[0] = crates_[1] = QPixmap();
    worker_ = QPixmap();
}

void SokobanBoard::paintBackground(QPainter& painter) {
    paintFrame(painter, rect());

    painter.setRenderHint(QPainter::Antialiasing, true);
    const double cell = cellSide();
    CartoonBox::Style tile;
    tile.radius = tileRadius(cell);
    tile.fill = ColorShading::withAlpha(ColorShading::argb(kTile), kTileOpacity);
    for (int row = 0; row < rows_; ++row) {
        for (int col = 0; col < cols_; ++col) {
            const QRectF rect = cellRect(row, col);
            CartoonBox::paint(painter, rect, tile);
            // A wall block is drawn over the floor tile, so wall cells still have a tile
            // underneath.
            if (walls_.contains({row, col})) {
                paintBlock(painter, rect, ColorShading::argb(kWall));
            }
        }
    }
}

const QPixmap& SokobanBoard::crate(bool onGoal, qreal pixelRatio) {
    QPixmap& pixmap = crates_[onGoal ? 1 : 0];
    // The cached pixmap is reused while the pixel ratio matches, whatever the current cell side. A
    // new size only takes effect after dropOtherCaches has cleared it.
    if (!pixmap.isNull() && pixmap.devicePixelRatio() == pixelRatio) {
        return pixmap;
    }
    const int cell = cellSide();
    pixmap = QPixmap(QSize(cell, cell) * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF block = QRectF(0, 0, cell, cell).adjusted(kCrateInset, kCrateInset, -kCrateInset, -kCrateInset);
    const CartoonBlock3D::Look look = blockLook(ColorShading::argb(onGoal ? kGreen : kOrange), block.width());
    const QRectF face = block.adjusted(0, 0, 0, -look.depth);
    CartoonBlock3D::paintTile(painter, face, look);
    // The glyph is at most 16 px and shrinks to 80% of the face height on small cells.
    const double glyph = std::min(kCrateGlyph, face.height() * 0.8);
    IconFont::paint(painter, QRectF(face.center().x() - glyph / 2, face.center().y() - glyph / 2, glyph, glyph),
                    QStringLiteral("inventory_2_rounded"), Qt::white);
    return pixmap;
}

const QPixmap& SokobanBoard::worker(qreal pixelRatio) {
    if (!worker_.isNull() && worker_.devicePixelRatio() == pixelRatio) {
        return worker_;
    }
    const int cell = cellSide();
    worker_ = QPixmap(QSize(cell, cell) * pixelRatio);
    worker_.setDevicePixelRatio(pixelRatio);
    worker_.fill(Qt::transparent);
    QPainter painter(&worker_);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The disc sits 3 px inside the cell, and shrinking it by half the pen width keeps the 1.8 px
    // outline within the disc.
    const QRectF disc = QRectF(0, 0, cell, cell).adjusted(kPlayerMargin, kPlayerMargin, -kPlayerMargin, -kPlayerMargin);
    QLinearGradient fill(disc.topLeft(), disc.bottomRight());
    fill.setColorAt(0.0, ColorShading::argb(0xFF818CF8));
    fill.setColorAt(1.0, ColorShading::argb(0xFF4F46E5));
    painter.setBrush(fill);
    painter.setPen(QPen(ColorShading::argb(kNavy), kPlayerBorder));
    const double half = kPlayerBorder / 2;
    painter.drawEllipse(disc.adjusted(half, half, -half, -half));
    const double glyph = std::min(kPersonGlyph, disc.width() * 0.75);
    IconFont::paint(painter, QRectF(disc.center().x() - glyph / 2, disc.center().y() - glyph / 2, glyph, glyph),
                    QStringLiteral("person_rounded"), Qt::white);
    return worker_;
}

void SokobanBoard::paintEvent(QPaintEvent*) {
    // Nothing is painted until the widget is large enough for a cell of at least 1 px.
    if (cellSide() <= 0) {
        return;
    }
    QPainter painter(this);
    const qreal pixelRatio = painter.device()->devicePixelRatio();
    painter.drawPixmap(0, 0, background(pixelRatio));
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const SokobanCell& goal : goals_) {
        // No dot is drawn under a crate, whose colour already marks the goal, or under the worker,
        // which would cover it.
        if (boxes_.contains(goal) || goal == player_) {
            continue;
        }
        const QRectF rect = cellRect(goal.row, goal.col);
        const QRectF dot(rect.center().x() - kGoalDot / 2, rect.center().y() - kGoalDot / 2, kGoalDot, kGoalDot);
        painter.setBrush(ColorShading::argb(kGreen));
        painter.setPen(QPen(ColorShading::argb(kNavy), kGoalBorder));
        const double half = kGoalBorder / 2;
        painter.drawEllipse(dot.adjusted(half, half, -half, -half));
    }
    for (const SokobanCell& box : boxes_) {
        // Crates on the worker's cell or on a wall cell are not drawn.
        if (box == player_ || walls_.contains(box)) {
            continue;
        }
        // The crate pixmap is chosen by whether its cell is a goal.
        painter.drawPixmap(cellRect(box.row, box.col).topLeft(), crate(goals_.contains(box), pixelRatio));
    }
    if (!walls_.contains(player_)) {
        painter.drawPixmap(cellRect(player_.row, player_.col).topLeft(), worker(pixelRatio));
    }
}

}  // namespace tolvaren
