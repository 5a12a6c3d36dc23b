/*
 * Connects a CheckersEngine to the shared duel board view. initFresh creates a new engine from the
 * session's difficulty, seed and opponent. paintBoard hands its board and the current selection to
 * the piece painter, and tapCell turns taps into selections or moves.
 */
#include "games/checkers/ui/checkers_view.h"

#include "games/common/kit/board_box.h"
#include "games/common/session/session_link.h"
#include "shared/rendering/color_shading.h"


namespace tolvaren {
namespace {

int sideOf(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

CheckersView::CheckersView(GameSessionController* controller, QWidget* parent)
    : DuelBoardView(controller,
                    {QSizeF(CheckersEngine::kSize, CheckersEngine::kSize), 0xFF78350F, 0xFF451A03, 12,
                     QSizeF(kMaxBoardSide, kMaxBoardSide)},
                    parent) {
    layOutColumn();
    start();
}

CheckersView::~CheckersView() = default;

void CheckersView::initFresh() {
    engine_.emplace(link().difficulty(), link().dailySeed(), opponent());
    selected_.reset();
    board()->update();
}

void CheckersView::paintBoard(QPainter& painter, const BoardBox& box) {
    painter_.paint(painter, box, engine_->board(), selected_, targets());
}

std::vector<CheckersView::Square> CheckersView::targets() const {
    std::vector<Square> squares;
    if (!selected_) {
        return squares;
    }
    // Recomputed for the side to move on each call, so a piece that cannot move, or cannot capture
    // while another piece can, shows no targets.
    for (const CheckerMove& move : engine_->legalMoves(engine_->turn())) {
        if (move.fromRow == selected_->first && move.fromCol == selected_->second) {
            squares.emplace_back(move.toRow, move.toCol);
        }
    }
    return squares;
}

void CheckersView::tapCell(int row, int col) {
    if (!sessionPlays()) {
        return;
    }
    if (selected_) {
        for (const CheckerMove& move : engine_->legalMoves(engine_->turn())) {
            if (move.fromRow != selected_->first || move.fromCol != selected_->second || move.toRow != row ||
                move.toCol != col) {
                continue;
            }
            engine_->applyMove(move);
            playTap();
            selected_.reset();
            // Answers at once on the computer's side; in a two-player game the call returns false
            // and changes nothing.
            engine_->playComputerTurn();
            board()->update();
            // Called after every played move with the engine's current outcome, which stays
            // playing until one side has won.
            finishDuel(engine_->outcome());
            return;
        }
    }
    if (engine_->cell(row, col) != 0 && sideOf(engine_->cell(row, col)) == engine_->turn()) {
        selected_ = Square{row, col};
    } else {
        selected_.reset();
    }
    board()->update();
}

}  // namespace tolvaren
