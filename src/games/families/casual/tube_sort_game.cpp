/*
 * Draws the tube sort board and hosts its view. TubeSortBoard lays tubes out in centred, wrapping
 * rows, where one world unit is one pixel. It keeps one lift animation per tube; the tube count is
 * fixed at construction from the config. It paints the glass bodies and unit faces through the
 * cached drawFace. TubeSortView owns the engine and passes board taps to it. It pushes the
 * engine's tubes and selection back into the board, which starts the lifts, and caps its column at
 * the height the HUD and board need.
 */
#include "games/families/casual/tube_sort_game.h"

#include "core/theme/theme_spec.h"
#include "games/families/family_hud.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/animated_value.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_board3d.h"
#include "shared/widgets/cartoon_surface.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tolvaren {

namespace {

// Inside the frame's own padding of 6: 14 × 18 of padding in all.
constexpr double kInsetX = 8.0;
constexpr double kInsetY = 12.0;
constexpr double kSpacing = 12.0;
constexpr double kRunSpacing = 16.0;
constexpr double kUnitStep = 34.0;
constexpr double kTubeExtra = 22.0;
constexpr double kPadSide = 6.0;
constexpr double kPadBottom = 7.0;
constexpr double kUnitHeight = 27.0;
constexpr double kUnitGap = 4.0;
constexpr double kUnitDepth = 2.5;
constexpr double kUnitBorder = 1.8;
constexpr double kUnitIcon = 16.0;

constexpr unsigned kFrame = 0xFF4F46E5;
constexpr unsigned kSurface = 0xFFE0F2FE;
constexpr unsigned kSurfaceDark = 0xFF1E293B;
constexpr unsigned kNavy = 0xFF0F172A;
constexpr unsigned kSelected = 0xFFFACC15;
constexpr unsigned kGlass = 0xFFBAE6FD;
constexpr unsigned kFallbackColor = 0xFF3B82F6;

constexpr int kMaxWidth = 520;

// Tube bodies are cached per lift step; unit faces by colour below this key.
constexpr quint64 kBodyFace = 1u << 20;
// The lift is quantised to steps 0 to 28, so bodies use keys kBodyFace to kBodyFace + 28. Unit
// faces are keyed by colour index, so colour indices must stay below kBodyFace (1048576) or the
// keys collide.
constexpr int kLiftSteps = 28;
// The cached body reaches 7 below the tube, which leaves room for the deepest shadow of 6.
constexpr double kShadowRoom = 7.0;
constexpr int kHudGap = 14;

// An empty palette or a negative colour gives the fallback colour. Otherwise the colour wraps:
// colour 7 with 5 palette entries uses entry 2.
QColor unitColor(const TubeSortConfig& config, int colour) {
    if (config.palette.empty() || colour < 0) {
        return ColorShading::argb(kFallbackColor);
    }
    return ColorShading::argb(config.palette[static_cast<std::size_t>(colour) % config.palette.size()]);
}

}  // namespace

// ---- board -------------------------------------------------------------------

