#pragma once

#include "games/common/kit/arcade_board_view.h"
#include "games/common/kit/pull_back_drag.h"
#include "games/mini_golf/logic/mini_golf_engine.h"

#include <optional>

namespace tolvaren {

// Mini golf: the hole and stroke line above the framed green (340 : 500).
// A pull-back drag, started while the ball rests, putts opposite to the
// drag at 4.5 units per second for each unit of pull (any session status);
// the frame clock rolls the ball while the session plays. Each sunk hole
// plays the merge chime and reports the course score; the fifth finishes
// the game as won. The green, the hole's walls, cup and flag are painted
// once per hole, size and palette.
class MiniGolfView : public ArcadeBoardView {
    Q_OBJECT

public:
    static constexpr double kPuttPerPull = 4.5;
    static constexpr double kGuidePerPull = 1.2;

    explicit MiniGolfView(GameSessionController* controller, QWidget* parent = nullptr,
                          FrameTicker* ticker = nullptr);
    ~MiniGolfView() override;

    const MiniGolfEngine& engine() const { return *engine_; }
    std::optional<QPointF> pullStart() const { return pull_.start(); }

protected:
    void initFresh() override;
    bool advance(double dt) override;
    int reportedScore() const override;
    std::optional<ArcadeResult> result() const override;
    QString chipText() override;
    void pointAt(QPointF world) override;
    void paintBoard(QPainter& painter, const BoardBox& box) override;

private:
    void shoot(QPointF pull);

    std::optional<MiniGolfEngine> engine_;
    PullBackDrag pull_;
};

}  // namespace tolvaren
