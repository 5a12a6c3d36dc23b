/*
 * Provides two widgets. TowerDefenseField paints the lanes from a const engine reference and emits
 * slotTapped for left-button taps on turret slots. TowerDefenseView owns the engine, the HUD and
 * price chips and the framed board around the field; it advances the engine from a periodic loop
 * and upgrades a lane on each tap. The field paints a cached arena pixmap (ground and lane strips)
 * that is rebuilt only on a change of size or pixel ratio. On top go slot and enemy faces, cached
 * by key in faces_, while slotRect and cellRect supply the geometry for both painting and hit
 * testing.
 */
#include "games/families/action/tower_defense_game.h"

#include "games/families/family_hud.h"
#include "games/families/family_scaling.h"
#include "games/families/family_tile_board.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_board3d.h"
#include "shared/widgets/cartoon_surface.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tolvaren {

namespace {

constexpr unsigned kInk = 0xFF0F172A;
constexpr unsigned kEmptySlot = 0xFFE2E8F0;
constexpr unsigned kEnemy = 0xFFEF4444;
constexpr unsigned kPriceText = 0xFF475569;
constexpr double kFieldRadius = 14;
constexpr double kSlotRadius = 12;
constexpr double kSlotDepth = 3.5;
constexpr double kSlotBorder = 2;
constexpr double kStripRadius = 12;
constexpr double kEnemyRadius = 10;
constexpr double kEnemyDepth = 3;
constexpr double kEnemyBorder = 1.8;

// Face keys of the field: a slot by level, an enemy by hit points.
constexpr quint64 kSlotFace = 1ULL << 32;
// A key is the kind in the high bits OR'ed with the level or hit points in the low bits. A level-2
// slot, for example, is (1 << 32) | 2.
constexpr quint64 kEnemyFace = 2ULL << 32;

constexpr int kMaxWidth = 500;
constexpr int kHudGap = 8;
constexpr int kBoardGap = 12;

}  // namespace

// ---- field -------------------------------------------------------------------

TowerDefenseField::TowerDefenseField(const TowerDefenseEngine& engine, QWidget* parent)
    : QWidget(parent), engine_(engine) {
    // Tracking delivers mouse moves with no button held, so the cursor can change over slots.
    setMouseTracking(true);
    // The height is fixed and follows from the number of lanes.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize TowerDefenseField::sizeHint() const {
    // Each lane takes kRowHeight plus kRowPadding above and below it, inside kPadding at the top
    // and bottom.
    return {kMaxWidth, 2 * kPadding + engine_.lanes() * (kRowHeight + 2 * kRowPadding)};
}

QSize TowerDefenseField::minimumSizeHint() const {
    // The minimum width leaves 28 px for each cell after the slot and gap.
    return {2 * kPadding + kSlotWidth + kSlotGap + kCells * 28, sizeHint().height()};
}

QRectF TowerDefenseField::slotRect(int lane) const {
    // The top is the lane's row start plus its own upper kRowPadding.
    const double top = kPadding + lane * (kRowHeight + 2 * kRowPadding) + kRowPadding;
    return {static_cast<double>(kPadding), top, static_cast<double>(kSlotWidth), static_cast<double>(kRowHeight)};
}

QRectF TowerDefenseField::cellRect(int lane, int distance) const {
    const QRectF slot = slotRect(lane);
    const double left = slot.right() + kSlotGap;
    // The width right of the slot is split evenly into kCells and clamped at zero when the widget
    // is too narrow.
    const double cell = std::max(0.0, (width() - kPadding - left) / kCells);
    // Distance 1 is the cell next to the slot, and distance d starts (d − 1) cells to its right.
    return {left + (distance - 1) * cell, slot.top(), cell, slot.height()};
}

// Returns -1 when the point lies in no slot.
int TowerDefenseField::slotAt(QPointF point) const {
    for (int lane = 0; lane < engine_.lanes(); ++lane) {
        if (slotRect(lane).contains(point)) {
            return lane;
        }
    }
    return -1;
}

void TowerDefenseField::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Both caches are dropped, and the arena and faces are rebuilt on the next paint.
    arena_ = QPixmap();
    faces_.clear();
}

