/*
 * Lays out, paints and hit-tests square puzzle grids. PuzzleGridBoard maps rows × cols cells, plus
 * an optional leading clue band, onto its box. Each cell's face comes from keyOf_, drawn once by
 * facePainter_ per key, size and pixel ratio, then blitted from the cache. The cache is cleared on
 * resize, palette or ratio change, and new insets or faces. PuzzleGridView stacks HUD, board and
 * footer in a capped column and caps its height with fitContents(). It turns a left press and
 * release on the same cell into cellTapped() and sets the surface for light or dark palettes. The
 * puzzle_faces helpers draw blocks, icons and text for face painters.
 */
#include "games/families/puzzle/puzzle_grid_view.h"

#include "core/theme/theme_spec.h"
#include "games/families/family_hud.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tolvaren {

namespace {
constexpr unsigned kSurfaceDark = 0xFF1E293B;
}

// ---- board -------------------------------------------------------------------

PuzzleGridBoard::PuzzleGridBoard(int rows, int cols, QWidget* parent)
    : BoardBox(QSizeF(std::max(1, cols), std::max(1, rows)), parent),
      rows_(std::max(0, rows)),
      cols_(std::max(0, cols)) {
    // The board ignores the mouse, so presses fall to the view, which hit-tests through
    // cellAtViewPoint().
    setFramed(true);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void PuzzleGridBoard::setGrid(int rows, int cols) {
    rows_ = std::max(0, rows);
    cols_ = std::max(0, cols);
    // The world grows by the leading band on both axes: 9 × 9 with leading 1.5 gives 10.5 × 10.5.
    // The minimum of 1 keeps an empty grid from having a zero size.
    setWorldSize(QSizeF(std::max(1.0, cols_ + leading_), std::max(1.0, rows_ + leading_)));
    update();
}

void PuzzleGridBoard::setLeading(double cells) {
    leading_ = std::max(0.0, cells);
    // Re-running setGrid recomputes the world size with the new band.
    setGrid(rows_, cols_);
}

void PuzzleGridBoard::setCellInsets(QMarginsF insets) {
    insets_ = insets;
    invalidateFaces();
}

void PuzzleGridBoard::setFaces(KeyOf keyOf, FacePainter painter) {
    keyOf_ = std::move(keyOf);
    facePainter_ = std::move(painter);
    invalidateFaces();
}

void PuzzleGridBoard::invalidateFaces() {
    faces_.clear();
    update();
}

QRectF PuzzleGridBoard::cellBox(int row, int col) const {
    const QRectF box = boxRect();
    if (box.isEmpty() || row < -1 || col < -1 || row >= rows_ || col >= cols_ ||
        (leading_ <= 0 && (row < 0 || col < 0))) {
        return {};
    }
    // The cell size comes from the width alone, relying on the box keeping the world's aspect. A
    // 210-wide box with 9 columns and leading 1.5 gives cells of 20 and a lead of 30. So cell (0,
    // 2) is at (70, 30), and clue (-1, 2) is at (70, 0) with a height of 30.
    const double cell = box.width() / (cols_ + leading_);
    const double lead = leading_ * cell;
    const double x = col < 0 ? 0.0 : lead + col * cell;
    const double y = row < 0 ? 0.0 : lead + row * cell;
    return QRectF(x, y, col < 0 ? lead : cell, row < 0 ? lead : cell);
}

QRectF PuzzleGridBoard::cellRect(int row, int col) const {
    const QRectF cell = cellBox(row, col);
    // An empty result stays empty instead of being moved to the box's corner.
    return cell.isEmpty() ? cell : cell.translated(boxRect().topLeft());
}

std::optional<std::pair<int, int>> PuzzleGridBoard::cellAt(QPointF point) const {
    const QRectF box = boxRect();
    if (box.isEmpty() || rows_ <= 0 || cols_ <= 0) {
        return std::nullopt;
    }
    const double cell = box.width() / (cols_ + leading_);
    // Subtracting the lead makes points in the clue band negative, so they are rejected and clue
    // slots are never hit.
    const QPointF local = point - box.topLeft() - QPointF(leading_ * cell, leading_ * cell);
    if (local.x() < 0 || local.y() < 0) {
        return std::nullopt;
    }
    // Truncation acts as floor because local is non-negative: with cell 20, y = 45 gives row 2.
    const int row = static_cast<int>(local.y() / cell);
    const int col = static_cast<int>(local.x() / cell);
    if (row >= rows_ || col >= cols_) {
        return std::nullopt;
    }
    return std::make_pair(row, col);
}

int PuzzleGridBoard::heightForBoardWidth(int width) const {
    // Chrome is taken off both sides and added back. For example, width 440 with chrome 10 on a
    // square world gives 420 + 20 + the shadow.
    const double chrome = std::ceil(frameChrome());
    const double boxWidth = std::max(0.0, width - 2 * chrome);
    const QSizeF world = worldSize();
    return static_cast<int>(
        std::ceil(boxWidth * world.height() / world.width() + 2 * chrome + CartoonBoard3D::kShadow));
}

const QPixmap& PuzzleGridBoard::face(FaceKey key, QSize size, qreal pixelRatio) {
    // Cached pixmaps are in device pixels, so a new pixel ratio, as on another screen, makes each
    // one stale.
    if (pixelRatio != facesRatio_) {
        faces_.clear();
        facesRatio_ = pixelRatio;
    }
    // Key 6 at 20 × 20 packs as (6 << 32) | (20 << 16) | 20.
    const quint64 cacheKey = (static_cast<quint64>(key) << 32) | (static_cast<quint64>(size.width() & 0xFFFF) << 16) |
                             static_cast<quint64>(size.height() & 0xFFFF);
    const auto found = faces_.constFind(cacheKey);
    if (found != faces_.cend()) {
        return *found;
    }
    // A 20 × 20 face at ratio 2 is a 40 × 40 pixmap drawn at 20 × 20 logical size.
    QPixmap pixmap(size * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Without a painter, faces are cached as transparent pixmaps.
    if (facePainter_) {
        facePainter_(painter, key, QRectF(0, 0, size.width(), size.height()));
    }
    painter.end();
    // The reference points into the hash. paintWorld draws it before the next face() call can
    // insert.
    return *faces_.insert(cacheKey, pixmap);
}

void PuzzleGridBoard::paintWorld(QPainter& painter) {
    if (!keyOf_) {
        return;
    }
    const qreal pixelRatio = painter.device()->devicePixelRatio();
    // With a leading band, the loops start at -1 to include the clue slots, and the empty corner
    // is skipped below.
    const int first = leading_ > 0 ? -1 : 0;
    for (int r = first; r < rows_; ++r) {
        for (int c = first; c < cols_; ++c) {
            if (r < 0 && c < 0) {
                continue;
            }
            const QRectF inner = cellBox(r, c).marginsRemoved(insets_);
            if (inner.width() < 1 || inner.height() < 1) {
                continue;
            }
            // Rounding the size and position keeps blits pixel-aligned and lets cells with the
            // same rounded size share one cached pixmap.
            const QSize size(static_cast<int>(std::round(inner.width())), static_cast<int>(std::round(inner.height())));
            painter.drawPixmap(QPointF(std::round(inner.left()), std::round(inner.top())),
                               face(keyOf_(r, c), size, pixelRatio));
        }
    }
}

void PuzzleGridBoard::resizeEvent(QResizeEvent* event) {
    BoardBox::resizeEvent(event);
    // New cell sizes would only add cache entries, so old faces are dropped.
    faces_.clear();
}

void PuzzleGridBoard::changeEvent(QEvent* event) {
    // Faces may be drawn in palette-dependent colours, so they are redrawn.
    if (event->type() == QEvent::PaletteChange) {
        faces_.clear();
    }
    BoardBox::changeEvent(event);
}

// ---- view --------------------------------------------------------------------

PuzzleGridView::PuzzleGridView(GameSessionController* controller, QWidget* parent)
    : FamilyViewBase(controller, parent) {}

void PuzzleGridView::buildFrame(const Frame& frame, int rows, int cols, QWidget* footer) {
    frame_ = frame;
    hud_ = new FamilyHudRow;
    board_ = new PuzzleGridBoard(rows, cols);
    board_->setFrameColor(ColorShading::argb(frame.frameColor));
    // The board is clipped at the frame radius less padding, border and inset, never below 0.
    board_->setClipRadius(std::max(
        0.0, frame.radius - BoardBox::kFramePadding - CartoonBoard3D::kSurfaceBorder - CartoonBoard3D::kFrameInset));
    footer_ = footer;

    auto* column = new QWidget;
    column->setMaximumSize(frame.maxWidth, frame.maxHeight);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    columnLayout->addWidget(hud_);
    columnLayout->addSpacing(frame.hudGap);
    columnLayout->addWidget(board_, 1);
    if (footer_ != nullptr) {
        columnLayout->addSpacing(frame.footerGap);
        columnLayout->addWidget(footer_, 0, Qt::AlignHCenter);
    }
    column_ = column;

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    // Zero-stretch spacers around a stretch-1 column keep the width-capped column centred both
    // ways.
    row->addStretch(0);
    row->addWidget(column, 1);
    row->addStretch(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 6, 12, 6);
    layout->addStretch(0);
    layout->addLayout(row, 1);
    layout->addStretch(0);
    // Sets the surface for the current palette. changeEvent() repeats this on later palette
    // changes.
    applyTheme();
}

QPointF PuzzleGridView::cellCenter(int row, int col) const {
    return board_->mapTo(this, board_->cellRect(row, col).center());
}

std::optional<std::pair<int, int>> PuzzleGridView::cellAtViewPoint(QPointF point) const {
    return board_->cellAt(board_->mapFrom(this, point));
}

void PuzzleGridView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && board_ != nullptr) {
        // Stores nullopt when the press misses the grid, so the release then does nothing.
        pressedCell_ = cellAtViewPoint(event->position());
    }
    event->accept();
}

