#pragma once

#include "games/battleship/logic/battleship_engine.h"
#include "games/common/kit/chip_board_view.h"

namespace tolvaren {

class GameSessionController;
class BattleshipBoard;

// Battleship against a hidden fleet: two chips (hits out of the ship cells,
// shots left) above the sea, in a column of at most 420 × 500 centred in the
// view. The fleet comes from the session's effectiveSeed, the shots from its
// level. Every tap on a cell fires whatever the session status (a finished
// engine refuses it); an accepted shot reports the score and, at the end,
// finishes the session won or lost. The ships are never revealed. No sounds
// of its own. A restart resets the same engine in place (a new fleet from the
// continuing generator; only while playing, at a score of 0, after a shot).
class BattleshipView : public ChipBoardView {
    Q_OBJECT

public:
    static constexpr double kMaxWidth = 420;
    static constexpr double kMaxHeight = 500;
    static constexpr int kInset = 12;

    explicit BattleshipView(GameSessionController* controller, QWidget* parent = nullptr);
    ~BattleshipView() override;

    const BattleshipEngine& engine() const { return engine_; }
    BattleshipBoard* board() const { return board_; }
    StatPill* goalChip() const { return firstChip(); }
    StatPill* shotsChip() const { return secondChip(); }

protected:
    void showEngine() override;
    void tapBoard(QPointF at) override;

private:
    void onTapCell(int row, int col);

    BattleshipEngine engine_;
    BattleshipBoard* board_ = nullptr;
};

}  // namespace tolvaren