const QPixmap& TowerDefenseField::arena(qreal pixelRatio) {
    const QSize pixels = (QSizeF(size()) * pixelRatio).toSize();
    // faces_ is cleared along with a rebuilt arena, so no face drawn at an older size or ratio
    // stays cached.
    if (arena_.size() != pixels || arena_.devicePixelRatio() != pixelRatio) {
        arena_ = QPixmap(pixels);
        arena_.setDevicePixelRatio(pixelRatio);
        arena_.fill(Qt::transparent);
        QPainter painter(&arena_);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath clip;
        // Everything in the arena is clipped to the field's rounded outline.
        clip.addRoundedRect(QRectF(rect()), kFieldRadius, kFieldRadius);
        painter.setClipPath(clip);
        Cartoon3D::drawPerspectiveArena(painter, QSizeF(size()), ColorShading::argb(0xFF22C55E),
                                        ColorShading::argb(0xFF86EFAC), ColorShading::argb(0xFFBAE6FD),
                                        ColorShading::argb(0xFF38BDF8), 0.14, true, false);
        // The lane strips never change: they belong to the background.
        painter.setPen(QPen(ColorShading::withAlpha(ColorShading::argb(kInk), 0.25), 1.5));
        painter.setBrush(ColorShading::withAlpha(Qt::white, 0.42));
        for (int lane = 0; lane < engine_.lanes(); ++lane) {
            const QRectF slot = slotRect(lane);
            // A strip runs from the gap after the slot to the right padding.
            const QRectF strip(slot.right() + kSlotGap, slot.top(), width() - kPadding - slot.right() - kSlotGap,
                               slot.height());
            // Insetting by half the 1.5 px pen keeps the stroke inside the strip.
            painter.drawRoundedRect(strip.adjusted(0.75, 0.75, -0.75, -0.75), kStripRadius, kStripRadius);
        }
        faces_.clear();
    }
    return arena_;
}

void TowerDefenseField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The cached background goes down first, and the slots and enemies are drawn over it.
    painter.drawPixmap(0, 0, arena(painter.device()->devicePixelRatioF()));

    const TowerDefenseConfig& config = engine_.config();
    const QColor accent = ColorShading::argb(config.accentColor);
    const QString icon = QString::fromStdString(config.icon);
    const QString enemyIcon = QString::fromStdString(config.enemyIcon);
    const auto& enemies = engine_.enemies();
    for (int lane = 0; lane < engine_.lanes(); ++lane) {
        const int level = engine_.turretLevels()[static_cast<std::size_t>(lane)];
        // The key holds only the level, since the accent and icon come from the engine's fixed
        // config.
        drawFace(painter, kSlotFace | static_cast<quint64>(level), slotRect(lane),
                 [level, accent, icon](QPainter& p, const QRectF& slot) {
                     const QColor ink = level == 0 ? ColorShading::argb(kInk) : QColor(Qt::white);
                     family_paint::block(p, slot, level == 0 ? ColorShading::argb(kEmptySlot) : accent, kSlotRadius,
                                         kSlotDepth, kSlotBorder);
                     const QRectF face = slot.adjusted(0, 0, 0, -kSlotDepth);
                     // An 18 px icon stacked on 13 px of text is centred on the face, so the
                     // content starts 15.5 px above the centre.
                     const double contentTop = face.center().y() - (18 + 13) / 2.0;
                     family_paint::icon(p, QRectF(face.left(), contentTop, face.width(), 18), icon, ink, 18, 0);
                     p.setFont(AppFonts::font(11, 900));
                     p.setPen(ink);
                     p.drawText(QRectF(face.left(), contentTop + 18, face.width(), 13), Qt::AlignCenter,
                                QStringLiteral("Lv") + QString::number(level));
                 });
        // Each cell searches the enemy list, and only the first enemy found at that lane and
        // distance is drawn. Enemies beyond kCells are not drawn.
        for (int distance = 1; distance <= kCells; ++distance) {
            const auto enemy = std::find_if(enemies.begin(), enemies.end(), [lane, distance](const TdEnemy& e) {
                return e.lane == lane && e.distance == distance;
            });
            if (enemy == enemies.end()) {
                continue;
            }
            // Hit points are clamped to at least 1 for both the key and the badge.
            const int hp = std::max(1, enemy->hp);
            // The enemy block is inset 3 px on three sides and 5 px at the bottom.
            drawFace(painter, kEnemyFace | static_cast<quint64>(hp), cellRect(lane, distance).adjusted(3, 3, -3, -5),
                     [hp, enemyIcon](QPainter& p, const QRectF& block) {
                         family_paint::block(p, block, ColorShading::argb(kEnemy), kEnemyRadius, kEnemyDepth,
                                             kEnemyBorder);
                         family_paint::icon(p, block.adjusted(0, 0, 0, -kEnemyDepth), enemyIcon, Qt::white, 18, 5);
                         // The badge appears only for enemies with more than one hit point.
                         if (hp > 1) {
                             const QFont hpFont = AppFonts::font(9, 900);
                             const QString text = QString::number(hp);
                             const double badgeWidth = QFontMetricsF(hpFont).horizontalAdvance(text) + 6;
                             // The badge sits 2 px from the right edge and 1 px from the bottom of
                             // the block, and is as wide as the text plus 6 px.
                             const QRectF badge(block.right() - 2 - badgeWidth, block.bottom() - 1 - 13, badgeWidth,
                                                13);
                             p.setPen(Qt::NoPen);
                             p.setBrush(ColorShading::argb(kInk));
                             p.drawRoundedRect(badge, 6, 6);
                             p.setFont(hpFont);
                             p.setPen(Qt::white);
                             p.drawText(badge, Qt::AlignCenter, text);
                         }
                     });
        }
    }
}

