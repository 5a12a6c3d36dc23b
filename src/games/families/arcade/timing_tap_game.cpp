/*
 * Builds the timing tap screen. A frame loop ticks the engine and pushes its cursor and zone state
 * to the stage and the bar. The button or the space key sends a press through trigger to the
 * engine and reports the outcome. The stage and the button read the view's unscaled record by
 * reference, while the bar reads the engine, so all three depend on those view members staying
 * alive. Chip and button texts come from refreshTexts, which runs at construction and on rebuild.
 */
#include "games/families/arcade/timing_tap_game.h"

#include "games/families/family_hud.h"
#include "games/families/family_scaling.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"
#include "shared/widgets/cartoon_surface.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace tolvaren {

namespace {

constexpr int kMaxWidth = 440;
constexpr int kPadding = 16;
constexpr int kHudGap = 14;
constexpr int kInnerGap = 18;

constexpr unsigned kGold = 0xFFFACC15;
constexpr unsigned kNavy = 0xFF0F172A;
constexpr unsigned kBoardFrame = 0xFF4F46E5;
constexpr unsigned kBoardSurface = 0xFFE0F2FE;
constexpr unsigned kBarFill = 0xFF1E293B;

}  // namespace

// ---- stage -------------------------------------------------------------------

TimingStage::TimingStage(const TimingTapConfig& config, QWidget* parent) : QWidget(parent), config_(config) {
    setFixedHeight(kHeight);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TimingStage::setInZone(bool inZone) {
    // The frame loop calls this every frame; repainting only on a change keeps the stage still on
    // frames where the flag stays the same.
    if (inZone != inZone_) {
        inZone_ = inZone;
        update();
    }
}

void TimingStage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    // The rounded clip of radius 14 keeps the arena and the tile inside the stage's corners.
    clip.addRoundedRect(QRectF(rect()), 14, 14);
    painter.setClipPath(clip);
    const QColor accent = ColorShading::argb(config_.accentColor);
    const QSizeF area = size();
    const bool inZone = inZone_;
    // The key separates the two arena looks, so a picture painted for one state is not reused for
    // the other. The lambda captures area, accent and inZone by value, so it reads no widget
    // member when it runs.
    arena_.paint(painter, size(), inZone ? QStringLiteral("in") : QStringLiteral("out"),
                 [area, accent, inZone](QPainter& p) {
                     p.setRenderHint(QPainter::Antialiasing);
                     Cartoon3D::drawPerspectiveArena(p, area, ColorShading::argb(0xFFF59E0B),
                                                     ColorShading::argb(0xFFFEF08A),
                                                     ColorShading::shade(accent, 0.14, 0.2, 0.92),
                                                     ColorShading::shade(accent, -0.16, 0.1, 0.85), 0.54);
                     if (inZone) {
                         Cartoon3D::drawStarburst(p, QPointF(area.width() / 2, area.height() / 2), 48, 10);
                     }
                 });
    const double depth = 4;
    // The tile side is 40 + 2 × 14 + 2 × 2.4 = 72.8. The tile is placed so that the face plus its
    // depth is centred vertically.
    const double side = 40 + 2 * 14 + 2 * 2.4;
    const QRectF tile(width() / 2.0 - side / 2, height() / 2.0 - (side + depth) / 2, side, side);
    CartoonBlock3D::paintTile(painter, tile, {inZone ? ColorShading::argb(kGold) : accent, 999, depth, 2.4});
    // An inset of 16.4 on each side leaves a 40 × 40 icon box in the 72.8 tile.
    IconFont::paint(painter, tile.adjusted(16.4, 16.4, -16.4, -16.4), QString::fromStdString(config_.icon),
                    inZone ? ColorShading::argb(kNavy) : QColor(Qt::white));
}

// ---- bar ---------------------------------------------------------------------

