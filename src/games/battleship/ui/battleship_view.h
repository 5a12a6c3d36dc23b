#pragma once

#include "games/battleship/logic/battleship_engine.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace tolvaren {

class GameSessionController;
class GestureArea;
class BattleshipBoard;
class ResetInPlaceOnRestart;
class StatPill;

// Battleship against a hidden fleet: two chips (hits out of the ship cells,
// shots left) above the sea, in a column of at most 420 × 500 centred in the
// view. The fleet comes from the session's effectiveSeed, the shots from its
// level. Every tap on a cell fires whatever the session status (a finished
// engine refuses it); an accepted shot reports the score and, at the end,
// finishes the session won or lost. The ships are never revealed. No sounds
// of its own. A restart resets the same engine in place (a new fleet from the
// continuing generator; only while playing, at a score of 0, after a shot).
class BattleshipView : public QWidget {
    Q_OBJECT

public:
    static constexpr double kMaxWidth = 420;
    static constexpr double kMaxHeight = 500;
    static constexpr int kInset = 12;
    static constexpr int kGap = 8;
    static constexpr int kChipGap = 8;
    static constexpr int kChipRunGap = 6;
    static constexpr double kChipTextSize = 13;

    explicit BattleshipView(GameSessionController* controller, QWidget* parent = nullptr);
    ~BattleshipView() override;

    const BattleshipEngine& engine() const { return engine_; }
    BattleshipBoard* board() const { return board_; }
    StatPill* goalChip() const { return goal_; }
    StatPill* shotsChip() const { return shots_; }
    std::optional<int> seenRestartNonce() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onTapDown(QPointF at);
    void onTapCell(int row, int col);
    void showEngine();
    void layoutColumn();

    QPointer<GameSessionController> controller_;
    BattleshipEngine engine_;
    StatPill* goal_ = nullptr;
    StatPill* shots_ = nullptr;
    BattleshipBoard* board_ = nullptr;
    GestureArea* gestures_ = nullptr;
    ResetInPlaceOnRestart* restart_ = nullptr;
};

}  // namespace tolvaren
