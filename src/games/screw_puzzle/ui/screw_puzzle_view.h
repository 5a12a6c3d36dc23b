#pragma once

#include "games/screw_puzzle/logic/screw_puzzle_engine.h"

#include <QWidget>

#include <optional>

namespace tolvaren {

class FrameTicker;
class GameSessionController;
class SessionLink;
class ScrewPuzzleBoard;
class StatPill;
class UndoPill;

// The screw puzzle game: a pill with the plates still standing, the framed
// board of plates and holes, and the Undo button below. While the session
// plays, a tap on a bolt picks it up (a tap), a second tap puts it down,
// a tap on another bolt picks that one instead (a tap), and a tap on an
// empty hole moves the picked bolt there (a chime when plates fell, else a
// tap; the score, and the finish once no plate is left). Undo steps back,
// silently, and reports the restored score. Nothing is saved; a new
// restartNonce deals a fresh board.
class ScrewPuzzleView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kCounterGap = 10;
    static constexpr int kButtonGap = 12;

    explicit ScrewPuzzleView(GameSessionController* controller, QWidget* parent = nullptr,
                             FrameTicker* ticker = nullptr);
    ~ScrewPuzzleView() override;

    const ScrewPuzzleEngine& engine() const { return *engine_; }
    std::optional<int> selectedHole() const { return selected_; }
    ScrewPuzzleBoard* board() const { return board_; }
    StatPill* platesPill() const { return platesPill_; }
    UndoPill* undoButton() const { return undoButton_; }
    // The centre of a hole's disc in view coordinates.
    QPoint holePoint(int hole) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initFresh();
    void onTapHole(int hole);
    void handleUndo();
    void showEngine();
    void showTexts();
    void layoutColumn();
    std::optional<int> holeAt(QPoint point) const;

    SessionLink* link_;
    std::optional<ScrewPuzzleEngine> engine_;
    std::optional<int> selected_;
    std::optional<int> pressedHole_;
    StatPill* platesPill_ = nullptr;
    ScrewPuzzleBoard* board_ = nullptr;
    UndoPill* undoButton_ = nullptr;
};

}  // namespace tolvaren
