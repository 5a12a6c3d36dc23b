#pragma once

#include "games/one_line_puzzle/logic/one_line_puzzle_engine.h"

#include <QWidget>

#include <optional>

namespace tolvaren {

class GameSessionController;
class SessionLink;
class OneLinePuzzleBoard;
class StatPill;
class UndoPill;

// The one-line puzzle: a pill with the lines traced so far above the figure,
// the Undo button below. While the session plays, a tap on a dot goes to the
// engine: accepted (a start, a new line or a step back) it taps and reports
// the score, and the tap that uses the last line finishes the game; refused
// it plays the error sound. Undo steps back at any time, silently and
// without reporting the score. Nothing is saved; a new restartNonce starts
// the figure afresh.
class OneLinePuzzleView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxBoardWidth = 420;
    static constexpr int kMaxBoardHeight = 400;
    static constexpr int kPillGap = 10;
    static constexpr int kUndoGap = 12;

    explicit OneLinePuzzleView(GameSessionController* controller, QWidget* parent = nullptr);
    ~OneLinePuzzleView() override;

    const OneLinePuzzleEngine& engine() const { return *engine_; }
    OneLinePuzzleBoard* board() const { return board_; }
    StatPill* progressPill() const { return progressPill_; }
    UndoPill* undoButton() const { return undoButton_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initFresh();
    void onTapNode(int id);
    void handleUndo();
    void showEngine();
    void layoutColumn();

    SessionLink* link_;
    std::optional<OneLinePuzzleEngine> engine_;
    StatPill* progressPill_ = nullptr;
    OneLinePuzzleBoard* board_ = nullptr;
    UndoPill* undoButton_ = nullptr;
};

}  // namespace tolvaren
