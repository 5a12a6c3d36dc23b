/*
 * Lane dodge board and view. The board paints a cached road, then one face per cell: the player's
 * block, a bonus disc or a hazard block. It maps a press in world units to a lane. The view owns
 * the engine, and the board only reads it by reference. Taps, pills and direction keys all go
 * through changeLane, which applies the move and repaints at once. A periodic loop steps the
 * engine and reports the score and result after each step. resizeEvent caps the board's height so
 * the HUD, board and pills fit in the column.
 */
#include "games/families/arcade/lane_dodge_game.h"

#include "games/families/family_hud.h"
#include "games/families/family_scaling.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/board_controls.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_pill_button.h"
#include "shared/widgets/cartoon_surface.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace tolvaren {

namespace {

// These caps on the column's width and height, and the gap, are shared by the layout and by
// resizeEvent.
constexpr int kMaxWidth = 440;
constexpr int kMaxHeight = 580;
constexpr int kGap = 10;

constexpr unsigned kFrame = 0xFF334155;
constexpr unsigned kSurface = 0xFF1E293B;
constexpr double kClipRadius = 14.0;
constexpr unsigned kNavy = 0xFF0F172A;
constexpr unsigned kHazard = 0xFFEF4444;
constexpr unsigned kPill = 0xFFFACC15;

// Distinct keys passed to drawFace, one for each kind of face painted.
constexpr quint64 kPlayerFace = 1;
constexpr quint64 kBonusFace = 2;
constexpr quint64 kHazardFace = 3;

// Paints the road background, then dashed separators between lanes. Each dash is 11 px long, one
// every 22 px, starting at 16% of the height. With 4 lanes on a 224-wide box the separators sit at
// x 56, 112 and 168.
void drawRoad(QPainter& painter, QSizeF size, int lanes) {
    painter.setRenderHint(QPainter::Antialiasing);
    Cartoon3D::drawPerspectiveArena(painter, size, ColorShading::argb(0xFF334155), ColorShading::argb(0xFF475569),
                                    ColorShading::argb(0xFF60A5FA), ColorShading::argb(0xFF1D4ED8), 0.14, false,
                                    true);
    QPen dash(ColorShading::withAlpha(Qt::white, 0.45), 2);
    dash.setCapStyle(Qt::RoundCap);
    painter.setPen(dash);
    for (int i = 1; i < lanes; ++i) {
        const double x = size.width() * i / lanes;
        for (double y = 0.16 * size.height(); y < size.height() - 6; y += 22) {
            painter.drawLine(QPointF(x, y), QPointF(x, y + 11));
        }
    }
}

}  // namespace

// ---- board -------------------------------------------------------------------

LaneDodgeBoard::LaneDodgeBoard(const LaneDodgeEngine& engine, QWidget* parent)
    : FamilyTileBoard(QSizeF(engine.config().lanes * kCell, LaneDodgeEngine::kRows * kCell), parent),
      engine_(engine) {
    setFramed(true);
    setFrameColor(ColorShading::argb(kFrame));
    setSurfaceColor(ColorShading::argb(kSurface));
    setClipRadius(kClipRadius);
}

// Any height inside the rows picks the whole column. The explicit x < 0 test is needed because the
// cast truncates toward zero: x = -10 would otherwise give lane 0. Example: x = 130 gives 130 / 56
// = 2.3, so lane 2. An x past the last lane gives -1.
int LaneDodgeBoard::targetAt(QPointF world) const {
    if (world.y() < 0 || world.y() >= LaneDodgeEngine::kRows * kCell || world.x() < 0) {
        return -1;
    }
    const int lane = static_cast<int>(world.x() / kCell);
    return lane < engine_.config().lanes ? lane : -1;
}

