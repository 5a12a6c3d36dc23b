/*
 * Draws the mahjong table from a snapshot of the engine. setGame copies the tiles still on the
 * board, each with a fill, and sorts them by layer, row and column. cells and tileRect turn the
 * widget size into one box per tile. paintEvent blits the cached frame and then one cached face
 * per tile in that order, so later tiles overlap earlier ones. tileAt reads the same order
 * backwards. Face pixmaps are keyed by glyph, fill and layer, and they are dropped when the tile
 * box or the pixel ratio changes.
 */
#include "games/mahjong_solitaire/ui/mahjong_solitaire_board.h"

#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace tolvaren {
namespace {

constexpr quint32 kFrame = 0xFF047857;
constexpr quint32 kSurface = 0xFF065F46;
// Distance from the widget edge to the tile area: the frame's inset and both borders, plus the
// board's own padding.
constexpr double kInset = CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder +
                          CartoonBoard3D::kSurfaceBorder + MahjongSolitaireBoard::kPadding;
// Room kept around a face in its pixmap for the border's outer half.
constexpr int kFaceMargin = 2;
constexpr double kBlockedGlyphOpacity = 0.45;
constexpr double kGlyphScale = 0.52;

// The side depth of a block grows with its layer: 3.0 on layer 0, 3.8 on layer 1 and 4.6 on layer
// 2.
double depthOf(int layer) {
    return 3.0 + 0.8 * layer;
}

// Selected and hinted faces get the thicker border in face, 2.4 against 1.5.
bool emphasised(MahjongSolitaireBoard::Fill fill) {
    return fill == MahjongSolitaireBoard::Fill::selected || fill == MahjongSolitaireBoard::Fill::hinted;
}

}  // namespace

MahjongSolitaireBoard::MahjongSolitaireBoard(QWidget* parent) : CachedBoard(parent) {
    // Presses reach the gesture area that the view lays over the same rectangle.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    frame()->setFrameColor(ColorShading::argb(kFrame));
    frame()->setSurfaceColor(ColorShading::argb(kSurface));
    frame()->setPadding(QMarginsF(kPadding, kPadding, kPadding, kPadding));
}

QColor MahjongSolitaireBoard::fillColor(Fill fill) {
    switch (fill) {
        case Fill::selected: return ColorShading::argb(0xFFFACC15);
        case Fill::hinted: return ColorShading::argb(0xFFBBF7D0);
        case Fill::free: return ColorShading::argb(0xFFFFFBEB);
        case Fill::blocked: return ColorShading::argb(0xFFD6D3D1);
    }
    // Reached only for a value outside the four enumerators; it uses the free colour.
    return ColorShading::argb(0xFFFFFBEB);
}

void MahjongSolitaireBoard::setGame(const MahjongSolitaireEngine& engine, std::optional<int> selectedId,
                                    const std::set<int>& hintIds) {
    // The maxima start at 0, so the grid is at least 1 x 1. Tiles reaching x 11 give 12 columns.
    int maxX = 0;
    int maxY = 0;
    for (const MahjongTile& tile : engine.tiles()) {
        maxX = std::max(maxX, tile.x);
        maxY = std::max(maxY, tile.y);
    }
    columns_ = maxX + 1;
    rows_ = maxY + 1;
    shown_.clear();
    for (const MahjongTile& tile : engine.tiles()) {
        if (tile.removed) {
            continue;
        }
        // The selection outranks the hint, and the hint outranks the free or blocked state.
        Fill fill = engine.isFree(tile.id) ? Fill::free : Fill::blocked;
        if (selectedId == tile.id) {
            fill = Fill::selected;
        } else if (hintIds.count(tile.id) != 0) {
            fill = Fill::hinted;
        }
        shown_.push_back({tile, fill});
    }
    // Upper layers paint over lower ones, and within a layer later rows and columns paint over
    // earlier ones. The sort is stable, so equal positions keep id order.
    std::stable_sort(shown_.begin(), shown_.end(), [](const Shown& a, const Shown& b) {
        return std::tie(a.tile.layer, a.tile.y, a.tile.x) < std::tie(b.tile.layer, b.tile.y, b.tile.x);
    });
    update();
}

QRectF MahjongSolitaireBoard::innerRect() const {
    // The bottom strip of kShadow height is left for the frame's drop shadow.
    const QRectF frame(0, 0, width(), height() - CartoonBoard3D::kShadow);
    return frame.adjusted(kInset, kInset, -kInset, -kInset);
}

MahjongSolitaireBoard::Cells MahjongSolitaireBoard::cells() const {
    const QRectF inner = innerRect();
    const double w = std::max(0.0, inner.width());
    const double h = std::max(0.0, inner.height());
    Cells cells;
    // 20 pixels of each axis stay unused. An inner width of 400 over 12 columns gives (400 - 20) /
    // 12, about 31.7, under the 62 cap. The height is capped at 1.24 times the width, and both
    // values are clamped at 0 for a tiny widget.
    cells.width = std::max(0.0, std::min((w - 20) / columns_, kMaxCellWidth));
    cells.height = std::max(0.0, std::min((h - 20) / rows_, kCellAspect * cells.width));
    // The spare width and height are split evenly on both sides, which centres the grid.
    cells.origin = inner.topLeft() + QPointF((w - columns_ * cells.width) / 2, (h - rows_ * cells.height) / 2);
    return cells;
}

