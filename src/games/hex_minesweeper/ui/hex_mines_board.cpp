/*
 * Draws the hex minesweeper field as one fixed layout, scaled as a whole. Every position is first
 * worked out at full scale from the constants below, then multiplied by scale(), and origin()
 * centres the result in the widget. paintBackground draws the frame through that same
 * translate-and-scale. paintEvent blits the cached background, then one pixmap per tile, picked
 * from the engine's revealed, flagged, mine and adjacent grids. Tile pixmaps are cached by face
 * kind and repainted when the pixel ratio changes or dropOtherCaches clears them. tileUnder
 * inverts tileRect, so the two must keep the same row pitch and odd-row indent.
 */
#include "games/hex_minesweeper/ui/hex_mines_board.h"

#include "games/hex_minesweeper/logic/hex_minesweeper_engine.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/emoji_font.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr int kSide = HexMinesweeperEngine::kSide;
// Face and label colours in ARGB form, turned into QColor by ColorShading::argb when a face is
// painted.
constexpr quint32 kMineColor = 0xFFF44336;
constexpr quint32 kFlaggedColor = 0xFFFACC15;
constexpr quint32 kHiddenColor = 0xFF14B8A6;
constexpr quint32 kLabelColor = 0xFF0F172A;
constexpr double kTileDepth = 4.0;
constexpr double kTileRadius = 10.0;
// One tile's slot is the tile plus its margin on both sides: 42 + 2 x 2 = 46 at full scale.
constexpr double kSlot = HexMinesBoard::kTile + 2 * HexMinesBoard::kTileMargin;
// From the frame's edge to the first tile's slot.
constexpr double kInset = CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder + CartoonBoard3D::kSurfaceBorder +
                          HexMinesBoard::kPadding;
// Odd rows reach kOddIndent further right than even ones, so the width is seven slots plus that
// indent: 7 x 46 + 22 = 344.
constexpr double kContentWidth = kSide * kSlot + HexMinesBoard::kOddIndent;
// Every row is followed by its gap but the last.
constexpr double kContentHeight = kSide * kSlot + (kSide - 1) * HexMinesBoard::kRowGap;

}  // namespace

// Presses fall through to HexMinesView, which hit-tests them with tileUnder; the frame padding
// must equal the kPadding counted in kInset.
HexMinesBoard::HexMinesBoard(QWidget* parent) : CachedBoard(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    frame()->setPadding(QMarginsF(kPadding, kPadding, kPadding, kPadding));
}

// The engine is not owned; the board reads its grids on every paint, so a repaint is all a change
// needs.
void HexMinesBoard::setEngine(const HexMinesweeperEngine* engine) {
    engine_ = engine;
    update();
}

// Static, so the view can size the board before it exists; the shadow strip is added once, below,
// outside the doubled inset.
QSizeF HexMinesBoard::naturalSize() {
    return QSizeF(kContentWidth + 2 * kInset, kContentHeight + 2 * kInset + CartoonBoard3D::kShadow);
}

// Takes the tighter of the width and height ratios and caps it at 1, so the board only ever
// shrinks. For example, a widget at half the natural width but taller than needed gives 0.5. The
// 0.01 floor keeps tileUnder's division finite for an empty widget.
double HexMinesBoard::scale() const {
    const QSizeF natural = naturalSize();
    return std::max(0.01, std::min({1.0, width() / natural.width(), height() / natural.height()}));
}

// Splits the leftover room evenly on both axes and rounds to whole pixels, so the background and
// the tiles start on a pixel boundary.
QPointF HexMinesBoard::origin() const {
    const QSizeF shown = naturalSize() * scale();
    return QPointF(std::round((width() - shown.width()) / 2), std::round((height() - shown.height()) / 2));
}

// For example, row 1, column 0 sits at x = kInset + 22 + 2 and y = kInset + 52 + 2, since a row
// pitch is a slot plus kRowGap, 46 + 6.
QRectF HexMinesBoard::naturalTileRect(int row, int column) {
    const double indent = (row % 2 != 0) ? kOddIndent : 0.0;
    return QRectF(kInset + indent + column * kSlot + kTileMargin, kInset + row * (kSlot + kRowGap) + kTileMargin,
                  kTile, kTile);
}

QRectF HexMinesBoard::tileRect(int row, int column) const {
    const double s = scale();
    const QRectF natural = naturalTileRect(row, column);
    // Scales the full-scale rect about the board's top left, then moves it by origin(), which is
    // the mapping paintBackground applies.
    return QRectF(origin() + natural.topLeft() * s, natural.size() * s);
}

