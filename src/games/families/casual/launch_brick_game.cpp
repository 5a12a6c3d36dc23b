/*
 * Shows a launch brick game: a grid of bricks above a row of launchers, with power and goal chips.
 * LaunchBrickBoard keeps copies of the config and the hit-point grid. It paints bricks, empty
 * wells and launchers, and maps a tap on a launcher to its column. LaunchBrickView owns a
 * LaunchBrickEngine built from a level-scaled copy of the config and forwards launcher taps to
 * fireColumn through handleTap. It relies on rebuild to copy the grid to the board and refresh
 * both chips.
 */
#include "games/families/casual/launch_brick_game.h"

#include "core/theme/theme_spec.h"
#include "games/families/family_hud.h"
#include "games/families/family_scaling.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/bidi_text.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace tolvaren {

namespace {

constexpr double kCellPadding = 2.5;
constexpr double kBrickRadius = 10.0;
constexpr double kBrickDepth = 3.5;
constexpr double kBrickBorder = 1.8;
constexpr double kHpSize = 18.0;
constexpr double kLauncherSide = 2.0;
constexpr double kLauncherRadius = 10.0;
constexpr double kLauncherDepth = 3.0;
constexpr double kLauncherBorder = 1.8;
constexpr double kLauncherIcon = 18.0;
constexpr double kLauncherIconPadding = 6.0;

constexpr unsigned kSurface = 0xFFEFF6FF;
constexpr unsigned kSurfaceDark = 0xFF1E293B;
constexpr unsigned kEmptyFill = 0xFFDBEAFE;
constexpr unsigned kEmptyBorder = 0xFF94A3B8;
constexpr unsigned kTextShadow = 0x66000000;

constexpr int kMaxWidth = 420;
constexpr int kMaxHeight = 520;
constexpr int kHudGap = 10;

// Faces of the board: bricks by hit points, then these.
constexpr quint64 kEmptyFace = 0xFFFFFFu;
constexpr quint64 kLauncherFace = 0xFFFFFEu;

}  // namespace

// ---- board -------------------------------------------------------------------

LaunchBrickBoard::LaunchBrickBoard(const LaunchBrickConfig& config, QWidget* parent)
    : FamilyTileBoard(QSizeF(std::max(1, config.cols) * kCell, (std::max(1, config.rows) + 1) * kCell), parent),
      config_(config) {
    // The world reserves one extra row of cells for the launchers: 5 columns × 7 rows give 280 ×
    // 448 units.
    setFramed(true);
    setFrameColor(ColorShading::argb(config_.accentColor));
    setClipRadius(20.0 - kFramePadding - 1.5 - 5.0);
}

void LaunchBrickBoard::setGrid(const std::vector<std::vector<int>>& grid) {
    grid_ = grid;
    update();
}

// A launcher sits in that extra row, 2 in from each side and 6 below the grid. With 7 rows it
// spans y 398 to 448, and x from 56 × col + 2 for 52 units.
QRectF LaunchBrickBoard::launcherRect(int col) const {
    return QRectF(col * kCell + kLauncherSide, std::max(0, config_.rows) * kCell + kLauncherGap,
                  kCell - 2 * kLauncherSide, kCell - kLauncherGap);
}

// Only launchers are tap targets; a tap on a brick or an empty cell returns -1.
int LaunchBrickBoard::targetAt(QPointF world) const {
    for (int c = 0; c < config_.cols; ++c) {
        if (launcherRect(c).contains(world)) {
            return c;
        }
    }
    return -1;
}

void LaunchBrickBoard::paintWorld(QPainter& painter) {
    const QColor accent = ColorShading::argb(config_.accentColor);
    const bool dark = ThemeSpec::isDarkPalette(palette());
    // Both bounds are checked, so a grid of another size paints only where it overlaps the
    // config's size.
    for (int r = 0; r < config_.rows && r < static_cast<int>(grid_.size()); ++r) {
        const auto& line = grid_[static_cast<std::size_t>(r)];
        for (int c = 0; c < config_.cols && c < static_cast<int>(line.size()); ++c) {
            const QRectF cell = toBox(QRectF(c * kCell, r * kCell, kCell, kCell))
                                    .adjusted(kCellPadding, kCellPadding, -kCellPadding, -kCellPadding);
            const int hp = line[static_cast<std::size_t>(c)];
            // Zero or fewer hit points paint an empty well, with a different fill in a dark
            // palette, under one shared face key.
            if (hp <= 0) {
                drawFace(painter, kEmptyFace, cell, [dark](QPainter& p, const QRectF& rect) {
                    family_paint::well(p, rect, kBrickRadius,
                                       ColorShading::withAlpha(ColorShading::argb(dark ? 0xFF334155 : kEmptyFill), 0.45),
                                       ColorShading::withAlpha(ColorShading::argb(kEmptyBorder), 0.35), 1.0);
                });
                continue;
            }
            // The face is keyed by hit points. Every brick uses the one accent colour and only the
            // number differs, so bricks with the same count share a face.
            drawFace(painter, static_cast<quint64>(hp), cell, [accent, hp](QPainter& p, const QRectF& rect) {
                family_paint::block(p, rect, accent, kBrickRadius, kBrickDepth, kBrickBorder);
                // The number is centred on the top surface, above the depth strip, and drawn in
                // white with a shadow.
                family_paint::label(p, rect.adjusted(0, 0, 0, -kBrickDepth), QString::number(hp), kHpSize, Qt::white, 2,
                                    ColorShading::argb(kTextShadow));
            });
        }
    }
    const QString icon = QString::fromStdString(config_.icon);
    // Every column gets a launcher. All launchers use one face key, since each shows the same
    // accent and icon.
    for (int c = 0; c < config_.cols; ++c) {
        drawFace(painter, kLauncherFace, toBox(launcherRect(c)), [accent, icon](QPainter& p, const QRectF& rect) {
            family_paint::block(p, rect, accent, kLauncherRadius, kLauncherDepth, kLauncherBorder);
            family_paint::icon(p, rect.adjusted(0, 0, 0, -kLauncherDepth), icon, Qt::white, kLauncherIcon,
                               kLauncherIconPadding);
        });
    }
}

