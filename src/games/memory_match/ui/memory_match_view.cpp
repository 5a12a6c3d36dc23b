/*
 * Runs one memory game: the view owns an engine, a board widget that only draws, and a one-shot
 * timer that exists only when there is a controller, and it turns a left press and release on the
 * same card into a flip. Each accepted flip pushes the engine's grid and cards to the board
 * through showEngine. A match reports the score, and reports the win when the flip won and the
 * score report was accepted; a mismatch schedules hideMismatch. initFresh rebuilds the engine from
 * the link's difficulty and daily seed.
 */
#include "games/memory_match/ui/memory_match_view.h"

#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "games/common/session/session_link.h"
#include "games/memory_match/ui/memory_match_board.h"

#include <QMouseEvent>

#include <algorithm>
#include <utility>

#include "games/common/session/game_timer.h"

namespace tolvaren {

MemoryMatchView::MemoryMatchView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    // Without a controller no timer exists, so isHidePending stays false and the view never turns
    // a mismatch back.
    if (controller) {
        hideTimer_ = new GameTimer(controller, this);
    }
    board_ = new MemoryMatchBoard(this);
    // Runs after board_ is created because showEngine and layoutBoard both use it.
    initFresh();
    link_->freshEngineOnRestart([this] { initFresh(); });
}

MemoryMatchView::~MemoryMatchView() = default;

void MemoryMatchView::initFresh() {
    // Cancelled first: a callback still pending would call hideMismatch on the freshly dealt
    // engine.
    cancelHideTimer();
    const GameDifficulty difficulty = link_->difficulty();
    const std::optional<qint64> seed = link_->dailySeed();
    engine_.emplace(difficulty, seed);
    // A press begun on the old deck must not complete a tap on the new one.
    pressedCard_.reset();
    showEngine();
    layoutBoard();
}

bool MemoryMatchView::isHidePending() const { return hideTimer_ != nullptr && hideTimer_->isActive(); }

void MemoryMatchView::cancelHideTimer() {
    if (hideTimer_ != nullptr) {
        hideTimer_->cancel();
    }
}

void MemoryMatchView::onTapCard(int index) {
    // Taps outside active play are dropped before the engine sees them.
    if (!link_->isPlaying()) {
        return;
    }
    const MemoryFlipResult result = engine_->flip(index);
    // A refused flip changes nothing, so the board is not updated and no sound plays.
    if (!result.accepted) {
        return;
    }
    showEngine();
    GameAudio* audio = link_->audio();
    if (result.matched) {
        if (audio) {
            audio->playMerge();
        }
        const qint64 score = engine_->score();
        // The win is reported only if reportScore accepted the score.
        if (link_->reportScore(score) && result.won) {
            link_->report(score, GameSessionStatus::won);
        }
        return;
    }
    if (result.mismatch) {
        if (audio) {
            audio->playError();
        }
        if (hideTimer_ != nullptr) {
            // The timer is the view's child: it never fires for a view that is gone.
            hideTimer_->startSingleShot(kMismatchDelay, [this] {
                engine_->hideMismatch();
                showEngine();
            });
        }
        return;
    }
    if (audio) {
        audio->playTap();
    }
}

void MemoryMatchView::showEngine() {
    board_->setCards(engine_->grid(), engine_->cards());
}

QRect MemoryMatchView::cardRect(int index) const {
    // The board is a child widget, so its own coordinates are shifted by its position to reach
    // view coordinates.
    return board_->cardRect(index).translated(board_->pos());
}

std::optional<int> MemoryMatchView::cardAt(const QPoint& point) const {
    return board_->cardAt(point - board_->pos());
}

void MemoryMatchView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressedCard_ = cardAt(event->position().toPoint());
    event->accept();
}

void MemoryMatchView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    // The stored press is cleared whatever happens, so a later release can never reuse it.
    const std::optional<int> pressed = std::exchange(pressedCard_, std::nullopt);
    // Press and release must land on the same card; releasing on another card or off the cards
    // cancels the tap, and a press that hit no card never matches.
    if (pressed && pressed == cardAt(event->position().toPoint())) {
        onTapCard(*pressed);
    }
}

void MemoryMatchView::layoutBoard() {
    // Each side is capped at kMaxBoardSide; a 1000 x 600 view offers a 440 x 440 space, and the
    // board is then centred in the full view.
    const QSize space(std::min(kMaxBoardSide, width()), std::min(kMaxBoardSide, height()));
    const QSize board = board_->preferredSize(space);
    board_->setGeometry((width() - board.width()) / 2, (height() - board.height()) / 2, board.width(),
                        board.height());
}

void MemoryMatchView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutBoard();
}

}  // namespace tolvaren