TimingBar::TimingBar(const TimingTapEngine& engine, QWidget* parent) : QWidget(parent), engine_(engine) {
    setFixedHeight(kHeight);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TimingBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    const double h = height();
    // Track length with an 8 px margin at each end: a 376 px bar gives b = 360.
    const double b = w - 16;
    const double zoneWidth = engine_.config().zoneWidth;
    // The zone is drawn at least 18 px wide and never wider than the track; with b = 360 and width
    // 0.22 it is 79.2 px.
    const double z = std::clamp(zoneWidth * b, 18.0, std::max(18.0, b));
    const double x0 =
        std::clamp((engine_.zoneCenter() - zoneWidth / 2) * b + 8, 8.0, std::max(8.0, w - 8 - z));
    Cartoon3D::drawExtrudedBox(painter, QRectF(QPointF(x0, 7), QPointF(x0 + z, h - 10)),
                               ColorShading::argb(engine_.config().accentColor), 3, 12);
    // The ball centre is held between 16 and w − 16 (b equals w − 16). So cursor 0 (raw 8) is
    // drawn at 16, and cursor 1 (raw w − 8) at w − 16.
    const double x = std::clamp(engine_.cursor() * b + 8, 16.0, std::max(16.0, b));
    Cartoon3D::drawSphere(painter, QPointF(x, h / 2 - 1), ColorShading::argb(kGold), 13);
}

// ---- action button -----------------------------------------------------------

TimingActionButton::TimingActionButton(const TimingTapConfig& config, QWidget* parent)
    : QWidget(parent), config_(config) {
    setFixedHeight(kHeight);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void TimingActionButton::setText(const QString& text) {
    text_ = text;
    update();
}

void TimingActionButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double depth = 4;
    // While held, the face drops 2 px and the extrusion shrinks by the same amount, so the block's
    // bottom edge stays at height − 1 and the block looks pushed in.
    const double sink = pressed_ ? 2 : 0;
    const QRectF face = QRectF(rect()).adjusted(1, 1 + sink, -1, -depth - 1 + sink);
    CartoonBlock3D::paintTile(painter, face, {ColorShading::argb(config_.accentColor), 999, depth - sink, 2.4});
    const QFont font = AppFonts::font(17, 900);
    const QFontMetricsF metrics(font);
    // The text gets what is left after the 22 px icon, the 8 px gap and 24 px of margin, and is
    // elided to fit. The icon-and-text row is then centred on the face.
    const double textWidth = std::min(metrics.horizontalAdvance(text_), face.width() - 22 - 8 - 24);
    const double rowWidth = 22 + 8 + textWidth;
    const double left = face.center().x() - rowWidth / 2;
    IconFont::paint(painter, QRectF(left, face.center().y() - 11, 22, 22), QString::fromStdString(config_.icon),
                    Qt::white);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The text starts 30 px after the row's left edge: the icon's 22 plus the 8 gap.
    painter.drawText(QRectF(left + 30, face.top(), textWidth, face.height()), Qt::AlignVCenter | Qt::AlignLeft,
                     metrics.elidedText(text_, Qt::ElideRight, textWidth));
}

void TimingActionButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        update();
    }
    // Every press is accepted, so it does not propagate to the parent widget.
    event->accept();
}

void TimingActionButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasPressed = pressed_;
    // pressed_ clears on any release, so a press dragged off the button and released outside
    // raises it again without triggering.
    pressed_ = false;
    update();
    event->accept();
    // Triggers only for a left press that started here and is released inside the widget.
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit triggered();
    }
}

// ---- view --------------------------------------------------------------------

TimingTapConfig TimingTapView::scaledConfig(const TimingTapConfig& config, int level) {
    // A copy of the record in which only the goal and the base speed follow the level, through the
    // family scaling helpers with kGoalFactor and kSpeedFactor.
    TimingTapConfig scaled = config;
    scaled.targetScore = family::scaleInt(config.targetScore, level, kGoalFactor);
    scaled.baseSpeed = family::scaleReal(config.baseSpeed, level, kSpeedFactor);
    return scaled;
}

