#pragma once

#include "games/common/kit/chip_board_view.h"
#include "games/go_baduk/logic/go_baduk_engine.h"

namespace tolvaren {

class GameSessionController;
class GoBadukBoard;

// Go on a 9 × 9 board against the computer: two chips (the captures of each
// side out of 5) above the board, in a column of at most 440 × 520 centred
// in the view. The engine is seeded once with the session's effectiveSeed.
// Every tap on a cell goes to the engine whatever the session status (a
// finished engine refuses it); an accepted one reports the score and, at the
// end, finishes the session won or lost. No sounds of its own. A restart
// resets the same engine in place (only while playing, at a score of 0,
// after a stone).
class GoBadukView : public ChipBoardView {
    Q_OBJECT

public:
    static constexpr double kMaxWidth = 440;
    static constexpr double kMaxHeight = 520;
    static constexpr int kInset = 8;

    explicit GoBadukView(GameSessionController* controller, QWidget* parent = nullptr);
    ~GoBadukView() override;

    const GoBadukEngine& engine() const { return engine_; }
    GoBadukBoard* board() const { return board_; }
    StatPill* youChip() const { return firstChip(); }
    StatPill* aiChip() const { return secondChip(); }

protected:
    void showEngine() override;
    void tapBoard(QPointF at) override;

private:
    void onTapCell(int row, int col);

    GoBadukEngine engine_;
    GoBadukBoard* board_ = nullptr;
};

}  // namespace tolvaren
