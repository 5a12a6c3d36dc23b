#pragma once

#include "games/mancala/logic/mancala_engine.h"

#include <QWidget>

#include <optional>

namespace tolvaren {

class GameSessionController;
class SessionLink;
class GestureArea;
class MancalaBoard;
class StatPill;

// Kalah against the computer: two chips (the computer's store, the
// player's store) above the board, in a column at most 520 wide centred in
// the view. The engine is seeded once with the session's effectiveSeed. A
// tap on one of the player's playable pits sows it and runs the computer's
// turn; the score goes to the session and, at the end, the session is
// finished won (a tie included) or lost. No sounds of its own. A restart
// resets the same engine in place (only while playing, at a score of 0,
// once a store holds seeds).
class MancalaView : public QWidget {
    Q_OBJECT

public:
    static constexpr double kMaxWidth = 520;
    static constexpr int kInset = 8;
    static constexpr int kGap = 8;
    static constexpr int kChipGap = 8;
    static constexpr int kChipRunGap = 6;
    static constexpr double kChipTextSize = 13;

    explicit MancalaView(GameSessionController* controller, QWidget* parent = nullptr);
    ~MancalaView() override;

    const MancalaEngine& engine() const { return engine_; }
    MancalaBoard* board() const { return board_; }
    StatPill* aiChip() const { return ai_; }
    StatPill* youChip() const { return you_; }
    std::optional<int> seenRestartNonce() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onTapDown(QPointF at);
    void onTapPit(int index);
    void showEngine();
    void layoutColumn();

    SessionLink* link_;
    MancalaEngine engine_;
    StatPill* ai_ = nullptr;
    StatPill* you_ = nullptr;
    MancalaBoard* board_ = nullptr;
    GestureArea* gestures_ = nullptr;
};

}  // namespace tolvaren
