/*
 * Hosts the gold miner in a widget: two stat chips above a framed BoardBox, with a transparent
 * GestureArea laid exactly over the board. A GameTimer calls tick every 16 ms. Each tick steps the
 * engine only while the SessionLink says the session is playing, reports the money and, once the
 * link accepts an outcome, refreshes the chips and the board. Presses on the board launch the claw
 * directly. Every resize drops the painter's cached scene and lays out the column again.
 */
#include "games/gold_miner/ui/gold_miner_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/kit/board_box.h"
#include "games/common/kit/flow_row.h"
#include "games/common/kit/gesture_area.h"
#include "games/common/kit/stat_pill.h"
#include "games/common/session/game_timer.h"
#include "games/common/session/session_link.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/color_shading.h"

#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace tolvaren {
namespace {

constexpr quint32 kFrame = 0xFF92400E;
constexpr quint32 kSurface = 0xFF78350F;
constexpr quint32 kGoalChip = 0xFFFEF3C7;
constexpr quint32 kShotsChip = 0xFFE0F2FE;
constexpr double kChipText = 14.0;
constexpr int kChipGap = 10;
constexpr int kSideMargin = 12;

// Without a controller the engine uses level 1 and seed 0, so the goal is 400 and the mine is the
// same every time.
GoldMinerEngine makeEngine(GameSessionController* controller) {
    if (controller == nullptr) {
        return GoldMinerEngine(1, 0);
    }
    return GoldMinerEngine(controller->level(), static_cast<std::uint64_t>(controller->effectiveSeed()));
}

}  // namespace

GoldMinerView::GoldMinerView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)), engine_(makeEngine(controller)) {
    goalPill_ = new StatPill(ColorShading::argb(kGoalChip), kChipText, this);
    shotsPill_ = new StatPill(ColorShading::argb(kShotsChip), kChipText, this);

    board_ = new BoardBox(QSizeF(kFieldAspect, 1.0), this);
    board_->setFramed(true);
    board_->setFrameColor(ColorShading::argb(kFrame));
    board_->setSurfaceColor(ColorShading::argb(kSurface));
    board_->setClipRadius(kFieldRadius);
    // Paints straight from engine_, so a board update is enough to show every engine change.
    board_->setPainter([this](QPainter& painter, const BoardBox& box) { painter_.paint(painter, box, engine_); });

    // Over the board, so that its points are the board's.
    gestures_ = new GestureArea(this);
    // Only presses inside the board's drawn box count; presses on its margin are ignored.
    connect(gestures_, &GestureArea::tapDown, this, [this](QPointF at) {
        if (board_->boxContains(at)) {
            launch();
        }
    });

    timer_ = new GameTimer(controller, this);
    timer_->startPeriodic(std::chrono::milliseconds(kTickMs), [this] { tick(); });

    link_->resetInPlaceOnRestart(
        [this] { return engine_.attemptsLeft() < GoldMinerEngine::kShots; },
        [this] {
            engine_.reset();
            showEngine();
        });
    link_->retranslate([this] { refreshTexts(); });
    refreshTexts();
}

GoldMinerView::~GoldMinerView() = default;

void GoldMinerView::launch() {
    engine_.launchClaw();
    board_->update();
}

void GoldMinerView::tick() {
    if (!link_->isPlaying()) {
        return;
    }
    engine_.step();
    // If reportScore returns false, the outcome report is skipped for this tick.
    if (!link_->reportScore(engine_.money())) {
        return;
    }
    // The chips and the board are refreshed only when report returns true.
    if (link_->report(engine_.money(), SessionLink::outcome(engine_.isOver(), engine_.won()))) {
        showEngine();
    }
}

void GoldMinerView::showEngine() {
    refreshTexts();
    board_->update();
}

void GoldMinerView::refreshTexts() {
    const AppLocalizations& texts = currentTexts();
    const QString goal = texts.hudGoal() + QStringLiteral(": ") + QString::number(engine_.money()) +
                         QStringLiteral("/") + QString::number(engine_.goal());
    const QString shots = texts.hudRound() + QStringLiteral(": ") + QString::number(engine_.attemptsLeft());
    // Runs on every reported tick, but sets the texts and lays out again only when a chip's text
    // has changed.
    if (goal != goalPill_->text() || shots != shotsPill_->text()) {
        goalPill_->setText(goal);
        shotsPill_->setText(shots);
        layoutColumn();
    }
}

void GoldMinerView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    painter_.dropCache();
    layoutColumn();
}

void GoldMinerView::layoutColumn() {
    // At 480 px wide the column is min(456, 440) = 440 px, and left = (480 − 440) / 2 = 20.
    const int columnWidth = std::min(width() - 2 * kSideMargin, kMaxWidth);
    const int columnHeight = std::min(height(), kMaxHeight);
    const int left = (width() - columnWidth) / 2;
    const int top = (height() - columnHeight) / 2;

    // The goal pill, then the shots pill (from the right, right to left).
    const int chipsHeight =
        layoutFlowRow({goalPill_, shotsPill_}, QRect(left, top, columnWidth, 0), kChipGap, kChipGap);

    const int boardTop = top + chipsHeight + kGap;
    // The board takes the rest of the column below the chips. The height is clamped to 0 for when
    // the chips fill it.
    board_->setGeometry(left, boardTop, columnWidth, std::max(0, top + columnHeight - boardTop));
    gestures_->setGeometry(board_->geometry());
    // Raised again on each layout so presses reach it and not the board beneath.
    gestures_->raise();
}

}  // namespace tolvaren
