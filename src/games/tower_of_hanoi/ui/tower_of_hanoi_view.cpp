/*
 * Hosts one tower of Hanoi game. It owns the engine and the two-tap selection, shows them in the
 * widgets and reports results to the session through SessionLink. Board taps go through onTapPeg
 * into the engine. After each change showEngine pushes the pegs, the selection and undo
 * availability to the widgets, and showTexts rewrites the pills and lays the column out again,
 * since pill widths follow their text. Construction and each restart rebuild the engine at the
 * link's current difficulty and clear the selection.
 */
#include "games/tower_of_hanoi/ui/tower_of_hanoi_view.h"

#include "core/audio/game_audio.h"
#include "core/session/game_session_controller.h"
#include "games/common/kit/stat_pill.h"
#include "games/common/kit/undo_pill.h"
#include "games/common/session/session_link.h"
#include "games/tower_of_hanoi/ui/tower_of_hanoi_board.h"
#include "l10n/current_localizations.h"

#include <QEvent>

#include <algorithm>

namespace tolvaren {

TowerOfHanoiView::TowerOfHanoiView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    movesPill_ = new StatPill(QColor(0xFE, 0xF9, 0xC3), 13.0, this);
    optimalPill_ = new StatPill(QColor(0xDB, 0xEA, 0xFE), 13.0, this);
    board_ = new TowerOfHanoiBoard(this);
    connect(board_, &TowerOfHanoiBoard::pegTapped, this, [this](int peg) { onTapPeg(peg); });
    undoButton_ = new UndoPill(QColor(0xFA, 0xCC, 0x15), /*compact=*/true, this);
    connect(undoButton_, &UndoPill::tapped, this, [this] { handleUndo(); });
    link_->retranslate([this] { showTexts(); });

    // initFresh has to run before any tap, undo or relayout, since those handlers dereference
    // engine_ without checking it.
    initFresh();
    link_->freshEngineOnRestart([this] { initFresh(); });
}

TowerOfHanoiView::~TowerOfHanoiView() = default;

void TowerOfHanoiView::initFresh() {
    engine_.emplace(link_->difficulty());
    selected_.reset();
    showEngine();
}

void TowerOfHanoiView::onTapPeg(int peg) {
    // Outside play, taps are ignored and nothing moves.
    if (!link_->isPlaying()) {
        return;
    }
    GameAudio* audio = link_->audio();
    if (!selected_) {
        // An empty peg cannot be a source, so tapping it first does nothing and plays no sound.
        if (engine_->pegs()[static_cast<std::size_t>(peg)].empty()) {
            return;
        }
        if (audio) {
            audio->playTap();
        }
        selected_ = peg;
        showEngine();
        return;
    }
    const int from = *selected_;
    if (from == peg) {
        selected_.reset();
        showEngine();
        return;
    }
    // The selection clears before the move is tried, so a refused move also deselects.
    selected_.reset();
    if (!engine_->moveDisk(from, peg)) {
        if (audio) {
            audio->playError();
        }
        showEngine();
        return;
    }
    if (audio) {
        audio->playMerge();
    }
    const int score = engine_->score();
    // When the report fails or the link tests false, the view stops here without redrawing.
    if (!link_->reportScore(score) || !*link_) {
        return;
    }
    showEngine();
    // This runs after showEngine, which has just started lowering the source peg; the jump sets
    // that peg's new top disc down at once.
    board_->dropLift(from);
    // The win goes out after the score report and carries the same score.
    if (engine_->isWon()) {
        link_->report(score, GameSessionStatus::won);
    }
}

void TowerOfHanoiView::handleUndo() {
    // Undo does not check play state, so it works after a win too; a refused undo changes nothing.
    if (engine_->undo()) {
        selected_.reset();
        showEngine();
    }
}

void TowerOfHanoiView::showEngine() {
    board_->setPegs(engine_->pegs(), engine_->discCount(), selected_);
    undoButton_->setAvailable(engine_->canUndo());
    showTexts();
}

void TowerOfHanoiView::showTexts() {
    movesPill_->setText(currentTexts().gameMoves() + QStringLiteral(": ") + QString::number(engine_->moves()));
    optimalPill_->setText(QStringLiteral("\U0001F3AF ") + currentTexts().gameOptimal() + QStringLiteral(": ") +
                          QString::number(engine_->optimalMoves()));
    layoutColumn();
}

void TowerOfHanoiView::layoutColumn() {
    // The two pills side by side, or one above the other when they do not fit.
    const QSize moves = movesPill_->sizeHint();
    const QSize optimal = optimalPill_->sizeHint();
    // The pills share a row only when both widths plus the 8 px spacing fit the view: 120 + 8 +
    // 150 = 278 px needs a view at least 278 px wide.
    const bool oneRun = moves.width() + kPillSpacing + optimal.width() <= width();
    // Right to left, the moves pill comes first from the right.
    const auto place = [this](QWidget* widget, QRect rect) {
        if (layoutDirection() == Qt::RightToLeft) {
            // Mirrors x within the view: a rect at left 10 with width 100 in a 400 px view moves
            // to left 290.
            rect.moveLeft(width() - rect.left() - rect.width());
        }
        widget->setGeometry(rect);
    };
    int pillsHeight = 0;
    if (oneRun) {
        pillsHeight = std::max(moves.height(), optimal.height());
        const int left = (width() - moves.width() - kPillSpacing - optimal.width()) / 2;
        place(movesPill_, QRect(QPoint(left, (pillsHeight - moves.height()) / 2), moves));
        place(optimalPill_,
              QRect(QPoint(left + moves.width() + kPillSpacing, (pillsHeight - optimal.height()) / 2), optimal));
    } else {
        place(movesPill_, QRect(QPoint((width() - moves.width()) / 2, 0), moves));
        place(optimalPill_, QRect(QPoint((width() - optimal.width()) / 2, moves.height() + kPillRunSpacing), optimal));
        pillsHeight = moves.height() + kPillRunSpacing + optimal.height();
    }

    const QSize undo = undoButton_->sizeHint();
    // The undo button is pinned to the bottom edge, at 0 when the view is shorter than the button.
    const int undoTop = std::max(0, height() - undo.height());
    undoButton_->setGeometry((width() - undo.width()) / 2, undoTop, undo.width(), undo.height());

    const int freeTop = pillsHeight + kGap;
    // The board gets the band between the pills and the undo button, less a 12 px gap on each
    // side. It is capped at 560 × 330 and centred in that band.
    const int freeHeight = std::max(0, undoTop - kGap - freeTop);
    const int boardWidth = std::min(kMaxBoardWidth, width());
    const int boardHeight = std::min(kMaxBoardHeight, freeHeight);
    board_->setGeometry((width() - boardWidth) / 2, freeTop + (freeHeight - boardHeight) / 2, boardWidth,
                        boardHeight);
}

void TowerOfHanoiView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Here only a direction change needs a relayout; resizes arrive through resizeEvent.
    if (event->type() == QEvent::LayoutDirectionChange) {
        layoutColumn();
    }
}

void TowerOfHanoiView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumn();
}

}  // namespace tolvaren
