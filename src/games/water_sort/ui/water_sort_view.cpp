/*
 * Draws and drives the water sort game. WaterSortView holds the engine, one shared WaterSortFaces
 * pixmap cache and one WaterSortTube widget per engine tube. showEngine copies the engine's tubes
 * into those widgets, which animate their lift and slot fills. A tap goes from a tube widget to
 * tapTube, where tubeSortTap picks, drops or pours; the view then redraws and reports through the
 * SessionLink. Fresh games, restore, saving and language changes run through link callbacks set in
 * the constructor. A palette change drops the cached faces.
 */
#include "games/water_sort/ui/water_sort_view.h"

#include "core/session/game_session_controller.h"
#include "core/theme/theme_spec.h"
#include "games/common/kit/tube_picture_widget.h"
#include "games/common/kit/tube_rack_board.h"
#include "games/common/kit/tube_sort_drawing.h"
#include "games/common/kit/tube_sort_taps.h"
#include "games/common/kit/undo_pill.h"
#include "games/common/session/session_link.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/animated_value.h"
#include "shared/rendering/app_fonts.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/emoji_font.h"
#include "shared/widgets/cached_label.h"
#include "shared/widgets/cartoon_surface.h"

#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <cmath>

namespace tolvaren {
namespace {

// Counter text colour in the light theme.
constexpr quint32 kNavy = 0xFF0F172A;

// One tube, in logical pixels.
constexpr double kGlassWidth = 54;
constexpr double kGlassHeight = 148;
constexpr double kTopRadius = 10;
constexpr double kBottomRadius = 25;
// How far an unselected glass sits below a selected one; the rack cell's height includes it.
constexpr double kLift = 14;
constexpr double kShadow = 4;
constexpr double kBorder = 2.2;
constexpr double kSelectedBorderWidth = 2.8;
// The liquid sits inside the glass, 4 in from its outline.
constexpr double kLiquidInset = 4;
// Cut off the top of each slot, leaving a thin line between units.
constexpr double kSlotGap = 1;
constexpr int kSlots = 4;
constexpr int kSelectDurationMs = 150;
constexpr int kSlotDurationMs = 160;
// What a tube widget has beyond its place in the rack: the outline's outer half.
constexpr int kOverhang = 2;

// A 54 × 148 glass gives a 46 × 140 liquid area.
QRectF liquidRect(const QRectF& glass) {
    return glass.adjusted(kLiquidInset, kLiquidInset, -kLiquidInset, -kLiquidInset);
}

// Slot i (0 at the bottom) of the liquid, without its gap above.
QRectF slotRect(const QRectF& liquid, int slot) {
    // With a liquid height of 140, each slot is 35 high. Slot 0 is drawn 34 high, ending at the
    // liquid's bottom.
    const double height = liquid.height() / kSlots;
    const double bottom = liquid.bottom() - slot * height;
    return QRectF(liquid.left(), bottom - (height - kSlotGap), liquid.width(), height - kSlotGap);
}

QPainterPath liquidClip(const QRectF& glass) {
    // The radii shrink by the inset (to 6 and 21), so the clip follows the glass outline 4 in.
    return tubeGlassPath(liquidRect(glass), kTopRadius - kLiquidInset, kBottomRadius - kLiquidInset);
}

// The value of a change in progress, else exactly where it came to rest.
double restingValue(const AnimatedValue& value) {
    // Once a value stops moving it reads exactly 0 or 1, which is what lets paintTube use the
    // cached pixmaps.
    return value.isAnimating() ? value.value() : value.target();
}

QColor lightTop(const QColor& color) {
    return ColorShading::shade(color, 0.0, 0.65, 0.65);
}

}  // namespace

// The faces every tube repeats, painted once per pixel ratio: the glass
// (unselected and selected, with its shadow) and each colour's slot at
// full height.
class WaterSortFaces {
public:
    // Faces are painted lazily; only the theme's look is taken now.
    explicit WaterSortFaces(bool dark) : look_(TubeGlassLook::forTheme(dark)) {}

    // Drops every face; the next ones follow the theme.
    void reset(bool dark) {
        look_ = TubeGlassLook::forTheme(dark);
        glass_ = {};
        slots_.clear();
    }

