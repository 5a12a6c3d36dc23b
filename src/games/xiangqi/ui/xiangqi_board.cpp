/*
 * Draws the xiangqi board from the engine's state. The frame, the empty cell squares and the river
 * are painted once into the cached background by paintBackground, and paintEvent draws the
 * highlights and tokens over it on every repaint. Geometry runs from frameRect to gridRect to
 * rowHeight/colWidth to cellRect, with rows 5 and below pushed down by the river band, and cellAt
 * inverts that same mapping. Resting tokens are blitted from a per-piece pixmap cache, while the
 * lifted token is painted live at the AnimatedValue's depth. refresh must follow every engine
 * change so that lifted_ tracks the selection.
 */
#include "games/xiangqi/ui/xiangqi_board.h"

#include "games/xiangqi/ui/xiangqi_glyphs.h"
#include "shared/rendering/animated_value.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon_box.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

// ARGB colours, turned into QColor by ColorShading::argb where they are used.
constexpr quint32 kFrame = 0xFF78350F;
constexpr quint32 kSurface = 0xFFFDE68A;
constexpr quint32 kRiver = 0xFFFEF3C7;
constexpr quint32 kBrown = 0xFF78350F;
constexpr quint32 kCellBorder = 0xFF92400E;
constexpr quint32 kSelected = 0xFFFACC15;
constexpr quint32 kTarget = 0xFF22C55E;
constexpr quint32 kNavy = 0xFF0F172A;
constexpr quint32 kTokenFace = 0xFFFFFBEB;
constexpr quint32 kRedInk = 0xFFB91C1C;
constexpr quint32 kBlackRing = 0xFF1E293B;
constexpr double kFrameRadius = 20;
constexpr double kCellRadius = 4;
constexpr double kTokenBorder = 2;
constexpr double kRingWidth = 1.5;
constexpr double kRingMargin = 2;
constexpr double kGlyphSize = 14;
constexpr double kRiverTextSize = 11.5;
constexpr double kRiverLine = 1.4;
// From the frame's edge to the cells.
constexpr double kGridInset = CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder +
                              CartoonBoard3D::kSurfaceBorder + XiangqiBoard::kInnerInset;

// Built on the first call and returned by reference, so every background paint reuses the same
// string.
const QString& riverText() {
    static const QString kText = QStringLiteral("楚 河        汉 界");
    return kText;
}

// The square is inset by kCellMargin on each side and has a faint border at 35% alpha. NoBrush
// gives the plain grid cell, and a translucent brush gives a highlight.
void paintCellSquare(QPainter& painter, const QRectF& cell, const QBrush& fill) {
    painter.setBrush(fill);
    painter.setPen(QPen(ColorShading::withAlpha(ColorShading::argb(kCellBorder), 0.35), 0.7));
    painter.drawRoundedRect(cell.adjusted(XiangqiBoard::kCellMargin, XiangqiBoard::kCellMargin,
                                          -XiangqiBoard::kCellMargin, -XiangqiBoard::kCellMargin),
                            kCellRadius, kCellRadius);
}

// A token face of `look` in `face` with the ring and the character.
void paintToken(QPainter& painter, const QRectF& face, XqPiece piece, double depth) {
    CartoonBlock3D::paintTile(painter, face,
                              CartoonBlock3D::Look{ColorShading::argb(kTokenFace), 99, depth, kTokenBorder});
    // The ring is inset by the tile border plus kRingMargin, so it and the character clear the
    // tile's border.
    const double inset = kTokenBorder + kRingMargin;
    const QRectF ring = face.adjusted(inset, inset, -inset, -inset);
    painter.setBrush(Qt::NoBrush);
    // Red pieces use kRedInk for both the ring and the text. Black pieces use kBlackRing for the
    // ring and navy for the text.
    painter.setPen(QPen(ColorShading::argb(piece.isRed ? kRedInk : kBlackRing), kRingWidth));
    painter.drawEllipse(ring);
    painter.setFont(AppFonts::font(kGlyphSize, 900));
    painter.setPen(ColorShading::argb(piece.isRed ? kRedInk : kNavy));
    // Where the glyph table has no entry, this draws no character, and only the ring shows.
    painter.drawText(ring, Qt::AlignCenter, XiangqiGlyphs::of(piece));
}

}  // namespace

