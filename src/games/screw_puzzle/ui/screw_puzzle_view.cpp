/*
 * Hosts one screw puzzle engine and turns left-button taps on its board into picking up, putting
 * down and moving bolts. After every change it pushes the holes, the plates and the selection to
 * the board, and sets the Undo pill and the plates counter. The SessionLink is the tie to the
 * session: it gives the difficulty and the daily seed for each fresh engine, says whether the game
 * is playing, and takes scores and the win report. A tap counts only when press and release land
 * on the same hole, and layoutColumn stacks counter, board and Undo top to bottom.
 */
#include "games/screw_puzzle/ui/screw_puzzle_view.h"

#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "games/common/kit/stat_pill.h"
#include "games/common/kit/undo_pill.h"
#include "games/common/session/session_link.h"
#include "games/screw_puzzle/ui/screw_puzzle_board.h"
#include "l10n/current_localizations.h"
#include "shared/widgets/cartoon_board3d.h"

#include <QMouseEvent>

#include <algorithm>

namespace tolvaren {

// The three child widgets are built before initFresh because its showEngine writes to all of them.
ScrewPuzzleView::ScrewPuzzleView(GameSessionController* controller, QWidget* parent, FrameTicker* ticker)
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    platesPill_ = new StatPill(QColor(0xFF, 0xFF, 0xFF), 13.5, this);
    board_ = new ScrewPuzzleBoard(this, ticker);
    undoButton_ = new UndoPill(QColor(0xFA, 0xCC, 0x15), /*compact=*/false, this);
    connect(undoButton_, &UndoPill::tapped, this, [this] { handleUndo(); });
    link_->retranslate([this] { showTexts(); });

    initFresh();
    // The link is handed initFresh for restarts, so a restart builds its board through the same
    // path as the first one.
    link_->freshEngineOnRestart([this] { initFresh(); });
}

ScrewPuzzleView::~ScrewPuzzleView() = default;

// Without a daily seed the engine gets std::nullopt. The selection and the pressed hole are
// cleared because they name holes of the board being replaced.
void ScrewPuzzleView::initFresh() {
    const GameDifficulty difficulty = link_->difficulty();
    std::optional<std::int64_t> seed;
    if (const auto daily = link_->dailySeed()) {
        seed = *daily;
    }
    engine_.emplace(difficulty, seed);
    selected_.reset();
    pressedHole_.reset();
    showEngine();
}

// Without a selection, a tap on a bolt selects it with a tap sound, a tap on the selected bolt
// drops the selection silently, and a tap on an empty hole does nothing. With a selection, a tap
// on another bolt switches to it, and a tap on an empty hole asks the engine to move the bolt
// there.
void ScrewPuzzleView::onTapHole(int hole) {
    if (!link_->isPlaying()) {
        return;
    }
    GameAudio* audio = link_->audio();
    const bool hasBolt = engine_->holes()[static_cast<std::size_t>(hole)].hasBolt;
    if (!selected_ || hasBolt) {
        if (!hasBolt) {
            return;  // nothing picked up and nothing to pick
        }
        if (selected_ == hole) {
            selected_.reset();  // put back down, silently
        } else {
            if (audio) {
                audio->playTap();
            }
            selected_ = hole;
        }
        showEngine();
        return;
    }
    // A move the engine refuses leaves the selection in place and plays and redraws nothing.
    const ScrewMoveResult result = engine_->moveBolt(*selected_, hole);
    if (!result.moved) {
        return;
    }
    selected_.reset();
    const qint64 score = engine_->score();
    // Only a score the link accepts, on a link that converts to true, goes on to the sound, the
    // redraw and the win report.
    if (!link_->reportScore(score) || !*link_) {
        return;
    }
    // A move that made plates fall plays the merge chime, any other move plays a tap.
    if (result.dropped > 0) {
        link_->playMerge();
    } else {
        link_->playTap();
    }
    showEngine();
    if (result.won) {
        link_->report(score, GameSessionStatus::won);
    }
}

void ScrewPuzzleView::handleUndo() {
    if (!engine_->undo()) {
        return;
    }
    // The selection is dropped because the hole it named may hold no bolt after the step back.
    selected_.reset();
    showEngine();
    // A finished game keeps the score it was recorded with; the board may
    // still step back.
    if (*link_ && (link_->isPlaying() || link_->controller()->status() == GameSessionStatus::paused)) {
        link_->reportScore(engine_->score());
    }
}

// showTexts comes last, and it also lays the column out again.
void ScrewPuzzleView::showEngine() {
    board_->setBoard(engine_->holes(), engine_->plates(), selected_);
    undoButton_->setAvailable(engine_->canUndo());
    showTexts();
}

// The column is laid out again because the new count can change the pill's width.
void ScrewPuzzleView::showTexts() {
    platesPill_->setText(QStringLiteral("\U0001F529 ") + currentTexts().gamePlatesLeft() + QStringLiteral(": ") +
                         QString::number(engine_->remainingPlates()));
    layoutColumn();
}

// For a 600-high view with a 30-high pill and a 44-high Undo pill, undoTop is 556, freeTop 40 and
// freeHeight 556 - 12 - 40 = 504. The board gets at most its maximum height within 504 minus the
// shadow, and its box, shadow strip included, is centred in those 504 rows.
void ScrewPuzzleView::layoutColumn() {
    const QSize pill = platesPill_->sizeHint();
    platesPill_->setGeometry((width() - pill.width()) / 2, 0, pill.width(), pill.height());
    const QSize undo = undoButton_->sizeHint();
    // In a view shorter than the Undo pill, the pill stays at the top instead of going above it.
    const int undoTop = std::max(0, height() - undo.height());
    undoButton_->setGeometry((width() - undo.width()) / 2, undoTop, undo.width(), undo.height());

    const int shadow = static_cast<int>(CartoonBoard3D::kShadow);
    const int freeTop = pill.height() + kCounterGap;
    const int freeHeight = std::max(0, undoTop - kButtonGap - freeTop);
    const int boardWidth = std::min(ScrewPuzzleBoard::kMaxWidth, width());
    const int boardHeight = std::min(ScrewPuzzleBoard::kMaxHeight, std::max(0, freeHeight - shadow));
    board_->setGeometry((width() - boardWidth) / 2, freeTop + (freeHeight - boardHeight - shadow) / 2, boardWidth,
                        boardHeight + shadow);
}

// The board's position turns its local hole centre into view coordinates; holeAt does the reverse.
QPoint ScrewPuzzleView::holePoint(int hole) const {
    return board_->pos() + board_->holeCentre(hole).toPoint();
}

std::optional<int> ScrewPuzzleView::holeAt(QPoint point) const {
    return board_->holeAt(QPointF(point - board_->pos()));
}

// Buttons other than the left go to QWidget. A press off every hole stores std::nullopt, so its
// release taps nothing.
void ScrewPuzzleView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    pressedHole_ = holeAt(event->position().toPoint());
}

void ScrewPuzzleView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    // The stored press is cleared before the tap runs, so each release ends the press whatever the
    // tap does.
    const std::optional<int> pressed = pressedHole_;
    pressedHole_.reset();
    // A tap is a press and a release on the same hole.
    if (pressed && holeAt(event->position().toPoint()) == pressed) {
        onTapHole(*pressed);
    }
}

// A resize only lays the column out again; the board keeps its state.
void ScrewPuzzleView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumn();
}

}  // namespace tolvaren
