/*
 * Shows a triple tile game: a scrolling board of open tiles above a seven-slot tray.
 * TripleTileBoard lays the dealt tiles out row by row in kColumns columns, paints each tile not
 * yet taken and reports taps as board indices. TripleTileTray paints the engine's tray slot by
 * slot. TripleTileView owns the engine and forwards board taps to tapBoard through handleTap. It
 * relies on rebuild to copy the board and the tray into their widgets and refresh both chips, and
 * fitContents gives the board's scroll area whatever height is left beside the HUD and the tray.
 */
#include "games/families/casual/triple_tile_game.h"

#include "core/theme/theme_spec.h"
#include "games/families/family_hud.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_board3d.h"
#include "shared/widgets/cartoon_surface.h"

#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace tolvaren {

namespace {

// World units of the board: square cells, 6 between columns and 8 between
// rows, 4 of room inside the frame's own padding.
constexpr double kCell = 48.0;
constexpr double kColumnGap = 6.0;
constexpr double kRowGap = 8.0;
constexpr double kInset = 4.0;
// Tiles are drawn 3 shorter than their cell, leaving that strip of the cell's bottom bare.
constexpr double kTileBelow = 3.0;
constexpr double kTileRadius = 11.0;
constexpr double kTileDepth = 3.5;
constexpr double kTileBorder = 2.0;
constexpr double kTileIcon = 22.0;
constexpr double kTileIconPadding = 5.0;

// The tray: seven square slots, 3 of padding left, right and below.
constexpr double kSlot = 44.0;
constexpr double kSlotPadding = 3.0;
constexpr double kSlotRadius = 9.0;
constexpr double kSlotDepth = 3.0;
constexpr double kSlotBorder = 1.8;
constexpr double kSlotIcon = 20.0;
constexpr double kSlotIconPadding = 4.0;

constexpr unsigned kBoardFrame = 0xFF4F46E5;
constexpr unsigned kBoardSurface = 0xFFE0F2FE;
constexpr unsigned kTrayFrame = 0xFF334155;
constexpr unsigned kTraySurface = 0xFFFEF9C3;
constexpr unsigned kSurfaceDark = 0xFF1E293B;
constexpr unsigned kTraySurfaceDark = 0xFF2B2A1E;
constexpr unsigned kWellFill = 0xFF94A3B8;
constexpr unsigned kNavy = 0xFF0F172A;
constexpr unsigned kFallbackColor = 0xFF3B82F6;

constexpr int kMaxWidth = 460;
constexpr int kGap = 12;

// Symbols count from 0 and wrap over the palette: with 5 colours, symbol 7 takes palette[2].
// kEmpty, any other negative symbol, or an empty palette gets the fallback colour.
QColor symbolColor(const TripleTileConfig& config, int symbol) {
    if (config.palette.empty() || symbol < 0) {
        return ColorShading::argb(kFallbackColor);
    }
    return ColorShading::argb(config.palette[static_cast<std::size_t>(symbol) % config.palette.size()]);
}

// Uses the same wrap over the symbol strings. An empty list or a negative symbol gives no icon.
QString symbolIcon(const TripleTileConfig& config, int symbol) {
    if (config.symbols.empty() || symbol < 0) {
        return {};
    }
    return QString::fromStdString(config.symbols[static_cast<std::size_t>(symbol) % config.symbols.size()]);
}

// Uses the same product as the engine's deal, then rounds up to whole rows. Zero tiles still give
// one row, so the world height stays positive.
int boardRows(const TripleTileConfig& config) {
    const int tiles = std::max(0, config.symbolCount) * std::max(0, config.matchGroupSize) *
                      std::max(0, config.setsPerSymbol);
    return std::max(1, (tiles + TripleTileBoard::kColumns - 1) / TripleTileBoard::kColumns);
}

// The widget height a board of world size `world` takes at `width`.
int heightAt(const FamilyTileBoard& board, int width) {
    // Subtracts the frame chrome, scales the remaining width by the world's aspect ratio, then
    // adds the chrome height and rounds up. Example: 300 wide for a 316 × 52 world gives 300 × 52
    // / 316 ≈ 49.4 before the chrome is added.
    const QSizeF chrome = board.chromeSize();
    const double box = std::max(0.0, width - chrome.width());
    return static_cast<int>(std::ceil(box * board.worldSize().height() / board.worldSize().width() + chrome.height()));
}

}  // namespace

// ---- board -------------------------------------------------------------------

TripleTileBoard::TripleTileBoard(const TripleTileConfig& config, QWidget* parent)
    : FamilyTileBoard(QSizeF(2 * kInset + kColumns * kCell + (kColumns - 1) * kColumnGap,
                             2 * kInset + boardRows(config) * kCell + (boardRows(config) - 1) * kRowGap),
                      parent),
      config_(config),
      rows_(boardRows(config)) {
    // The world set above is kColumns cells with 6 between them across, and the rows with 8
    // between them down, plus 4 on every side.
    setFramed(true);
    setFrameColor(ColorShading::argb(kBoardFrame));
    setClipRadius(22.0 - kFramePadding - 1.5 - 5.0);
}

