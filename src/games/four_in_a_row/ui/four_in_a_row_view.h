#pragma once

#include "games/common/kit/duel_board_view.h"
#include "games/four_in_a_row/logic/four_in_a_row_engine.h"
#include "games/four_in_a_row/ui/connect_disc_painter.h"

#include <optional>

namespace tolvaren {

class GameSessionController;

// Four in a row against the computer (yellow) or by two players on one
// screen: the mode switch above a blue board of at most 440 × 380. A tap on
// any cell drops a red (or, between two players, the side to move's) disc
// into its column with the tap sound; the computer answers at once. The end
// reports the engine's outcome and score. A new restartNonce or a mode
// change starts a fresh board.
class FourInARowView : public DuelBoardView {
    Q_OBJECT

public:
    static constexpr double kMaxBoardWidth = 440;
    static constexpr double kMaxBoardHeight = 380;

    explicit FourInARowView(GameSessionController* controller, QWidget* parent = nullptr);
    ~FourInARowView() override;

    const FourInARowEngine& engine() const { return *engine_; }

protected:
    void initFresh() override;
    void paintBoard(QPainter& painter, const BoardBox& box) override;
    void tapCell(int row, int col) override;

private:
    void dropCol(int col);

    std::optional<FourInARowEngine> engine_;
    ConnectDiscPainter painter_;
};

}  // namespace tolvaren
