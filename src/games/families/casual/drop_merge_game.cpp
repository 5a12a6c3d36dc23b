/*
 * Draws a drop merge game and passes column taps to its engine. DropMergeBoard keeps its own
 * copies of the config and the grid. It paints the striped columns and empty wells through one
 * shared background face, paints each tile through a face keyed by its tier, and turns a tap
 * anywhere in a column into that column's index. DropMergeView owns the DropMergeEngine and sends
 * taps to dropInColumn through handleTap. It relies on rebuild to copy the engine's grid into the
 * board and refresh the Next chip. tierColor and tierLabel map a 1-based tier onto the config's
 * palette and labels, and both the board and the chip use them.
 */
#include "games/families/casual/drop_merge_game.h"

#include "core/theme/theme_spec.h"
#include "games/families/family_hud.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"
#include "shared/widgets/cartoon_surface.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolvaren {

namespace {

// Inside the frame's own padding of 6: 8 of padding in all.
constexpr double kInset = 2.0;
constexpr double kStripeMargin = 2.0;
constexpr double kStripeRadius = 10.0;
constexpr double kCellLeft = 2.5;
constexpr double kCellTop = 2.0;
// The bottom inset is 2.5 larger than the top. A tile is drawn kTileDepth (3.5) deeper than its
// cell box, so it still ends 1 unit above the cell's lower edge (4.5 − 3.5).
constexpr double kCellBottom = 4.5;
constexpr double kTileRadius = 10.0;
constexpr double kTileDepth = 3.5;
constexpr double kTileBorder = 1.8;
constexpr double kLabelSize = 14.0;

constexpr unsigned kFrame = 0xFF334155;
constexpr unsigned kSurface = 0xFFDBEAFE;
constexpr unsigned kSurfaceDark = 0xFF1E293B;
constexpr unsigned kEmptyFill = 0xFF94A3B8;
constexpr unsigned kNavy = 0xFF0F172A;
constexpr unsigned kFallbackColor = 0xFF3B82F6;

// The face of the striped background; tiles are keyed by their tier.
constexpr quint64 kBackgroundFace = 0xFFFFFFu;

// Caps for the centred column: widths past 420 are ignored, and fitContents never lets its height
// pass 560.
constexpr int kMaxWidth = 420;
constexpr int kMaxHeight = 560;
constexpr int kHudGap = 12;

}  // namespace

// Tiers count from 1, so tier 1 takes palette[0]. Indices wrap, so with 4 colours tier 6 takes
// palette[1]. A tier below 1, or an empty palette, gets the fallback colour.
QColor DropMergeView::tierColor(const DropMergeConfig& config, int tier) {
    if (config.palette.empty() || tier < 1) {
        return ColorShading::argb(kFallbackColor);
    }
    return ColorShading::argb(config.palette[static_cast<std::size_t>(tier - 1) % config.palette.size()]);
}

// Uses the same wrap-around as tierColor over the labels. No labels, or a tier below 1, yields an
// empty string, so the tile shows no text.
QString DropMergeView::tierLabel(const DropMergeConfig& config, int tier) {
    if (config.labels.empty() || tier < 1) {
        return {};
    }
    return QString::fromStdString(config.labels[static_cast<std::size_t>(tier - 1) % config.labels.size()]);
}

// ---- board -------------------------------------------------------------------

DropMergeBoard::DropMergeBoard(const DropMergeConfig& config, QWidget* parent)
    : FamilyTileBoard(QSizeF(2 * kInset + std::max(1, config.cols) * kCell, 2 * kInset + std::max(1, config.rows) * kCell),
                      parent),
      config_(config) {
    // The world size given above is the grid plus kInset on each side, e.g. 5 columns give 2 + 300
    // + 2 = 304 units. max(1, …) keeps a zero or negative count from giving an empty world.
    setFramed(true);
    setFrameColor(ColorShading::argb(kFrame));
    setClipRadius(22.0 - kFramePadding - 1.5 - 5.0);
}

// Keeps a copy; painting reads only this copy, so the board shows nothing new until the view calls
// this again.
void DropMergeBoard::setGrid(const std::vector<std::vector<int>>& grid) {
    grid_ = grid;
    update();
}

