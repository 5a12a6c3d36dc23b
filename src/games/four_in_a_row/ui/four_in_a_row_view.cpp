#include "games/four_in_a_row/ui/four_in_a_row_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/board_box.h"
#include "shared/rendering/color_shading.h"


namespace tolvaren {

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
    engine_.emplace(controller() ? controller()->difficulty() : GameDifficulty::normal,
                    controller() ? controller()->dailySeed() : std::nullopt);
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
    if (engine_->drop(col) < 0) {
        return;
    }
    playTap();
    board()->update();
    const QPointer<FourInARowView> alive(this);
    if (checkEnd() || !alive || !isVsAi() || engine_->currentPlayer() != FourInARowEngine::kYellow) {
        return;
    }
    const int reply = engine_->pickAiColumn();
    if (reply >= 0) {
        engine_->drop(reply);
        board()->update();
        checkEnd();
    }
}

bool FourInARowView::checkEnd() {
    const int winner = engine_->winner();
    return finishDuel(winner != 0, winner == FourInARowEngine::kDraw, winner == FourInARowEngine::kRed, kWonScore,
                      kLostScore, kDrawScore);
}

}  // namespace tolvaren
