/*
 * Shows a one-line puzzle engine as a column: a progress pill at the top, the board in the middle
 * and the Undo pill at the bottom. The view owns the engine in an optional; the board keeps only a
 * pointer into it. Because of that, the pointer is cleared before the engine is replaced or
 * destroyed. Board taps and Undo taps change the engine, and showEngine then pushes the new state
 * to all three widgets and lays them out again. The SessionLink supplies the difficulty, the
 * playing state, the sounds and the score reporting, and it rebuilds the engine on restart.
 */
#include "games/one_line_puzzle/ui/one_line_puzzle_view.h"

#include "games/common/kit/stat_pill.h"
#include "games/common/kit/undo_pill.h"
#include "games/common/session/session_link.h"
#include "games/one_line_puzzle/ui/one_line_puzzle_board.h"
#include "l10n/current_localizations.h"

#include <algorithm>

namespace tolvaren {

OneLinePuzzleView::OneLinePuzzleView(GameSessionController* controller, QWidget* parent)
    : QWidget(parent), link_(new SessionLink(controller, this)) {
    progressPill_ = new StatPill(QColor(0xFE, 0xF9, 0xC3), 13.5, this);
    board_ = new OneLinePuzzleBoard(this);
    connect(board_, &OneLinePuzzleBoard::nodeTapped, this, [this](int id) { onTapNode(id); });
    undoButton_ = new UndoPill(QColor(0xFA, 0xCC, 0x15), /*compact=*/false, this);
    connect(undoButton_, &UndoPill::tapped, this, [this] { handleUndo(); });
    // After the pill has taken its new label (it subscribed first).
    link_->retranslate([this] { layoutColumn(); });

    // Builds the first engine now; freshEngineOnRestart only covers the later restarts.
    initFresh();
    link_->freshEngineOnRestart([this] { initFresh(); });
}

OneLinePuzzleView::~OneLinePuzzleView() {
    // The board keeps a pointer into the engine.
    board_->setEngine(nullptr);
}

void OneLinePuzzleView::initFresh() {
    // emplace destroys the old engine, so the board must drop its pointer first or it would paint
    // from freed memory.
    board_->setEngine(nullptr);
    engine_.emplace(link_->difficulty());
    showEngine();
}

void OneLinePuzzleView::onTapNode(int id) {
    // Taps outside a playing session are ignored entirely: no sound and no report.
    if (!link_->isPlaying()) {
        return;
    }
    if (!engine_->tapNode(id)) {
        link_->playError();
        return;
    }
    link_->playTap();
    showEngine();
    // Reports after every accepted tap, so the session also sees the tap that wins.
    link_->report(engine_->score(), SessionLink::wonOrLost(engine_->isWon(), false));
}

// Undo has no playing check and reports nothing; a refused undo leaves the widgets untouched.
void OneLinePuzzleView::handleUndo() {
    if (engine_->undo()) {
        showEngine();
    }
}

void OneLinePuzzleView::showEngine() {
    // The same pointer is set again after each change, so the board takes the engine's new state.
    board_->setEngine(&*engine_);
    undoButton_->setAvailable(engine_->canUndo());
    // The pill reads as used lines over all lines, for example 3 / 8 after three accepted lines of
    // an eight-line figure.
    progressPill_->setText(QStringLiteral("\u270F\uFE0F ") + QString::number(engine_->usedEdgeIndices().size()) +
                           QStringLiteral(" / ") + QString::number(engine_->edges().size()));
    layoutColumn();
}

void OneLinePuzzleView::layoutColumn() {
    const QSize pill = progressPill_->sizeHint();
    progressPill_->setGeometry((width() - pill.width()) / 2, 0, pill.width(), pill.height());

    const QSize undo = undoButton_->sizeHint();
    // Clamped at 0 so that a view shorter than the Undo pill still pins it to the top instead of a
    // negative y.
    const int undoTop = std::max(0, height() - undo.height());
    undoButton_->setGeometry((width() - undo.width()) / 2, undoTop, undo.width(), undo.height());

    const int freeTop = pill.height() + kPillGap;
    const int freeHeight = std::max(0, undoTop - kUndoGap - freeTop);
    // Example: a 400x600 view with a 30-high pill and a 44-high Undo gives undoTop 556, freeTop 40
    // and freeHeight 556-12-40 = 504, so room is (400, 400).
    const QSize room(std::min(kMaxBoardWidth, width()), std::min(kMaxBoardHeight, freeHeight));
    const QSize boardSize = OneLinePuzzleBoard::sizeFor(room);
    // Centred horizontally, and vertically within the free band between the pill and the Undo gap.
    board_->setGeometry((width() - boardSize.width()) / 2, freeTop + (freeHeight - boardSize.height()) / 2,
                        boardSize.width(), boardSize.height());
}

void OneLinePuzzleView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutColumn();
}

}  // namespace tolvaren