// The rectangle spans every row, so the whole column, not one cell, is the hit area. A negative
// row count gives zero height.
QRectF DropMergeBoard::columnRect(int col) const {
    return QRectF(kInset + col * kCell, kInset, kCell, std::max(0, config_.rows) * kCell);
}

// Returns the first column whose rectangle holds the point, or -1 when none does, e.g. a point
// inside the inset border.
int DropMergeBoard::targetAt(QPointF world) const {
    for (int c = 0; c < config_.cols; ++c) {
        if (columnRect(c).contains(world)) {
            return c;
        }
    }
    return -1;
}

QRectF DropMergeBoard::cellBox(int row, int col) const {
    return toBox(QRectF(kInset + col * kCell, kInset + row * kCell, kCell, kCell))
        .adjusted(kCellLeft, kCellTop, -kCellLeft, -kCellBottom);
}

void DropMergeBoard::paintWorld(QPainter& painter) {
    // The striped columns and their empty cells, painted once per size.
    const QRectF box(QPointF(0, 0), boxRect().size());
    // kBackgroundFace sits apart from the tier keys as long as tiers stay below it, so the
    // background face and a tile face never share a key.
    drawFace(painter, kBackgroundFace, box, [this](QPainter& p, const QRectF&) {
        const bool dark = ThemeSpec::isDarkPalette(palette());
        const QColor wellFill = ColorShading::withAlpha(ColorShading::argb(kEmptyFill), 0.18);
        const QColor wellBorder = ColorShading::withAlpha(dark ? QColor(Qt::white) : ColorShading::argb(kNavy), 0.12);
        for (int c = 0; c < config_.cols; ++c) {
            const QRectF stripe = toBox(columnRect(c)).adjusted(kStripeMargin, 0, -kStripeMargin, 0);
            p.setPen(Qt::NoPen);
            // Even columns get 42 % white and odd ones 18 %. A dark palette scales both to a
            // quarter: 10.5 % and 4.5 %.
            p.setBrush(ColorShading::withAlpha(QColor(Qt::white), (c % 2 == 0 ? 0.42 : 0.18) * (dark ? 0.25 : 1.0)));
            p.drawRoundedRect(stripe, kStripeRadius, kStripeRadius);
            for (int r = 0; r < config_.rows; ++r) {
                family_paint::well(p, cellBox(r, c), kTileRadius, wellFill, wellBorder, 1.2);
            }
        }
    });
    // Both bounds are checked. Cells of a grid shorter or narrower than the config stay as bare
    // wells, and a larger grid is cut to the config's size.
    for (int r = 0; r < config_.rows && r < static_cast<int>(grid_.size()); ++r) {
        const auto& line = grid_[static_cast<std::size_t>(r)];
        for (int c = 0; c < config_.cols && c < static_cast<int>(line.size()); ++c) {
            const int tier = line[static_cast<std::size_t>(c)];
            // 0 and below mean empty; the well painted with the background shows through.
            if (tier < 1) {
                continue;
            }
            // The face key is the tier, so tiles of equal tier share one face. The box grows by
            // kTileDepth downward, into the cell's larger bottom inset.
            drawFace(painter, static_cast<quint64>(tier), cellBox(r, c).adjusted(0, 0, 0, kTileDepth),
                     [this, tier](QPainter& p, const QRectF& rect) {
                         family_paint::block(p, rect, DropMergeView::tierColor(config_, tier), kTileRadius, kTileDepth,
                                             kTileBorder);
                         // The label sits on the block's top surface, above the depth strip.
                         family_paint::label(p, rect.adjusted(0, 0, 0, -kTileDepth),
                                             DropMergeView::tierLabel(config_, tier), kLabelSize, Qt::white, 3);
                     });
        }
    }
}

// ---- view --------------------------------------------------------------------

