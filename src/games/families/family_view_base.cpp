/*
 * Implements the session plumbing, loops, keyboard handling and layout that family views share.
 * Session values, reports and the restart rule all go through the SessionLink made in the
 * constructor. endOfAction maps a FamilyResult to a session status and rebuilds only when the
 * report returns true. A view runs at most one loop, either a frame-ticker subscription or a
 * GameTimer, because each start stops the previous loop, and every tick passes through runTick's
 * mayTick check. Hiding the view itself detaches it: the loop stops, the restart rule is dropped,
 * and no new loop or rule is accepted.
 */
#include "games/families/family_view_base.h"

#include "core/input/game_input_adapter.h"
#include "core/session/game_session_controller.h"
#include "games/common/kit/focus_on_first_show.h"
#include "games/common/session/game_timer.h"
#include "games/common/session/session_link.h"
#include "shared/rendering/frame_ticker.h"
#include "shared/widgets/game3d_stage.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace tolvaren {

FamilyViewBase::FamilyViewBase(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    // On a language change the texts are set first, then the view is rebuilt so the repaint shows
    // them.
    link_->retranslate([this] {
        refreshTexts();
        rebuild();
    });
}

FamilyViewBase::~FamilyViewBase() {
    // Unsubscribing here means the ticker callback, which captures this, cannot run on a destroyed
    // view.
    stopLoop();
}

GameSessionController* FamilyViewBase::controller() const {
    return link_->controller();
}

int FamilyViewBase::sessionLevel() const {
    return link_->level();
}

GameDifficulty FamilyViewBase::sessionDifficulty() const {
    return link_->difficulty();
}

std::uint64_t FamilyViewBase::sessionSeed() const {
    return static_cast<std::uint64_t>(link_->effectiveSeed());
}

void FamilyViewBase::installRestartRule(std::function<bool()> played, std::function<void()> reset) {
    // Any earlier rule is dropped first, so a second call replaces it. When the link tests false
    // or the view is detached, no rule is left at all.
    link_->dropRestartRule();
    if (!*link_ || detached_) {
        return;
    }
    link_->resetInPlaceOnRestart(
        std::move(played),
        [this, reset = std::move(reset)] {
            // The engine is reset and then the view rebuilt, so the repaint shows the fresh state.
            reset();
            rebuild();
        },
        SessionLink::FirstNonce::atFirstNotification);
}

std::optional<int> FamilyViewBase::seenRestartNonce() const {
    return link_->seenRestartNonce();
}

FamilyResult FamilyViewBase::resultOf(bool won, bool lost, bool draw) {
    // Precedence is won over lost over draw; resultOf(true, true) is won.
    if (won) {
        return FamilyResult::won;
    }
    if (lost) {
        return FamilyResult::lost;
    }
    return draw ? FamilyResult::draw : FamilyResult::ongoing;
}

void FamilyViewBase::endOfAction(int score, FamilyResult result) {
    std::optional<GameSessionStatus> ending;
    switch (result) {
        case FamilyResult::won: ending = GameSessionStatus::won; break;
        case FamilyResult::lost: ending = GameSessionStatus::lost; break;
        case FamilyResult::draw: ending = GameSessionStatus::draw; break;
        case FamilyResult::ongoing: break;
    }
    // An ongoing result passes no ending, only the score.
    if (link_->report(score, ending)) {
        rebuild();
    }
}

bool FamilyViewBase::reportAcceptedInput(bool accepted, int score, FamilyResult result) {
    if (accepted) {
        endOfAction(score, result);
    }
    return accepted;
}

bool FamilyViewBase::mayTick() const {
    return !detached_ && !isHidden() && link_->isPlaying();
}

void FamilyViewBase::markScorePoint(QPointF position) {
    // Walks up to the nearest Game3DStage ancestor and maps through global coordinates, because
    // the stage may be several levels up. Without a stage nothing happens.
    for (QWidget* above = parentWidget(); above != nullptr; above = above->parentWidget()) {
        if (auto* stage = qobject_cast<Game3DStage*>(above)) {
            stage->setScorePoint(stage->mapFromGlobal(mapToGlobal(position)));
            return;
        }
    }
}

void FamilyViewBase::runTick(const std::function<void()>& onTick) {
    if (!mayTick()) {
        return;
    }
    // Swallowing exceptions keeps them from escaping into the ticker or timer callback.
    try {
        onTick();
    } catch (...) {
        // The engines throw nothing; nothing else leaves the timer either.
    }
}

