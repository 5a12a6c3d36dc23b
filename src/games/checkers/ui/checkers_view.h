#pragma once

#include "games/checkers/logic/checkers_engine.h"
#include "games/checkers/ui/checker_piece_painter.h"
#include "games/common/kit/duel_board_view.h"

#include <optional>
#include <vector>

namespace tolvaren {

class GameSessionController;

// Checkers against the computer (the dark side at the top) or by two
// players on one screen: the mode switch above a brown board of at most
// 420 × 420. A tap on a piece of the side to move selects it (also one
// without a move) and shows its destinations as green dots; a tap on a
// destination plays the move with the tap sound and the computer answers at
// once, silently. The end reports the engine's outcome and score. A new
// restartNonce or a mode change starts a fresh board.
class CheckersView : public DuelBoardView {
    Q_OBJECT

public:
    using Square = CheckerPiecePainter::Square;

    static constexpr double kMaxBoardSide = 420;

    explicit CheckersView(GameSessionController* controller, QWidget* parent = nullptr);
    ~CheckersView() override;

    const CheckersEngine& engine() const { return *engine_; }
    std::optional<Square> selected() const { return selected_; }
    // The destinations of the selected piece's legal moves (none without a selection).
    std::vector<Square> targets() const;

protected:
    void initFresh() override;
    void paintBoard(QPainter& painter, const BoardBox& box) override;
    void tapCell(int row, int col) override;

private:
    std::optional<CheckersEngine> engine_;
    std::optional<Square> selected_;
    CheckerPiecePainter painter_;
};

}  // namespace tolvaren
