#include "games/gomoku/ui/gomoku_view.h"

#include "core/session/game_session_controller.h"
#include "games/common/board_box.h"

namespace tolvaren {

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
    engine_.emplace(controller() ? controller()->difficulty() : GameDifficulty::normal,
                    controller() ? controller()->dailySeed() : std::nullopt);
    board()->update();
}

void GomokuView::paintBoard(QPainter& painter, const BoardBox& box) {
    painter_.paint(painter, box, *engine_);
}

void GomokuView::tapCell(int row, int col) {
    if (!sessionPlays()) {
        return;
    }
    if (!engine_->play(row, col)) {
        return;
    }
    playTap();
    board()->update();
    const QPointer<GomokuView> alive(this);
    if (checkEnd() || !alive) {
        return;
    }
    if (isVsAi() && engine_->current() == GomokuEngine::kWhite) {
        if (const auto point = engine_->pickAiMove()) {
            engine_->play(point->row, point->col);
            board()->update();
            checkEnd();
        }
    }
}

bool GomokuView::checkEnd() {
    const int result = engine_->result();
    return finishDuel(result != 0, result == GomokuEngine::kDraw, result == GomokuEngine::kBlack, kWonScore,
                      kLostScore, kDrawScore);
}

}  // namespace tolvaren