QRectF MahjongSolitaireBoard::tileRect(const MahjongTile& tile) const {
    const Cells c = cells();
    // Each layer shifts 4 pixels left and 5 up, so a layer 2 tile sits 8 and 10 pixels off its
    // cell. The box is the cell less kTileGap on each axis.
    return QRectF(c.origin.x() + tile.x * c.width - kLayerShiftX * tile.layer,
                  c.origin.y() + tile.y * c.height - kLayerShiftY * tile.layer, std::max(0.0, c.width - kTileGap),
                  std::max(0.0, c.height - kTileGap));
}

std::optional<int> MahjongSolitaireBoard::tileAt(QPointF point) const {
    // Walking from the end returns the tile drawn last, which is the one on top.
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
        if (tileRect(it->tile).contains(point)) {
            return it->tile.id;
        }
    }
    return std::nullopt;
}

MahjongSolitaireBoard::Fill MahjongSolitaireBoard::fillOf(int id) const {
    for (const Shown& shown : shown_) {
        if (shown.tile.id == id) {
            return shown.fill;
        }
    }
    // An id that is not shown, whether removed or unknown, reads as blocked.
    return Fill::blocked;
}

void MahjongSolitaireBoard::dropOtherCaches() {
    faces_.clear();
}

void MahjongSolitaireBoard::paintBackground(QPainter& painter) {
    paintFrame(painter, rect());
}

const QPixmap& MahjongSolitaireBoard::face(const Shown& shown, QSizeF box, qreal pixelRatio) {
    // Cached faces were painted at the old size and ratio, so any change to either empties the
    // cache.
    if (box != faceBox_ || pixelRatio != facePixelRatio_) {
        faces_.clear();
        faceBox_ = box;
        facePixelRatio_ = pixelRatio;
    }
    const auto& symbols = MahjongSolitaireData::symbols();
    const int glyphIndex = symbols.empty() ? 0 : static_cast<int>(emod(shown.tile.symbolId, std::ssize(symbols)));
    // Packs the glyph, the fill (four values) and the layer clamped to 0..7 into one key. Glyph 3,
    // fill free (2) and layer 1 give (3 * 4 + 2) * 8 + 1 = 113.
    const int key = (glyphIndex * 4 + static_cast<int>(shown.fill)) * 8 + std::clamp(shown.tile.layer, 0, 7);
    const auto found = faces_.constFind(key);
    if (found != faces_.cend()) {
        return *found;
    }
    // The box plus kFaceMargin on each side, so the border's outer half is not clipped.
    // Multiplying by the pixel ratio gives device pixels.
    const QSize pixels(static_cast<int>(std::ceil(box.width())) + 2 * kFaceMargin,
                       static_cast<int>(std::ceil(box.height())) + 2 * kFaceMargin);
    QPixmap pixmap(pixels * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const double depth = depthOf(shown.tile.layer);
    // The top face is shortened by the rounded-up depth so the block's side fits inside the box.
    const QRectF tile(kFaceMargin, kFaceMargin, box.width(), std::max(0.0, box.height() - std::ceil(depth)));
    CartoonBlock3D::paintTile(painter, tile,
                              CartoonBlock3D::Look{fillColor(shown.fill), kCornerRadius, depth,
                                                   emphasised(shown.fill) ? 2.4 : 1.5});
    if (!symbols.empty()) {
        const MahjongSymbolFace& symbol = symbols[static_cast<std::size_t>(glyphIndex)];
        const double glyphSize = kGlyphScale * std::min(box.width(), box.height());
        // Glyphs smaller than one pixel are not drawn.
        if (glyphSize >= 1.0) {
            QColor colour = ColorShading::argb(symbol.argb);
            if (shown.fill == Fill::blocked) {
                colour = ColorShading::withAlpha(colour, kBlockedGlyphOpacity);
            }
            painter.setFont(AppFonts::font(glyphSize, 900));
            painter.setPen(colour);
            painter.drawText(tile, Qt::AlignCenter, symbol.glyph);
        }
    }
    painter.end();
    // insert hands back the stored pixmap. The reference stays valid until the cache is next
    // cleared.
    return *faces_.insert(key, pixmap);
}

void MahjongSolitaireBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal pixelRatio = painter.device()->devicePixelRatio();
    painter.drawPixmap(0, 0, background(pixelRatio));
    if (shown_.empty()) {
        return;
    }
    const Cells c = cells();
    const QSizeF box(std::max(0.0, c.width - kTileGap), std::max(0.0, c.height - kTileGap));
    // Nothing is drawn when a cell cannot hold a face of at least one pixel.
    if (box.width() < 1 || box.height() < 1) {
        return;
    }
    for (const Shown& shown : shown_) {
        const QRectF rect = tileRect(shown.tile);
        // Backing off by the margin makes the face land exactly on tileRect.
        painter.drawPixmap(rect.topLeft() - QPointF(kFaceMargin, kFaceMargin), face(shown, box, pixelRatio));
    }
}

}  // namespace tolvaren
