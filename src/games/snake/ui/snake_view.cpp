/*
 * Hosts a snake game: a BoardBox painted by SnakePainter from the current SnakeEngine, above a
 * four-key pad. Keys, swipes and the pad all go through steer(), which only queues a heading. The
 * GameTimer's periodic tick() advances the engine while the session link reports playing, and it
 * reports apples eaten and the final loss. initFresh() replaces the engine and restarts the timer,
 * both at construction and whenever the link asks for a fresh engine on restart.
 */
#include "games/snake/ui/snake_view.h"

#include "core/input/game_input_adapter.h"
#include "core/session/game_session_controller.h"
#include "games/common/kit/board_box.h"
#include "games/common/kit/focus_on_first_show.h"
#include "games/common/kit/swipe_recognizer.h"
#include "games/common/session/game_timer.h"
#include "games/common/session/session_link.h"
#include "shared/widgets/board_controls.h"
#include "shared/widgets/dpad_key3d.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace tolvaren {

SnakeView::SnakeView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    setFocusPolicy(Qt::StrongFocus);
    takeFocusOnFirstShow(this);

    // The board's world size is 16 × 16 units, so one unit is one cell for the painter.
    board_ = new BoardBox(QSizeF(SnakeEngine::kSize, SnakeEngine::kSize), this);
    board_->setMaximumBoxSize(QSizeF(kMaxBoardSide, kMaxBoardSide));
    board_->setClipRadius(kBoardRadius);
    board_->setPainter([this](QPainter& painter, const BoardBox& box) { painter_.paint(painter, box, *engine_); });

    auto* pad = new QWidget(this);
    // Left stays left in right-to-left languages (the keys hold no text, so
    // the whole pad is left to right).
    pad->setLayoutDirection(Qt::LeftToRight);
    auto* grid = new QGridLayout(pad);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);
    // Each key steers when tapped and is stored in keys_ at its direction index, which is how
    // key() finds it. The left and right keys span both rows of the grid.
    const auto addKey = [this, pad, grid](GameDirection direction, const char* icon, int row, int col, int rowSpan) {
        auto* key = new DPadKey3D(QString::fromLatin1(icon), pad);
        key->setFocusPolicy(Qt::NoFocus);
        BoardControls::markDirection(key, direction);
        grid->addWidget(key, row, col, rowSpan, 1, Qt::AlignCenter);
        connect(key, &DPadKey3D::tapped, this, [this, direction] { steer(direction); });
        keys_[static_cast<std::size_t>(direction)] = key;
    };
    addKey(GameDirection::left, "keyboard_arrow_left_rounded", 0, 0, 2);
    addKey(GameDirection::up, "keyboard_arrow_up_rounded", 0, 1, 1);
    addKey(GameDirection::down, "keyboard_arrow_down_rounded", 1, 1, 1);
    addKey(GameDirection::right, "keyboard_arrow_right_rounded", 0, 2, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 12);
    column->setSpacing(14);
    column->addWidget(board_, 1);
    column->addWidget(pad, 0, Qt::AlignHCenter);

    swipe_ = new SwipeRecognizer(this, [this](GameDirection direction) { steer(direction); });
    // Each pad key is registered with the recognizer, so a swipe made across the buttons still
    // steers.
    for (DPadKey3D* key : keys_) {
        swipe_->watchChild(key);
    }

    // The timer must exist before initFresh(), which cancels it and then starts it again.
    timer_ = new GameTimer(controller, this);
    initFresh();
    link_->freshEngineOnRestart([this] { initFresh(); });
}

SnakeView::~SnakeView() = default;

std::chrono::milliseconds SnakeView::period() const {
    const auto index = static_cast<std::size_t>(engine_->difficulty());
    // An index outside the table falls back to the second entry, 145 ms. Expert, index 3, gives 85
    // ms.
    return std::chrono::milliseconds(kPeriodMs[index < kPeriodMs.size() ? index : 1]);
}

void SnakeView::initFresh() {
    // Cancelling first stops the old periodic callback from firing while the engine is being
    // replaced.
    timer_->cancel();
    // emplace destroys the previous engine and builds a new one from the session's difficulty and
    // daily seed.
    engine_.emplace(link_->difficulty(), link_->dailySeed());
    timer_->startPeriodic(period(), [this] { tick(); });
    board_->update();
}

void SnakeView::steer(GameDirection direction) {
    engine_->setDirection(direction);
}

void SnakeView::tick() {
    if (!link_->isPlaying()) {
        return;
    }
    const SnakeStepResult result = engine_->step();
    if (result.ate) {
        link_->playMerge();
        // When reportScore returns false, the tick ends here without checking for game over or
        // repainting.
        if (!link_->reportScore(engine_->score())) {
            return;
        }
    }
    // A false result from the loss report likewise skips the repaint.
    if (result.gameOver && !link_->report(engine_->score(), GameSessionStatus::lost)) {
        return;
    }
    board_->update();
}

void SnakeView::keyPressEvent(QKeyEvent* event) {
    if (const auto direction = GameInputAdapter::directionFromKeyEvent(*event)) {
        event->accept();
        steer(*direction);
        return;
    }
    // Auto-repeats of a direction key are accepted and dropped, so they neither steer nor reach
    // the parent widget.
    if (event->isAutoRepeat() && GameInputAdapter::directionFromKey(event->key())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SnakeView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The painter's cached checkerboard was made for the old box size, so it is dropped here.
    painter_.dropCache();
}

}  // namespace tolvaren
