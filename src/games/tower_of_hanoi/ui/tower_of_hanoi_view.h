#pragma once

#include "games/tower_of_hanoi/logic/tower_of_hanoi_engine.h"

#include <QWidget>

#include <optional>

namespace tolvaren {

class GameSessionController;
class SessionLink;
class StatPill;
class TowerOfHanoiBoard;
class UndoPill;

// The tower of Hanoi game: pills with the moves and the fewest moves above
// the three pegs, the Undo button below. While the session plays, a tap on a
// peg with a disc selects it (a tap), a second tap on it deselects it, and a
// tap on another peg moves the top disc there (a merge chime and the score,
// the finish once the tower stands on the right peg) or is refused (the
// error sound); both deselect. Undo steps back at any time, silently and
// without reporting the score. Nothing is saved; a new restartNonce starts
// the tower afresh.
class TowerOfHanoiView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxBoardWidth = 560;
    static constexpr int kMaxBoardHeight = 330;
    static constexpr int kGap = 12;
    static constexpr int kPillSpacing = 8;
    static constexpr int kPillRunSpacing = 6;

    explicit TowerOfHanoiView(GameSessionController* controller, QWidget* parent = nullptr);
    ~TowerOfHanoiView() override;

    const TowerOfHanoiEngine& engine() const { return *engine_; }
    std::optional<int> selectedPeg() const { return selected_; }
    TowerOfHanoiBoard* board() const { return board_; }
    StatPill* movesPill() const { return movesPill_; }
    StatPill* optimalPill() const { return optimalPill_; }
    UndoPill* undoButton() const { return undoButton_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initFresh();
    void onTapPeg(int peg);
    void handleUndo();
    void showEngine();
    // The pills in the active language, and the column laid out around them.
    void showTexts();
    void layoutColumn();

    SessionLink* link_;
    std::optional<TowerOfHanoiEngine> engine_;
    std::optional<int> selected_;
    StatPill* movesPill_ = nullptr;
    StatPill* optimalPill_ = nullptr;
    TowerOfHanoiBoard* board_ = nullptr;
    UndoPill* undoButton_ = nullptr;
};

}  // namespace tolvaren
