/*
 * Draws the Kalah board widget from the engine's current pit counts. The frame background comes
 * from CachedBoard's cache. Each of the twelve pits is drawn as a pixmap face, cached by seed
 * count and playability. pitRect maps a pit index to its rectangle, and pitAt inverts that mapping
 * for the view's hit testing. The engine is only read here, and it must outlive the board.
 */
#include "games/mancala/ui/mancala_board.h"

#include "games/common/kit/board_pixmaps.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QPainter>

#include <cmath>

namespace tolvaren {
namespace {

// The distance from the widget edge to the pit area: the frame's inset and borders plus the
// board's own padding.
constexpr double kInset =
    CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder + CartoonBoard3D::kSurfaceBorder + MancalaBoard::kPadding;
constexpr double kPitRadius = 15;
constexpr double kPitBorder = 2;
constexpr double kClickableDepth = 4;
constexpr double kIdleDepth = 2;
constexpr double kCountSize = 20;
constexpr quint32 kCountColour = 0xFF78350F;
// A pit row is 58 + 2 * 4 = 66 px tall.
constexpr int kRowHeight = MancalaBoard::kPitHeight + 2 * MancalaBoard::kPitMargin;

}  // namespace

MancalaBoard::MancalaBoard(const MancalaEngine* engine, QWidget* parent) : CachedBoard(parent), engine_(engine) {
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    frame()->setFrameColor(ColorShading::argb(kFrame));
    frame()->setSurfaceColor(ColorShading::argb(kSurface));
    frame()->setRadius(kRadius);
    frame()->setPadding(QMarginsF(kPadding, kPadding, kPadding, kPadding));
}

// Static, so the view can lay the board out before the board has any size. The total is two
// insets, two 66 px rows, the 10 px gap and the shadow, rounded up.
int MancalaBoard::boardHeight() {
    return static_cast<int>(std::ceil(2 * kInset + 2 * kRowHeight + kRowGap + CartoonBoard3D::kShadow));
}

// Indices below kHumanStore fill the bottom row from left to right. The rest are mirrored onto the
// top row with column 12 - index, so pit 12 sits in column 0. For example, if the inner width is
// 420, the step is 70. Index 8 then goes to column 4 at x = inset + 280 + 4, with a width of 70 -
// 8 = 62.
QRect MancalaBoard::pitRect(int index) const {
    const bool bottom = index >= 0 && index < MancalaEngine::kHumanStore;
    const int column = bottom ? index : 12 - index;
    // Clamped so that a widget narrower than both insets gives zero-width pits, never negative
    // ones.
    const double inner = std::max(0.0, width() - 2 * kInset);
    const double step = inner / 6;
    const double x = kInset + column * step + kPitMargin;
    const double y = kInset + (bottom ? kRowHeight + kRowGap : 0) + kPitMargin;
    return QRect(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                 std::max(0, static_cast<int>(std::floor(step)) - 2 * kPitMargin), kPitHeight);
}

// Scans the indices in order and skips the player's store. The computer's pits are returned as
// well; the view filters them with isClickable.
std::optional<int> MancalaBoard::pitAt(QPointF at) const {
    for (int index = 0; index <= 12; ++index) {
        if (index != MancalaEngine::kHumanStore && QRectF(pitRect(index)).contains(at)) {
            return index;
        }
    }
    return std::nullopt;
}

void MancalaBoard::paintBackground(QPainter& painter) {
    paintFrame(painter, rect());
}

// The cache key packs the count and the look into one integer, so 4 seeds on a playable pit give
// the key 9. A change of pit size or pixel ratio empties the cache first, so a face of the old
// size is never returned. The caller must use the returned reference at once, because a later
// insert or clear can move or drop the entry.
const QPixmap& MancalaBoard::face(int count, bool clickable, QSize size, qreal pixelRatio) {
    if (size != faceSize_ || pixelRatio != faceRatio_) {
        faces_.clear();
        faceSize_ = size;
        faceRatio_ = pixelRatio;
    }
    const int key = count * 2 + (clickable ? 1 : 0);
    const auto found = faces_.constFind(key);
    if (found != faces_.cend()) {
        return *found;
    }
    QPixmap pixmap = blankBoardPixmap(QSizeF(size), pixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const double depth = clickable ? kClickableDepth : kIdleDepth;
    // Both looks rest on the same ground; a playable pit's face stands higher.
    const QRectF tile(0, kClickableDepth - depth, size.width(), size.height() - kClickableDepth);
    CartoonBlock3D::paintTile(painter, tile,
                              CartoonBlock3D::Look{ColorShading::argb(clickable ? kClickable : kIdle), kPitRadius,
                                                   depth, kPitBorder});
    painter.setFont(AppFonts::font(kCountSize, 900));
    painter.setPen(ColorShading::argb(kCountColour));
    painter.drawText(tile, Qt::AlignCenter, QString::number(count));
    painter.end();
    // Stores the new face and returns a reference to the stored copy, not to the local pixmap.
    return *faces_.insert(key, pixmap);
}

// The background is drawn first, then one face per pit on top of it. Every pit shares pit 0's
// size, so that size is computed once. An empty size means the widget is too narrow to show pits,
// and painting stops there.
void MancalaBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal ratio = painter.device()->devicePixelRatio();
    painter.drawPixmap(0, 0, background(ratio));
    const QSize size = pitRect(0).size();
    if (size.isEmpty()) {
        return;
    }
    for (int index = 0; index <= 12; ++index) {
        if (index == MancalaEngine::kHumanStore) {
            continue;
        }
        // Counts and playability come straight from the engine, so a board update() after each
        // move is all a redraw needs.
        const int count = engine_->pits()[static_cast<std::size_t>(index)];
        painter.drawPixmap(pitRect(index).topLeft(), face(count, engine_->isClickable(index), size, ratio));
    }
}

}  // namespace tolvaren
