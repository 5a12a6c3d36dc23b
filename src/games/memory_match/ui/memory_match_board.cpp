/*
 * Draws a memory deck as a square grid of cards inside the kit's framed board, which comes from
 * CachedBoard's background. setCards stores the grid and cards and repaints only on change.
 * cellSide, gridOrigin and cardRect derive every card's place from the widget's current size, and
 * cardAt hit-tests through them. Each card look (hidden, shown, matched) for each face is rendered
 * once into a pixmap in faces_, and the whole cache is emptied when the cell size or pixel ratio
 * changes. The widget only draws; mouse events pass through.
 */
#include "games/memory_match/ui/memory_match_board.h"

#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kHiddenColor = 0xFF6366F1;
// A matched card's fill is its face colour taken 72% of the way to white.
constexpr double kMatchedTowardsWhite = 0.72;
// The glyph never takes more than this share of a card's side.
constexpr double kMaxGlyphShare = 0.6;

// From the widget's edge to the cards.
constexpr int kGridInset = static_cast<int>(CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder +
                                            CartoonBoard3D::kSurfaceBorder + MemoryMatchBoard::kPadding) +
                           1;

// Eighteen faces, one for each pair of the largest deal (6 x 6 with 18 pairs), each an icon-font
// name with its colour.
constexpr std::array<MemoryMatchBoard::Face, MemoryMatchBoard::kFaceCount> kFaces{{
    {"rocket_launch_rounded", 0xFFEF4444},
    {"pets_rounded", 0xFFF59E0B},
    {"bolt_rounded", 0xFFEAB308},
    {"eco_rounded", 0xFF10B981},
    {"water_drop_rounded", 0xFF06B6D4},
    {"star_rounded", 0xFF3B82F6},
    {"favorite_rounded", 0xFFEC4899},
    {"music_note_rounded", 0xFF8B5CF6},
    {"wb_sunny_rounded", 0xFFF97316},
    {"anchor_rounded", 0xFF0F766E},
    {"diamond_rounded", 0xFF6366F1},
    {"cake_rounded", 0xFFDB2777},
    {"flight_rounded", 0xFF0284C7},
    {"ac_unit_rounded", 0xFF38BDF8},
    {"local_fire_department_rounded", 0xFFDC2626},
    {"sports_esports_rounded", 0xFF7C3AED},
    {"auto_awesome_rounded", 0xFFD97706},
    {"public_rounded", 0xFF059669},
}};

}  // namespace

MemoryMatchBoard::Face MemoryMatchBoard::face(int pairValue) {
    return kFaces[static_cast<std::size_t>(emod(pairValue, kFaceCount))];
}

MemoryMatchBoard::MemoryMatchBoard(QWidget* parent) : CachedBoard(parent) {
    frame()->setPadding(QMarginsF(kPadding, kPadding, kPadding, kPadding));
    // The board only draws; presses go to the widget beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void MemoryMatchBoard::setCards(const MemoryMatchGrid& grid, const std::vector<MemoryCardItem>& cards) {
    // Identical input returns without a repaint; only a new grid shape calls dropCaches, while a
    // card-only change keeps them.
    if (grid == grid_ && cards == cards_) {
        return;
    }
    if (!(grid == grid_)) {
        dropCaches();
    }
    grid_ = grid;
    cards_ = cards;
    update();
}

// Finds the largest square cell that fits the space both ways, then adds back gaps, insets and
// shadow. The cell is floor-divided, so the result is no larger than space unless the space cannot
// hold even the insets, gaps and shadow; then the cell is 0 and the result is their total alone.
QSize MemoryMatchBoard::preferredSize(const QSize& space) const {
    const int shadow = static_cast<int>(CartoonBoard3D::kShadow);
    const int columns = std::max(1, grid_.columns);
    const int rows = std::max(1, grid_.rows);
    const int byWidth = (space.width() - 2 * kGridInset - kCardGap * (columns - 1)) / columns;
    const int byHeight = (space.height() - shadow - 2 * kGridInset - kCardGap * (rows - 1)) / rows;
    const int cell = std::max(0, std::min(byWidth, byHeight));
    return QSize(cell * columns + kCardGap * (columns - 1) + 2 * kGridInset,
                 cell * rows + kCardGap * (rows - 1) + 2 * kGridInset + shadow);
}

// Same cell formula as preferredSize, applied to the widget's own size; the max(1) guards keep an
// empty grid from dividing by zero.
int MemoryMatchBoard::cellSide() const {
    const int columns = std::max(1, grid_.columns);
    const int rows = std::max(1, grid_.rows);
    const int shadow = static_cast<int>(CartoonBoard3D::kShadow);
    const int byWidth = (width() - 2 * kGridInset - kCardGap * (columns - 1)) / columns;
    const int byHeight = (height() - shadow - 2 * kGridInset - kCardGap * (rows - 1)) / rows;
    return std::max(0, std::min(byWidth, byHeight));
}