void FamilyViewBase::startFrameLoop(std::function<void()> onFrame, FrameTicker* ticker) {
    // Stopping first means a frame loop and a periodic loop never run together.
    stopLoop();
    if (detached_) {
        return;
    }
    link_->markRealTime();
    ticker_ = ticker != nullptr ? ticker : FrameTicker::shared();
    // With no ticker given and no shared one, no loop starts.
    if (!ticker_) {
        return;
    }
    // The frame time argument is ignored; each frame is one callback. The handle is kept for
    // unsubscribing.
    tickerHandle_ = ticker_->subscribe([this, onFrame = std::move(onFrame)](qint64) { runTick(onFrame); });
}

void FamilyViewBase::startPeriodicLoop(std::chrono::milliseconds period, std::function<void()> onTick) {
    stopLoop();
    // A periodic loop also needs the link to test true, since its GameTimer is built on the
    // controller.
    if (detached_ || !*link_) {
        return;
    }
    timer_ = new GameTimer(link_->controller(), this);
    timer_->startPeriodic(period, [this, onTick = std::move(onTick)] { runTick(onTick); });
}

void FamilyViewBase::stopLoop() {
    // ticker_ is a QPointer and is null if the ticker was destroyed; the handle is reset either
    // way.
    if (ticker_ && tickerHandle_ != 0) {
        ticker_->unsubscribe(tickerHandle_);
    }
    tickerHandle_ = 0;
    ticker_ = nullptr;
    if (timer_ != nullptr) {
        timer_->cancel();
        // The timer is deleted immediately, and each start makes a new one.
        delete timer_;
        timer_ = nullptr;
    }
}

bool FamilyViewBase::isLoopRunning() const {
    // The loop counts as running only while the ticker still holds the subscription or the timer
    // is active.
    return (ticker_ && tickerHandle_ != 0 && ticker_->isSubscribed(tickerHandle_)) ||
           (timer_ != nullptr && timer_->isActive());
}

void FamilyViewBase::detach() {
    // The flag is set before stopping, so mayTick fails at once, even for a tick already queued.
    detached_ = true;
    stopLoop();
    link_->dropRestartRule();
}

void FamilyViewBase::enableKeyboard() {
    // A repeated call does nothing.
    if (keyboard_) {
        return;
    }
    keyboard_ = true;
    setFocusPolicy(Qt::StrongFocus);
    takeFocusOnFirstShow(this);
}

void FamilyViewBase::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // isHidden is true only when this widget itself was hidden, so a hidden parent leaves the view
    // attached.
    if (isHidden() && !detached_) {
        detach();
    }
}

bool FamilyViewBase::event(QEvent* event) {
    // A size hint inside changed: the layouts below have taken it in by the
    // time the request reaches the view.
    if (event->type() == QEvent::LayoutRequest) {
        fitContents();
    }
    return QWidget::event(event);
}

void FamilyViewBase::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitContents();
}

void FamilyViewBase::keyPressEvent(QKeyEvent* event) {
    if (!keyboard_) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Auto-repeat events are accepted and dropped, so holding a key gives one action.
    if (event->isAutoRepeat()) {
        event->accept();
        return;
    }
    // Exceptions from the key handlers are swallowed, and the event is accepted either way.
    try {
        if (const auto direction = GameInputAdapter::directionFromKeyEvent(*event)) {
            directionKey(*direction);
        } else {
            otherKey(event);
        }
    } catch (...) {
    }
    // While the keyboard is enabled, every key is accepted, so none reaches the parent widgets.
    event->accept();
}

QWidget* FamilyViewBase::layOutCentredColumn(const std::vector<ColumnPart>& parts, QSize maximum, int spacing,
                                             QMargins margins, ColumnHeight height) {
    // Made without a parent; it becomes a child of the view once the row joins the view's layout.
    auto* column = new QWidget;
    column->setMaximumSize(maximum);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(spacing);
    for (const ColumnPart& part : parts) {
        // Each part is reparented into the column with its stretch.
        columnLayout->addWidget(part.widget, part.stretch);
    }

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    // The zero stretches around the column, whose stretch is 1, split whatever is left over past
    // its maximum evenly, which centres it horizontally.
    row->addStretch(0);
    // Aligned, the column is given the height for its width rather than the
    // one of its size hint, which knows nothing of texts that wrap.
    row->addWidget(column, 1, height == ColumnHeight::natural ? Qt::AlignVCenter : Qt::Alignment());
    row->addStretch(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margins);
    layout->addStretch(0);
    // The row gets stretch 1 between zero stretches, so with ColumnHeight::fill it takes the
    // height up to the maximum and stays centred vertically.
    layout->addLayout(row, 1);
    layout->addStretch(0);
    return column;
}

}  // namespace tolvaren