    // The glass of selection amount 0 or 1, drawn at (0, 0) for a glass at (kOverhang, kOverhang).
    const QPixmap& glass(bool selected, qreal ratio) {
        // Index 1 holds the selected face.
        QPixmap& face = glass_[selected ? 1 : 0];
        // A face painted for another pixel ratio, for instance after moving to another screen, is
        // painted again.
        if (face.isNull() || face.devicePixelRatio() != ratio) {
            // The face includes the overhang on every side and the shadow below. At ratio 2 that
            // is 58 × 156 logical, or 116 × 312 device pixels.
            face = paintFace(QSizeF(kGlassWidth + 2 * kOverhang, kGlassHeight + kShadow + 2 * kOverhang), ratio,
                             [this, selected](QPainter& painter) {
                                 paintGlass(painter, QRectF(kOverhang, kOverhang, kGlassWidth, kGlassHeight),
                                            selected ? 1.0 : 0.0);
                             });
        }
        return face;
    }

    // Slot `slot` filled with `color`, drawn at the slot's rectangle for a glass at (0, 0).
    const QPixmap& slot(std::int64_t color, int slot, qreal ratio) {
        // Unique for each colour and slot 0–3; colour 5 in slot 2 gives 22.
        const qint64 key = color * kSlots + slot;
        auto found = slots_.find(key);
        // A face of another ratio falls through, and the insert below replaces it.
        if (found != slots_.end() && found->devicePixelRatio() == ratio) {
            return *found;
        }
        const QRectF glass(0, 0, kGlassWidth, kGlassHeight);
        const QRectF rect = slotRect(liquidRect(glass), slot);
        // Translating puts the slot's top-left at the pixmap's origin, so the same paintSlot code
        // serves both the cache and live drawing.
        QPixmap face = paintFace(rect.size(), ratio, [&](QPainter& painter) {
            painter.translate(-rect.topLeft());
            paintSlot(painter, glass, slot, 1.0, tubeSortColor(color));
        });
        // QHash::insert replaces any face already under this key.
        return *slots_.insert(key, face);
    }

    void paintGlass(QPainter& painter, const QRectF& glass, double selection) const {
        const QColor border = ColorShading::lerp(look_.border, look_.selectedBorder, selection);
        const QColor shadow = ColorShading::lerp(look_.shadow, look_.selectedBorder, selection);
        // The border width runs from 2.2 to 2.8 with the selection; at 0.5 it is 2.5.
        const double width = kBorder + (kSelectedBorderWidth - kBorder) * selection;
        const QPainterPath outline = tubeGlassPath(glass, kTopRadius, kBottomRadius);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // The hard shadow shows below the glass only, not through it.
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        // The outline shifted down by kShadow, minus the outline itself, leaves only the crescent
        // below the glass.
        painter.drawPath(outline.translated(0, kShadow).subtracted(outline));
        // A horizontal gradient, white at the left edge to pale blue at the right, scaled by the
        // theme's fill alpha.
        QLinearGradient fill(glass.topLeft(), glass.topRight());
        fill.setColorAt(0.0, ColorShading::withAlpha(Qt::white, 0.9 * look_.fillAlpha));
        fill.setColorAt(1.0, ColorShading::withAlpha(ColorShading::argb(0xFFBAE6FD), 0.65 * look_.fillAlpha));
        painter.setBrush(fill);
        painter.setPen(QPen(border, width));
        painter.drawPath(outline);
    }

    // The slot's liquid at `fill` (0 to 1) of its height, rising from its bottom.
    static void paintSlot(QPainter& painter, const QRectF& glass, int slot, double fill, const QColor& color) {
        const QRectF full = slotRect(liquidRect(glass), slot);
        // Values outside 0–1 are clamped.
        const double height = full.height() * std::clamp(fill, 0.0, 1.0);
        // Near-empty slots are skipped rather than painted as a sliver.
        if (height <= 0.01) {
            return;
        }
        const QRectF rect(full.left(), full.bottom() - height, full.width(), height);
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        gradient.setColorAt(0.0, lightTop(color));
        gradient.setColorAt(1.0, color);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        // Only the bottom and top slots reach the rounded ends of the glass; the middle slots are
        // plain rectangles.
        if (slot == 0 || slot == kSlots - 1) {
            painter.setClipPath(liquidClip(glass), Qt::IntersectClip);
        }
        painter.fillRect(rect, gradient);
        painter.restore();
    }