void PuzzleGridView::mouseReleaseEvent(QMouseEvent* event) {
    const auto pressed = pressedCell_;
    // The press is cleared first, so a later release without a fresh press can never tap.
    pressedCell_.reset();
    event->accept();
    // A tap needs the left button and a release on the pressed cell; moving off the cell cancels
    // it.
    if (event->button() != Qt::LeftButton || !pressed || cellAtViewPoint(event->position()) != pressed) {
        return;
    }
    // Anything thrown by cellTapped() is swallowed here and does not pass into Qt's event
    // dispatch.
    try {
        cellTapped(pressed->first, pressed->second);
    } catch (...) {
    }
}

void PuzzleGridView::fitContents() {
    if (column_ == nullptr) {
        return;
    }
    // The board is as high as its width allows and the HUD and footer sit
    // right against it, the whole centred, so no gap opens between them.
    const int columnWidth = std::max(0, std::min(width() - 24, frame_.maxWidth));
    int height = hud_->heightForWidth(columnWidth) + frame_.hudGap + board_->heightForBoardWidth(columnWidth);
    if (footer_ != nullptr) {
        height += frame_.footerGap + footer_->sizeHint().height();
    }
    // For example, with a 440 cap, a 40-high HUD, gap 10, board 470, gap 12 and a 120 footer, the
    // content is 652. That is then cut to 580.
    column_->setMaximumHeight(std::min(frame_.maxHeight, height));
}

