/*
 * Runs a whack-a-mole round on screen: WhackAMoleView owns the engine and places the pills above
 * the board, with a gesture area over the board that takes the presses, while WhackAMoleBoard only
 * draws. The FrameClock's callback drives step, which advances the engine, reports the score once
 * time is up and pushes holes and texts out through showEngine. Taps are mapped to a hole by the
 * board's cell geometry and scored by the engine. The board keeps its own copy of the holes, so a
 * frame with unchanged holes touches no animation.
 */
#include "games/whack_a_mole/ui/whack_a_mole_view.h"

#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "games/common/kit/flow_row.h"
#include "games/common/kit/gesture_area.h"
#include "games/common/kit/stat_pill.h"
#include "games/common/session/frame_clock.h"
#include "games/common/session/session_link.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/animated_value.h"
#include "shared/rendering/cartoon3d.h"
#include "shared/rendering/color_shading.h"
#include "shared/rendering/icon_font.h"
#include "shared/widgets/cartoon_block3d.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kTimePill = 0xFFFDE047;
constexpr quint32 kScorePill = 0xFFFFFFFF;
constexpr double kPillText = 15.0;
constexpr quint32 kBoardFrame = 0xFF15803D;
constexpr quint32 kBoardSurface = 0xFF86EFAC;
constexpr quint32 kHole = 0xFF5B3A1E;
constexpr double kHoleScale = 0.86;   // of a cell
constexpr double kBlockScale = 0.66;  // of a cell, popped up
constexpr double kBlockDepth = 4;

// Where the playing surface begins inside the board, summed from CartoonBoard3D's frame measures;
// field() adds kPadding to it on every side.
constexpr double kSurfaceInset =
    CartoonBoard3D::kFrameInset + CartoonBoard3D::kFrameBorder + CartoonBoard3D::kSurfaceBorder;

struct Look {
    quint32 color;
    const char* icon;
    double iconSize;
    bool navyIcon;
};

Look lookOf(HoleContent content) {
    switch (content) {
        case HoleContent::goldenMole: return {0xFFFACC15, "star_rounded", 32, true};
        case HoleContent::bomb: return {0xFFEF4444, "flare_rounded", 28, false};
        default: break;
    }
    return {0xFFD97706, "pest_control_rodent_rounded", 30, false};
}

}  // namespace

// initFresh must run before the FrameClock exists, because step and showEngine dereference
// engine_, which holds nothing until emplaced.
WhackAMoleView::WhackAMoleView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    timePill_ = new StatPill(ColorShading::argb(kTimePill), kPillText, this);
    scorePill_ = new StatPill(ColorShading::argb(kScorePill), kPillText, this);
    board_ = new WhackAMoleBoard(ticker, this);
    gestures_ = new GestureArea(this);
    connect(gestures_, &GestureArea::tapDown, this, [this](QPointF at) { whackAt(at); });

    initFresh();
    link_->freshEngineOnRestart([this] { initFresh(); });
    clock_ = new FrameClock(controller, this, [this](double dt) { step(dt); }, ticker);
    link_->retranslate([this] { refreshTexts(); });
}

WhackAMoleView::~WhackAMoleView() = default;

void WhackAMoleView::initFresh() {
    engine_.emplace(link_->difficulty(), link_->dailySeed());
    showEngine();
}

// Once the link tests true and time is up, the score is reported with the won status; if report
// returns false, the widgets are left as they were.
void WhackAMoleView::step(double dt) {
    engine_->step(dt);
    if (*link_ && engine_->isOver() && !link_->report(engine_->score(), GameSessionStatus::won)) {
        return;
    }
    showEngine();
}

// A tap in a gap or outside the field becomes hole -1, which the engine scores 0 and which plays
// no sound; widgets refresh only when reportScore accepts the score.
void WhackAMoleView::whackAt(QPointF point) {
    if (!link_->isPlaying()) {
        return;
    }
    // The gesture area lies exactly over the board, so its points are the board's.
    const auto hole = board_->holeAt(point);
    const int points = engine_->whack(hole.value_or(-1));
    if (points > 0) {
        link_->playMerge();
    } else if (points < 0) {
        link_->playError();
    }
    if (link_->reportScore(engine_->score())) {
        showEngine();
    }
}

void WhackAMoleView::showEngine() {
    board_->showHoles(engine_->holes(), engine_->size());
    refreshTexts();
}

void WhackAMoleView::refreshTexts() {
    // Seconds rounded up, so 12.3 s shows 13; the 1e-9 keeps a value a hair above a whole number
    // at that number, and max turns anything below zero into 0.
    const int seconds = static_cast<int>(std::ceil(engine_->timeLeft() - 1e-9));
    const QString time = QStringLiteral("⏱️ ") + currentTexts().gameTime() + QStringLiteral(": ") +
                         QString::number(std::max(0, seconds)) + QStringLiteral("s");
    const QString score = QStringLiteral("🔨 ") + QString::number(engine_->score());
    // step calls this every frame, so the pills are reset and laid out again only when a text
    // changed, since their widths follow the text.
    if (time != timePill_->text() || score != scorePill_->text()) {
        timePill_->setText(time);
        scorePill_->setText(score);
        layoutColumn();
    }
}

void WhackAMoleView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumn();
}

