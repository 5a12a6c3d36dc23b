#pragma once

#include <QSizeF>
#include <QWidget>

#include <functional>
#include <optional>

namespace tolvaren {

class GameSessionController;
class GestureArea;
class SessionLink;
class StatPill;

// The frame of the one-board games with two stat chips (battleship, go):
// the chips in a row above a square board with its cartoon shadow, in a
// column of at most `maxSize` centred in the view `inset` from its edges.
// A gesture area kept over the board sends each touch-down to tapBoard; a
// language change and a restart in place (the game's own reset) redraw
// through showEngine. The game builds its board after the base, then calls
// start().
class ChipBoardView : public QWidget {
public:
    static constexpr int kGap = 8;
    static constexpr int kChipGap = 8;
    static constexpr int kChipRunGap = 6;
    static constexpr double kChipTextSize = 13;

    ~ChipBoardView() override;

    std::optional<int> seenRestartNonce() const;

protected:
    ChipBoardView(GameSessionController* controller, quint32 firstChipFill, quint32 secondChipFill, QSizeF maxSize,
                  int inset, QWidget* parent);

    // Takes `board` (a child of this view) under the gesture area, starts the
    // language and restart wiring (a restart while `showsProgress` resets
    // the engine with `reset`) and shows the engine.
    void start(QWidget* board, std::function<bool()> showsProgress, std::function<void()> reset);
    GameSessionController* controller() const;
    StatPill* firstChip() const { return first_; }
    StatPill* secondChip() const { return second_; }
    // After an accepted move: reports `score` and, once `over`, finishes won
    // or lost; redraws unless that closed the view.
    void reportMove(int score, bool over, bool won);

    // Writes the chips and redraws the board.
    virtual void showEngine() = 0;
    virtual void tapBoard(QPointF at) = 0;
    // Places the chips and the board.
    void layoutColumn();

    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SessionLink* link_;
    QSizeF maxSize_;
    int inset_;
    StatPill* first_ = nullptr;
    StatPill* second_ = nullptr;
    QWidget* board_ = nullptr;
    GestureArea* gestures_ = nullptr;
};

}  // namespace tolvaren
