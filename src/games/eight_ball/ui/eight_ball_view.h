#pragma once

#include "games/common/kit/arcade_board_view.h"
#include "games/common/kit/pull_back_drag.h"
#include "games/eight_ball/logic/eight_ball_engine.h"

#include <optional>

namespace tolvaren {

// Eight ball: the framed pool table (320 : 500) with no status line of its
// own. A pull-back drag, started while no ball moves, aims the cue ball
// opposite to the drag at 5.2 units per second for each unit of pull (any
// session status); the frame clock steps the table while the session
// plays. A drop plays the merge chime and reports the score; the 8 ball
// finishes the game, won or lost. Wood, cloth and pockets are painted once
// per size and palette.
class EightBallView : public ArcadeBoardView {
    Q_OBJECT

public:
    static constexpr double kShotPerPull = 5.2;
    static constexpr double kGuidePerPull = 1.4;

    explicit EightBallView(GameSessionController* controller, QWidget* parent = nullptr,
                           FrameTicker* ticker = nullptr);
    ~EightBallView() override;

    const EightBallEngine& engine() const { return *engine_; }
    // The pull under way, in world units; none between pulls.
    std::optional<QPointF> pullStart() const { return pull_.start(); }
    std::optional<QPointF> pullCurrent() const { return pull_.current(); }

protected:
    void initFresh() override;
    bool advance(double dt) override;
    int reportedScore() const override;
    std::optional<ArcadeResult> result() const override;
    void pointAt(QPointF world) override;
    void paintBoard(QPainter& painter, const BoardBox& box) override;

private:
    void shoot(QPointF pull);

    std::optional<EightBallEngine> engine_;
    PullBackDrag pull_;
};

}  // namespace tolvaren