TubeSortBoard::TubeSortBoard(const TubeSortConfig& config, FrameTicker* ticker, QWidget* parent)
    : FamilyTileBoard(QSizeF(1, 1), parent), config_(config) {
    setFramed(true);
    setFrameColor(ColorShading::argb(kFrame));
    setClipRadius(24.0 - kFramePadding - 1.5 - 5.0);
    // This sets the number of tubes for the board's lifetime. Layout, hit testing and painting all
    // iterate lifts_, not tubes_.
    const int count = std::max(0, config_.colorCount + config_.emptyTubes);
    for (int i = 0; i < count; ++i) {
        // Each lift is a child of the board and repaints it whenever its value changes.
        auto* lift = new AnimatedValue(0.0, kLiftMs, QEasingCurve(QEasingCurve::OutCubic), ticker, this);
        connect(lift, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
        lifts_.push_back(lift);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

double TubeSortBoard::tubeHeight() const {
    // Capacity 4 gives 4 × 34 + 22 = 158.
    return std::max(0, config_.capacity) * kUnitStep + kTubeExtra;
}

int TubeSortBoard::perRow(double worldWidth) const {
    // Adding one spacing to the width accounts for n tubes having only n − 1 gaps. A world width
    // of 440 gives floor((440 − 16 + 12) / 72) = 6. The result is never below 1.
    return std::max(1, static_cast<int>(std::floor((worldWidth - 2 * kInsetX + kSpacing) / (kTubeWidth + kSpacing))));
}

int TubeSortBoard::heightForWidth(int width) const {
    const QSizeF chrome = chromeSize();
    const double world = width - chrome.width();
    const int count = std::max(1, static_cast<int>(lifts_.size()));
    // This is the ceiling of count divided by perRow. With 7 tubes and 6 per row there are 2 rows,
    // so the world height is 24 + 2 × 158 + 16 = 356 plus the chrome.
    const int rows = (count + perRow(world) - 1) / perRow(world);
    return static_cast<int>(std::ceil(2 * kInsetY + rows * tubeHeight() + (rows - 1) * kRunSpacing + chrome.height()));
}

void TubeSortBoard::resizeEvent(QResizeEvent* event) {
    // One world unit is one pixel: the world is the room inside the frame.
    const QSizeF chrome = chromeSize();
    // The height comes from heightForWidth rather than the widget's own height, so the world is
    // always as tall as its rows need.
    setWorldSize(QSizeF(std::max(1.0, width() - chrome.width()),
                        std::max(1.0, heightForWidth(width()) - chrome.height())));
    FamilyTileBoard::resizeEvent(event);
}

QRectF TubeSortBoard::tubeRect(int index) const {
    const int count = static_cast<int>(lifts_.size());
    if (index < 0 || index >= count) {
        return {};
    }
    const double world = worldSize().width();
    const int n = perRow(world);
    const int row = index / n;
    // A short last row is centred on its own width. With 7 tubes, 6 per row and a world width of
    // 440, tube 6 sits alone at x = (440 − 60) / 2 = 190 and y = 12 + 174 = 186.
    const int inRow = std::min(n, count - row * n);
    const double rowWidth = inRow * kTubeWidth + (inRow - 1) * kSpacing;
    const double left = (world - rowWidth) / 2;
    return QRectF(left + (index % n) * (kTubeWidth + kSpacing), kInsetY + row * (tubeHeight() + kRunSpacing),
                  kTubeWidth, tubeHeight());
}

double TubeSortBoard::liftOf(int index) const {
    // An index out of range reads as resting.
    return index >= 0 && index < static_cast<int>(lifts_.size()) ? lifts_[static_cast<std::size_t>(index)]->value()
                                                                  : 0.0;
}

bool TubeSortBoard::isAnimating() const {
    return std::any_of(lifts_.begin(), lifts_.end(), [](const AnimatedValue* v) { return v->isAnimating(); });
}

void TubeSortBoard::setTubes(const std::vector<std::vector<int>>& tubes, std::optional<int> selected) {
    tubes_ = tubes;
    for (int i = 0; i < static_cast<int>(lifts_.size()); ++i) {
        const double target = selected == i ? 1.0 : 0.0;
        AnimatedValue* lift = lifts_[static_cast<std::size_t>(i)];
        // A lift is retargeted only when its target changes. A rebuild with the same selection
        // therefore does not restart a lift already in flight.
        if (lift->target() != target) {
            lift->animateTo(target);
        }
    }
    update();
}

int TubeSortBoard::targetAt(QPointF world) const {
    for (int i = 0; i < static_cast<int>(lifts_.size()); ++i) {
        // The hit area reaches kLift above the resting rectangle, so a lifted tube's top still
        // hits. Row spacing of 16 keeps this from reaching the row above. The first tube in index
        // order wins, and a miss gives -1.
        if (tubeRect(i).adjusted(0, -kLift, 0, 0).contains(world)) {
            return i;
        }
    }
    return -1;
}

void TubeSortBoard::paintWorld(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double tubeRadius = config_.isSquareSlot ? 12.0 : 26.0;
    const double unitRadius = config_.isSquareSlot ? 7.0 : 14.0;
    const QColor navy = ColorShading::argb(kNavy);
    for (int i = 0; i < static_cast<int>(lifts_.size()); ++i) {
        // The clamp keeps the cache step within 0 to 28.
        const double t = std::clamp(liftOf(i), 0.0, 1.0);
        const QRectF tube = toBox(tubeRect(i)).translated(0, -kLift * t);
        // The glass, its border and its shadow, cached per step of the lift.
        const int step = static_cast<int>(std::round(t * kLiftSteps));
        const QRectF body(tube.left(), tube.top(), tube.width(), tube.height() + kShadowRoom);
        drawFace(painter, kBodyFace + static_cast<quint64>(step), body,
                 [step, tubeRadius, navy, height = tube.height()](QPainter& p, const QRectF& rect) {
                     const double lift = static_cast<double>(step) / kLiftSteps;
                     const QRectF glassRect(0, 0, rect.width(), height);
                     // The border grows from 2.2 to 3.0 and the shadow from 3.5 to 6.0 as the tube
                     // rises.
                     const double border = 2.2 + (3.0 - 2.2) * lift;
                     const double shadow = 3.5 + (6.0 - 3.5) * lift;
                     const double radius = std::min(tubeRadius, glassRect.width() / 2);
                     // The hard shadow shows only below the tube, not through its glass.
                     QPainterPath glassPath;
                     glassPath.addRoundedRect(glassRect, radius, radius);
                     QPainterPath below;
                     below.addRoundedRect(glassRect.translated(0, shadow), radius, radius);
                     p.setPen(Qt::NoPen);
                     p.setBrush(navy);
                     p.drawPath(below.subtracted(glassPath));
                     QLinearGradient glass(glassRect.topLeft(), glassRect.bottomRight());
                     glass.setColorAt(0, ColorShading::withAlpha(QColor(Qt::white), 0.85));
                     glass.setColorAt(1, ColorShading::withAlpha(ColorShading::argb(kGlass), 0.55));
                     p.setBrush(glass);
                     // The outline fades from navy to the selection yellow with the lift.
                     p.setPen(QPen(ColorShading::lerp(navy, ColorShading::argb(kSelected), lift), border));
                     // Insetting by half the pen width keeps the whole stroke inside the glass
                     // rectangle.
                     p.drawRoundedRect(glassRect.adjusted(border / 2, border / 2, -border / 2, -border / 2), radius,
                                       radius);
                 });

        // A tube index with no entry in tubes_ gets its glass and no units.
        if (i >= static_cast<int>(tubes_.size())) {
            continue;
        }
        const auto& units = tubes_[static_cast<std::size_t>(i)];
        const double scale = sy();
        for (int k = 0; k < static_cast<int>(units.size()); ++k) {
            // Units stand from the bottom, scaled from world units into the box. Unit 0 ends 7
            // above the tube's bottom, and each further unit sits 27 + 4 = 31 higher.
            const double bottom = tube.bottom() - (kPadBottom + k * (kUnitHeight + kUnitGap)) * scale;
            const QRectF unit(tube.left() + kPadSide * sx(), bottom - kUnitHeight * scale,
                              tube.width() - 2 * kPadSide * sx(), kUnitHeight * scale);
            const int colour = units[static_cast<std::size_t>(k)];
            // The key is the colour index alone, so every unit of one colour shares one cached
            // face. The icon is centred above the block's depth band.
            drawFace(painter, static_cast<quint64>(colour), unit,
                     [this, colour, unitRadius](QPainter& p, const QRectF& rect) {
                         family_paint::block(p, rect, unitColor(config_, colour), unitRadius, kUnitDepth,
                                             kUnitBorder);
                         family_paint::icon(p, rect.adjusted(0, 0, 0, -kUnitDepth),
                                            QString::fromStdString(config_.icon), Qt::white, kUnitIcon, 1);
                     });
        }
    }
}

// ---- view --------------------------------------------------------------------

TubeSortView::TubeSortView(GameSessionController* controller, TubeSortConfig config, QWidget* parent,
                           FrameTicker* ticker)
    : FamilyViewBase(controller, parent),
      engine_(std::move(config), sessionSeed()),
      movesChip_(family_chips::surfaceChip(ColorShading::argb(family_chips::kCounterFill), 14)),
      board_(new TubeSortBoard(engine_.config(), ticker)) {
    // Restart is offered only after a move has been made. reset deals again from the engine's same
    // generator.
    installRestartRule([this] { return engine_.moves() > 0; }, [this] { engine_.reset(); });

    auto* hud = new FamilyHudRow;
    hud->addChip(movesChip_);
    hud_ = hud;

    // The HUD sits above the board; the board takes the stretch and the column is at most 520
    // wide.
    column_ = layOutCentredColumn({{hud}, {board_, 1}}, QSize(kMaxWidth, QWIDGETSIZE_MAX), kHudGap, QMargins(12, 6, 12, 6));

    connect(board_, &FamilyTileBoard::tapped, this, [this](int index) {
        try {
            handleTap(index);
        } catch (...) {
        }
    });

    // The first deal has no selection, so every lift starts with a target of 0.
    applyTheme();
    board_->setTubes(engine_.tubes(), engine_.selected());
    refreshTexts();
}

QPointF TubeSortView::tubeCenter(int index) const {
    // Uses the resting rectangle, so the centre ignores any lift. It maps world to board widget,
    // then to this view.
    return board_->mapTo(this, board_->worldToWidget(board_->tubeRect(index)).center());
}

void TubeSortView::handleTap(int index) {
    const bool accepted = engine_.tapTube(index);
    // The loss flag is always false, because the rules have no loss.
    if (!reportAcceptedInput(accepted, engine_.score(), resultOf(engine_.solved(), false))) {
        // A refused pour has dropped the selection: show it.
        rebuild();
    }
}

void TubeSortView::refreshTexts() {
    family_chips::setChipText(movesChip_,
                              currentTexts().gameMoves() + QStringLiteral(": ") + QString::number(engine_.moves()));
}

void TubeSortView::rebuild() {
    // This counter is what rebuildCount reads.
    ++rebuilds_;
    board_->setTubes(engine_.tubes(), engine_.selected());
    refreshTexts();
    update();
}

void TubeSortView::fitContents() {
    // The 24 matches the column's 12 side margins. A view 400 wide gives a column 376 wide, whose
    // height cap is the HUD height plus 14 plus the board height for 376.
    const int columnWidth = std::max(0, std::min(width() - 24, kMaxWidth));
    column_->setMaximumHeight(hud_->heightForWidth(columnWidth) + kHudGap + board_->heightForWidth(columnWidth));
}

void TubeSortView::changeEvent(QEvent* event) {
    FamilyViewBase::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyTheme();
    }
}

void TubeSortView::applyTheme() {
    // Runs at construction and on every palette change, picking the board surface for a dark or
    // light palette.
    const bool dark = ThemeSpec::isDarkPalette(palette());
    board_->setSurfaceColor(ColorShading::argb(dark ? kSurfaceDark : kSurface));
}

}  // namespace tolvaren