void TripleTileBoard::setBoard(const std::vector<int>& board) {
    board_ = board;
    update();
}

// Layout is row-major: a column step is 54 and a row step 56, so row 1, column 2 starts at (112,
// 60).
QRectF TripleTileBoard::cellRect(int index) const {
    const int row = index / kColumns;
    const int col = index % kColumns;
    return QRectF(kInset + col * (kCell + kColumnGap), kInset + row * (kCell + kRowGap), kCell, kCell);
}

// Scans every dealt index, taken ones included. A tap on a gap still reports its index, and the
// engine refuses it.
int TripleTileBoard::targetAt(QPointF world) const {
    for (int i = 0; i < static_cast<int>(board_.size()); ++i) {
        if (cellRect(i).contains(world)) {
            return i;
        }
    }
    return -1;
}

void TripleTileBoard::paintWorld(QPainter& painter) {
    for (int i = 0; i < static_cast<int>(board_.size()); ++i) {
        const int symbol = board_[static_cast<std::size_t>(i)];
        // A taken cell leaves a gap. Other tiles keep their deal positions, so nothing shifts when
        // a tile is taken.
        if (symbol == TripleTileEngine::kEmpty) {
            continue;
        }
        const QRectF cell = toBox(cellRect(i));
        const QRectF tile = cell.adjusted(0, 0, 0, -kTileBelow);
        // Keyed by symbol, so all tiles of one symbol share a face.
        drawFace(painter, static_cast<quint64>(symbol), tile, [this, symbol](QPainter& p, const QRectF& rect) {
            family_paint::block(p, rect, symbolColor(config_, symbol), kTileRadius, kTileDepth, kTileBorder);
            const QRectF face = rect.adjusted(0, 0, 0, -kTileDepth);
            family_paint::icon(p, face, symbolIcon(config_, symbol), Qt::white, kTileIcon, kTileIconPadding);
        });
    }
}

// ---- tray --------------------------------------------------------------------

TripleTileTray::TripleTileTray(const TripleTileConfig& config, QWidget* parent)
    : FamilyTileBoard(QSizeF(2 * kInset + TripleTileEngine::kTrayCapacity * kSlot, 2 * kInset + kSlot), parent),
      config_(config) {
    // The world is seven slots of 44 plus 4 on each side: 316 × 52 units.
    setFramed(true);
    setFrameColor(ColorShading::argb(kTrayFrame));
    setClipRadius(18.0 - kFramePadding - 1.5 - 5.0);
    setCursor(Qt::ArrowCursor);
}

void TripleTileTray::setTray(const std::vector<int>& tray) {
    tray_ = tray;
    update();
}

void TripleTileTray::paintWorld(QPainter& painter) {
    const bool dark = ThemeSpec::isDarkPalette(palette());
    for (int i = 0; i < TripleTileEngine::kTrayCapacity; ++i) {
        // Each slot loses 3 at the sides and the bottom but nothing at the top.
        const QRectF slot = toBox(QRectF(kInset + i * kSlot, kInset, kSlot, kSlot))
                                .adjusted(kSlotPadding, 0, -kSlotPadding, -kSlotPadding);
        // Slots past the tray's length are empty. Because the tray is sorted, tiles of one symbol
        // fill neighbouring slots.
        const int symbol = i < static_cast<int>(tray_.size()) ? tray_[static_cast<std::size_t>(i)] : -1;
        if (symbol < 0) {
            // All empty slots share one face key, kept apart from the symbol keys.
            drawFace(painter, 0xFFFFu, slot, [dark](QPainter& p, const QRectF& rect) {
                family_paint::well(p, rect, kSlotRadius, ColorShading::withAlpha(ColorShading::argb(kWellFill), 0.20),
                                   ColorShading::withAlpha(dark ? QColor(Qt::white) : ColorShading::argb(kNavy), 0.16),
                                   1.4);
            });
            continue;
        }
        drawFace(painter, static_cast<quint64>(symbol), slot, [this, symbol](QPainter& p, const QRectF& rect) {
            family_paint::block(p, rect, symbolColor(config_, symbol), kSlotRadius, kSlotDepth, kSlotBorder);
            const QRectF face = rect.adjusted(0, 0, 0, -kSlotDepth);
            family_paint::icon(p, face, symbolIcon(config_, symbol), Qt::white, kSlotIcon, kSlotIconPadding);
        });
    }
}

// ---- view --------------------------------------------------------------------