    static void paintHighlight(QPainter& painter, const QRectF& glass) {
        // A streak 4 in from the left and 6 down, 5 wide, stopping 14 above the glass bottom.
        const QRectF streak(glass.left() + 4, glass.top() + 6, 5, glass.height() - 6 - 14);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ColorShading::withAlpha(Qt::white, 0.38));
        painter.drawRoundedRect(streak, 2.5, 2.5);
    }

private:
    template <typename Draw>
    static QPixmap paintFace(QSizeF size, qreal ratio, Draw draw) {
        // The pixmap has device-pixel size and carries the ratio, so draw still works in logical
        // units.
        QPixmap face((size * ratio).toSize());
        face.setDevicePixelRatio(ratio);
        face.fill(Qt::transparent);
        QPainter painter(&face);
        draw(painter);
        return face;
    }

    TubeGlassLook look_;
    std::array<QPixmap, 2> glass_;
    QHash<qint64, QPixmap> slots_;
};

// One tube: the glass lifted while selected, its four slots of liquid, and
// the tap target of the whole tube.
class WaterSortTube : public TubePictureWidget {
public:
    // Each AnimatedValue is parented to the tube; every step of one repaints it.
    WaterSortTube(int index, WaterSortFaces* faces, std::function<void(int)> onTap, QWidget* parent)
        : TubePictureWidget(parent),
          index_(index),
          faces_(faces),
          onTap_(std::move(onTap)),
          selection_(new AnimatedValue(0.0, kSelectDurationMs, QEasingCurve(QEasingCurve::Linear), nullptr, this)) {
        setCursor(Qt::PointingHandCursor);
        connect(selection_, &AnimatedValue::changed, this, [this] { update(); });
        for (auto& fill : fills_) {
            fill = new AnimatedValue(0.0, kSlotDurationMs, QEasingCurve(QEasingCurve::Linear), nullptr, this);
            connect(fill, &AnimatedValue::changed, this, [this] { update(); });
        }
    }

    // Only filled slots take a colour. An emptied slot keeps its old colour, so it drains in that
    // colour while its fill animates down to 0.
    void setUnits(const SortTube& units, bool animate) {
        units_ = units;
        for (int slot = 0; slot < kSlots; ++slot) {
            const bool filled = static_cast<int>(units.size()) > slot;
            if (filled) {
                colors_[static_cast<std::size_t>(slot)] = units[static_cast<std::size_t>(slot)];
            }
            AnimatedValue* fill = fills_[static_cast<std::size_t>(slot)];
            animate ? fill->animateTo(filled ? 1.0 : 0.0) : fill->jumpTo(filled ? 1.0 : 0.0);
        }
    }

    void setSelected(bool selected, bool animate) {
        animate ? selection_->animateTo(selected ? 1.0 : 0.0) : selection_->jumpTo(selected ? 1.0 : 0.0);
    }

    // Reads the target, so a tube counts as selected as soon as the lift is requested.
    bool isSelected() const { return selection_->target() > 0.5; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // While anything moves, the tube is painted directly. At rest, painting goes through the
        // base class's paintResting with the selection and units.
        if (selection_->isAnimating() ||
            std::any_of(fills_.begin(), fills_.end(), [](const AnimatedValue* fill) { return fill->isAnimating(); })) {
            paintTube(painter);
            return;
        }
        paintResting(painter, isSelected(), units_, [this](QPainter& target) { paintTube(target); });
    }

    void paintTube(QPainter& painter) {
        const qreal ratio = painter.device()->devicePixelRatio();
        // At rest the exact end values pick the cached faces.
        const double selection = restingValue(*selection_);
        // An unselected glass sits kLift lower. At selection 0 its top is at 16; at 1 it is at 2.
        const QRectF glass(kOverhang, kOverhang + kLift * (1.0 - selection), kGlassWidth, kGlassHeight);
        if (selection == 0.0 || selection == 1.0) {
            // The cached face was drawn with the glass at kOverhang, so it is placed kOverhang
            // above the glass top.
            painter.drawPixmap(QPointF(0, glass.top() - kOverhang), faces_->glass(selection == 1.0, ratio));
        } else {
            faces_->paintGlass(painter, glass, selection);
        }
        for (int slot = 0; slot < kSlots; ++slot) {
            const double fill = restingValue(*fills_[static_cast<std::size_t>(slot)]);
            const std::int64_t color = colors_[static_cast<std::size_t>(slot)];
            // Full slots come from the cache; partly filled ones are painted live at their current
            // height.
            if (fill >= 1.0) {
                painter.drawPixmap(slotRect(liquidRect(glass), slot).topLeft(), faces_->slot(color, slot, ratio));
            } else if (fill > 0.0) {
                WaterSortFaces::paintSlot(painter, glass, slot, fill, tubeSortColor(color));
            }
        }
        WaterSortFaces::paintHighlight(painter, glass);
    }

    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton;
        event->accept();
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        // A tap needs a left press and a left release inside the widget; releasing elsewhere
        // cancels it.
        const bool tap = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        pressed_ = false;
        event->accept();
        if (tap) {
            onTap_(index_);
        }
    }