void WhackAMoleView::layoutColumn() {
    const QRect inner = rect().adjusted(kInset, kInset, -kInset, -kInset);
    // The time pill, then the score pill (from the right, right to left).
    const int rowHeight = layoutFlowRow({timePill_, scorePill_}, QRect(inner.topLeft(), QSize(inner.width(), 0)),
                                        kPillGap, kPillGap);

    const int top = inner.top() + rowHeight + kGap;
    const int shadow = static_cast<int>(CartoonBoard3D::kShadow);
    // The largest square below the pill row, less the shadow, capped at 410: an inner width of 568
    // with ample height gives 410, and spare height is split to centre the board vertically.
    const int side = std::max(0, std::min({inner.width(), inner.bottom() + 1 - top - shadow, kMaxBoardSide}));
    const int spare = std::max(0, inner.bottom() + 1 - top - side - shadow);
    board_->setGeometry(inner.left() + (inner.width() - side) / 2, top + spare / 2, side, side + shadow);
    gestures_->setGeometry(board_->geometry());
    gestures_->raise();
}

WhackAMoleBoard::WhackAMoleBoard(FrameTicker* ticker, QWidget* parent) : CachedBoard(parent), ticker_(ticker) {
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    frame()->setFrameColor(ColorShading::argb(kBoardFrame));
    frame()->setSurfaceColor(ColorShading::argb(kBoardSurface));
}

// On a new size, the old animations are deleted, size*size new ones start hidden at 0.55, and the
// cache is dropped so the pits are redrawn for the new grid.
void WhackAMoleBoard::showHoles(const std::vector<HoleContent>& holes, int size) {
    if (size != size_) {
        size_ = size;
        for (AnimatedValue* pop : pops_) {
            delete pop;
        }
        pops_.clear();
        for (int i = 0; i < size * size; ++i) {
            auto* pop = new AnimatedValue(kHiddenScale, kPopMs, QEasingCurve::OutCubic, ticker_, this);
            connect(pop, &AnimatedValue::changed, this, [this] { update(); });
            pops_.push_back(pop);
        }
        dropCaches();
    }
    // showEngine runs every frame, so unchanged holes stop here instead of calling animateTo on
    // every hole each frame.
    if (holes == holes_) {
        return;
    }
    holes_ = holes;
    for (std::size_t i = 0; i < holes_.size() && i < pops_.size(); ++i) {
        pops_[i]->animateTo(holes_[i] == HoleContent::empty ? kHiddenScale : 1.0);
    }
    update();
}

double WhackAMoleBoard::popScale(int index) const {
    return index >= 0 && index < static_cast<int>(pops_.size()) ? pops_[static_cast<std::size_t>(index)]->value() : 0;
}

// The squareSide square is centred horizontally and starts at the top; the field shrinks it by the
// surface inset plus kPadding per side, never below zero.
QRectF WhackAMoleBoard::field() const {
    const double side = squareSide();
    const double left = (width() - side) / 2;
    const double inset = kSurfaceInset + kPadding;
    return QRectF(left + inset, inset, std::max(0.0, side - 2 * inset), std::max(0.0, side - 2 * inset));
}

QRectF WhackAMoleBoard::cellRect(int index) const {
    if (size_ <= 0 || index < 0 || index >= size_ * size_) {
        return {};
    }
    const QRectF area = field();
    // A 300 px field with size 4 gives (300 - 30) / 4 = 67.5 px cells; index 6 is row 1, column 2,
    // at left + 155 and top + 77.5.
    const double cell = std::max(0.0, (area.width() - (size_ - 1) * kCellGap) / size_);
    const int row = index / size_;
    const int col = index % size_;
    return QRectF(area.left() + col * (cell + kCellGap), area.top() + row * (cell + kCellGap), cell, cell);
}

std::optional<int> WhackAMoleBoard::holeAt(QPointF point) const {
    for (int i = 0; i < size_ * size_; ++i) {
        if (cellRect(i).contains(point)) {
            return i;
        }
    }
    return std::nullopt;
}

// One outlined pit per cell, a circle 0.86 of the cell wide; showHoles drops the cache on a size
// change so these pits follow the grid.
void WhackAMoleBoard::paintBackground(QPainter& painter) {
    paintSquareFrame(painter);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(ColorShading::argb(Cartoon3D::kNavy), 2.5));
    painter.setBrush(ColorShading::argb(kHole));
    for (int i = 0; i < size_ * size_; ++i) {
        const QRectF cell = cellRect(i);
        const double r = cell.width() * kHoleScale / 2;
        painter.drawEllipse(cell.center(), r, r);
    }
}

void WhackAMoleBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, background(devicePixelRatioF()));
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < static_cast<int>(holes_.size()); ++i) {
        const HoleContent content = holes_[static_cast<std::size_t>(i)];
        if (content == HoleContent::empty) {
            continue;
        }
        const QRectF cell = cellRect(i);
        const double scale = popScale(i);
        // A 70 px cell gives a 46.2 px block at full pop and about 25.4 px at the hidden 0.55;
        // blocks of one pixel or less are skipped.
        const double side = cell.width() * kBlockScale * scale;
        if (side <= 1) {
            continue;
        }
        const Look look = lookOf(content);
        const QRectF tile(cell.center().x() - side / 2, cell.center().y() - (side + kBlockDepth) / 2, side, side);
        CartoonBlock3D::paintTile(painter, tile,
                                  CartoonBlock3D::Look{ColorShading::argb(look.color), side / 2, kBlockDepth, 2});
        // Icons follow the pop and shrink in cells under 80 px: a mole at full pop in a 60 px cell
        // gets 30 * 0.75 = 22.5 px.
        const double icon = look.iconSize * scale * std::min(1.0, cell.width() / 80.0);
        IconFont::paint(painter, QRectF(tile.center().x() - icon / 2, tile.center().y() - icon / 2, icon, icon),
                        QString::fromLatin1(look.icon),
                        look.navyIcon ? ColorShading::argb(Cartoon3D::kNavy) : QColor(Qt::white));
    }
}

}  // namespace tolvaren