// ---- view --------------------------------------------------------------------

LaunchBrickConfig LaunchBrickView::scaledConfig(const LaunchBrickConfig& config, int level) {
    // Only targetScore changes with the level; size, colour, icon and label stay as given.
    LaunchBrickConfig scaled = config;
    scaled.targetScore = family::scaleInt(config.targetScore, level, kGoalFactor);
    return scaled;
}

LaunchBrickView::LaunchBrickView(GameSessionController* controller, LaunchBrickConfig config, QWidget* parent)
    : FamilyViewBase(controller, parent),
      config_(std::move(config)),
      engine_(scaledConfig(config_, sessionLevel()), sessionSeed()),
      powerChip_(family_chips::plainChip()),
      goalChip_(family_chips::plainChip()),
      board_(new LaunchBrickBoard(config_)) {
    // engine_ reads config_ in its initialiser, which works because config_ is declared first. The
    // board gets the unscaled config_, which differs only in targetScore, so the grid size is the
    // same. A restart counts once a shot has been fired, and it calls engine_.reset().
    installRestartRule([this] { return engine_.shots() > 0; }, [this] { engine_.reset(); });

    auto* hud = new FamilyHudRow;
    hud->addChip(powerChip_);
    hud->addChip(goalChip_);
    hud_ = hud;

    // The HUD sits above and the board stretches below. The column is capped at 420 × 520, with a
    // 10 gap between them.
    column_ = layOutCentredColumn({{hud}, {board_, 1}}, QSize(kMaxWidth, kMaxHeight), kHudGap, QMargins(12, 8, 12, 12));

    // Exceptions thrown by handleTap are caught and dropped here, so none leaves the slot.
    connect(board_, &FamilyTileBoard::tapped, this, [this](int col) {
        try {
            handleTap(col);
        } catch (...) {
        }
    });

    // The initial sync; afterwards only rebuild and changeEvent update the board and the chips.
    applyTheme();
    board_->setGrid(engine_.hpGrid());
    refreshTexts();
}

// Maps world units to the board widget, then to this view's coordinates, giving the launcher's
// centre.
QPointF LaunchBrickView::launcherCenter(int col) const {
    return board_->mapTo(this, board_->worldToWidget(board_->launcherRect(col)).center());
}

// Score and result are read after the shot. A refused shot is still passed on, with accepted
// false.
void LaunchBrickView::handleTap(int col) {
    const bool accepted = engine_.fireColumn(col);
    reportAcceptedInput(accepted, engine_.score(), resultOf(engine_.won(), engine_.lost()));
}

void LaunchBrickView::refreshTexts() {
    // A button draws in the layout's direction: "×3" would read "3×" right to left.
    powerChip_->setText(BidiText::leftToRightUnit(QStringLiteral("×") + QString::number(engine_.power())));
    // Shows the engine's level-scaled target, not the unscaled target held in config_.
    goalChip_->setText(currentTexts().hudGoal() + QStringLiteral(": ") + QString::number(engine_.config().targetScore));
}

void LaunchBrickView::rebuild() {
    board_->setGrid(engine_.hpGrid());
    refreshTexts();
    update();
}

void LaunchBrickView::fitContents() {
    // 24 covers the side margins of 12 each. A 500-wide view gives 476, capped at 420; the height
    // is capped at 520.
    const int columnWidth = std::max(0, std::min(width() - 24, kMaxWidth));
    column_->setMaximumHeight(
        std::min(kMaxHeight, hud_->heightForWidth(columnWidth) + kHudGap + board_->heightAtWidth(columnWidth)));
}

void LaunchBrickView::changeEvent(QEvent* event) {
    FamilyViewBase::changeEvent(event);
    // The base class handles the event first; only a palette change swaps the board's surface
    // colour.
    if (event->type() == QEvent::PaletteChange) {
        applyTheme();
    }
}

void LaunchBrickView::applyTheme() {
    const bool dark = ThemeSpec::isDarkPalette(palette());
    board_->setSurfaceColor(ColorShading::argb(dark ? kSurfaceDark : kSurface));
}

}  // namespace tolvaren