void TowerDefenseField::drawFace(QPainter& painter, quint64 key, const QRectF& rect,
                                 const std::function<void(QPainter&, const QRectF&)>& paint) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    // A cached face is reused only if its pixel size and ratio still match this rect, so the key
    // alone never decides.
    const QSize pixels = (rect.size() * ratio).toSize();
    auto it = faces_.find(key);
    if (it == faces_.end() || it->size() != pixels || it->devicePixelRatio() != ratio) {
        QPixmap face(pixels);
        face.setDevicePixelRatio(ratio);
        face.fill(Qt::transparent);
        QPainter facePainter(&face);
        facePainter.setRenderHint(QPainter::Antialiasing);
        // The face is painted at the origin in its own coordinates, then blitted at the rect's
        // corner.
        paint(facePainter, QRectF(QPointF(0, 0), rect.size()));
        facePainter.end();
        // Inserting under an existing key replaces the stale face.
        it = faces_.insert(key, face);
    }
    painter.drawPixmap(rect.topLeft(), *it);
}

void TowerDefenseField::mousePressEvent(QMouseEvent* event) {
    // Any press other than the left button clears the pending slot.
    pressed_ = event->button() == Qt::LeftButton ? slotAt(event->position()) : -1;
    event->accept();
}

void TowerDefenseField::mouseReleaseEvent(QMouseEvent* event) {
    const int lane = slotAt(event->position());
    const int pressed = pressed_;
    pressed_ = -1;
    event->accept();
    // A tap counts only when the left button is released over the slot where it was pressed.
    if (event->button() == Qt::LeftButton && lane >= 0 && lane == pressed) {
        emit slotTapped(lane);
    }
}