// Undoes origin and scale, then finds the row from the 52-unit row pitch and the column from that
// row's indent.
std::optional<std::pair<int, int>> HexMinesBoard::tileUnder(QPointF position) const {
    const QPointF point = (position - origin()) / scale();
    // floor, not truncation, so a point just above the first row gives row -1 instead of 0.
    const int row = static_cast<int>(std::floor((point.y() - kInset) / (kSlot + kRowGap)));
    if (row < 0 || row >= kSide) {
        return std::nullopt;
    }
    const double indent = (row % 2 != 0) ? kOddIndent : 0.0;
    const int column = static_cast<int>(std::floor((point.x() - kInset - indent) / kSlot));
    // The containment test rejects margins and row gaps. For example, natural y = kInset + 50
    // floors to row 0 but lies below that tile's bottom edge at kInset + 44.
    if (column < 0 || column >= kSide || !naturalTileRect(row, column).contains(point)) {
        return std::nullopt;
    }
    return std::make_pair(row, column);
}

// Only the faces need dropping here: they are painted at the current scale.
void HexMinesBoard::dropOtherCaches() {
    faces_.clear();
}

void HexMinesBoard::paintBackground(QPainter& painter) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QSizeF natural = naturalSize();
    // Same translate-and-scale as the tiles, so the frame is drawn in full-scale coordinates.
    painter.translate(origin());
    painter.scale(scale(), scale());
    paintFrame(painter, QRect(0, 0, static_cast<int>(std::ceil(natural.width())),
                              static_cast<int>(std::ceil(natural.height()))));
}

// Faces are keyed by kind (0 to 9). A new pixel ratio invalidates every cached face, because their
// pixel sizes depend on it.
const QPixmap& HexMinesBoard::face(int face, qreal pixelRatio) {
    if (pixelRatio != facePixelRatio_) {
        faces_.clear();
        facePixelRatio_ = pixelRatio;
    }
    const auto found = faces_.constFind(face);
    if (found != faces_.cend()) {
        return *found;
    }
    // Painted at the board's scale, so that a blit needs no resampling.
    const double s = scale();
    // Rounded up so the scaled tile fits, e.g. scale 0.5 at ratio 2 gives 42 x 0.5 x 2 = 42
    // pixels.
    const int side = static_cast<int>(std::ceil(kTile * s * pixelRatio));
    QPixmap pixmap(side, side);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.scale(s, s);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QColor color(Qt::white);
    QString label;
    if (face == kOpenMine) {
        color = ColorShading::argb(kMineColor);
        label = QStringLiteral("💣");
    } else if (face == kFlagged) {
        color = ColorShading::argb(kFlaggedColor);
        label = QStringLiteral("🚩");
    } else if (face == kHidden) {
        color = ColorShading::argb(kHiddenColor);
    } else if (face >= 1) {
        label = QString::number(face);
    }
    // The top face leaves kTileDepth at the bottom for the block's raised side.
    const QRectF top(0, 0, kTile, kTile - kTileDepth);
    CartoonBlock3D::paintTile(painter, top, CartoonBlock3D::Look{color, kTileRadius, kTileDepth, 2.0});
    if (!label.isEmpty()) {
        painter.setFont(withEmojiFallback(AppFonts::font(kLabelSize, 900)));
        painter.setPen(ColorShading::argb(kLabelColor));
        painter.drawText(top, Qt::AlignCenter, label);
    }
    // The painter must finish before the pixmap is copied into the hash.
    painter.end();
    return *faces_.insert(face, pixmap);
}

void HexMinesBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal pixelRatio = painter.device()->devicePixelRatio();
    painter.drawPixmap(0, 0, background(pixelRatio));
    if (engine_ == nullptr) {
        return;
    }
    const auto& mines = engine_->mines();
    const auto& revealed = engine_->revealed();
    const auto& flagged = engine_->flagged();
    const auto& adjacent = engine_->adjacent();
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            // A revealed tile shows its content whether or not it is flagged; a flag only shows on
            // a hidden tile.
            int kind = kHidden;
            if (revealed[row][column]) {
                // The enum is cast so that both branches of the conditional are int.
                kind = mines[row][column] ? static_cast<int>(kOpenMine) : adjacent[row][column];
            } else if (flagged[row][column]) {
                kind = kFlagged;
            }
            // The face was painted at the board's scale, so it is blitted unscaled at the scaled
            // tile's top left.
            painter.drawPixmap(tileRect(row, column).topLeft(), face(kind, pixelRatio));
        }
    }
}

}  // namespace tolvaren
