/*
 * Draws and drives the wave shooter. WaveShooterBoard paints a cached arena for the current hero
 * lane and then walks every cell, drawing the hero, an enemy face or the shot trail.
 * WaveShooterView owns the engine and the board and sends column taps and left/right keys to
 * moveTo(). It steps the engine on a periodic loop and reports the score and the result after each
 * step.
 */
#include "games/families/action/wave_shooter_game.h"

#include "games/families/family_hud.h"
#include "games/families/family_scaling.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_block3d.h"

#include <QPainter>

#include <algorithm>
#include <chrono>

namespace tolvaren {

namespace {

constexpr unsigned kSurface = 0xFF0F172A;
constexpr unsigned kInk = 0xFF0F172A;
constexpr unsigned kLivesFill = 0xFFEF4444;
constexpr unsigned kGoalFill = 0xFFFACC15;
constexpr unsigned kWeakEnemy = 0xFFEF4444;
constexpr unsigned kStrongEnemy = 0xFFF97316;
constexpr unsigned kTrail = 0xFFFACC15;

constexpr double kColumnMargin = 2;
constexpr double kColumnRadius = 10;
constexpr double kBlockRadius = 10;

constexpr int kMaxWidth = 420;
constexpr int kMaxHeight = 540;
constexpr int kHudGap = 10;

// Cache keys for drawFace: one per look (hero, weak enemy, strong enemy), so every cell with the
// same look reuses one painted face.
constexpr quint64 kHeroFace = 1;
constexpr quint64 kWeakFace = 2;
constexpr quint64 kStrongFace = 3;

}  // namespace

// ---- board -------------------------------------------------------------------

WaveShooterBoard::WaveShooterBoard(const WaveShooterEngine& engine, QWidget* parent)
    : FamilyTileBoard(QSizeF(engine.lanes() * kCell, WaveShooterEngine::kRows * kCell), parent), engine_(engine) {
    // The world is lanes × 56 by 8 × 56 units, so 5 lanes give 280 × 448.
    setFramed(true);
    setFrameColor(ColorShading::argb(engine.config().accentColor));
    setSurfaceColor(ColorShading::argb(kSurface));
    setClipRadius(12);
}

QRectF WaveShooterBoard::cellRect(int lane, int row) const { return {lane * kCell, row * kCell, kCell, kCell}; }

int WaveShooterBoard::targetAt(QPointF world) const {
    // Points above, below or left of the board are rejected here. The right edge is handled by the
    // lane check: with 5 lanes, x = 300 gives lane 5 and so -1.
    if (world.y() < 0 || world.y() >= WaveShooterEngine::kRows * kCell || world.x() < 0) {
        return -1;
    }
    const int lane = static_cast<int>(world.x() / kCell);
    return lane < engine_.lanes() ? lane : -1;
}

std::pair<QColor, QColor> WaveShooterBoard::skyOf(const QColor& accent) {
    const QColor hsl = accent.toHsl();
    // When the saturation is negative, the lightness falls back to 0.5.
    const double lightness = hsl.hslSaturationF() >= 0 ? hsl.lightnessF() : 0.5;
    QColor top;
    // Both sky colours are darker than the accent and clamped. At lightness 0.6 the top is 0.35
    // and the bottom 0.48; at 0.2 the top clamps up to 0.08 and the bottom to 0.14.
    top.setHslF(hsl.hslHueF(), hsl.hslSaturationF(), std::clamp(lightness - 0.25, 0.08, 0.45));
    QColor bottom;
    bottom.setHslF(hsl.hslHueF(), hsl.hslSaturationF(), std::clamp(lightness - 0.12, 0.14, 0.6));
    return {top.toRgb(), bottom.toRgb()};
}

void WaveShooterBoard::resizeEvent(QResizeEvent* event) {
    FamilyTileBoard::resizeEvent(event);
    // The cached pixmaps were painted for the old box size, so a resize drops them all.
    backgrounds_.clear();
}

const QPixmap& WaveShooterBoard::background(QSizeF box, qreal ratio, int hero) {
    const QSize pixels = (box * ratio).toSize();
    // A change of pixel size or device ratio makes every cached lane variant stale, so the cache
    // is emptied before the lookup.
    if (backgroundSize_ != pixels || backgroundRatio_ != ratio) {
        backgrounds_.clear();
        backgroundSize_ = pixels;
        backgroundRatio_ = ratio;
    }
    // Pixmaps are cached per hero lane, so moving back and forth between lanes repaints nothing
    // after the first visit to each.
    auto it = backgrounds_.find(hero);
    if (it != backgrounds_.end()) {
        return it.value();
    }
    QPixmap pixmap(pixels);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto [skyTop, skyBottom] = skyOf(ColorShading::argb(engine_.config().accentColor));
    Cartoon3D::drawPerspectiveArena(painter, box, ColorShading::argb(0xFF0F172A), ColorShading::argb(0xFF334155),
                                    skyBottom, skyTop, 0.42, false, true);
    for (int lane = 0; lane < engine_.lanes(); ++lane) {
        // The column is mapped from world units to the box, then narrowed by 2 on each side to
        // leave gaps between columns.
        const QRectF column = toBox(QRectF(lane * kCell, 0, kCell, WaveShooterEngine::kRows * kCell))
                                  .adjusted(kColumnMargin, 0, -kColumnMargin, 0);
        const bool lit = lane == hero;
        const double border = lit ? 1.8 : 1.0;
        painter.setPen(QPen(lit ? ColorShading::withAlpha(ColorShading::argb(kTrail), 0.65)
                                : ColorShading::withAlpha(Qt::white, 0.12),
                            border));
        painter.setBrush(lit ? ColorShading::withAlpha(Qt::white, 0.08) : ColorShading::withAlpha(Qt::black, 0.14));
        // The rectangle is inset by half the pen width so the stroke stays inside the column.
        painter.drawRoundedRect(column.adjusted(border / 2, border / 2, -border / 2, -border / 2), kColumnRadius,
                                kColumnRadius);
    }
    painter.end();
    // The reference points into backgrounds_, so it is only good until the next call that clears
    // or inserts. paintWorld() draws it at once.
    return backgrounds_.insert(hero, pixmap).value();
}

void WaveShooterBoard::paintWorld(QPainter& painter) {
    // The box size is the world rectangle mapped to widget units. Together with the ratio, it
    // decides whether the cache is still valid.
    const QSizeF box = toBox(QRectF(QPointF(0, 0), worldSize())).size();
    const qreal ratio = painter.device()->devicePixelRatioF();
    const int hero = engine_.heroLane();
    painter.drawPixmap(QPointF(0, 0), background(box, ratio, hero));

    const QColor accent = ColorShading::argb(engine_.config().accentColor);
    const QString heroIcon = QString::fromStdString(engine_.config().icon);
    const QString enemyIcon = QString::fromStdString(engine_.config().enemyIcon);
    const auto& enemies = engine_.enemies();
    for (int lane = 0; lane < engine_.lanes(); ++lane) {
        for (int row = 0; row < WaveShooterEngine::kRows; ++row) {
            const QRectF cell = toBox(cellRect(lane, row));
            // The hero cell is checked first, so it wins over an enemy or the trail in the same
            // cell.
            if (row == WaveShooterEngine::kHeroRow && lane == hero) {
                drawFace(painter, kHeroFace, cell.adjusted(3, 3, -3, -3),
                         [accent, heroIcon](QPainter& p, const QRectF& rect) {
                             family_paint::block(p, rect, accent, kBlockRadius, 3.5, 1.8);
                             family_paint::icon(p, rect.adjusted(0, 0, 0, -3.5), heroIcon, Qt::white, 22, 2);
                         });
                continue;
            }
            // This is a linear search per cell. If two enemies share a lane and a row, the first
            // in the vector is drawn.
            const auto enemy = std::find_if(enemies.begin(), enemies.end(), [lane, row](const WaveEnemy& e) {
                return e.lane == lane && e.distance == row;
            });
            if (enemy != enemies.end()) {
                // Enemies with 2 or more hit points get the orange face; 1 hit point gets the red
                // one.
                const bool strong = enemy->hp >= 2;
                drawFace(painter, strong ? kStrongFace : kWeakFace, cell.adjusted(4, 4, -4, -4),
                         [strong, enemyIcon](QPainter& p, const QRectF& rect) {
                             family_paint::block(p, rect, ColorShading::argb(strong ? kStrongEnemy : kWeakEnemy),
                                                 kBlockRadius, 3, 1.8);
                             family_paint::icon(p, rect.adjusted(0, 0, 0, -3), enemyIcon, Qt::white, 18, 2);
                         });
                continue;
            }
            // The trail fills only empty cells of the hero's lane above the hero row. Enemy cells
            // skip it because of the continue above.
            if (lane == hero && row < WaveShooterEngine::kHeroRow) {
                const QRectF bar(cell.center().x() - 2, cell.center().y() - 5, 4, 10);
                painter.setPen(Qt::NoPen);
                painter.setBrush(ColorShading::withAlpha(ColorShading::argb(kTrail), 0.45));
                painter.drawRoundedRect(bar, 2, 2);
            }
        }
    }
}

// ---- view --------------------------------------------------------------------

WaveShooterConfig WaveShooterView::scaledConfig(const WaveShooterConfig& config, int level) {
    WaveShooterConfig scaled = config;
    // Only the goal depends on the level; lanes, tick period and colours are copied unchanged.
    scaled.targetScore = family::scaleInt(config.targetScore, level, kGoalFactor);
    return scaled;
}

// config was moved into config_, so engine_ reads config_ instead. That works because config_ is
// declared, and so initialised, before engine_.
WaveShooterView::WaveShooterView(GameSessionController* controller, WaveShooterConfig config, QWidget* parent)
    : FamilyViewBase(controller, parent),
      config_(std::move(config)),
      engine_(scaledConfig(config_, sessionLevel()), sessionSeed()),
      livesChip_(family_chips::blockChip(ColorShading::argb(kLivesFill), Qt::white, 12.5, QMarginsF(11, 5, 11, 5))),
      goalChip_(family_chips::blockChip(ColorShading::argb(kGoalFill), ColorShading::argb(kInk), 12.5,
                                        QMarginsF(11, 5, 11, 5))),
      board_(new WaveShooterBoard(engine_)) {
    // The game counts as started after the first tick. A restart resets the engine, and its
    // generator carries on from where it was.
    installRestartRule([this] { return engine_.tick() > 0; }, [this] { engine_.reset(); });

    auto* hud = new FamilyHudRow;
    hud->addChip(livesChip_);
    hud->addChip(goalChip_);
    hud_ = hud;
    column_ = layOutCentredColumn({{hud}, {board_, 1}}, QSize(kMaxWidth, kMaxHeight), kHudGap, QMargins(10, 6, 10, 6));

    // Taps go through moveTo(). Any exception is swallowed inside the slot so it never reaches the
    // signal dispatch.
    connect(board_, &FamilyTileBoard::tapped, this, [this](int lane) {
        try {
            moveTo(lane);
        } catch (...) {
        }
    });
    enableKeyboard();
    // A tickMs of 0 or less becomes a 1 ms period.
    startPeriodicLoop(std::chrono::milliseconds(std::max(1, config_.tickMs)), [this] { tick(); });
    refreshTexts();
}

QPointF WaveShooterView::cellCenter(int lane, int row) const {
    // The cell goes from world units to board widget coordinates, then from the board to this
    // view.
    return board_->mapTo(this, board_->worldToWidget(board_->cellRect(lane, row)).center());
}

void WaveShooterView::moveTo(int lane) {
    engine_.setLane(lane);
    // rebuild() runs even when setLane() ignores the move after the end, so a refused move still
    // repaints.
    rebuild();
}

void WaveShooterView::directionKey(GameDirection direction) {
    if (direction == GameDirection::left) {
        // At lane 0 this asks for lane -1, which setLane() clamps back to 0; the right key is
        // clamped the same way at the last lane.
        moveTo(engine_.heroLane() - 1);
    } else if (direction == GameDirection::right) {
        moveTo(engine_.heroLane() + 1);
    }
}

void WaveShooterView::tick() {
    engine_.step();
    // Every tick reports, including ticks after the end, when step() does nothing.
    reportEveryInput(engine_.score(), resultOf(engine_.won(), engine_.lost()));
}

void WaveShooterView::refreshTexts() {
    const AppLocalizations& texts = currentTexts();
    // Lives come from the engine, so the chip stays current only through refreshTexts() calls such
    // as the one in rebuild().
    family_chips::setChipText(livesChip_, QStringLiteral("❤️ ") + texts.hudHp() + QStringLiteral(": ") +
                                              QString::number(engine_.lives()));
    family_chips::setChipText(goalChip_, QStringLiteral("🎯 ") + texts.hudGoal() + QStringLiteral(": ") +
                                             QString::number(engine_.config().targetScore));
}

void WaveShooterView::rebuild() {
    refreshTexts();
    board_->update();
    update();
}

void WaveShooterView::fitContents() {
    // The column width is the view width minus the 10 + 10 side margins, capped at 420 and never
    // negative.
    const int columnWidth = std::max(0, std::min(width() - 20, kMaxWidth));
    // The column is only as tall as the HUD, the gap and the board at that width, capped at 540.
    column_->setMaximumHeight(
        std::min(kMaxHeight, hud_->heightForWidth(columnWidth) + kHudGap + board_->heightAtWidth(columnWidth)));
}

}  // namespace tolvaren