QPoint MemoryMatchBoard::gridOrigin() const {
    const int cell = cellSide();
    const int shadow = static_cast<int>(CartoonBoard3D::kShadow);
    const int usedWidth = cell * grid_.columns + kCardGap * (grid_.columns - 1);
    const int usedHeight = cell * grid_.rows + kCardGap * (grid_.rows - 1);
    // Centres the used grid across the width and in the height above the shadow.
    return QPoint((width() - usedWidth) / 2, (height() - shadow - usedHeight) / 2);
}

QRect MemoryMatchBoard::cardRect(int index) const {
    const int cell = cellSide();
    const int step = cell + kCardGap;
    const int columns = std::max(1, grid_.columns);
    const QPoint origin = gridOrigin();
    // Row-major: with 4 columns, index 5 is column 1, row 1.
    return QRect(origin.x() + (index % columns) * step, origin.y() + (index / columns) * step, cell, cell);
}

// Scans every card's rect in turn, so points in the gaps or the frame give none.
std::optional<int> MemoryMatchBoard::cardAt(const QPoint& point) const {
    for (int index = 0; index < grid_.cards(); ++index) {
        if (cardRect(index).contains(point)) {
            return index;
        }
    }
    return std::nullopt;
}

void MemoryMatchBoard::dropOtherCaches() {
    faces_.clear();
}

void MemoryMatchBoard::paintBackground(QPainter& painter) {
    paintFrame(painter, rect());
}

const QPixmap& MemoryMatchBoard::card(Look look, int pairValue, int cell, qreal pixelRatio) {
    // The pixmaps are cell-sized in device pixels, so a new cell size or pixel ratio empties the
    // whole cache.
    if (cell != faceCell_ || pixelRatio != facePixelRatio_) {
        faces_.clear();
        faceCell_ = cell;
        facePixelRatio_ = pixelRatio;
    }
    // All hidden cards share key -1 because the card back ignores the pair; shown and matched
    // cards get look x kFaceCount plus the face index.
    const int key = look == Look::hidden ? -1 : static_cast<int>(look) * kFaceCount + emod(pairValue, kFaceCount);
    const auto found = faces_.constFind(key);
    if (found != faces_.cend()) {
        return *found;
    }
    const Face shown = face(pairValue);
    const QColor faceColor = ColorShading::argb(shown.argb);
    CartoonBlock3D::Look block;
    block.radius = kCardRadius;
    QString glyph;
    QColor glyphColor;
    double glyphSize = kFaceGlyphSize;
    switch (look) {
        case Look::hidden:
            block.color = ColorShading::argb(kHiddenColor);
            block.depth = 3.5;
            block.borderWidth = 1.8;
            glyph = QStringLiteral("question_mark_rounded");
            glyphColor = Qt::white;
            glyphSize = kHiddenGlyphSize;
            break;
        case Look::shown:
            block.color = Qt::white;
            block.depth = 3.5;
            block.borderWidth = 1.8;
            glyph = QString::fromLatin1(shown.glyph);
            glyphColor = faceColor;
            break;
        case Look::matched:
            block.color = ColorShading::lerp(faceColor, Qt::white, kMatchedTowardsWhite);
            block.depth = 2.0;
            block.borderWidth = 2.2;
            glyph = QString::fromLatin1(shown.glyph);
            glyphColor = faceColor;
            break;
    }

    QPixmap pixmap(QSize(cell, cell) * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The card's top face is depth px shorter than the cell, leaving that strip at the bottom of
    // the square.
    const QRectF faceRect(0, 0, cell, cell - block.depth);
    CartoonBlock3D::paintTile(painter, faceRect, block);
    // The glyph is capped at 60% of the cell: a 40 px card shows at most a 24 px glyph.
    const double side = std::min(glyphSize, cell * kMaxGlyphShare);
    const QPointF centre = faceRect.center();
    IconFont::paint(painter, QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side), glyph, glyphColor);
    painter.end();
    return *faces_.insert(key, pixmap);
}

void MemoryMatchBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal pixelRatio = painter.device()->devicePixelRatio();
    painter.drawPixmap(0, 0, background(pixelRatio));
    const int cell = cellSide();
    // Only the frame is drawn when there is no room for cards or the card count does not match the
    // grid.
    if (cell <= 0 || static_cast<int>(cards_.size()) != grid_.cards()) {
        return;
    }
    for (const MemoryCardItem& item : cards_) {
        // Matched outranks revealed, so a found pair keeps the matched look.
        const Look look = item.matched ? Look::matched : (item.revealed ? Look::shown : Look::hidden);
        // Each card is placed by its id, not by its order in cards_.
        painter.drawPixmap(cardRect(item.id).topLeft(), card(look, item.pairValue, cell, pixelRatio));
    }
}

}  // namespace tolvaren