TripleTileView::TripleTileView(GameSessionController* controller, TripleTileConfig config, QWidget* parent)
    : FamilyViewBase(controller, parent),
      engine_(std::move(config), sessionSeed()),
      groupChip_(family_chips::surfaceChip(ColorShading::argb(family_chips::kGoldFill))),
      trayChip_(family_chips::surfaceChip(ColorShading::argb(family_chips::kCounterFill), 14)),
      board_(new TripleTileBoard(engine_.config())),
      tray_(new TripleTileTray(engine_.config())) {
    // A restart counts once any tile has been taken; it calls engine_.reset(), which deals a new
    // board.
    installRestartRule([this] { return engine_.moves() > 0; }, [this] { engine_.reset(); });

    auto* hud = new FamilyHudRow;
    hud->addChip(groupChip_);
    hud->addChip(trayChip_);
    hud_ = hud;

    scroll_ = new QScrollArea;
    scroll_->setFrameShape(QFrame::NoFrame);
    // The board is resized to the viewport's width, and the vertical scrollbar appears only when
    // the board is taller than the area.
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidget(board_);
    // Both the viewport and the board leave their backgrounds unpainted, so the view shows through
    // around the board's frame.
    scroll_->viewport()->setAutoFillBackground(false);
    board_->setAutoFillBackground(false);

    // HUD, scrolling board and tray stack in that order. The scroll area takes the stretch and the
    // height is uncapped; fitContents sets the real heights.
    column_ = layOutCentredColumn({{hud}, {scroll_, 1}, {tray_}}, QSize(kMaxWidth, QWIDGETSIZE_MAX), kGap, QMargins(12, 6, 12, 6));

    // Exceptions thrown by handleTap are caught and dropped here, so none leaves the slot.
    connect(board_, &FamilyTileBoard::tapped, this, [this](int index) {
        try {
            handleTap(index);
        } catch (...) {
        }
    });

    // The initial sync of the theme, board, tray and texts; afterwards rebuild keeps them in step
    // with the engine.
    applyTheme();
    board_->setBoard(engine_.board());
    tray_->setTray(engine_.tray());
    refreshTexts();
}

// Scrolls until the cell's centre shows, with a cell's height of margin above and below. It maps
// the cell again afterwards, so the returned point in view coordinates reflects the new scroll
// position.
QPointF TripleTileView::revealCell(int index) {
    const QRectF cell = board_->worldToWidget(board_->cellRect(index));
    scroll_->ensureVisible(static_cast<int>(cell.center().x()), static_cast<int>(cell.center().y()), 0,
                           static_cast<int>(cell.height()));
    return board_->mapTo(this, board_->worldToWidget(board_->cellRect(index)).center());
}

void TripleTileView::handleTap(int index) {
    // Score and result are read after the tap. A refused tap is still passed on, with accepted
    // false.
    const bool accepted = engine_.tapBoard(index);
    reportAcceptedInput(accepted, engine_.score(), resultOf(engine_.won(), engine_.lost()));
}

void TripleTileView::refreshTexts() {
    // The group chip shows the group size, e.g. ×3.
    family_chips::setChipText(groupChip_, QStringLiteral("×") + QString::number(engine_.config().matchGroupSize));
    // The tray chip shows the goal word with how full the tray is, e.g. 4/7.
    family_chips::setChipText(trayChip_, currentTexts().hudGoal() + QStringLiteral(": ") +
                                             QString::number(engine_.tray().size()) + QStringLiteral("/") +
                                             QString::number(TripleTileEngine::kTrayCapacity));
}

void TripleTileView::rebuild() {
    board_->setBoard(engine_.board());
    tray_->setTray(engine_.tray());
    refreshTexts();
    update();
}

void TripleTileView::fitContents() {
    // The tray keeps its height; the board takes what its rows need and
    // scrolls when that is more than is left.
    const int columnWidth = std::max(0, std::min(width() - 24, kMaxWidth));
    const int hudHeight = hud_->heightForWidth(columnWidth);
    const int trayHeight = heightAt(*tray_, columnWidth);
    const int boardHeight = heightAt(*board_, columnWidth);
    // This is the room left for the board: the view height minus 12 of vertical margins, the HUD,
    // the tray and two gaps, never below 60. Example: 700 high with a 40 HUD and a 60 tray leaves
    // 700 − 12 − 40 − 60 − 24 = 564.
    const int room = std::max(60, height() - 12 - hudHeight - trayHeight - 2 * kGap);
    const bool scrolls = boardHeight > room;
    // When the board scrolls, the scrollbar takes part of the width. The board is then measured
    // again at that narrower width and comes out a little shorter.
    const int boardWidth = scrolls ? columnWidth - scroll_->verticalScrollBar()->sizeHint().width() : columnWidth;
    board_->setFixedHeight(scrolls ? heightAt(*board_, boardWidth) : boardHeight);
    // The scroll area is no taller than the board or the room; the board inside keeps its full
    // height and scrolls within it.
    scroll_->setFixedHeight(std::min(boardHeight, room));
    tray_->setFixedHeight(trayHeight);
    // The column's cap is the sum of its parts, so nothing stretches below the tray.
    column_->setMaximumHeight(hudHeight + trayHeight + 2 * kGap + std::min(boardHeight, room));
}

void TripleTileView::changeEvent(QEvent* event) {
    FamilyViewBase::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyTheme();
    }
}

// The board and the tray each have their own light and dark surface colours.
void TripleTileView::applyTheme() {
    const bool dark = ThemeSpec::isDarkPalette(palette());
    board_->setSurfaceColor(ColorShading::argb(dark ? kSurfaceDark : kBoardSurface));
    tray_->setSurfaceColor(ColorShading::argb(dark ? kTraySurfaceDark : kTraySurface));
}

}  // namespace tolvaren