void PuzzleGridView::changeEvent(QEvent* event) {
    FamilyViewBase::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyTheme();
    }
}

void PuzzleGridView::applyTheme() {
    if (board_ != nullptr) {
        // A dark palette uses the fixed dark surface; a light one uses the frame's own colour.
        const bool dark = ThemeSpec::isDarkPalette(palette());
        board_->setSurfaceColor(ColorShading::argb(dark ? kSurfaceDark : frame_.surfaceLight));
    }
}

// ---- faces -------------------------------------------------------------------

namespace puzzle_faces {

void paintBlock(QPainter& painter, const QRectF& rect, const QColor& color, double radius, double depth,
                double border) {
    // The face gives up `depth` at the bottom for the tile's side strip, keeping at least 1 pixel.
    const QRectF face(rect.left(), rect.top(), rect.width(), std::max(1.0, rect.height() - depth));
    // The corner radius is capped at half the face's smaller side, so rounding never exceeds the
    // tile.
    const double r = std::min(radius, std::min(face.width(), face.height()) / 2.0);
    CartoonBlock3D::paintTile(painter, face, CartoonBlock3D::Look{color, r, depth, border});
}

void paintIcon(QPainter& painter, const QRectF& rect, const QString& icon, const QColor& color, double padding,
               double size) {
    // A 40-wide rect with padding 8 and no size limit gives side 24. Two pixels or less draws
    // nothing.
    const double side = std::min({size, rect.width() - 2 * padding, rect.height() - 2 * padding});
    if (side <= 2) {
        return;
    }
    IconFont::paint(painter, QRectF(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side), icon,
                    color);
}

void paintText(QPainter& painter, const QRectF& rect, const QString& text, const QColor& color, double size) {
    QFont font = AppFonts::font(size, 900);
    QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    // Text wider than 90% of the rect is scaled down: size 20, text width 100, rect 50 gives 20 ×
    // 45 / 100 = 9, never below 6.
    if (width > rect.width() * 0.9 && width > 0) {
        font = AppFonts::font(std::max(6.0, size * rect.width() * 0.9 / width), 900);
    }
    // After the width fit, the font is shrunk again by height if its line is taller than the rect.
    if (QFontMetricsF(font).height() > rect.height()) {
        font = AppFonts::font(std::max(6.0, font.pixelSize() * rect.height() / QFontMetricsF(font).height()), 900);
    }
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(rect, Qt::AlignCenter, text);
}

}  // namespace puzzle_faces

}  // namespace tolvaren