void LaneDodgeBoard::paintWorld(QPainter& painter) {
    const QRectF box = boxRect();
    const int lanes = engine_.config().lanes;
    // roadPaints_ is counted inside the painting callback, so it grows only when the cache
    // actually redraws.
    road_.paint(painter, box.size().toSize(), QString::number(lanes), [this, box, lanes](QPainter& p) {
        ++roadPaints_;
        drawRoad(p, box.size(), lanes);
    });
    const QColor accent = ColorShading::argb(engine_.config().accentColor);
    const QString icon = QString::fromStdString(engine_.config().icon);
    const QString bonusIcon = QString::fromStdString(engine_.config().bonusIcon);
    const QString hazardIcon = QString::fromStdString(engine_.config().hazardIcon);
    // This is the widget size of one world unit. The insets below are multiplied by it so they
    // shrink with the board. For example, 4 lanes drawn 448 wide give scale 2, so the player's
    // side insets are 8 px.
    const double scale = box.width() / (lanes * kCell);
    for (int lane = 0; lane < lanes; ++lane) {
        for (int row = 0; row < LaneDodgeEngine::kRows; ++row) {
            const QRectF cell = toBox(cellRect(lane, row));
            // The player's cell is painted instead of any item on it, so an item there would be
            // hidden.
            if (row == LaneDodgeEngine::kPlayerRow && lane == engine_.playerLane()) {
                const QRectF face = cell.adjusted(4 * scale, 2 * scale, -4 * scale, -4 * scale);
                drawFace(painter, kPlayerFace, face, [accent, icon](QPainter& p, const QRectF& rect) {
                    const double depth = 3.5;
                    CartoonBlock3D::paintTile(p, rect.adjusted(0, 0, 0, -depth), {accent, 10, depth, 2});
                    family_paint::icon(p, rect.adjusted(2, 2, -2, -depth - 2), icon, Qt::white, 22, 3);
                });
                continue;
            }
            // If two items share a cell, only the first in the engine's list is drawn.
            const LaneObstacle* item = engine_.itemAt(lane, row);
            if (item == nullptr) {
                continue;
            }
            if (item->isBonus) {
                // A bonus is a square centred in the cell. Its side is the shorter cell side less
                // 10 scaled units, so it stays round in a stretched cell.
                const double side = std::min(cell.width(), cell.height()) - 10 * scale;
                const QRectF face(cell.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
                drawFace(painter, kBonusFace, face, [bonusIcon](QPainter& p, const QRectF& rect) {
                    p.setRenderHint(QPainter::Antialiasing);
                    const double shadow = 2.5;
                    const QRectF disc = rect.adjusted(1, 1, -1, -1 - shadow);
                    p.setPen(Qt::NoPen);
                    p.setBrush(ColorShading::argb(kNavy));
                    // A navy copy of the disc, moved down by the shadow depth, is drawn first so
                    // that it shows as a drop shadow.
                    p.drawEllipse(disc.translated(0, shadow));
                    // The gradient's focus is moved up and left of the centre, so the bright
                    // colour reads as a highlight.
                    QRadialGradient fill(disc.center() + QPointF(-0.35 * disc.width() / 2, -0.4 * disc.height() / 2),
                                         0.9 * disc.width() / 2);
                    fill.setColorAt(0.0, ColorShading::argb(0xFFFEF08A));
                    fill.setColorAt(0.5, ColorShading::argb(0xFFFACC15));
                    fill.setColorAt(1.0, ColorShading::argb(0xFFF97316));
                    p.setBrush(fill);
                    p.setPen(QPen(ColorShading::argb(kNavy), 1.8));
                    p.drawEllipse(disc);
                    family_paint::icon(p, disc, bonusIcon, ColorShading::argb(kNavy), 18, 4);
                });
            } else {
                // Hazards get wider side insets than the player's block (5 versus 4) and the same
                // extra bottom inset.
                const QRectF face = cell.adjusted(5 * scale, 3 * scale, -5 * scale, -5 * scale);
                drawFace(painter, kHazardFace, face, [hazardIcon](QPainter& p, const QRectF& rect) {
                    const double depth = 3.0;
                    CartoonBlock3D::paintTile(p, rect.adjusted(0, 0, 0, -depth),
                                              {ColorShading::argb(kHazard), 10, depth, 1.8});
                    family_paint::icon(p, rect.adjusted(0, 0, 0, -depth), hazardIcon, Qt::white, 18, 3);
                });
            }
        }
    }
}

// ---- view --------------------------------------------------------------------

LaneDodgeConfig LaneDodgeView::scaledConfig(const LaneDodgeConfig& config, int level) {
    // Only targetScore is scaled; the lane count and tick interval are kept.
    LaneDodgeConfig scaled = config;
    scaled.targetScore = family::scaleInt(config.targetScore, level, kGoalFactor);
    return scaled;
}

LaneDodgeView::LaneDodgeView(GameSessionController* controller, LaneDodgeConfig config, QWidget* parent)
    : FamilyViewBase(controller, parent),
      config_(std::move(config)),
      engine_(scaledConfig(config_, sessionLevel()), sessionSeed()),
      livesChip_(family_chips::surfaceChip(ColorShading::argb(family_chips::kLivesFill))),
      goalChip_(family_chips::surfaceChip(ColorShading::argb(family_chips::kCounterFill))),
      board_(new LaneDodgeBoard(engine_)),
      left_(new CartoonPillButton),
      right_(new CartoonPillButton) {
    // The first lambda reports whether any step has been taken yet. The second one restarts the
    // engine, which reuses its generator.
    installRestartRule([this] { return engine_.tick() > 0; }, [this] { engine_.reset(); });

    auto* hud = new FamilyHudRow;
    hud->addChip(livesChip_);
    hud->addChip(goalChip_);
    hud_ = hud;

    // The pills stand in the road's order in every language: the left one
    // at the left, with the left chevron (each keeps its icon before its
    // translated label).
    pills_ = new QWidget;
    BoardControls::keepBoardOrder(pills_);
    auto* flow = new CenteredFlowLayout(pills_, 12, 6);
    for (CartoonPillButton* pill : {left_, right_}) {
        pill->setBackground(ColorShading::argb(kPill));
        pill->setForeground(ColorShading::argb(kNavy));
        pill->setFocusPolicy(Qt::NoFocus);
        flow->addWidget(pill);
    }
    left_->setIconName(QStringLiteral("chevron_left_rounded"));
    right_->setIconName(QStringLiteral("chevron_right_rounded"));
    BoardControls::markDirection(left_, GameDirection::left);
    BoardControls::markDirection(right_, GameDirection::right);

    // The board gets stretch 1, so it takes the height the HUD and pills leave.
    layOutCentredColumn({{hud}, {board_, 1}, {pills_}}, QSize(kMaxWidth, kMaxHeight), kGap, QMargins(12, 6, 12, 6));

    // A tap on a column jumps straight to it. setLane clamps the lane, and it does nothing once
    // the round is over.
    connect(board_, &FamilyTileBoard::tapped, this, [this](int lane) { changeLane([this, lane] { engine_.setLane(lane); }); });
    connect(left_, &CartoonPillButton::tapped, this, [this] { changeLane([this] { engine_.moveLeft(); }); });
    connect(right_, &CartoonPillButton::tapped, this, [this] { changeLane([this] { engine_.moveRight(); }); });

    enableKeyboard();
    // The interval is at least 1 ms, so a zero or negative tickMs cannot make a zero-length loop.
    startPeriodicLoop(std::chrono::milliseconds(std::max(1, config_.tickMs)), [this] { onTick(); });
    refreshTexts();
}

QPointF LaneDodgeView::cellCenter(int lane, int row) const {
    return board_->mapTo(this, board_->worldToWidget(LaneDodgeBoard::cellRect(lane, row)).center());
}

void LaneDodgeView::onTick() {
    engine_.step();
    // The result is reported after every step, including the step that wins or loses.
    reportEveryInput(engine_.score(), resultOf(engine_.won(), engine_.lost()));
}

// The move is applied, then the view is repainted at once, so a lane change shows before the next
// tick. Any exception from the move or the repaint is dropped here and goes no further than this
// handler.
void LaneDodgeView::changeLane(const std::function<void()>& change) {
    try {
        change();
        rebuild();
    } catch (...) {
    }
}

// Other directions, such as up or down, are ignored.
void LaneDodgeView::directionKey(GameDirection direction) {
    if (direction == GameDirection::left) {
        changeLane([this] { engine_.moveLeft(); });
    } else if (direction == GameDirection::right) {
        changeLane([this] { engine_.moveRight(); });
    }
}

void LaneDodgeView::refreshTexts() {
    const auto& texts = currentTexts();
    // The chips read the engine, so they show the scaled goal, not the goal in config_.
    family_chips::setChipText(livesChip_, texts.gameLives() + QStringLiteral(": ") + QString::number(engine_.lives()));
    family_chips::setChipText(goalChip_,
                              texts.hudGoal() + QStringLiteral(": ") + QString::number(engine_.config().targetScore));
    left_->setLabel(texts.hudLeft());
    right_->setLabel(texts.hudRight());
}

void LaneDodgeView::rebuild() {
    refreshTexts();
    board_->update();
}

void LaneDodgeView::resizeEvent(QResizeEvent* event) {
    FamilyViewBase::resizeEvent(event);
    // Example: a 400 × 600 view gives a column width of 376. The height cap is min(588, 580) =
    // 580, less the HUD height at that width, the pills' height and two gaps of 10. The board may
    // then be no taller than that, or than its own height at 376.
    const int columnWidth = std::max(0, std::min(width() - 24, kMaxWidth));
    board_->setMaximumHeight(std::min(
        board_->heightAtWidth(columnWidth),
        std::max(0, std::min(height() - 12, kMaxHeight) - hud_->heightForWidth(columnWidth) -
                        pills_->sizeHint().height() - 2 * kGap)));
}

}  // namespace tolvaren