// The lift animation starts at rest depth, and each changed signal repaints the board. Mouse
// transparency means the board never takes a press.
XiangqiBoard::XiangqiBoard(const XiangqiEngine* engine, QWidget* parent, FrameTicker* ticker)
    : CachedBoard(parent),
      engine_(engine),
      lift_(new AnimatedValue(kRestDepth, kLiftMs, QEasingCurve::OutCubic, ticker, this)) {
    frame()->setFrameColor(ColorShading::argb(kFrame));
    frame()->setSurfaceColor(ColorShading::argb(kSurface));
    frame()->setRadius(kFrameRadius);
    // This padding is the same kInnerInset that ends kGridInset, so the surface and the grid line
    // up.
    frame()->setPadding(QMarginsF(kInnerInset, kInnerInset, kInnerInset, kInnerInset));
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    connect(lift_, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
}

void XiangqiBoard::refresh() {
    // Only a change of selection restarts the lift. Jumping to rest first makes a newly picked
    // piece always rise from kRestDepth. Repeated refreshes with the same selection leave the
    // animation running.
    if (engine_->selected() != lifted_) {
        lifted_ = engine_->selected();
        lift_->jumpTo(kRestDepth);
        if (lifted_) {
            lift_->animateTo(kLiftedDepth);
        }
    }
    update();
}

double XiangqiBoard::liftedDepth() const {
    return lift_->value();
}

QRectF XiangqiBoard::frameRect() const {
    // The bottom kShadow strip is left for the frame's shadow. The clamp turns a widget shorter
    // than the shadow into an empty rect instead of a negative height.
    return QRectF(0, 0, width(), std::max(0.0, height() - CartoonBoard3D::kShadow));
}

QRectF XiangqiBoard::gridRect() const {
    // When the widget is too small for the insets, the rect becomes a null rect, so later sizes
    // come out as zero.
    const QRectF grid = frameRect().adjusted(kGridInset, kGridInset, -kGridInset, -kGridInset);
    return grid.isValid() ? grid : QRectF();
}

double XiangqiBoard::rowHeight() const {
    // The rows share the grid height minus the river band. With kRows of 10, a 236-pixel grid
    // gives (236 - 20) / 10 = 21.6 per row. The result is clamped at 0 when the grid is shorter
    // than the river.
    return std::max(0.0, (gridRect().height() - kRiverHeight) / XiangqiEngine::kRows);
}

double XiangqiBoard::colWidth() const {
    return gridRect().width() / XiangqiEngine::kCols;
}

QRectF XiangqiBoard::cellRect(int row, int col) const {
    const QRectF grid = gridRect();
    // Rows 5 and below sit under the river. At 21.6 per row, row 5 starts 108 + 20 = 128 below the
    // grid top.
    const double top = grid.top() + row * rowHeight() + (row >= 5 ? kRiverHeight : 0.0);
    return QRectF(grid.left() + col * colWidth(), top, colWidth(), rowHeight());
}

QRectF XiangqiBoard::riverRect() const {
    const QRectF grid = gridRect();
    // The river begins right after row 4's bottom edge, at five row heights.
    return QRectF(grid.left(), grid.top() + 5 * rowHeight(), grid.width(), kRiverHeight);
}

std::optional<XqPos> XiangqiBoard::cellAt(QPointF point) const {
    const QRectF grid = gridRect();
    // Points on the river band or outside the grid hit no cell. A zero row height is also rejected
    // before the division below.
    if (grid.isEmpty() || rowHeight() <= 0 || !grid.contains(point) || riverRect().contains(point)) {
        return std::nullopt;
    }
    // The clamp keeps a point on the far edge, where floor can reach kCols, inside the last
    // column.
    const int col = std::clamp(static_cast<int>(std::floor((point.x() - grid.left()) / colWidth())), 0,
                               XiangqiEngine::kCols - 1);
    double y = point.y() - grid.top();
    // Below the river the band's height is removed, so the lower rows map as if they were
    // contiguous. For example, y = 140 with rows of 21.6 is past 128 and becomes 120, and
    // floor(120 / 21.6) gives row 5.
    if (y >= 5 * rowHeight() + kRiverHeight) {
        y -= kRiverHeight;
    }
    const int row = std::clamp(static_cast<int>(std::floor(y / rowHeight())), 0, XiangqiEngine::kRows - 1);
    return XqPos{row, col};
}

QRectF XiangqiBoard::tokenFace(int row, int col) const {
    // The face is centred on the cell but raised by half the rest depth, so the face together with
    // its depth below stays centred.
    const QPointF centre = cellRect(row, col).center();
    // On whole pixels, so that the cached faces blit sharply.
    return QRectF(std::round(centre.x() - kToken / 2), std::round(centre.y() - (kToken + kRestDepth) / 2), kToken,
                  kToken);
}

void XiangqiBoard::dropOtherCaches() {
    // Only the token faces are dropped here. token() renders each one again on its next use.
    tokens_.clear();
}

void XiangqiBoard::paintBackground(QPainter& painter) {
    // Only what never changes between moves goes into the cached background. Highlights and tokens
    // are drawn in paintEvent.
    paintFrame(painter, rect());

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (int row = 0; row < XiangqiEngine::kRows; ++row) {
        for (int col = 0; col < XiangqiEngine::kCols; ++col) {
            paintCellSquare(painter, cellRect(row, col), Qt::NoBrush);
        }
    }
    const QRectF river = riverRect();
    painter.fillRect(river, ColorShading::argb(kRiver));
    painter.setPen(QPen(ColorShading::argb(kBrown), kRiverLine));
    painter.drawLine(river.topLeft(), river.topRight());
    painter.drawLine(river.bottomLeft(), river.bottomRight());
    painter.setFont(AppFonts::font(kRiverTextSize, 900));
    painter.drawText(river, Qt::AlignCenter, riverText());
}

const QPixmap& XiangqiBoard::token(XqPiece piece, qreal pixelRatio) {
    // Pixmaps are rendered for one device pixel ratio, so a new ratio throws all of them away.
    if (pixelRatio != tokenRatio_) {
        tokens_.clear();
        tokenRatio_ = pixelRatio;
    }
    // The key packs type and side: type 3 gives 7 when red and 6 when black, so every pair gets
    // its own key.
    const int key = static_cast<int>(piece.type) * 2 + (piece.isRed ? 1 : 0);
    const auto found = tokens_.constFind(key);
    if (found != tokens_.cend()) {
        return *found;
    }
    // One logical pixel of margin on each side keeps the antialiased edge inside the pixmap. The
    // height also holds the depth below the face.
    const QSizeF logical(kToken + 2, kToken + kRestDepth + 2);
    // The physical size rounds up. At ratio 1.5 this is ceil(34 × 1.5) = 51 by ceil(36.5 × 1.5) =
    // 55.
    QPixmap pixmap(QSize(static_cast<int>(std::ceil(logical.width() * pixelRatio)),
                         static_cast<int>(std::ceil(logical.height() * pixelRatio))));
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    paintToken(painter, QRectF(1, 1, kToken, kToken), piece, kRestDepth);
    // The painter has to finish before the pixmap is copied into the hash.
    painter.end();
    // The returned reference points into tokens_, so it is only good until the hash next changes.
    // paintEvent uses it at once.
    return *tokens_.insert(key, pixmap);
}

void XiangqiBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal pixelRatio = painter.device()->devicePixelRatio();
    painter.drawPixmap(0, 0, background(pixelRatio));
    // When the board is too small to hold cells, only the background is shown.
    if (rowHeight() <= 0) {
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Highlights are painted before the tokens, so the tokens cover them.
    if (const auto& selected = engine_->selected()) {
        paintCellSquare(painter, cellRect(selected->row, selected->col),
                        ColorShading::withAlpha(ColorShading::argb(kSelected), 0.55));
    }
    for (const XqPos& target : engine_->targets()) {
        const QRectF cell = cellRect(target.row, target.col);
        paintCellSquare(painter, cell, ColorShading::withAlpha(ColorShading::argb(kTarget), 0.28));
        // A target holding a piece keeps only the tinted square, and an empty target also gets the
        // dot.
        if (!engine_->pieceAt(target.row, target.col)) {
            painter.setBrush(ColorShading::argb(kTarget));
            painter.setPen(QPen(ColorShading::argb(kNavy), 1.4));
            painter.drawEllipse(cell.center(), kTargetDot / 2, kTargetDot / 2);
        }
    }
    for (int row = 0; row < XiangqiEngine::kRows; ++row) {
        for (int col = 0; col < XiangqiEngine::kCols; ++col) {
            const auto piece = engine_->pieceAt(row, col);
            if (!piece) {
                continue;
            }
            const QRectF face = tokenFace(row, col);
            // The cached pixmap only has kRestDepth, so the lifted piece is painted live at the
            // animated depth.
            if (lifted_ && *lifted_ == XqPos{row, col}) {
                paintToken(painter, face, *piece, lift_->value());
            } else {
                // The draw point is shifted back by the pixmap's one-pixel margin, so the face
                // lands on tokenFace.
                painter.drawPixmap(face.topLeft() - QPointF(1, 1), token(*piece, pixelRatio));
            }
        }
    }
}

}  // namespace tolvaren