private:
    int index_;
    WaterSortFaces* faces_;
    std::function<void(int)> onTap_;
    AnimatedValue* selection_;
    std::array<AnimatedValue*, kSlots> fills_{};
    // Last colour seen per slot, kept after the slot empties.
    std::array<std::int64_t, kSlots> colors_{};
    SortTube units_;
    bool pressed_ = false;
};

// Order matters here. retranslate runs before any engine exists, initFresh builds a game, and only
// then does restoreSave try to replace it. If nothing valid is restored, the fresh game stays.
WaterSortView::WaterSortView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)), faces_(std::make_unique<WaterSortFaces>(ThemeSpec::isDarkPalette(palette()))) {
    counter_ = new CartoonSurface(this);
    // A radius this large rounds the counter into a pill.
    counter_->setRadius(999);
    counter_->setBorderWidth(2.2);
    counter_->setShadowDepth(3);
    counter_->setPadding(QMarginsF(14, 6, 14, 6));
    movesLabel_ = new CachedLabel;
    movesLabel_->setTextFormat(Qt::PlainText);
    movesLabel_->setAlignment(Qt::AlignCenter);
    movesLabel_->setFont(withEmojiFallback(AppFonts::font(13, 900)));
    counter_->setChild(movesLabel_);
    updateCounterColor();

    TubeRackBoard::Spacing spacing;
    // The cell is tall enough for the lift and the shadow, so a lifted glass stays inside its
    // cell.
    spacing.tube = QSize(static_cast<int>(kGlassWidth), static_cast<int>(kLift + kGlassHeight + kShadow));
    spacing.gap = 16;
    spacing.rowGap = 22;
    // Matches the kOverhang that each tube widget reaches beyond its cell for the outer half of
    // its outline.
    spacing.overhang = QMargins(kOverhang, kOverhang, kOverhang, kOverhang);
    spacing.centred = true;
    board_ = new TubeRackBoard(spacing, this);
    board_->setFrameColor(ColorShading::argb(0xFF0284C7));
    board_->setSurfaceColor(ColorShading::argb(0xFFE0F2FE));
    board_->setRadius(24);

    undoButton_ = new UndoPill(ColorShading::argb(0xFFFACC15), /*compact=*/true, this);
    connect(undoButton_, &CartoonPillButton::tapped, this, [this] { undo(); });

    retranslate();
    link_->retranslate([this] { retranslate(); });

    initFresh();
    link_->freshEngineOnRestart([this] { initFresh(); });
    // Reads engine_ when the save is taken, so it always saves the current game.
    link_->saveWith([this] { return engine_->toJson(); });
    restoreSave();
}

WaterSortView::~WaterSortView() = default;

QWidget* WaterSortView::tubeWidget(int index) const {
    return tubeWidgetAt(tubes_, index);
}

void WaterSortView::initFresh() {
    WaterSortSetup setup;
    // With a daily seed, every daily session deals the same game; otherwise the engine is
    // unseeded.
    if (const auto seed = link_->dailySeed()) {
        setup.seed = *seed;
    }
    engine_.emplace(link_->difficulty(), setup);
    selected_.reset();
    showEngine(false);
}

void WaterSortView::restoreSave() {
    link_->restore([this](const SavedGamePayload& payload) {
        auto restored = WaterSortEngine::fromJson(payload, link_->difficulty());
        // A missing or rejected payload leaves the current game in place.
        if (!restored) {
            return;
        }
        engine_ = std::move(restored);
        // A selection beyond the restored tubes cannot stay.
        if (selected_ && *selected_ >= static_cast<int>(engine_->tubes().size())) {
            selected_.reset();
        }
        showEngine(false);
        // The restored game's score is reported at once.
        link_->reportScore(engine_->calculateScore());
    });
}