DropMergeView::DropMergeView(GameSessionController* controller, DropMergeConfig config, QWidget* parent)
    : FamilyViewBase(controller, parent),
      engine_(std::move(config), sessionSeed()),
      nextChip_(family_chips::surfaceChip(ColorShading::argb(family_chips::kCounterFill))),
      nextLabel_(new QLabel),
      nextTile_(family_chips::blockChip(ColorShading::argb(kFallbackColor), Qt::white, 13, QMarginsF(12, 3, 12, 3))),
      board_(new DropMergeBoard(engine_.config())) {
    // board_ is built from engine_.config(), which works because engine_ is declared before board_
    // and members initialise in declaration order. The restart rule pairs a test (at least one
    // drop made) with an action that calls engine_.reset().
    installRestartRule([this] { return engine_.drops() > 0; }, [this] { engine_.reset(); });

    // The chip holds the word and the coming tile in a row.
    nextLabel_->setTextFormat(Qt::PlainText);
    nextLabel_->setFont(AppFonts::font(13, 900));
    QPalette labelPalette = nextLabel_->palette();
    labelPalette.setColor(QPalette::WindowText, ColorShading::argb(kNavy));
    nextLabel_->setPalette(labelPalette);
    nextTile_->setRadius(9);
    auto* content = new QWidget;
    auto* contentLayout = new QHBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(8);
    contentLayout->addWidget(nextLabel_);
    contentLayout->addWidget(nextTile_);
    // The chip takes the row widget as its child, so the label and the tile move together inside
    // it.
    nextChip_->setChild(content);

    auto* hud = new FamilyHudRow;
    hud->addChip(nextChip_);
    hud_ = hud;

    // The HUD sits above the board, and the board takes the stretch (1). The column is capped at
    // 420 × 560, with a 12 gap between the HUD and the board.
    column_ = layOutCentredColumn({{hud}, {board_, 1}}, QSize(kMaxWidth, kMaxHeight), kHudGap, QMargins(12, 6, 12, 6));

    // Exceptions thrown by handleTap are caught and dropped here, so none leaves the slot.
    connect(board_, &FamilyTileBoard::tapped, this, [this](int col) {
        try {
            handleTap(col);
        } catch (...) {
        }
    });

    // The theme, grid and texts are set once here; later changes arrive through changeEvent and
    // rebuild. refreshTexts runs as this class's own version, as virtual calls made from a
    // constructor do.
    applyTheme();
    board_->setGrid(engine_.grid());
    refreshTexts();
}

// Maps world units to board widget coordinates, then to this view's coordinates.
QPointF DropMergeView::columnCenter(int col) const {
    return board_->mapTo(this, board_->worldToWidget(board_->columnRect(col)).center());
}

// Score and result are read after the drop. A refused drop is still passed on, with accepted
// false.
void DropMergeView::handleTap(int col) {
    const bool accepted = engine_.dropInColumn(col);
    reportAcceptedInput(accepted, engine_.score(), resultOf(engine_.won(), engine_.lost()));
}

void DropMergeView::refreshTexts() {
    // The word comes from the current localisation on every call, so a language change shows at
    // the next refresh.
    nextLabel_->setText(currentTexts().gameNext() + QStringLiteral(":"));
    // Colour and label both come from nextTier through the same mapping the board uses, so the
    // chip matches the tile about to drop.
    nextTile_->setColor(tierColor(engine_.config(), engine_.nextTier()));
    family_chips::setChipText(nextTile_, tierLabel(engine_.config(), engine_.nextTier()));
}

void DropMergeView::rebuild() {
    board_->setGrid(engine_.grid());
    refreshTexts();
    update();
}

void DropMergeView::fitContents() {
    // 24 is the column's side margins of 12 each. A 400-wide view gives 376; a 600-wide one is
    // capped at 420.
    const int columnWidth = std::max(0, std::min(width() - 24, kMaxWidth));
    // The cap is what the HUD and the board need at that width, never above 560, so the column
    // ends where the board does.
    column_->setMaximumHeight(
        std::min(kMaxHeight, hud_->heightForWidth(columnWidth) + kHudGap + board_->heightAtWidth(columnWidth)));
}

void DropMergeView::changeEvent(QEvent* event) {
    // The base class handles the event first; only a palette change re-themes the board's surface.
    FamilyViewBase::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyTheme();
    }
}

void DropMergeView::applyTheme() {
    const bool dark = ThemeSpec::isDarkPalette(palette());
    board_->setSurfaceColor(ColorShading::argb(dark ? kSurfaceDark : kSurface));
}

}  // namespace tolvaren