TimingTapView::TimingTapView(GameSessionController* controller, TimingTapConfig config, QWidget* parent,
                             FrameTicker* ticker)
    : FamilyViewBase(controller, parent),
      config_(std::move(config)),
      engine_(scaledConfig(config_, sessionLevel()), sessionSeed()),
      streakChip_(family_chips::surfaceChip(ColorShading::argb(family_chips::kGoldFill))),
      livesChip_(family_chips::surfaceChip(ColorShading::argb(family_chips::kLivesFill))),
      goalChip_(family_chips::surfaceChip(ColorShading::argb(family_chips::kCounterFill))),
      board_(new CartoonBoard3D),
      stage_(new TimingStage(config_)),
      bar_(new TimingBar(engine_)),
      button_(new TimingActionButton(config_)) {
    // The first callback allows a restart only after at least one press; the second resets the
    // engine in place.
    installRestartRule([this] { return engine_.taps() > 0; }, [this] { engine_.reset(); });

    auto* hud = new FamilyHudRow;
    hud->addChip(streakChip_);
    hud->addChip(livesChip_);
    hud->addChip(goalChip_);

    board_->setFrameColor(ColorShading::argb(kBoardFrame));
    board_->setSurfaceColor(ColorShading::argb(kBoardSurface));
    board_->setPadding(QMarginsF(14, 14, 14, 14));
    board_->setRadius(24);
    auto* inner = new QWidget;
    auto* innerLayout = new QVBoxLayout(inner);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    innerLayout->setSpacing(kInnerGap);
    innerLayout->addWidget(stage_);
    auto* barSurface = new CartoonSurface;
    barSurface->setColor(ColorShading::argb(kBarFill));
    barSurface->setRadius(999);
    barSurface->setBorderWidth(2.4);
    barSurface->setShadowDepth(4);
    barSurface->setPadding(QMarginsF(0, 0, 0, 0));
    barSurface->setChild(bar_);
    innerLayout->addWidget(barSurface);
    innerLayout->addWidget(button_);
    board_->setChild(inner);

    // The HUD and the board as high as they need at the column's width: at
    // phone width a long chip text wraps the HUD onto a second row.
    layOutCentredColumn({{hud}, {board_}}, QSize(kMaxWidth, QWIDGETSIZE_MAX), kHudGap,
                        QMargins(kPadding, kPadding, kPadding, kPadding), ColumnHeight::natural);

    // Button clicks and the space key (through otherKey) both end in trigger, so a press is
    // handled the same way from either.
    connect(button_, &TimingActionButton::triggered, this, [this] { trigger(); });
    enableKeyboard();
    startFrameLoop([this] { onFrame(); }, ticker);
    refreshTexts();
}

void TimingTapView::onFrame() {
    // The tick comes first, so the stage's in-zone flag and the bar's repaint both show the
    // cursor's new position for this frame.
    engine_.tick();
    stage_->setInZone(engine_.inZone());
    bar_->update();
}

void TimingTapView::trigger() {
    try {
        // The hit or miss result is not used here. Score and end state are read back from the
        // engine and reported after every press, including refused presses after the end.
        engine_.tap();
        reportEveryInput(engine_.score(), resultOf(engine_.won(), engine_.lost()));
    } catch (...) {
    }
}

void TimingTapView::otherKey(QKeyEvent* event) {
    // Only space counts as a press here.
    if (event->key() == Qt::Key_Space) {
        trigger();
    }
}

void TimingTapView::refreshTexts() {
    const auto& texts = currentTexts();
    family_chips::setChipText(streakChip_,
                              texts.hudStreak() + QStringLiteral(": ") + QString::number(engine_.streak()) +
                                  QLatin1Char('x'));
    family_chips::setChipText(livesChip_, texts.gameLives() + QStringLiteral(": ") + QString::number(engine_.lives()));
    family_chips::setChipText(goalChip_,
                              texts.hudGoal() + QStringLiteral(": ") + QString::number(engine_.config().targetScore));
    button_->setText(texts.hudSubmit());
}

void TimingTapView::rebuild() {
    // Resyncs the texts and both widgets from the engine without ticking it, so the cursor does
    // not move.
    refreshTexts();
    stage_->setInZone(engine_.inZone());
    bar_->update();
}

}  // namespace tolvaren