void WaterSortView::tapTube(int index) {
    // tubeSortTap decides whether the tap picks, drops or pours. The pour callback reports success
    // only when units actually moved.
    const bool poured = tubeSortTap(
        link_->controller(), engine_->tubes(), selected_, index, [this](int from, int to) { return engine_->pour(from, to) > 0; },
        [this](std::optional<int> tube) { select(tube); });
    if (!poured) {
        return;
    }
    // After a pour nothing stays lifted.
    selected_.reset();
    showEngine(true);
    // The outcome depends on whether the pour solved the puzzle.
    link_->report(engine_->calculateScore(), SessionLink::outcome(engine_->isSolved(), true));
}

void WaterSortView::undo() {
    // Ignored outside play or when there is nothing to undo.
    if (!link_->isPlaying() || !engine_->undo()) {
        return;
    }
    selected_.reset();
    showEngine(true);
    link_->autoSave();
}

void WaterSortView::select(std::optional<int> tube) {
    selected_ = tube;
    for (std::size_t i = 0; i < tubes_.size(); ++i) {
        // Lifts at most the one selected tube and animates every other tube down.
        tubes_[i]->setSelected(selected_ == static_cast<int>(i), true);
    }
}

void WaterSortView::showEngine(bool animate) {
    const SortTubes& tubes = engine_->tubes();
    // When syncTubeWidgets returns true, this update jumps to its end state instead of animating.
    if (syncTubeWidgets(board_, tubes_, tubes.size(), [this](int index, QWidget* rack) {
            return new WaterSortTube(index, faces_.get(), [this](int tapped) { tapTube(tapped); }, rack);
        })) {
        animate = false;
    }
    for (std::size_t i = 0; i < tubes.size(); ++i) {
        tubes_[i]->setUnits(tubes[i], animate);
        tubes_[i]->setSelected(selected_ == static_cast<int>(i), animate);
    }
    updateMovesText();
    // Enables Undo only while the engine has history.
    undoButton_->setAvailable(engine_->canUndo());
    layoutColumn();
}

void WaterSortView::retranslate() {
    // The constructor calls this before any engine exists, so the moves text is only updated once
    // an engine is there.
    if (engine_) {
        updateMovesText();
    }
    layoutColumn();
}

void WaterSortView::updateMovesText() {
    movesLabel_->setText(QStringLiteral("🧪 ") + currentTexts().gameMoves() + QStringLiteral(": ") +
                         QString::number(engine_->moves()));
}

void WaterSortView::updateCounterColor() {
    // The counter's surface turns slate in the dark theme; the text stays legible on it.
    const bool dark = ThemeSpec::isDarkPalette(palette());
    QPalette text = movesLabel_->palette();
    text.setColor(QPalette::WindowText, ColorShading::argb(dark ? 0xFFF1F5F9 : kNavy));
    movesLabel_->setPalette(text);
}

void WaterSortView::layoutColumn() {
    const QSize counter = counter_->sizeHint();
    const QSize button = undoButton_->sizeHint();
    // The counter is centred at the top.
    counter_->setGeometry((width() - counter.width()) / 2, 0, counter.width(), counter.height());
    // Undo is centred at the bottom, held at 0 when the view is shorter than the button.
    const int buttonTop = std::max(0, height() - button.height());
    undoButton_->setGeometry((width() - button.width()) / 2, buttonTop, button.width(), button.height());
    const int boardTop = counter.height() + kCounterGap;
    // In a 400 × 600 view with a 30-high counter and a 44-high button, the board is 400 wide,
    // starts at 40 and is 556 − 12 − 40 = 504 high.
    const int boardWidth = std::max(0, std::min(kMaxBoardWidth, width()));
    const int boardHeight = std::max(0, buttonTop - kButtonGap - boardTop);
    board_->setGeometry((width() - boardWidth) / 2, boardTop, boardWidth, boardHeight);
}

void WaterSortView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumn();
}

void WaterSortView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        // Every tube draws from the shared faces, so each is repainted after the reset.
        faces_->reset(ThemeSpec::isDarkPalette(palette()));
        for (WaterSortTube* tube : tubes_) {
            tube->update();
        }
        updateCounterColor();
        update();
    }
    QWidget::changeEvent(event);
}

}  // namespace tolvaren
