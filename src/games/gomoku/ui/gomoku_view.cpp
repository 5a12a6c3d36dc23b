/*
 * Binds a GomokuEngine and a GomokuPainter to the DuelBoardView base. initFresh builds a new
 * engine from the session link's difficulty, daily seed and opponent. paintBoard hands each frame
 * to the painter. tapCell plays the player's point, lets the computer reply and passes the outcome
 * on to finishDuel.
 */
#include "games/gomoku/ui/gomoku_view.h"

#include "games/common/kit/board_box.h"
#include "games/common/session/session_link.h"

namespace tolvaren {

// The board spans kSize × kSize world units and is capped at kMaxBoardSide on each side.
GomokuView::GomokuView(GameSessionController* controller, QWidget* parent)
    : DuelBoardView(controller,
                    {QSizeF(GomokuEngine::kSize, GomokuEngine::kSize), 0xFFB45309, 0xFFE7C68E, 14,
                     QSizeF(kMaxBoardSide, kMaxBoardSide)},
                    parent) {
    layOutColumn();
    start();
}

GomokuView::~GomokuView() = default;

void GomokuView::initFresh() {
    // emplace replaces any earlier engine, so every fresh start gets a new position.
    engine_.emplace(link().difficulty(), link().dailySeed(), opponent());
    board()->update();
}

void GomokuView::paintBoard(QPainter& painter, const BoardBox& box) {
    // This needs initFresh to have run, since engine_ is dereferenced without a check.
    painter_.paint(painter, box, *engine_);
}

void GomokuView::tapCell(int row, int col) {
    if (!sessionPlays()) {
        return;
    }
    // A refused point returns here, with no sound, no computer reply and no redraw.
    if (!engine_->play(row, col)) {
        return;
    }
    playTap();
    // The reply comes at once and plays no sound.
    engine_->playComputerTurn();
    board()->update();
    // The outcome is passed on after every accepted move.
    finishDuel(engine_->outcome());
}

}  // namespace tolvaren
