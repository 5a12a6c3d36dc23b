/*
 * Runs falling blocks inside a session: a framed BoardBox drawn by FallingBlocksPainter, an
 * on-screen pad, key handling and a one-shot gravity timer. engine_ is rebuilt by initFresh, both
 * in the constructor and on each restart signalled through SessionLink; initFresh first cancels
 * the pending fall. Each handler that can change the score passes it through link_->reportScore,
 * and on a false result it returns before repainting. In onGravity a false result also means the
 * timer is not re-armed. A finished game is reported as lost with its score.
 */
#include "games/falling_blocks/ui/falling_blocks_view.h"

#include "core/audio/game_audio.h"
#include "core/input/game_input_adapter.h"
#include "core/session/game_session_controller.h"
#include "games/common/kit/board_box.h"
#include "games/common/kit/focus_on_first_show.h"
#include "games/common/session/game_timer.h"
#include "games/common/session/session_link.h"
#include "shared/rendering/color_shading.h"
#include "shared/widgets/cartoon_dpad3d.h"
#include "shared/widgets/dpad_key3d.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace tolvaren {

FallingBlocksView::FallingBlocksView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    setFocusPolicy(Qt::StrongFocus);
    takeFocusOnFirstShow(this);

    // The box's world size is kCols × kRows, so one world unit is one cell.
    board_ = new BoardBox(QSizeF(FallingBlocksEngine::kCols, FallingBlocksEngine::kRows), this);
    board_->setFramed(true);
    board_->setFrameColor(ColorShading::argb(0xFF6366F1));
    board_->setSurfaceColor(ColorShading::argb(0xFF0F172A));
    board_->setClipRadius(6);
    board_->setMaximumBoxSize(kMaxWell);
    // The engine is read at paint time, after initFresh has emplaced it.
    board_->setPainter([this](QPainter& painter, const BoardBox& box) { painter_.paint(painter, box, *engine_); });

    pad_ = new CartoonDPad3D(this);
    for (DPadKey3D* key : {pad_->upKey(), pad_->downKey(), pad_->leftKey(), pad_->rightKey()}) {
        // The pad's keys never take focus, so key presses keep reaching this view.
        key->setFocusPolicy(Qt::NoFocus);
    }
    connect(pad_, &CartoonDPad3D::up, this, [this] { turn(); });
    connect(pad_, &CartoonDPad3D::left, this, [this] { moveBy(-1); });
    connect(pad_, &CartoonDPad3D::right, this, [this] { moveBy(1); });
    connect(pad_, &CartoonDPad3D::down, this, [this] { hardDrop(); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 12);
    column->setSpacing(14);
    column->addWidget(board_, 1);
    column->addWidget(pad_, 0, Qt::AlignHCenter);

    gravity_ = new GameTimer(controller, this);
    if (controller) {
        controller->markRealTime();  // the pieces fall by themselves
    }
    // initFresh uses gravity_ and board_, so it must come after both are created.
    initFresh();
    link_->freshEngineOnRestart([this] { initFresh(); });
}

FallingBlocksView::~FallingBlocksView() = default;

bool FallingBlocksView::isPlaying() const {
    return link_->isPlaying();
}

void FallingBlocksView::initFresh() {
    // Any pending fall is dropped before the fresh engine arms its own.
    gravity_->cancel();
    engine_.emplace(link_->difficulty(), link_->dailySeed());
    scheduleTimer();
    board_->update();
}

void FallingBlocksView::scheduleTimer() {
    gravity_->startSingleShot(engine_->tickDuration(), [this] { onGravity(); });
}

void FallingBlocksView::onGravity() {
    // While the session is not playing, nothing falls, but the timer is still re-armed, so gravity
    // carries on once play resumes.
    if (isPlaying()) {
        const int cleared = engine_->stepDown();
        if (cleared > 0) {
            link_->playMerge();
        }
        // A false result from reportScore ends the handler without re-arming, which stops gravity.
        if (!link_->reportScore(engine_->score())) {
            return;
        }
        // A finished game is reported and not rescheduled, and the last fall is not repainted
        // here.
        if (engine_->gameOver()) {
            link_->report(engine_->score(), GameSessionStatus::lost);
            return;
        }
        board_->update();
    }
    // The interval as it is now, so a speed-up applies from the next fall.
    scheduleTimer();
}

void FallingBlocksView::hardDrop() {
    if (!isPlaying()) {
        return;
    }
    const int cleared = engine_->hardDrop();
    // A drop that clears no rows plays a tap, and one that clears rows plays the merge sound.
    cleared == 0 ? link_->playTap() : link_->playMerge();
    if (!link_->reportScore(engine_->score())) {
        return;
    }
    board_->update();
    // Unlike onGravity, the board is repainted before the loss is reported.
    if (engine_->gameOver()) {
        link_->report(engine_->score(), GameSessionStatus::lost);
    }
}

void FallingBlocksView::moveBy(int delta) {
    // There is no playing check here; only a move the engine accepts causes a repaint.
    if (engine_->moveHorizontal(delta)) {
        board_->update();
    }
}

void FallingBlocksView::turn() {
    if (engine_->rotate()) {
        board_->update();
    }
}

void FallingBlocksView::keyPressEvent(QKeyEvent* event) {
    // Space is accepted in any state, and hardDrop checks the session itself.
    if (event->key() == Qt::Key_Space) {
        event->accept();
        hardDrop();
        return;
    }
    const auto direction = GameInputAdapter::directionFromKey(event->key());
    // Keys that map to no direction go on to QWidget.
    if (!direction) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Direction keys are accepted even when the session is not playing, so they never reach the
    // parent.
    event->accept();
    if (!isPlaying()) {
        return;
    }
    switch (*direction) {
        case GameDirection::left:
            moveBy(-1);
            break;
        case GameDirection::right:
            moveBy(1);
            break;
        case GameDirection::up:
            turn();
            break;
        case GameDirection::down: {
            // A soft step ignores cleared rows and plays no sound.
            engine_->stepDown();
            if (link_->reportScore(engine_->score())) {
                board_->update();
            }
            break;
        }
    }
}

void FallingBlocksView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A new size invalidates the well background and the per-cell block pixmaps.
    painter_.dropCache();
}

}  // namespace tolvaren
