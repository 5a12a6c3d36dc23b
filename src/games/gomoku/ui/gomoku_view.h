#pragma once

#include "games/common/kit/duel_board_view.h"
#include "games/gomoku/logic/gomoku_engine.h"
#include "games/gomoku/ui/gomoku_painter.h"

#include <optional>

namespace tolvaren {

class GameSessionController;

// Gomoku against the computer (white) or by two players on one screen: the
// mode switch above a square wooden board of at most 440 × 440. A point is
// taken at the touch-down; the player's stone plays the tap sound and the
// computer answers at once without one. Ends with finish and the engine's
// outcome and score; the score is never updated during play. A new
// restartNonce or a mode change starts a fresh board.
class GomokuView : public DuelBoardView {
    Q_OBJECT

public:
    static constexpr double kMaxBoardSide = 440;

    explicit GomokuView(GameSessionController* controller, QWidget* parent = nullptr);
    ~GomokuView() override;

    const GomokuEngine& engine() const { return *engine_; }

protected:
    void initFresh() override;
    void paintBoard(QPainter& painter, const BoardBox& box) override;
    void tapCell(int row, int col) override;

private:
    std::optional<GomokuEngine> engine_;
    GomokuPainter painter_;
};

}  // namespace tolvaren