void TowerDefenseField::mouseMoveEvent(QMouseEvent* event) {
    // The pointing-hand cursor marks the slots as tappable.
    setCursor(slotAt(event->position()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

// ---- view --------------------------------------------------------------------

TowerDefenseConfig TowerDefenseView::scaledConfig(const TowerDefenseConfig& config, int level) {
    TowerDefenseConfig scaled = config;
    scaled.targetScore = family::scaleInt(config.targetScore, level, kGoalFactor);
    return scaled;
}

TowerDefenseView::TowerDefenseView(GameSessionController* controller, TowerDefenseConfig config, QWidget* parent)
    : FamilyViewBase(controller, parent),
      config_(std::move(config)),
      engine_(scaledConfig(config_, sessionLevel()), sessionSeed()),
      livesChip_(family_chips::surfaceChip(ColorShading::argb(family_chips::kLivesFill))),
      goldChip_(family_chips::surfaceChip(ColorShading::argb(family_chips::kGoldFill))),
      goalChip_(family_chips::surfaceChip(ColorShading::argb(family_chips::kCounterFill))),
      priceChip_(family_chips::surfaceChip(Qt::white)),
      board_(new CartoonBoard3D),
      field_(new TowerDefenseField(engine_)) {
    // The first lambda reports whether the engine has ticked, and the second resets it in place.
    // The engine object stays the same, so field_ keeps a valid reference.
    installRestartRule([this] { return engine_.tick() > 0; }, [this] { engine_.reset(); });

    auto* hud = new FamilyHudRow;
    hud->addChip(livesChip_);
    hud->addChip(goldChip_);
    hud->addChip(goalChip_);
    hud_ = hud;

    priceChip_->setBorderWidth(1.6);
    priceChip_->setShadowDepth(2);
    priceChip_->setPadding(QMarginsF(12, 4, 12, 4));
    if (QLabel* label = family_chips::chipLabel(priceChip_)) {
        label->setFont(AppFonts::font(12, 800));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, ColorShading::argb(kPriceText));
        label->setPalette(palette);
    }
    // The fixed text follows upgradeCost: (0 + 1) × 30 = 30 for Lv1, 60 for Lv2 and 90 for Lv3.
    family_chips::setChipText(priceChip_, QStringLiteral("Lv1: 30  •  Lv2: 60  •  Lv3: 90"));
    priceRow_ = new QWidget;
    auto* priceLayout = new QHBoxLayout(priceRow_);
    // The margins put kHudGap above the chip and kBoardGap below it.
    priceLayout->setContentsMargins(0, kHudGap, 0, kBoardGap);
    priceLayout->addStretch(1);
    priceLayout->addWidget(priceChip_);
    priceLayout->addStretch(1);

    board_->setFrameColor(ColorShading::argb(0xFF15803D));
    board_->setSurfaceColor(ColorShading::argb(0xFFDCFCE7));
    board_->setPadding(QMarginsF(8, 8, 8, 8));
    board_->setRadius(22);
    board_->setChild(field_);
    board_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Exceptions from an upgrade are caught here and go no further than this slot.
    connect(field_, &TowerDefenseField::slotTapped, this, [this](int lane) {
        try {
            upgrade(lane);
        } catch (...) {
        }
    });

    column_ = layOutCentredColumn({{hud}, {priceRow_}, {board_}}, QSize(kMaxWidth, QWIDGETSIZE_MAX), 0,
                                  QMargins(12, 12, 12, 12));
    // Each kTick period runs one engine step and reports the result.
    startPeriodicLoop(kTick, [this] { tick(); });
    refreshTexts();
}

QPointF TowerDefenseView::slotCenter(int lane) const {
    // Returns the slot's centre in this view's coordinates.
    return field_->mapTo(this, field_->slotRect(lane).center());
}

bool TowerDefenseView::upgrade(int lane) {
    // A refused upgrade leaves the texts and field untouched.
    if (!engine_.upgradeLane(lane)) {
        return false;
    }
    rebuild();
    return true;
}

void TowerDefenseView::tick() {
    // After the game ends, step does nothing, but the score and result are still reported.
    engine_.step();
    reportEveryInput(engine_.score(), resultOf(engine_.won(), engine_.lost()));
}

void TowerDefenseView::refreshTexts() {
    const AppLocalizations& texts = currentTexts();
    family_chips::setChipText(livesChip_, texts.hudHp() + QStringLiteral(": ") + QString::number(engine_.lives()));
    family_chips::setChipText(goldChip_, texts.hudGold() + QStringLiteral(": ") + QString::number(engine_.gold()));
    family_chips::setChipText(goalChip_,
                              texts.hudGoal() + QStringLiteral(": ") + QString::number(engine_.config().targetScore));
}

void TowerDefenseView::rebuild() {
    refreshTexts();
    field_->update();
    update();
}

void TowerDefenseView::fitContents() {
    // The column width is the view width minus the 12 px margins on each side, capped at kMaxWidth
    // and never negative.
    const int columnWidth = std::max(0, std::min(width() - 24, kMaxWidth));
    // Capping the column at the sum of its parts' heights keeps it from growing taller than its
    // contents.
    column_->setMaximumHeight(hud_->heightForWidth(columnWidth) + priceRow_->sizeHint().height() +
                              board_->sizeHint().height());
}

}  // namespace tolvaren
