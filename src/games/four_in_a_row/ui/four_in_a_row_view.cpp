/*
 * Connects FourInARowEngine to the duel board view. A tap on any cell drops a disc into that
 * cell's column, and the computer replies at once when it is yellow's turn. The outcome goes to
 * finishDuel after each accepted move.
 */
#include "games/four_in_a_row/ui/four_in_a_row_view.h"

#include "games/common/kit/board_box.h"
#include "games/common/session/session_link.h"
#include "shared/rendering/color_shading.h"


namespace tolvaren {

// The board world is 7 × 6 units, one unit per cell.
FourInARowView::FourInARowView(GameSessionController* controller, QWidget* parent)
    : DuelBoardView(controller,
                    {QSizeF(FourInARowEngine::kCols, FourInARowEngine::kRows), 0xFF2563EB, 0xFF1D4ED8, 12,
                     QSizeF(kMaxBoardWidth, kMaxBoardHeight)},
                    parent) {
    layOutColumn();
    start();
}

FourInARowView::~FourInARowView() = default;

void FourInARowView::initFresh() {
    // Each fresh game gets a new engine built from the link's difficulty and daily seed and the
    // chosen opponent.
    engine_.emplace(link().difficulty(), link().dailySeed(), opponent());
    board()->update();
}

void FourInARowView::paintBoard(QPainter& painter, const BoardBox& box) {
    painter_.paint(painter, box, engine_->board());
}

void FourInARowView::tapCell(int, int col) {
    dropCol(col);
}

void FourInARowView::dropCol(int col) {
    if (!sessionPlays()) {
        return;
    }
    // A refused drop (a full column or a finished game) plays no sound and gives the computer no
    // turn.
    if (engine_->drop(col) < 0) {
        return;
    }
    playTap();
    // Does nothing between two players, or after red's winning or board-filling move.
    engine_->playComputerTurn();
    board()->update();
    finishDuel(engine_->outcome());
}

}  // namespace tolvaren
