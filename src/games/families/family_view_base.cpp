#include "games/families/family_view_base.h"

#include "core/input/game_input_adapter.h"
#include "core/session/game_session_controller.h"
#include "games/common/focus_on_first_show.h"
#include "games/common/game_timer.h"
#include "games/common/reset_in_place_on_restart.h"
#include "l10n/current_localizations.h"
#include "shared/rendering/frame_ticker.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace tolvaren {

FamilyViewBase::FamilyViewBase(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    connect(&CurrentLocalizations::instance(), &CurrentLocalizations::changed, this, [this] {
        try {
            refreshTexts();
            rebuild();
        } catch (...) {
        }
    });
}

FamilyViewBase::~FamilyViewBase() {
    stopLoop();
}

GameSessionController* FamilyViewBase::controller() const {
    return controller_.data();
}

int FamilyViewBase::sessionLevel() const {
    return controller_ ? controller_->level() : 1;
}

GameDifficulty FamilyViewBase::sessionDifficulty() const {
    return controller_ ? controller_->difficulty() : GameDifficulty::normal;
}

std::uint64_t FamilyViewBase::sessionSeed() const {
    return controller_ ? static_cast<std::uint64_t>(controller_->effectiveSeed()) : 0;
}

void FamilyViewBase::installRestartRule(std::function<bool()> played, std::function<void()> reset) {
    delete restartRule_.data();
    if (!controller_ || detached_) {
        return;
    }
    restartRule_ = new ResetInPlaceOnRestart(
        controller_, this, std::move(played),
        [this, reset = std::move(reset)] {
            reset();
            rebuild();
        },
        ResetInPlaceOnRestart::FirstNonce::atFirstNotification);
}

std::optional<int> FamilyViewBase::seenRestartNonce() const {
    return restartRule_ ? restartRule_->seenRestartNonce() : std::nullopt;
}

FamilyResult FamilyViewBase::resultOf(bool won, bool lost, bool draw) {
    if (won) {
        return FamilyResult::won;
    }
    if (lost) {
        return FamilyResult::lost;
    }
    return draw ? FamilyResult::draw : FamilyResult::ongoing;
}

void FamilyViewBase::endOfAction(int score, FamilyResult result) {
    if (controller_) {
        controller_->updateScore(score);
        switch (result) {
            case FamilyResult::won: controller_->finish(score, GameSessionStatus::won); break;
            case FamilyResult::lost: controller_->finish(score, GameSessionStatus::lost); break;
            case FamilyResult::draw: controller_->finish(score, GameSessionStatus::draw); break;
            case FamilyResult::ongoing: break;
        }
    }
    rebuild();
}

bool FamilyViewBase::reportAcceptedInput(bool accepted, int score, FamilyResult result) {
    if (accepted) {
        endOfAction(score, result);
    }
    return accepted;
}

bool FamilyViewBase::mayTick() const {
    return !detached_ && !isHidden() && controller_ && controller_->status() == GameSessionStatus::playing;
}

void FamilyViewBase::runTick(const std::function<void()>& onTick) {
    if (!mayTick()) {
        return;
    }
    try {
        onTick();
    } catch (...) {
        // The engines throw nothing; nothing else leaves the timer either.
    }
}

void FamilyViewBase::startFrameLoop(std::function<void()> onFrame, FrameTicker* ticker) {
    stopLoop();
    if (detached_) {
        return;
    }
    if (controller_) {
        controller_->markRealTime();
    }
    ticker_ = ticker != nullptr ? ticker : FrameTicker::shared();
    if (!ticker_) {
        return;
    }
    tickerHandle_ = ticker_->subscribe([this, onFrame = std::move(onFrame)](qint64) { runTick(onFrame); });
}

void FamilyViewBase::startPeriodicLoop(std::chrono::milliseconds period, std::function<void()> onTick) {
    stopLoop();
    if (detached_ || !controller_) {
        return;
    }
    timer_ = new GameTimer(controller_.data(), this);
    timer_->startPeriodic(period, [this, onTick = std::move(onTick)] { runTick(onTick); });
}

void FamilyViewBase::stopLoop() {
    if (ticker_ && tickerHandle_ != 0) {
        ticker_->unsubscribe(tickerHandle_);
    }
    tickerHandle_ = 0;
    ticker_ = nullptr;
    if (timer_ != nullptr) {
        timer_->cancel();
        delete timer_;
        timer_ = nullptr;
    }
}

bool FamilyViewBase::isLoopRunning() const {
    return (ticker_ && tickerHandle_ != 0 && ticker_->isSubscribed(tickerHandle_)) ||
           (timer_ != nullptr && timer_->isActive());
}

void FamilyViewBase::detach() {
    detached_ = true;
    stopLoop();
    delete restartRule_.data();
}

void FamilyViewBase::enableKeyboard() {
    if (keyboard_) {
        return;
    }
    keyboard_ = true;
    setFocusPolicy(Qt::StrongFocus);
    takeFocusOnFirstShow(this);
}

void FamilyViewBase::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (isHidden() && !detached_) {
        detach();
    }
}

void FamilyViewBase::keyPressEvent(QKeyEvent* event) {
    if (!keyboard_) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->isAutoRepeat()) {
        event->accept();
        return;
    }
    try {
        if (const auto direction = GameInputAdapter::directionFromKeyEvent(*event)) {
            directionKey(*direction);
        } else {
            otherKey(event);
        }
    } catch (...) {
    }
    event->accept();
}

QWidget* FamilyViewBase::layOutCentredColumn(const std::vector<ColumnPart>& parts, QSize maximum, int spacing,
                                             QMargins margins) {
    auto* column = new QWidget;
    column->setMaximumSize(maximum);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(spacing);
    for (const ColumnPart& part : parts) {
        columnLayout->addWidget(part.widget, part.stretch);
    }

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(0);
    row->addWidget(column, 1);
    row->addStretch(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margins);
    layout->addStretch(0);
    layout->addLayout(row, 1);
    layout->addStretch(0);
    return column;
}

}  // namespace tolvaren
