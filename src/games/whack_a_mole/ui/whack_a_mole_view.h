#pragma once

#include "games/common/kit/cached_board.h"
#include "games/whack_a_mole/logic/whack_a_mole_engine.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace tolvaren {

class AnimatedValue;
class FrameClock;
class FrameTicker;
class GameSessionController;
class SessionLink;
class GestureArea;
class StatPill;
class WhackAMoleBoard;

// Whack-a-mole: the time and score pills above the square field of holes (at
// most 410 px). The frame clock runs the game while the session plays and
// finishes it as won when the time is up; a press on a hole whacks it while
// the session plays (the merge sound for points, the error sound for a
// bomb). A new restartNonce starts afresh.
class WhackAMoleView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kInset = 16;
    static constexpr int kGap = 12;
    static constexpr int kPillGap = 10;
    static constexpr int kMaxBoardSide = 410;

    explicit WhackAMoleView(GameSessionController* controller, QWidget* parent = nullptr,
                            FrameTicker* ticker = nullptr);
    ~WhackAMoleView() override;

    const WhackAMoleEngine& engine() const { return *engine_; }
    WhackAMoleEngine& engine() { return *engine_; }
    WhackAMoleBoard* board() const { return board_; }
    StatPill* timePill() const { return timePill_; }
    StatPill* scorePill() const { return scorePill_; }
    const FrameClock* clock() const { return clock_; }
    // Shows the engine's holes and numbers (after a change made from outside).
    void showEngine();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initFresh();
    void step(double dt);
    void whackAt(QPointF point);
    void refreshTexts();
    void layoutColumn();

    SessionLink* link_;
    std::optional<WhackAMoleEngine> engine_;
    StatPill* timePill_ = nullptr;
    StatPill* scorePill_ = nullptr;
    WhackAMoleBoard* board_ = nullptr;
    GestureArea* gestures_ = nullptr;
    FrameClock* clock_ = nullptr;
};

// The framed field: the holes (painted once per size) and the raised blocks
// of what sits in them, each popping in over 110 ms; it takes no input.
class WhackAMoleBoard : public CachedBoard {
    Q_OBJECT

public:
    static constexpr double kCellGap = 10;
    static constexpr double kPadding = 10;
    static constexpr int kPopMs = 110;
    static constexpr double kHiddenScale = 0.55;

    explicit WhackAMoleBoard(FrameTicker* ticker, QWidget* parent = nullptr);

    // Follows the engine's holes, popping the occupied ones in.
    void showHoles(const std::vector<HoleContent>& holes, int size);
    QRectF cellRect(int index) const;
    std::optional<int> holeAt(QPointF point) const;
    double popScale(int index) const;

protected:
    void paintBackground(QPainter& painter) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF field() const;

    FrameTicker* ticker_;
    int size_ = 0;
    std::vector<HoleContent> holes_;
    std::vector<AnimatedValue*> pops_;
};

}  // namespace tolvaren
